// One language of a core library. The object remembers no language of its
// own: making it selects its list position in the engine, and every member
// answers for the engine's current language at the time of the call, so an
// older TLanguage answers for the language selected last.
#pragma once

#include "objectmodel/enginefront.h"
#include "objectmodel/selvan8_tlb.h"

namespace tamlor {

class TLanguage : public Object<TLanguage, ILanguage> {
 public:
  // Selects `index` in the engine (SelectItem); throws std::out_of_range for
  // a position outside the language list, so no object is made for it,
  // unless the engine keeps its selection for such a position.
  TLanguage(EnginePtr engine, int index);

  HRESULT get_Name(std::u16string* value) override;
  HRESULT get_id(int32_t* value) override;
  HRESULT get_silcode(std::u16string* value) override;
  HRESULT get_population(int32_t* value) override;
  HRESULT get_family(std::u16string* value) override;
  HRESULT get_PartsOfSpeech(ComPtr<IPartsOfSpeech>* value) override;
  HRESULT get_Wherespoken(ComPtr<ICountries>* value) override;
  HRESULT get_ActiveWord(ComPtr<IActiveWord>* value) override;
  HRESULT get_Morphology(ComPtr<IMorphology>* value) override;
  HRESULT get_NLSlangid(int32_t* value) override;
  HRESULT get_NLSsortid(int32_t* value) override;
  HRESULT get_issorted(bool* value) override;
  HRESULT get_NLSsublangid(int32_t* value) override;
  HRESULT get_flagimage(std::u16string* value) override;
  HRESULT get_References(ComPtr<IBooks>* value) override;
  HRESULT get_HTML(std::u16string* value) override;
  HRESULT get_Summary(std::u16string* value) override;
  HRESULT get_isRTL(bool* value) override;
  HRESULT get_date(double* value) override;

 private:
  EnginePtr engine_;
};

}  // namespace tamlor

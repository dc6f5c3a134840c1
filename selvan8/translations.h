// The library's second creatable class, Translations (ProgID
// "Selvan8.Translations"): a bilingual dictionary over the translation files
// "trans.key" and "trans.txt" of the data folder. A client picks a source
// language by code (silcode) and reads its headwords, each with its
// translations tagged with the target language's code; LanguageList names the
// languages that have translations at all and caches that list in
// "langlist.txt".
#pragma once

#include <string>
#include <vector>

#include "kernel/text.h"
#include "objectmodel/configuration.h"
#include "objectmodel/selvan8_tlb.h"
#include "selvan8/tamlor_translationreader.h"

namespace tamlor {

// One entry: line 0 the headword, then one "CODE:translation" line per
// translation.
class TTranslation : public Object<TTranslation, ITranslation> {
 public:
  explicit TTranslation(const Text& entry);

  HRESULT get_Name(std::u16string* value) override;
  HRESULT get_translationcount(int32_t* value) override;
  HRESULT get_silcode(int32_t id, std::u16string* value) override;
  HRESULT get_Translation(int32_t id, std::u16string* value) override;

 private:
  std::vector<Text> lines_;
};

class Ttranslations : public Object<Ttranslations, ITranslations, IEnumVARIANT> {
 public:
  // dataFolder ends with "/". The reader is opened on it; missing files are
  // no error until a member needs them.
  explicit Ttranslations(std::string dataFolder);

  HRESULT get_Count(int32_t* value) override;
  HRESULT get_Item(int32_t Index, ComPtr<ITranslation>* value) override;
  HRESULT get__NewEnum(ComPtr<IUnknown>* value) override;
  HRESULT put_silcode(std::u16string value) override;
  HRESULT get_translationrecord(int32_t Index, std::u16string* value) override;
  HRESULT get_Name(int32_t Index, std::u16string* value) override;
  HRESULT get_GetIndex(std::u16string sourceterm, int32_t* value) override;
  HRESULT get_LanguageList(std::u16string* value) override;

 protected:
  std::u16string ErrorSource() const override { return u"Selvan8.Translations"; }

 private:
  Text Entry(int32_t index);
  Text BuildLanguageList();

  std::string folder_;
  ConfigurationLocation location_;
  TTranslationReader reader_;
  Text code_;
  int sourceId_ = 0;
  int32_t count_ = 0;
};

}  // namespace tamlor

// The word list of one part of speech of the current language. Positions
// in the list are 0-based here and 1-based in the engine.
#pragma once

#include "objectmodel/enginefront.h"
#include "objectmodel/selvan8_tlb.h"

namespace tamlor {

class Tword : public Object<Tword, IWord> {
 public:
  Tword(EnginePtr engine, int partOfSpeech, int index)
      : engine_(std::move(engine)), partOfSpeech_(partOfSpeech), index_(index) {}

  HRESULT get_Name(std::u16string* value) override;
  HRESULT get_ty(int32_t* value) override;
  HRESULT get_NameW(std::u16string* value) override;
  HRESULT get_IsCommon(bool* value) override;

 private:
  int Position() const;

  EnginePtr engine_;
  int partOfSpeech_;
  int index_;
};

class Twords : public Object<Twords, IWords, IItemEnumerator> {
 public:
  Twords(EnginePtr engine, int partOfSpeech)
      : engine_(std::move(engine)), partOfSpeech_(partOfSpeech) {}

  HRESULT get_Count(int32_t* value) override;
  HRESULT get_Item(int32_t Index, ComPtr<IWord>* value) override;
  HRESULT get__NewEnum(ComPtr<IUnknown>* value) override;

 private:
  EnginePtr engine_;
  int partOfSpeech_;
};

}  // namespace tamlor

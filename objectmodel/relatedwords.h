// The active word's translations, synonyms and antonyms, in that order: the
// related-word rows the engine built when the word was put.
//   translation: language code TAB translation TAB display form
//   synonym:     + TAB word TAB display form TAB meaning TAB its display form
//   antonym:     the same with -
#pragma once

#include <string>

#include "objectmodel/enginefront.h"
#include "objectmodel/selvan8_tlb.h"

namespace tamlor {

class Trelatedword : public Object<Trelatedword, IRelatedWord> {
 public:
  Trelatedword(EnginePtr engine, int index) : engine_(std::move(engine)), index_(index) {}

  // 1 for a synonym, -1 for an antonym, 0 for a translation (and for an
  // index outside the list).
  HRESULT get_WordType(int32_t* value) override;
  // The target language's code of a translation; empty otherwise.
  HRESULT get_TargetLanguage(std::u16string* value) override;
  HRESULT get_Name(std::u16string* value) override;
  HRESULT get_NameW(std::u16string* value) override;
  // The meaning a synonym or antonym belongs to; empty for a translation.
  HRESULT get_Meaning(std::u16string* value) override;
  HRESULT get_MeaningW(std::u16string* value) override;

 private:
  std::u16string Field(int n);
  int WordType();

  EnginePtr engine_;
  int index_;
};

class Trelatedwords : public Object<Trelatedwords, IRelatedWords, IItemEnumerator> {
 public:
  explicit Trelatedwords(EnginePtr engine) : engine_(std::move(engine)) {}

  // 0 unless the current word has a type.
  HRESULT get_Count(int32_t* value) override;
  HRESULT get_Item(int32_t Index, ComPtr<IRelatedWord>* value) override;
  HRESULT get__NewEnum(ComPtr<IUnknown>* value) override;

 private:
  EnginePtr engine_;
};

}  // namespace tamlor

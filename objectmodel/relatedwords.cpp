/*
 * Reads one tab-separated engine row per related word and tells its kind from field 0. The row is
 * fetched again for each field, so an object shows what the engine holds at that moment under its
 * index.
 */
#include "objectmodel/relatedwords.h"

#include "kernel/tamlor_strings.h"

namespace tamlor {

std::u16string Trelatedword::Field(int n) {
  return WideFieldOf(n, u'\t', engine_->WordVerb().GetRelatedWord(index_));
}

// A row starting with "+" gives 1 and one with "-" gives -1. One starting with "fr" gives 0, and
// get_TargetLanguage then returns that same field.
int Trelatedword::WordType() {
  const std::u16string kind = Field(0);
  if (kind == u"+") return 1;
  if (kind == u"-") return -1;
  return 0;
}

HRESULT Trelatedword::get_WordType(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(WordType()); });
}

HRESULT Trelatedword::get_TargetLanguage(std::u16string* v) {
  return Guarded(v, [&] { return WordType() == 0 ? Field(0) : std::u16string(); });
}

HRESULT Trelatedword::get_Name(std::u16string* v) {
  return Guarded(v, [&] { return Field(1); });
}

HRESULT Trelatedword::get_NameW(std::u16string* v) {
  return Guarded(v, [&] { return Field(2); });
}

HRESULT Trelatedword::get_Meaning(std::u16string* v) {
  return Guarded(v, [&] { return Field(3); });
}

HRESULT Trelatedword::get_MeaningW(std::u16string* v) {
  // Translation rows end at field 2, so the meaning fields exist only for synonyms and antonyms.
  return Guarded(v, [&] { return Field(4); });
}

HRESULT Trelatedwords::get_Count(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->WordVerb().RelatedWordCount()); });
}

HRESULT Trelatedwords::get_Item(int32_t Index, ComPtr<IRelatedWord>* v) {
  return Guarded(v, [&] { return ComPtr<IRelatedWord>(MakeObject<Trelatedword>(engine_, Index)); });
}

HRESULT Trelatedwords::get__NewEnum(ComPtr<IUnknown>* v) {
  return Guarded(v, [&] { return NewEnum(); });
}

}  // namespace tamlor

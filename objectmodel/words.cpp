/*
 * Serves the words of one part of speech to automation clients. Twords hands out Tword objects
 * that hold just a position, and each read looks the word up in the engine again.
 */
#include "objectmodel/words.h"

#include <cstdlib>
#include <limits>

namespace tamlor {

// The engine's 1-based position; an index that has none maps to 0, which
// every list answers as outside.
int Tword::Position() const {
  // Index 0 gives 1; the largest int is refused because adding 1 would overflow.
  return index_ >= 0 && index_ < std::numeric_limits<int>::max() ? index_ + 1 : 0;
}

HRESULT Tword::get_Name(std::u16string* v) {
  return Guarded(v, [&] { return engine_->GetWideWordAt(partOfSpeech_, Position()); });
}

HRESULT Tword::get_NameW(std::u16string* v) {
  return Guarded(
      v, [&] { return engine_->WordToUnicode(engine_->GetWordAt(partOfSpeech_, Position())); });
}

HRESULT Tword::get_ty(int32_t* v) {
  return Guarded(v, [&] {
    // The sign of the word type marks a common word and the magnitude is the type: -3 reads as ty
    // 3 with IsCommon false, 3 as ty 3 with IsCommon true.
    return static_cast<int32_t>(std::abs(engine_->GetWordType(partOfSpeech_, Position())));
  });
}

HRESULT Tword::get_IsCommon(bool* v) {
  return Guarded(v, [&] { return engine_->GetWordType(partOfSpeech_, Position()) > 0; });
}

HRESULT Twords::get_Count(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->WordCount(partOfSpeech_)); });
}

HRESULT Twords::get_Item(int32_t Index, ComPtr<IWord>* v) {
  return Guarded(v,
                 [&] { return ComPtr<IWord>(MakeObject<Tword>(engine_, partOfSpeech_, Index)); });
}

HRESULT Twords::get__NewEnum(ComPtr<IUnknown>* v) {
  return Guarded(v, [&] { return NewEnum(); });
}

}  // namespace tamlor

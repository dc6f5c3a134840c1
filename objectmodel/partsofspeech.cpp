/*
 * Serves the parts of speech by asking the engine on each call; the objects hold only the engine
 * and an index.
 */
#include "objectmodel/partsofspeech.h"

#include "objectmodel/words.h"

namespace tamlor {

HRESULT TPartOfSpeech::get_Name(std::u16string* v) {
  return Guarded(v,
                 [&] { return AnsiToUnicodeCP(kAnsiCodePage, engine_->GetPartOfSpeechName(id_)); });
}

HRESULT TPartOfSpeech::get_id(int32_t* v) {
  // Maps the list index to the engine's own id, so the two need not be equal.
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->GetPartOfSpeechId(id_)); });
}

HRESULT TPartOfSpeech::get_Words(ComPtr<IWords>* v) {
  return Guarded(v, [&] { return ComPtr<IWords>(MakeObject<Twords>(engine_, id_)); });
}

HRESULT TPartOfSpeech::get_heuristic(bool* v) {
  return Guarded(v, [&] { return engine_->IsHeuristic(id_); });
}

HRESULT TPartsOfSpeech::get_Count(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->PartOfSpeechCount()); });
}

HRESULT TPartsOfSpeech::get_Item(int32_t Index, ComPtr<IPartOfSpeech>* v) {
  // Index is only stored here; the engine first sees it when a member of the new object is read.
  return Guarded(v,
                 [&] { return ComPtr<IPartOfSpeech>(MakeObject<TPartOfSpeech>(engine_, Index)); });
}

HRESULT TPartsOfSpeech::get__NewEnum(ComPtr<IUnknown>* v) {
  return Guarded(v, [&] { return NewEnum(); });
}

}  // namespace tamlor

/*
 * Looks up the verbs an inflected form may come from by passing each call to the analyser that the
 * engine owns. A TMorphology sets the language and the form, Tguesses counts the resulting lines,
 * and each Tguess copies one line and splits it on request. Only that copied line is kept here;
 * the language, the part of speech and the form stay in the analyser.
 */
#include "objectmodel/morphology.h"

#include "objectmodel/basemorpho.h"

namespace tamlor {

TMorphology::TMorphology(EnginePtr engine) : engine_(std::move(engine)) {
  // Runs for each new object, so making one sets the language again for earlier morphology objects
  // too.
  engine_->Morpho().SetLanguage(engine_->GetLanguageId());
}

HRESULT TMorphology::put_PartOfSpeech(int32_t value) {
  return GuardedCall([&] { engine_->Morpho().PartOfSpeech = value; });
}
HRESULT TMorphology::get_Inflection(std::u16string* v) {
  return Guarded(v, [&] { return engine_->Morpho().GetInflection(); });
}
HRESULT TMorphology::put_Inflection(std::u16string value) {
  return GuardedCall([&] { engine_->Morpho().SetInflection(value); });
}
HRESULT TMorphology::get_Guesses(ComPtr<IGuesses>* v) {
  return Guarded(v, [&] { return ComPtr<IGuesses>(MakeObject<Tguesses>(engine_)); });
}
HRESULT TMorphology::get_NextWord(std::u16string* v) {
  return Guarded(v, [&] {
    TBaseMorpho& morpho = engine_->Morpho();
    return morpho.NameToWide(morpho.GetNextWord());
  });
}
HRESULT TMorphology::get_IsImplemented(bool* v) {
  return Guarded(v, [&] { return engine_->Morpho().Implemented != 0; });
}

HRESULT Tguesses::get_Item(int32_t Index, ComPtr<IGuess>* v) {
  // Index goes on unchecked, since the list accepts positions outside 0 to Count - 1 as well.
  return Guarded(v, [&] { return ComPtr<IGuess>(MakeObject<Tguess>(engine_, Index)); });
}
HRESULT Tguesses::get_Count(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->Morpho().GuessCount()); });
}
HRESULT Tguesses::get__NewEnum(ComPtr<IUnknown>* v) {
  return Guarded(v, [&] { return NewEnum(); });
}

Tguess::Tguess(const EnginePtr& engine, int index)
    : engine_(engine), line_(engine->Morpho().GetGuessLine(index)) {}

HRESULT Tguess::get_Name(std::u16string* v) {
  // The line is still 8-bit text. Names are widened with NameToWide, but info with ToWide, so keep
  // the two apart.
  return Guarded(v, [&] { return engine_->Morpho().NameToWide(TBaseMorpho::GetGuessName(line_)); });
}
HRESULT Tguess::get_percentage(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(TBaseMorpho::GetGuessPercentage(line_)); });
}
HRESULT Tguess::get_info(std::u16string* v) {
  return Guarded(v, [&] { return engine_->Morpho().ToWide(TBaseMorpho::GetGuessInfo(line_)); });
}
HRESULT Tguess::get_PartOfSpeech(int32_t* v) {
  return Guarded(v, [&] { return int32_t{0}; });
}

}  // namespace tamlor

/*
 * Answers each property of a language by asking the shared engine at the moment of the call. Texts
 * in 8 bits are widened on the way out, and the parts of speech, countries, active word and
 * morphology come as new objects over the same engine. A flag picture or date that the library
 * does not keep is reported as E_NOTIMPL.
 */
#include "objectmodel/language.h"

#include "objectmodel/activeword.h"
#include "objectmodel/books.h"
#include "objectmodel/countries.h"
#include "objectmodel/morphology.h"
#include "objectmodel/partsofspeech.h"

namespace tamlor {

namespace {
// Only for texts the engine marks as 8-bit; a UTF-8 text such as the flag path needs Utf8ToUtf16
// instead.
WideText Widen(const Text& text) { return AnsiToUnicodeCP(kAnsiCodePage, text); }

// Leaves the getter's body by throwing, so the code after the check may rely on the feature being
// there. "date" gives the message "date is not available in this build".
[[noreturn]] void NotInThisBuild(const char* member) {
  throw AutomationError(E_NOTIMPL, std::string(member) + " is not available in this build");
}
}  // namespace

TLanguage::TLanguage(EnginePtr engine, int index) : engine_(std::move(engine)) {
  // The member is used here because the parameter was moved from and is now null.
  engine_->SelectItem(index);
}

HRESULT TLanguage::get_Name(std::u16string* v) {
  return Guarded(v, [&] { return Widen(engine_->GetLanguageName()); });
}
HRESULT TLanguage::get_id(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->GetLanguageId()); });
}
HRESULT TLanguage::get_silcode(std::u16string* v) {
  return Guarded(v, [&] { return Widen(engine_->GetSilCode()); });
}
HRESULT TLanguage::get_population(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->GetPopulation()); });
}
HRESULT TLanguage::get_family(std::u16string* v) {
  return Guarded(v, [&] { return Widen(engine_->GetFamily()); });
}
HRESULT TLanguage::get_PartsOfSpeech(ComPtr<IPartsOfSpeech>* v) {
  return Guarded(v, [&] { return ComPtr<IPartsOfSpeech>(MakeObject<TPartsOfSpeech>(engine_)); });
}
HRESULT TLanguage::get_Wherespoken(ComPtr<ICountries>* v) {
  return Guarded(v, [&] { return ComPtr<ICountries>(MakeObject<TCountries>(engine_)); });
}
HRESULT TLanguage::get_ActiveWord(ComPtr<IActiveWord>* v) {
  return Guarded(v, [&] { return ComPtr<IActiveWord>(MakeObject<Tactiveword>(engine_)); });
}
HRESULT TLanguage::get_Morphology(ComPtr<IMorphology>* v) {
  return Guarded(v, [&] { return ComPtr<IMorphology>(MakeObject<TMorphology>(engine_)); });
}
HRESULT TLanguage::get_NLSlangid(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->GetNlsLangId()); });
}
HRESULT TLanguage::get_NLSsortid(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->GetNlsSortId()); });
}
HRESULT TLanguage::get_issorted(bool* v) {
  return Guarded(v, [&] { return engine_->IsSorted(); });
}
HRESULT TLanguage::get_NLSsublangid(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->GetNlsSubLangId()); });
}
HRESULT TLanguage::get_flagimage(std::u16string* v) {
  return Guarded(v, [&]() -> std::u16string {
    // Two kinds of absence differ: a library without flag pictures raises an error, a language
    // without a flag gives empty text.
    if (!engine_->HasFlagImages()) NotInThisBuild("flagimage");
    return Utf8ToUtf16(engine_->WriteFlagImage());
  });
}
HRESULT TLanguage::get_References(ComPtr<IBooks>* v) {
  // The books get the text, not the engine, so they keep describing this language after another
  // one is selected.
  return Guarded(v, [&] { return ComPtr<IBooks>(MakeObject<Tbooks>(engine_->GetReferences())); });
}
HRESULT TLanguage::get_HTML(std::u16string* v) {
  return Guarded(v, [&] { return engine_->GetLanguageHtml(); });
}
HRESULT TLanguage::get_Summary(std::u16string* v) {
  return Guarded(v, [&] { return engine_->GetSummary(); });
}
HRESULT TLanguage::get_isRTL(bool* v) {
  return Guarded(v, [&] { return engine_->IsRightToLeft(); });
}

HRESULT TLanguage::get_date(double* v) {
  return Guarded(v, [&] {
    const std::optional<double> date = engine_->GetLanguageDate();
    // A missing date is an error and not 0, because 0 is itself a valid automation date.
    if (!date) NotInThisBuild("date");
    return *date;
  });
}

}  // namespace tamlor

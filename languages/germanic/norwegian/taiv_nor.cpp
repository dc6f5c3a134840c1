/*
 * Binds the shared Scandinavian verb routines to Bokmål: each function forwards its arguments with
 * one fixed standard and holds no grammar of its own.
 */
#include "languages/germanic/norwegian/taiv_nor.h"

#include "languages/germanic/scandinavian/scandinavian_verbs.h"

namespace tamlor::Taiv_nor {

namespace {
// Analysis and form building must use the same standard, so all the forwarders read this constant.
constexpr scandinavian::Standard kStandard = scandinavian::Standard::Bokmal;
}  // namespace

// The id goes unused, since the standard is fixed here; rec is passed on by reference, while the
// form routines below take it by value.
void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  scandinavian::AnalyseVerb(kStandard, word, rec);
}

Text Infinitive(TVerbRecord rec) { return scandinavian::Infinitive(kStandard, rec); }
Text Present(TVerbRecord rec) { return scandinavian::Present(kStandard, rec); }
Text Past(TVerbRecord rec) { return scandinavian::Past(kStandard, rec); }
Text FutureAndConditional(TVerbRecord rec) {
  return scandinavian::FutureAndConditional(kStandard, rec);
}
Text Participle(TVerbRecord rec) { return scandinavian::Participle(kStandard, rec); }
Text Imperative(TVerbRecord rec) { return scandinavian::Imperative(kStandard, rec); }

}  // namespace tamlor::Taiv_nor

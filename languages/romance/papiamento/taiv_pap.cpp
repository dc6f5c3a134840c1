/*
 * Builds verb forms as text from the record that AnalyseVerb fills, so that call must come first.
 * Compound selects the continuous particle, and Present, Past and Future return empty text when
 * Mood is set.
 */
#include "languages/romance/papiamento/taiv_pap.h"

#include "languages/common/code_page.h"
#include "languages/romance/creole_verbs.h"

namespace tamlor::Taiv_pap {
namespace {

using namespace creole;

// Every verb is conjugated: a vowel at the end gives model 1, anything else 2.
const Language kPapiamento{
    .id = kLanguage, .guesses = {{"aeiàáèéìí"_cp, 1}}, .otherLetters = 2, .ownStemItem = true};

}  // namespace

void AnalyseVerb(int, const Text& word, TVerbRecord& rec) {
  AnalyseInvariantVerb(kPapiamento, word, rec);
}

Text Infinitive(TVerbRecord rec) { return creole::Infinitive(kLanguage, rec); }

Text Present(TVerbRecord rec) {
  if (rec.Mood) return {};
  return EveryPerson(rec.Compound ? "ta " + rec.Stem : Base(kLanguage, rec, "1a"));
}

Text Past(TVerbRecord rec) {
  if (rec.Mood) return {};
  // Simple and continuous past both pass item 3a to Dropped, whereas the continuous present skips
  // its rule item.
  return EveryPerson(Dropped(kLanguage, rec, rec.Compound ? "tabata " : "a ", "3a"));
}

Text Future(TVerbRecord rec) {
  // The future has no continuous form, so Compound gives empty text instead of another particle.
  if (rec.Compound || rec.Mood) return {};
  return EveryPerson("lo " + rec.Stem);
}

Text Imperative(TVerbRecord rec) { return SomePersons({{2, rec.Stem + "!"}}); }

}  // namespace tamlor::Taiv_pap

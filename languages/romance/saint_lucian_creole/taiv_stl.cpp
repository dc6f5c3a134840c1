/*
 * Builds each tense of the St Lucian verb from an unchanged stem: AnalyseVerb fills the record
 * first, and the tense routines then pass a particle and the record to shared creole helpers.
 * Present, past, future and conditional exist only as simple indicative forms, so a compound or a
 * set Mood yields an empty text.
 */
#include "languages/romance/saint_lucian_creole/taiv_stl.h"

#include "languages/common/code_page.h"
#include "languages/romance/creole_verbs.h"

namespace tamlor::Taiv_stl {
namespace {

using namespace creole;

const Language kStLucian{.id = kLanguage, .guesses = {{"eiéí"_cp, 1}}, .ownStemItem = true};

}  // namespace

void AnalyseVerb(int, const Text& word, TVerbRecord& rec) {
  AnalyseInvariantVerb(kStLucian, word, rec);
}

Text Infinitive(TVerbRecord rec) { return creole::Infinitive(kLanguage, rec); }

Text Present(TVerbRecord rec) {
  if (rec.Compound || rec.Mood) return {};
  return EveryPerson(Dropped(kLanguage, rec, "ka ", "1a"));
}

Text Past(TVerbRecord rec) {
  if (rec.Compound || rec.Mood) return {};
  return EveryPerson(Dropped(kLanguage, rec, "té "_cp, "3a"));
}

Text FutureAndConditional(TVerbRecord rec) {
  if (rec.Compound || rec.Mood) return {};
  // Any nonzero TenseVariant selects the future, "kay "; zero puts the past particle in front of
  // it, "té kay ". No rule tag is passed here, unlike in Present and Past.
  return EveryPerson(Dropped(kLanguage, rec, rec.TenseVariant ? "kay " : "té kay "_cp));
}

Text Imperative(TVerbRecord rec) {
  // Only persons 2, 4 and 5 are given: the bare stem for 2, and the stem after "anou " or "ni pou
  // " for 4 and 5.
  return SomePersons({{2, rec.Stem}, {4, "anou " + rec.Stem}, {5, "ni pou " + rec.Stem}});
}

}  // namespace tamlor::Taiv_stl

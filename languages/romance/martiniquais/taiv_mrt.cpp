#include "languages/romance/martiniquais/taiv_mrt.h"

#include "languages/common/code_page.h"
#include "languages/romance/creole_verbs.h"

namespace tamlor::Taiv_mrt {
namespace {

using namespace creole;

const Language kMartiniquais{.id = kLanguage, .guesses = {{"eièéìí"_cp, 1}}, .ownStemItem = true};

}  // namespace

void AnalyseVerb(int, const Text& word, TVerbRecord& rec) {
  AnalyseInvariantVerb(kMartiniquais, word, rec);
}

Text Infinitive(TVerbRecord rec) { return creole::Infinitive(kLanguage, rec); }

Text Present(TVerbRecord rec) {
  if (rec.Mood) return {};
  return EveryPerson(Dropped(kLanguage, rec, rec.Compound ? "" : "ka ", "1a"));
}

// The pluperfect (Compound) is "té" alone in front of the verb: with "ka" it
// would be the present.
Text Past(TVerbRecord rec) {
  if (rec.Mood) return {};
  return EveryPerson(Dropped(kLanguage, rec, rec.Compound ? "té "_cp : "té ka "_cp, "3a"));
}

Text FutureAndConditional(TVerbRecord rec) {
  if (rec.Compound || rec.Mood) return {};
  // The future ké alé, the conditional té ké alé.
  return EveryPerson(Dropped(kLanguage, rec, rec.TenseVariant ? "ké "_cp : "té ké "_cp));
}

Text Imperative(TVerbRecord rec) { return SomePersons({{2, rec.Stem + "!"}}); }

}  // namespace tamlor::Taiv_mrt

#include "languages/romance/papia_cristang/taiv_pcp.h"

#include "languages/romance/creole_verbs.h"

namespace tamlor::Taiv_pcp {
namespace {

using namespace creole;

const Language kCristang{.id = kLanguage, .guesses = {{"aei\xE1\xE9\xEA\xED", 1}}, .ownStemItem = true};

}  // namespace

void AnalyseVerb(int, const Text& word, TVerbRecord& rec) { AnalyseInvariantVerb(kCristang, word, rec); }

Text Infinitive(TVerbRecord rec) { return creole::Infinitive(kLanguage, rec); }

Text Gerund(TVerbRecord rec) { return OneItem((rec.Compound ? "num ta " : "t\xE1 ") + rec.Stem); }

Text Present(TVerbRecord rec) {
  if (rec.Mood) return {};
  return EveryPerson(rec.Compound ? "num " + rec.Stem : Base(kLanguage, rec, "1a"));
}

Text Past(TVerbRecord rec) {
  if (rec.Mood) return {};
  return EveryPerson(Dropped(kLanguage, rec, rec.Compound ? "ungca " : "j\xE1 ", "3a"));
}

// The language has a future but no conditional: the conditional slot stays empty.
Text FutureAndConditional(TVerbRecord rec) {
  if (rec.Mood || rec.TenseVariant == 0) return {};
  return EveryPerson((rec.Compound ? "n\xE1" "di " : "logo ") + rec.Stem);
}

Text Imperative(TVerbRecord rec) { return SomePersons({{2, rec.Stem + "!"}}); }

}  // namespace tamlor::Taiv_pcp

/*
 * Builds verb forms as text from the record that AnalyseVerb fills, so that call must come first.
 * Compound selects the negative particle, and Present, Past and FutureAndConditional return empty
 * text when Mood is set.
 */
#include "languages/romance/papia_cristang/taiv_pcp.h"

#include "languages/common/code_page.h"
#include "languages/romance/creole_verbs.h"

namespace tamlor::Taiv_pcp {
namespace {

using namespace creole;

const Language kCristang{.id = kLanguage, .guesses = {{"aeiáéêí"_cp, 1}}, .ownStemItem = true};

}  // namespace

void AnalyseVerb(int, const Text& word, TVerbRecord& rec) {
  AnalyseInvariantVerb(kCristang, word, rec);
}

Text Infinitive(TVerbRecord rec) { return creole::Infinitive(kLanguage, rec); }

Text Gerund(TVerbRecord rec) { return OneItem((rec.Compound ? "num ta " : "tá "_cp) + rec.Stem); }

Text Present(TVerbRecord rec) {
  if (rec.Mood) return {};
  // The affirmative goes through Base with rule item 1a; the negative joins its particle straight
  // to the stem and bypasses that item.
  return EveryPerson(rec.Compound ? "num " + rec.Stem : Base(kLanguage, rec, "1a"));
}

Text Past(TVerbRecord rec) {
  if (rec.Mood) return {};
  return EveryPerson(Dropped(kLanguage, rec, rec.Compound ? "ungca " : "já "_cp, "3a"));
}

// The language has a future but no conditional: the conditional slot stays empty.
Text FutureAndConditional(TVerbRecord rec) {
  if (rec.Mood || rec.TenseVariant == 0) return {};
  return EveryPerson((rec.Compound ? "nádi "_cp : "logo ") + rec.Stem);
}

// Mood and Compound are not read here, so a negative request gets the same person 2 form.
Text Imperative(TVerbRecord rec) { return SomePersons({{2, rec.Stem + "!"}}); }

}  // namespace tamlor::Taiv_pcp

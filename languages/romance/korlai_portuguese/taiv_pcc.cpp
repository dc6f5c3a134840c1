#include "languages/romance/korlai_portuguese/taiv_pcc.h"

#include "languages/common/code_page.h"
#include "languages/romance/creole_verbs.h"

namespace tamlor::Taiv_pcc {
namespace {

using namespace creole;

const Language kKorlai{
    .id = kLanguage, .guesses = {{"a", 1}, {"e", 2}, {"i", 3}}, .ownStemItem = true};

// Korlai has only the simple forms of its table.
bool Simple(const TVerbRecord& rec) { return !rec.Compound && !rec.Mood; }

}  // namespace

void AnalyseVerb(int, const Text& word, TVerbRecord& rec) {
  AnalyseInvariantVerb(kKorlai, word, rec);
}

Text Infinitive(TVerbRecord rec) { return creole::Infinitive(kLanguage, rec); }

Text Present(TVerbRecord rec) {
  return Simple(rec) ? EveryPerson(Base(kLanguage, rec, "1a")) : Text();
}

// "ti" + the stem changed by 1a, or by 2a when the model has it; a model
// with "2p" of 1 or more has no "ti".
Text Perfect(TVerbRecord rec) {
  if (!Simple(rec)) return {};
  const Text modelRule = ModelRule(kLanguage, rec);
  Text b = Base(kLanguage, rec, "1a");
  ChangeBy("2a", modelRule, rec.Stem, b);
  return EveryPerson(GetRuleTagNumber("2p", modelRule) >= 1 ? b : "ti " + b);
}

Text Imperfect(TVerbRecord rec) {
  return Simple(rec) ? EveryPerson(Kept(kLanguage, rec, "já "_cp, "3a")) : Text();
}

// The language has a future but no conditional: the conditional slot stays empty.
Text FutureAndConditional(TVerbRecord rec) {
  if (!Simple(rec) || rec.TenseVariant == 0) return {};
  return EveryPerson(Kept(kLanguage, rec, "la ", "1a"));
}

Text Imperative(TVerbRecord rec) { return SomePersons({{2, Base(kLanguage, rec, "1a") + "!"}}); }

Text Gerund(TVerbRecord rec) {
  if (rec.Compound) return {};
  Text form = Base(kLanguage, rec, "1a") + "n";
  ChangeBy("6a", ModelRule(kLanguage, rec), rec.Stem, form);
  return OneItem(form);
}

}  // namespace tamlor::Taiv_pcc

/*
 * Builds each tense by setting a fixed particle before the verb and giving the result to the
 * persons; only the imperative names its persons one by one. The record's Mood, Compound and
 * TenseVariant choose the particle, and a combination the language lacks returns an empty text.
 */
#include "languages/romance/louisiana_creole/taiv_fcj.h"

#include "languages/common/code_page.h"
#include "languages/romance/creole_verbs.h"

namespace tamlor::Taiv_fcj {
namespace {

using namespace creole;

const Language kLouisiana{.id = kLanguage, .guesses = {{"ei", 1}}};

}  // namespace

void AnalyseVerb(int, const Text& word, TVerbRecord& rec) {
  AnalyseInvariantVerb(kLouisiana, word, rec);
}

// The qualifier is needed: unqualified, this function's own name would hide the shared one.
Text Infinitive(TVerbRecord rec) { return creole::Infinitive(kLanguage, rec); }

Text Present(TVerbRecord rec) {
  if (rec.Mood) return {};
  return EveryPerson(Kept(kLanguage, rec, rec.Compound ? "apé "_cp : "", "1a"));
}

Text Past(TVerbRecord rec) {
  if (rec.Compound || rec.Mood) return {};
  return EveryPerson(Kept(kLanguage, rec, "t'ape ", "3a"));
}

Text Preterite(TVerbRecord rec) {
  if (rec.Mood) return {};
  // With Compound 0 this is the same call as in Present, so the simple past and the simple present
  // have the same forms.
  return EveryPerson(Kept(kLanguage, rec, rec.Compound ? "tè "_cp : "", "1a"));
}

Text FutureAndConditional(TVerbRecord rec) {
  if (rec.Mood) return {};
  // The conditional has no compound, so Compound empties it here, while in the future below the
  // same flag turns "a " into "ale ".
  if (rec.TenseVariant == 0)
    return rec.Compound ? Text() : EveryPerson(Kept(kLanguage, rec, "sé "_cp, "3a"));
  return EveryPerson(Kept(kLanguage, rec, rec.Compound ? "ale " : "a ", "3a"));
}

Text Imperative(TVerbRecord rec) {
  const Text b = Base(kLanguage, rec, "6a");
  // Only slots 2 and 4 are filled: a base "X" gives "X!" and "annou X!".
  return SomePersons({{2, b + "!"}, {4, "annou " + b + "!"}});
}

}  // namespace tamlor::Taiv_fcj

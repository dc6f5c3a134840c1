/*
 * Expresses tense through a particle in front of an unchanged verb. Each tense routine first reads
 * Mood, Compound and, for the future, TenseVariant, and returns an empty text for a combination it
 * doesn't serve. Otherwise it passes its particle to Kept, and Persons spreads the one result over
 * the persons. The imperative skips those checks and builds its phrases from Base.
 */
#include "languages/romance/haitian_creole/taiv_hai.h"

#include "languages/common/code_page.h"
#include "languages/romance/creole_verbs.h"

namespace tamlor::Taiv_hai {
namespace {

using namespace creole;

const Language kHaitian{.id = kLanguage, .guesses = {{"eiéí"_cp, 1}}};

// Haitian has no second person plural form of its own: person 5 stays empty.
Text Persons(const Text& form) { return EveryPerson(form, 5); }

}  // namespace

void AnalyseVerb(int, const Text& word, TVerbRecord& rec) {
  AnalyseInvariantVerb(kHaitian, word, rec);
}

Text Infinitive(TVerbRecord rec) { return creole::Infinitive(kLanguage, rec); }

Text Present(TVerbRecord rec) {
  if (rec.Compound && rec.Mood) return {};
  // Compound and Mood can't both be set here, so the order of these two tests doesn't matter.
  const char* particle = rec.Compound ? "te " : rec.Mood ? "ap " : "";
  return Persons(Kept(kLanguage, rec, particle, "1a"));
}

Text Past(TVerbRecord rec) {
  if (rec.Compound || rec.Mood) return {};
  return Persons(Kept(kLanguage, rec, "konn ", "3a"));
}

Text Preterite(TVerbRecord rec) {
  if (rec.Compound || rec.Mood) return {};
  return Persons(Kept(kLanguage, rec, "", "1a"));
}

Text FutureAndConditional(TVerbRecord rec) {
  if (rec.Mood) return {};
  // TenseVariant 0 gives "ta", or nothing when Compound is set; any other value gives "a", or
  // "pral" with Compound.
  if (rec.TenseVariant == 0)
    return rec.Compound ? Text() : Persons(Kept(kLanguage, rec, "ta ", "3a"));
  return Persons(Kept(kLanguage, rec, rec.Compound ? "pral " : "a ", "3a"));
}

Text Imperative(TVerbRecord rec) {
  const Text b = Base(kLanguage, rec, "6a");
  return SomePersons({{1, "Kite m " + b}, {2, b + "!"}, {4, "Annou " + b + "!"}});
}

}  // namespace tamlor::Taiv_hai

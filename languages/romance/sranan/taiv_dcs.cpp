/*
 * Chooses a particle from the Compound, Mood and TenseVariant flags of a verb record and hands it
 * to the shared creole helpers, which do the string work; flag combinations without a tense give
 * no forms.
 */
#include "languages/romance/sranan/taiv_dcs.h"

#include "languages/romance/creole_verbs.h"

namespace tamlor::Taiv_dcs {
namespace {

using namespace creole;

const Language kSranan{.id = kLanguage, .guesses = {{"aeinou", 1}}};

}  // namespace

void AnalyseVerb(int, const Text& word, TVerbRecord& rec) {
  AnalyseInvariantVerb(kSranan, word, rec);
}

Text Infinitive(TVerbRecord rec) { return creole::Infinitive(kLanguage, rec); }

Text Present(TVerbRecord rec) {
  if (rec.Compound || rec.Mood) return {};
  return EveryPerson(Kept(kLanguage, rec, "e ", "1a"));
}

Text Past(TVerbRecord rec) {
  if (rec.Mood) return {};
  return EveryPerson(Kept(kLanguage, rec, rec.Compound ? "ben " : "", "3a"));
}

Text FutureAndConditional(TVerbRecord rec) {
  if (rec.TenseVariant == 0)
    return rec.Compound || rec.Mood ? Text() : EveryPerson(Kept(kLanguage, rec, "ben sa ", "3a"));
  // A second future with "go" does not exist: six empty persons.
  if (rec.Compound && rec.Mood) return EveryPerson(Text());
  // Compound is tested first and the case with both flags has already returned, so "sa " means
  // Mood alone and "o " neither flag.
  const char* particle = rec.Compound ? "e go " : rec.Mood ? "sa " : "o ";
  return EveryPerson(Kept(kLanguage, rec, particle, "3a"));
}

Text Imperative(TVerbRecord rec) { return SomePersons({{2, Base(kLanguage, rec, "6a") + "!"}}); }

}  // namespace tamlor::Taiv_dcs

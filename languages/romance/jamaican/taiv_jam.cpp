/*
 * Each tense hands a particle chosen by Mood and a rule tag to the shared creole helpers, which
 * build one form for every person from the analysed record.
 */
#include "languages/romance/jamaican/taiv_jam.h"

#include "languages/romance/creole_verbs.h"

namespace tamlor::Taiv_jam {
namespace {

using namespace creole;

// No guess: only the verbs of the list are conjugated.
const Language kJamaican{.id = kLanguage};

}  // namespace

void AnalyseVerb(int, const Text& word, TVerbRecord& rec) {
  AnalyseInvariantVerb(kJamaican, word, rec);
}

Text Infinitive(TVerbRecord rec) {
  return rec.Compound ? Text() : creole::Infinitive(kLanguage, rec);
}

Text Present(TVerbRecord rec) {
  if (rec.Compound) return {};
  return EveryPerson(Kept(kLanguage, rec, rec.Mood ? "a " : "", "1a"));
}

Text Past(TVerbRecord rec) {
  if (rec.Compound) return {};
  return EveryPerson(Kept(kLanguage, rec, rec.Mood ? "ena " : "en ", "3a"));
}

// Only person 2 gets a form, and unlike the other routines this one does not test Compound.
Text Imperative(TVerbRecord rec) { return SomePersons({{2, Base(kLanguage, rec, "6a") + "!"}}); }

}  // namespace tamlor::Taiv_jam

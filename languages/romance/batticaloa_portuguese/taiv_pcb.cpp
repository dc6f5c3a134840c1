/*
 * Builds Batticaloa Portuguese forms by setting particles and suffixes around a stem that mostly
 * stays as it is. AnalyseVerb fills the record through the shared creole analysis, and each tense
 * routine then works on its own copy of that record, choosing the wording from Compound, Mood and
 * TenseVariant. A combination the language has no form for comes back as empty text. Only the
 * plain present and the perfect consult a rule item, 1a and 3a.
 */
#include "languages/romance/batticaloa_portuguese/taiv_pcb.h"

#include "languages/common/code_page.h"
#include "languages/romance/creole_verbs.h"

namespace tamlor::Taiv_pcb {
namespace {

using namespace creole;

const Language kBatticaloa{.id = kLanguage, .guesses = {{"aeiáéí"_cp, 1}}, .ownStemItem = true};

}  // namespace

void AnalyseVerb(int, const Text& word, TVerbRecord& rec) {
  AnalyseInvariantVerb(kBatticaloa, word, rec);
}

Text Infinitive(TVerbRecord rec) { return creole::Infinitive(kLanguage, rec); }

Text Participle(TVerbRecord rec) {
  if (rec.Compound) return {};
  return OneItem(rec.Stem + "-tu");
}

Text Present(TVerbRecord rec) {
  // This test has to come before the next one: a continuous subjunctive has no form, and without
  // it Mood would be ignored and the indicative "ta " form returned. With the stem fala the
  // routine gives "ta fala" for Compound and "fala se" for Mood 1.
  if (rec.Compound && rec.Mood) return {};
  if (rec.Compound) return EveryPerson("ta " + rec.Stem);
  if (rec.Mood) return EveryPerson(rec.Stem + " se");
  return EveryPerson(Base(kLanguage, rec, "1a"));
}

Text Perfect(TVerbRecord rec) {
  if (rec.Compound) return {};
  const Text perfect = Dropped(kLanguage, rec, "já "_cp, "3a");
  // The subjunctive is made from the finished perfect, so a change made by item 3a shows in both
  // moods and " se" always stands last.
  return EveryPerson(rec.Mood ? perfect + " se" : perfect);
}

Text Imperfect(TVerbRecord rec) {
  if (rec.Compound || rec.Mood) return {};
  return EveryPerson("jn-ka " + rec.Stem);
}

Text FutureAndConditional(TVerbRecord rec) {
  if (rec.Compound || rec.Mood) return {};
  return EveryPerson((rec.TenseVariant ? "logo " : "lo-cá "_cp) + rec.Stem);
}

Text Imperative(TVerbRecord rec) { return SomePersons({{2, rec.Stem + "!"}}); }

}  // namespace tamlor::Taiv_pcb

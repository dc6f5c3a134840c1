/*
 * Builds the Romany present, past, citation form and participle from a stem that analysis has
 * already cut. Each tense chooses a start, the stem or the participle stem, and Persons6 adds the
 * endings named by the model's rule; Mood 1 switches to the passive tags. The citation form is
 * read back out of the active present, so changing those endings changes it too.
 */
#include "languages/other/romany/taiv_rmy.h"

#include <string>

#include "kernel/module_toolkit.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"
#include "languages/other/romany/conj_rmy.h"

namespace tamlor::Taiv_rmy {

namespace {

using common::AllPersons;
using common::JoinPersons;
using common::Persons;
using common::Substitution;

// The persons of a tense from `start`: the model's replacement list `listTag`
// (on the record's stem), else the ending row `rowTag` appended.
Text Persons6(const TVerbRecord& rec, const Text& start, std::string_view listTag,
              std::string_view rowTag) {
  const Text rule = Conj_rmy::GetModelRule(rec.Model);
  Persons p = AllPersons(start);
  Substitution s;
  if (s.Read(listTag, rule)) {
    common::FullForms(rec.Stem, s, p);
  } else {
    const int row = GetRuleTagNumber(rowTag, rule);
    // Tag "1p2" means row 2, slots 7 to 12, so the stem ker gives kerav, keres, kerel. Without a
    // positive row number the persons stay the bare start.
    if (row > 0)
      for (int i = 1; i <= 6; ++i) p[i] += Conj_rmy::GetEnding(6 * (row - 1) + i);
  }
  return JoinPersons(p);
}

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.Model = 0;
  rec.Reflexive = 0;
  rec.Stem = Short30(word);
  common::ReadListedVerb(languageId, word, rec);
  if (rec.Model == 0) return;
  Substitution s;
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  if (s.Read("0a", Conj_rmy::GetModelRule(rec.Model))) rec.Stem = Short30(s.Apply(rec.Stem));
}

Text ParticipleStem(const TVerbRecord& rec) {
  Substitution s;
  // The verb's own "4a" wins; the model's is read only when the verb has none.
  if (s.Read("4a", rec.Rule) || s.Read("4a", Conj_rmy::GetModelRule(rec.Model)))
    return s.Apply(rec.Stem);
  return rec.Stem;
}

Text Present(TVerbRecord rec) {
  if (rec.Mood == 1) return Persons6(rec, StripFormMarkers(ParticipleStem(rec)), "1t", "1q");
  return Persons6(rec, rec.Stem, "1s", "1p");
}

Text Past(TVerbRecord rec) {
  Text start = StripFormMarkers(ParticipleStem(rec));
  // "3a" changes every person; the persons all start alike, so it is
  // applied once to the common start.
  Substitution s;
  if (s.Read("3a", Conj_rmy::GetModelRule(rec.Model))) start = s.Apply(start);
  return rec.Mood == 1 ? Persons6(rec, start, "3t", "3q") : Persons6(rec, start, "3s", "3p");
}

Text Infinitive(TVerbRecord rec) {
  // Clearing the mood keeps a passive record from citing a passive form.
  rec.Mood = 0;
  return GetSlashItem(Present(rec), 3) + "/";
}

Text Participle(TVerbRecord rec) {
  Text w = ParticipleStem(rec) + "o";
  Substitution s;
  if (s.Read("4b", Conj_rmy::GetModelRule(rec.Model))) w += ";" + s.Apply(rec.Stem);
  if (s.Read("4b", rec.Rule)) w += ";" + s.to;
  return w + "/";
}

}  // namespace tamlor::Taiv_rmy

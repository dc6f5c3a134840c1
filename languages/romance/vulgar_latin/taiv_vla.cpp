#include "languages/romance/vulgar_latin/taiv_vla.h"

#include "kernel/language_registry.h"
#include "kernel/module_toolkit.h"
#include "languages/common/rule_items.h"
#include "languages/romance/vulgar_latin/conj_vla.h"

// The rule items the routines read (all of the model's rule):
//   1p, 1q, 3p, 3q, 2p, 6p, 6q, 5p + row n  the endings of a tense: slots
//            6n-5 to 6n of the ending list joined to the six persons
//            (present indicative and subjunctive, imperfect indicative and
//            subjunctive, perfect, pluperfect indicative and subjunctive,
//            future perfect)
//   1b, 1c {x>y}  persons 1, 2, 3 and 6 of the present indicative /
//            subjunctive before the endings (the inchoative "esc")
//   1s, 1t, 3s, 3t, 2s, 5s, 6s, 6t {x>y1/.../y6/}  a whole tense: person n
//            is the stem with x replaced by each alternative of y n
namespace tamlor::Taiv_vla {

namespace {

using common::AllPersons;
using common::FullForms;
using common::JoinPersons;
using common::Persons;
using common::Substitution;

constexpr int kFormLen = 36;  // a person of the present

// The row of a row item joined to the six persons; an absent item or row 0
// leaves them as they are.
void AppendRow(std::string_view tag, const Text& rule, Persons& p) {
  const int row = GetRuleTagNumber(tag, rule);
  if (row <= 0) return;
  for (int n = 1; n <= 6; ++n)
    p[n] = Conj_vla::JoinEnding(p[n], Conj_vla::GetEnding(6 * row - 6 + n));
}

// A tense of one full-forms item or, without it, of one row item.
Text RowTense(const TVerbRecord& rec, std::string_view fullTag, std::string_view rowTag) {
  const Text rule = Conj_vla::GetRule(rec.Model);
  Persons p = AllPersons(rec.Stem);
  Substitution s;
  if (s.Read(fullTag, rule))
    FullForms(rec.Stem, s, p);
  else
    AppendRow(rowTag, rule, p);
  return JoinPersons(p);
}

// One mood of the present: the full-forms item, else the stem item on
// persons 1, 2, 3 and 6 and the row.
Persons PresentMood(const TVerbRecord& rec, const Text& rule, std::string_view fullTag,
                    std::string_view stemTag, std::string_view rowTag) {
  Persons p = AllPersons(rec.Stem);
  Substitution s;
  if (s.Read(fullTag, rule)) {
    FullForms(rec.Stem, s, p);
  } else {
    if (s.Read(stemTag, rule))
      for (int n : {1, 2, 3, 6}) p[n] = s.Apply(p[n]);
    AppendRow(rowTag, rule, p);
  }
  for (int n = 1; n <= 6; ++n) p[n] = Cut(p[n], kFormLen);
  return p;
}

// The nominal forms: the stem and the ending of the class (1, 2 or 3, 4 or
// 5); the bare stem for any other class.
Text NominalForm(const TVerbRecord& rec, std::string_view first, std::string_view second,
                 std::string_view fourth) {
  switch (rec.VerbClass) {
    case 1: return rec.Stem + Text(first) + "/";
    case 2:
    case 3: return rec.Stem + Text(second) + "/";
    case 4:
    case 5: return rec.Stem + Text(fourth) + "/";
    default: return rec.Stem + "/";
  }
}

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Reflexive = 0;
  rec.SubClass = 0;
  Text rule;
  bool found = false;
  int model = Conj_vla::LookUpVerb(languageId, word, rule, found);
  rec.Rule = rule;
  rec.FoundInDatabase = found ? 1 : 0;
  rec.VerbClass = static_cast<uint8_t>(Conj_vla::InfinitiveClass(rec.Stem));
  // The language has no guesser: a verb the list lacks is conjugated by its
  // class, model 1, 2 or 4 (none for an infinitive of no class).
  if (model == 0) model = rec.VerbClass;
  rec.Model = static_cast<uint8_t>(model);
  // A listed infinitive of no class keeps the whole word as its stem, so
  // that its infinitive is the word itself.
  if (rec.VerbClass != 0) rec.Stem = LeftChars(rec.Stem, static_cast<int>(rec.Stem.size()) - 3);
}

Text Present(TVerbRecord rec) {
  const Text rule = Conj_vla::GetRule(rec.Model);
  const Persons p = rec.Mood == 1 ? PresentMood(rec, rule, "1t", "1c", "1q")
                                  : PresentMood(rec, rule, "1s", "1b", "1p");
  return JoinPersons(p);
}

Text Past(TVerbRecord rec) {
  return rec.Mood == 1 ? RowTense(rec, "3t", "3q") : RowTense(rec, "3s", "3p");
}

Text Preterite(TVerbRecord rec) { return RowTense(rec, "2s", "2p"); }

Text FuturePerfect(TVerbRecord rec) { return RowTense(rec, "5s", "5p"); }

Text Pluperfect(TVerbRecord rec) {
  return rec.Mood == 1 ? RowTense(rec, "6t", "6q") : RowTense(rec, "6s", "6p");
}

Text Imperative(TVerbRecord rec) {
  const Text rule = Conj_vla::GetRule(rec.Model);
  const Persons i = PresentMood(rec, rule, "1s", "1b", "1p");
  Persons p;
  p[2] = ReplaceLast(i[2], "s", "");
  p[5] = ReplaceLast(i[5], "s", "(s)");
  return JoinPersons(p);
}

Text Infinitive(TVerbRecord rec) {
  if (rec.VerbClass == 0) return rec.Stem + "/";
  return NominalForm(rec, "are", "ere", "ire");
}

Text Gerund(TVerbRecord rec) { return NominalForm(rec, "ando", "endo", "indo"); }

Text Participle(TVerbRecord rec) { return NominalForm(rec, "atus", "utus", "itus"); }

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_vla

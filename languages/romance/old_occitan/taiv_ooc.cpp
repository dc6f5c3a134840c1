#include "languages/romance/old_occitan/taiv_ooc.h"

#include <initializer_list>

#include "kernel/language_registry.h"
#include "kernel/module_toolkit.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/common/rule_items.h"
#include "languages/romance/old_occitan/conj_ooc.h"

// The rule items the routines read; {x>y} replaces the last x of the stem or
// form by y, a list y1/.../y6/ gives one value per person (";" between
// alternatives of one value). Of a model's rule (the row of c_ooc.cpp; a
// plain first item names the model's example verb):
//   0A, 0a   the infinitive: 0A before its class ending, 0a after it
//   1b       present persons 1, 2, 3 and 6 of both moods
//   1s, 1t   the whole present indicative / subjunctive
//   1c, 1h, 1i, 1C  indicative person 1, person 2, persons 4-6, a second
//            form of person 1
//   1d, 1D, 1E  every subjunctive person before its ending, a second form of
//            each, a second form from the stem with the ending of classes 2-4
//   1f, 1g   subjunctive person 3, persons 1 and 3
//   2a       the preterite stem; 2s the whole preterite
//   2f, 2g   past subjunctive and second conditional: persons 4 and 5,
//            persons 1, 2, 3 and 6; 2h persons 2 and 6 of the past
//            subjunctive; 2j, 2i every person, persons 1, 2, 3 and 6 of the
//            second conditional
//   3a       the imperfect stem
//   4a, 4b   the participle and a second one
//   5a       the future and conditional stem
//   6a       the gerund
//   7a, 7b   the imperative from the subjunctive, person 2 from the stem
// Of the verb's own rule: 0z, 0x the stem before its class is read (0z taken
// back for the infinitive); 0a, 0b the infinitive; 1m, 1n, 2m {x>list}
// persons of the present indicative, subjunctive and preterite replaced by
// x + value; 1M, 1N, 2M the same as further forms; 4a, 4b the participle.
namespace tamlor::Taiv_ooc {

namespace {

using Conj_ooc::GetEnding;
using Conj_ooc::JoinEnding;

using common::AllPersons;
using common::FullForms;
using common::HasItem;
using common::JoinPersons;
using common::Persons;
using common::Substitution;

constexpr int kFormLen = 36;  // a person of the present

// The fixed imperfect of model 1 (esser).
constexpr const char* kEsserImperfect = "*éra/*éras/*éra/*erám/*erátz;*eravás/*éran;*éron/"_cp;

// The ending slots of one tense joined to the persons; base + n is person
// n's slot.
void JoinSlots(Persons& p, int base, int verbClass) {
  for (int n = 1; n <= 6; ++n) p[n] = JoinEnding(p[n], GetEnding(base + n), verbClass);
}

void Apply(const Substitution& s, Persons& p, std::initializer_list<int> which) {
  for (int n : which) p[n] = s.Apply(p[n]);
}

// The verb rule's person items: `replace` sets person n to x + value n,
// `add` appends it as a further form (empty values leave the person alone).
void OwnPersonItems(const Text& ownRule, std::string_view replace, std::string_view add,
                    Persons& p) {
  Substitution s;
  if (s.Read(replace, ownRule))
    for (int n = 1; n <= 6; ++n)
      if (const Text value = GetSlashItem(s.to, n); !value.empty()) p[n] = s.from + value;
  if (s.Read(add, ownRule))
    for (int n = 1; n <= 6; ++n)
      if (const Text value = GetSlashItem(s.to, n); !value.empty()) p[n] += ";" + s.from + value;
}

// One mood of the present (0 indicative, 1 subjunctive).
Persons PresentMood(const TVerbRecord& rec, int mood) {
  const Text rule = Conj_ooc::GetRule(rec.Model);
  const int verbClass = rec.VerbClass;
  const bool hasEndings = verbClass >= 1 && verbClass <= 4;
  Persons ind = AllPersons(rec.Stem);
  Persons sub = ind;
  Substitution s;
  if (s.Read("1b", rule)) {
    Apply(s, ind, {1, 2, 3, 6});
    Apply(s, sub, {1, 2, 3, 6});
  }
  if (s.Read("1s", rule))
    FullForms(rec.Stem, s, ind);
  else if (hasEndings)
    JoinSlots(ind, verbClass == 1 ? 0 : 6, verbClass);

  Persons p;
  if (mood == 0) {
    if (s.Read("1c", rule)) ind[1] = s.Apply(ind[1]);
    if (s.Read("1h", rule)) ind[2] = s.Apply(ind[2]);
    if (s.Read("1i", rule)) Apply(s, ind, {4, 5, 6});
    if (s.Read("1C", rule)) ind[1] += ";" + s.Apply(ind[1]);
    OwnPersonItems(rec.Rule, "1m", "1M", ind);
    p = ind;
  } else {
    if (s.Read("1t", rule)) {
      FullForms(rec.Stem, s, sub);
    } else {
      if (s.Read("1d", rule)) Apply(s, sub, {1, 2, 3, 4, 5, 6});
      if (hasEndings) JoinSlots(sub, verbClass == 1 ? 12 : 18, verbClass);
      if (s.Read("1D", rule))
        for (int n = 1; n <= 6; ++n) sub[n] += ";" + s.Apply(sub[n]);
      if (s.Read("1E", rule))
        for (int n = 1; n <= 6; ++n) sub[n] += ";" + s.Apply(rec.Stem) + GetEnding(18 + n);
    }
    if (s.Read("1f", rule)) sub[3] = s.Apply(sub[3]);
    if (s.Read("1g", rule)) Apply(s, sub, {1, 3});
    OwnPersonItems(rec.Rule, "1n", "1N", sub);
    p = sub;
  }
  for (int n = 1; n <= 6; ++n) p[n] = Cut(p[n], kFormLen);
  return p;
}

// The six persons of the preterite.
Persons PreteritePersons(const TVerbRecord& rec, const Text& rule) {
  Substitution s;
  const Text stem = s.Read("2a", rule) ? s.Apply(rec.Stem) : rec.Stem;
  Persons p = AllPersons(stem);
  if (s.Read("2s", rule)) {
    FullForms(stem, s, p);
  } else if (rec.VerbClass == 1 || rec.VerbClass == 4) {
    JoinSlots(p, 66, rec.VerbClass);
  } else if (rec.VerbClass == 2 || rec.VerbClass == 3) {
    JoinSlots(p, 72, rec.VerbClass);
  }
  OwnPersonItems(rec.Rule, "2m", "2M", p);
  return p;
}

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Model = 0;
  rec.Reflexive = 0;
  if (rec.Stem.empty()) return;
  if (common::AnalyseListedVerb(rec, &Conj_ooc::LookUpVerb, languageId, rec.Stem) == 0) return;
  Substitution s;
  if (s.Read("0z", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  rec.VerbClass = static_cast<uint8_t>(Conj_ooc::InfinitiveClass(rec.Stem));
  rec.Stem = LeftChars(rec.Stem, static_cast<int>(rec.Stem.size()) - 2);
}

Text Present(TVerbRecord rec) { return JoinPersons(PresentMood(rec, rec.Mood == 1 ? 1 : 0)); }

Text Past(TVerbRecord rec) {
  const Text rule = Conj_ooc::GetRule(rec.Model);
  if (rec.Model == 1) return kEsserImperfect;
  Substitution s;
  Persons p = AllPersons(s.Read("3a", rule) ? s.Apply(rec.Stem) : rec.Stem);
  if (rec.VerbClass == 1)
    JoinSlots(p, 24, 1);
  else if (rec.VerbClass >= 2 && rec.VerbClass <= 4)
    JoinSlots(p, 30, rec.VerbClass);
  return JoinPersons(p);
}

Text PreteriteStemTenses(TVerbRecord rec) {
  const Text rule = Conj_ooc::GetRule(rec.Model);
  const Persons preterite = PreteritePersons(rec, rule);
  if (rec.Mood != 1) return JoinPersons(preterite);
  // The past subjunctive and the second conditional are built on the first
  // person plural of the preterite without its last letter.
  Persons p = AllPersons(LeftChars(preterite[4], static_cast<int>(preterite[4].size()) - 1));
  Substitution s;
  if (s.Read("2f", rule)) Apply(s, p, {4, 5});
  if (s.Read("2g", rule)) Apply(s, p, {1, 2, 3, 6});
  int base = 96;
  if (rec.TenseVariant == 1) {
    if (s.Read("2j", rule)) Apply(s, p, {1, 2, 3, 4, 5, 6});
    if (s.Read("2i", rule)) Apply(s, p, {1, 2, 3, 6});
    base = 102;
  } else if (s.Read("2h", rule)) {
    Apply(s, p, {2, 6});
  }
  for (int n = 1; n <= 6; ++n) p[n] += GetEnding(base + n);
  return JoinPersons(p);
}

Text FutureAndConditional(TVerbRecord rec) {
  const Text rule = Conj_ooc::GetRule(rec.Model);
  const bool future = rec.TenseVariant != 0;
  Substitution s;
  Text stem = rec.Stem;
  int base = 0;
  if (s.Read("5a", rule)) {
    stem = s.Apply(rec.Stem);
    base = future ? 48 : 30;
  } else if (rec.VerbClass == 1) {
    base = future ? 36 : 54;
  } else if (rec.VerbClass >= 2 && rec.VerbClass <= 4) {
    base = future ? 42 : 60;
  } else {
    return "//////";  // no class, no endings
  }
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = stem + GetEnding(base + n);
  return JoinPersons(p);
}

Text Imperative(TVerbRecord rec) {
  const Text rule = Conj_ooc::GetRule(rec.Model);
  const Persons i = PresentMood(rec, 0);
  const Persons sub = PresentMood(rec, 1);
  Persons p;
  p[2] = i[3];
  p[4] = sub[4];
  p[5] = i[5];
  if (HasItem("7a", rule)) {
    p[2] = sub[3];
    p[5] = sub[5];
  }
  Substitution s;
  if (s.Read("7b", rule)) p[2] = s.Apply(rec.Stem);
  return JoinPersons(p);
}

Text Infinitive(TVerbRecord rec) {
  static constexpr std::string_view kClassEnding[] = {"", "ar", "ir", "er", "re"};
  const Text rule = Conj_ooc::GetRule(rec.Model);
  Substitution s;
  Text form = rec.Stem;
  if (s.Read("0z", rec.Rule)) form = ReplaceLast(form, s.to, s.from);
  if (s.Read("0A", rule)) form = s.Apply(form);
  if (rec.VerbClass <= 4) form += Text(kClassEnding[rec.VerbClass]);
  if (s.Read("0a", rule)) form = s.Apply(form);
  if (s.Read("0a", rec.Rule)) form = s.Apply(form);
  if (s.Read("0b", rec.Rule)) form += ";" + s.to;
  return form + "/";
}

Text Gerund(TVerbRecord rec) {
  const Text rule = Conj_ooc::GetRule(rec.Model);
  Substitution s;
  if (s.Read("6a", rule)) return s.Apply(rec.Stem) + "/";
  if (rec.VerbClass == 1) return rec.Stem + "án/"_cp;
  if (rec.VerbClass >= 2 && rec.VerbClass <= 4) return rec.Stem + "én/"_cp;
  return "/";  // no class, no gerund
}

Text Participle(TVerbRecord rec) {
  const Text rule = Conj_ooc::GetRule(rec.Model);
  Substitution s;
  Text form;
  if (HasItem("4a", rule) || HasItem("4a", rec.Rule)) {
    form = rec.Stem;
    if (s.Read("4a", rule)) form = s.Apply(rec.Stem);
    if (s.Read("4a", rec.Rule)) form = s.Apply(rec.Stem);
  } else {
    // -ar verbs make the participle in -át, -ir verbs in -ít, -er and -re
    // verbs in -út (vendre, vendút).
    switch (rec.VerbClass) {
      case 1: form = rec.Stem + "át"_cp; break;
      case 2: form = rec.Stem + "ít"_cp; break;
      case 3:
      case 4: form = rec.Stem + "út"_cp; break;
      default: form = rec.Stem; break;
    }
  }
  if (s.Read("4b", rule)) form += ";" + s.Apply(rec.Stem);
  if (s.Read("4b", rec.Rule)) form += ";" + s.to;
  return form + "/";
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_ooc

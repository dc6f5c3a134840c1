#include "languages/romance/romanian/taiv_rom.h"

#include <algorithm>
#include <initializer_list>

#include "kernel/language_registry.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "languages/common/code_page.h"
#include "languages/common/compound_verb.h"
#include "languages/common/listed_verb.h"
#include "languages/common/rule_items.h"
#include "languages/romance/romanian/conj_rom.h"
#include "languages/romance/romanian/models_rom.h"

// The rule items of a model (the row of c_rom.cpp) that the routines read;
// {x>y} replaces the last x of the stem or form by y (an empty x appends y),
// a list f1,...,f6, gives one value per person:
//   1j{x>y}  the present stem of every person, first of all
//   1w<n>    the last n letters of the stem stay out of the stem changes and
//            come back after them
//   1a, 1e, 1g, 1b {x>y}  persons 3 6 / 1 6 / 4 5 / 1 2 3 6 of the present,
//            only the first of them the rule holds
//   1f, 1d, 1c, 1v {x>y}  persons 1 / 3 / 2 / 4 of the present
//   1q{x>y}  persons 3, 4 and 6 of the present
//   1s, 1t {x>f1,...,f6,}  the whole indicative / subjunctive present
//   1r{x>f1,f2,f3,,,f6,}   persons 1, 2, 3 and 6 of both presents
//   1x       endings appended without the spelling changes
//   1z       the -ez (class 1) and -esc (class 4) endings
//   1h, 1i, 1k {x>y}  person 3 of the subjunctive: new, changed, second
//   1m<n>    second forms of persons 1, 2, 3 and 6 with other endings
//   3c, 3a, 3b, 3d {x>y}  the imperfect
//   2c{x>y}  the stem of the preterite and pluperfect (from the participle);
//   2h{x>y}  the old subjunctive
//   4c, 4a, 4b {x>y}  the participle;  5a, 5b {x>y}  the gerund
//   7a, 7b {x>y}  person 2 of the imperative
// and of the verb's own rule: 0x{x>y} the infinitive before the analysis,
// 0b{>y} a second infinitive, 4a{>y} 4b{>y} the participle, and second
// alternatives of single persons: 1a-1f (present indicative persons 1-6;
// subjunctive 1a 1b 1d 1e persons 1 2 4 5, 1g persons 3 and 6), 2b (person 2
// replaced), 1i imperfect, 1n pluperfect, 1j 1k 1o preterite, 1l gerund,
// 1h imperative.
namespace tamlor::Taiv_rom {

namespace {

using Conj_rom::GetEnding;
using Conj_rom::JoinStem;
using namespace Models_rom;
using namespace common;

constexpr int kMaxSuffix = 10;  // letters item 1w may keep out of the stem

void Replace(Persons& p, std::initializer_list<int> which, const Substitution& s) {
  for (int n : which) p[n] = s.Apply(p[n]);
}

// form + ";" + (form with x -> y) for the listed persons, when that differs.
void AddVariant(Persons& p, std::initializer_list<int> which, const Substitution& s) {
  for (int n : which) {
    const Text variant = s.Apply(p[n]);
    if (variant != p[n]) p[n] += ";" + variant;
  }
}

// The form without its last letter.
Text DropLast(const Text& form) { return LeftStr(form, Length(form) - 1); }

// The participle without markers, as the compound tenses put it after their
// auxiliary: its first form.
Text PlainParticiple(const TVerbRecord& rec) {
  return StripFormMarkers(GetAlternative(GetSlashItem(Participle(rec), 1), 1));
}

// The stem the preterite, the pluperfect and the old subjunctive build on:
// the participle with the model's 2c change, "e" added after a final "s",
// otherwise without its last letter (lucrat: lucra; f*ost: f**use).
Text ParticipleStem(const TVerbRecord& rec, const Text& rule) {
  Text w = GetAlternative(GetSlashItem(Participle(rec), 1), 1);
  Substitution s;
  if (s.Read("2c", rule)) w = s.Apply(w);
  return EndsWith(w, "s") ? w + "e" : DropLast(w);
}

// The ending of person n by class (and the rule's 1z and 1x); joined plainly
// with 1x, for class 5 never.
Text AddPresentEnding(const Text& form, int n, int verbClass, int model, const Text& rule) {
  const bool ez = HasItem("1z", rule);
  const bool plain = HasItem("1x", rule);
  int slot = 0;
  switch (verbClass) {
    case 1: slot = (ez ? 6 : 0) + n; break;
    case 2:
    case 3: slot = 12 + n; break;
    case 4: slot = (ez ? 24 : 18) + n; break;
    case 5: return JoinStem(form, GetEnding((model == kHotari ? 36 : 30) + n), verbClass);
    default: return form;
  }
  const Text ending = GetEnding(slot);
  return plain ? form + ending : JoinStem(form, ending, verbClass);
}

// Person 3 of the subjunctive made from the indicative, by class.
void SubjunctivePerson3(Persons& p, int verbClass, int model, bool ez) {
  Text& p3 = p[3];
  switch (verbClass) {
    case 1: p3 = ez ? p[1] + "e" : DropLast(p3) + "e"; break;
    case 2:
    case 3: p3 = DropLast(p3) + "å"_cp; break;
    case 4: p3 = ez ? ReplaceLast(p3, "Ste", "ascå"_cp) : DropLast(p3) + "å"_cp; break;
    case 5:
      p3 = model == kHotari ? ReplaceLast(p[1], "å"_cp, "a") + "å"_cp : DropLast(p3) + "e";
      break;
    default: break;
  }
}

// Second forms of persons 1, 2, 3 and 6 with other endings (item 1m).
void SecondEndings(Persons& p, int kind, const Text& stem, bool subjunctive) {
  constexpr int kStressed[] = {1, 2, 3, 6};
  switch (kind) {
    case 1:
      for (int n : kStressed) p[n] += ";" + stem + GetEnding(6 + n);
      if (subjunctive) p[3] = ReplaceLast(p[3], "eazå"_cp, "eze");
      break;
    case 2:
      for (int n : kStressed) p[n] += ";" + stem + "+i" + GetEnding(24 + n);
      if (subjunctive) p[3] = ReplaceLast(p[3], "eSte", "ascå"_cp);
      break;
    case 3:
      for (int n : kStressed) p[n] += ";" + stem + GetEnding(24 + n);
      if (subjunctive) p[3] = ReplaceLast(p[3], "Ste", "ascå"_cp);
      break;
    case 4: p[1] = ReplaceLast(p[1], "e", "*ea") + ";" + p[1]; return;
    default: return;
  }
  if (subjunctive) p[6] = p[3];
}

// Second alternatives of single persons from the verb's own rule, in the
// order of the persons.
struct OwnVariant {
  std::string_view tag;
  std::initializer_list<int> persons;
};

void AddOwnVariants(Persons& p, const Text& ownRule, std::initializer_list<OwnVariant> items) {
  Substitution s;
  for (const OwnVariant& item : items)
    if (s.Read(item.tag, ownRule)) AddVariant(p, item.persons, s);
}

Text SimplePresent(const TVerbRecord& rec) {
  const Text rule = Conj_rom::GetRule(rec.Model);
  const int model = rec.Model;
  const int verbClass = rec.VerbClass;
  const bool subjunctive = rec.Mood == 1;
  Substitution s;

  Text stem = rec.Stem;
  if (s.Read("1j", rule)) stem = Short30(s.Apply(stem));
  Text suffix;
  const int kept = GetRuleTagNumber("1w", rule);
  if (kept >= 1) {
    suffix = RightStr(stem, std::min(kept, kMaxSuffix));
    stem = ReplaceLast(stem, suffix, "");
  }
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = stem;

  if (s.Read("1a", rule))
    Replace(p, {3, 6}, s);
  else if (s.Read("1e", rule))
    Replace(p, {1, 6}, s);
  else if (s.Read("1g", rule))
    Replace(p, {4, 5}, s);
  else if (s.Read("1b", rule))
    Replace(p, {1, 2, 3, 6}, s);
  if (s.Read("1f", rule)) Replace(p, {1}, s);
  if (s.Read("1d", rule)) Replace(p, {3}, s);
  if (!suffix.empty())
    for (int n = 1; n <= 6; ++n) p[n] += suffix;
  if (s.Read("1c", rule)) Replace(p, {2}, s);

  if (s.Read("1s", rule)) {
    for (int n = 1; n <= 6; ++n) p[n] = "*" + ReplaceLast(stem, s.from, ListValue(s.to, n));
  } else {
    for (int n = 1; n <= 6; ++n) p[n] = AddPresentEnding(p[n], n, verbClass, model, rule);
  }

  switch (model) {
    case kModel17:
    case kModel18:
    case kSti:
    case kModel105:
    case kModel142:
    case kModel143:
      p[3] = ReplaceLast(p[3], "e", "*å"_cp);
      p[6] = p[3];
      break;
    default: break;
  }
  // veghea: veghem, vegheaTi in both moods.
  if (model == kVeghea) {
    p[4] = ReplaceLast(p[4], "å"_cp, "e");
    p[5] = ReplaceLast(p[5], "+", "e");
  }
  if (subjunctive) {
    SubjunctivePerson3(p, verbClass, model, HasItem("1z", rule));
    if (s.Read("1t", rule))
      for (int n = 1; n <= 6; ++n) p[n] = "*" + ReplaceLast(stem, s.from, ListValue(s.to, n));
    switch (model) {
      case kScapa:
        p[3] = ReplaceLast(p[3], "å"_cp, "*e");
        p[6] = p[3];
        break;
      case kApasa:
        p[3] = ReplaceLast(p[3], "a", "*e");
        p[6] = p[3];
        break;
      case kIncerca:
        p[3] = ReplaceLast(StripFormMarkers(p[3]), "a", "");
        p[6] = p[3];
        break;
      default: break;
    }
  }

  if (s.Read("1r", rule))
    for (int n : {1, 2, 3, 6}) p[n] = ReplaceLast(stem, s.from, ListValue(s.to, n));
  if (s.Read("1v", rule)) Replace(p, {4}, s);
  if (s.Read("1q", rule)) Replace(p, {3, 4, 6}, s);
  if (subjunctive) {
    if (s.Read("1h", rule))
      p[3] = s.Apply(stem);
    else if (s.Read("1i", rule))
      p[3] = s.Apply(p[3]);
    if (s.Read("1k", rule)) p[3] += ";" + s.Apply(stem);
    p[6] = p[3];
  }
  SecondEndings(p, GetRuleTagNumber("1m", rule), stem, subjunctive);

  if (!subjunctive && model == kVoi && stem == "vo")
    for (int n = 1; n <= 6; ++n) p[n] += ";*" + GetEnding(78 + n);
  if (!subjunctive && model == kAvea) {
    p[3] += ";*a";
    for (int n : {4, 5}) p[n] += ";" + ReplaceLast(p[n], "ve", "*");
  }
  if (model == kManca)
    for (int n : {1, 2, 3, 6}) p[n] += ";\xBD" + ReplaceLast(p[n], "ån"_cp, "");

  if (subjunctive) {
    // Person 2 of the subjunctive is the indicative's (s\xE5 laSi as laSi).
    if (s.Read("2b", rec.Rule)) Replace(p, {2}, s);
    AddOwnVariants(p, rec.Rule,
                   {{"1a", {1}}, {"1b", {2}}, {"1d", {4}}, {"1e", {5}}, {"1g", {3, 6}}});
  } else {
    AddOwnVariants(p, rec.Rule, {{"1a", {1}}, {"1b", {2}}});
    if (s.Read("2b", rec.Rule)) Replace(p, {2}, s);
    AddOwnVariants(p, rec.Rule, {{"1c", {3}}, {"1d", {4}}, {"1e", {5}}, {"1f", {6}}});
  }
  return JoinPersons(p);
}

}  // namespace

Text JoinReflexive(int person, const Text& form) {
  const std::string_view plain = std::string_view(form).substr(form.find_first_not_of("*+_\xBD"));
  if (plain.empty() || !IsVowel(plain.front()) || person < 1 || person > 6) {
    return Conj_rom::GetPronoun(1, person) + " " + form;
  }
  // Before a vowel the pronoun loses its vowel and is joined by a hyphen
  // (m-am, s-a, v-aTi); te and ne keep theirs (te-ai, ne-am), te before \xEEi
  // takes its place (te-i).
  static constexpr const char* kElided[] = {"", "m-", "te-", "s-", "ne-", "v-", "s-"};
  if (person == 2 && StartsWith(plain, "îi"_cp)) return "te-" + CopyFrom(Text(plain), 2);
  return kElided[person] + form;
}

// ---------------------------------------------------------------------------

namespace {

// The prefixes of compounds, shortest first: the longest listed verb wins.
constexpr std::string_view kCompoundPrefixes[] = {"a",    "de",    "în"_cp,  "re",     "des",
                                                  "dez",  "pre",   "pro",    "rås"_cp, "sub",
                                                  "ante", "supra", "contra", "inter",  "trans"};

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  Text text(word);
  for (const char* breve : {"A", "ã"_cp, "ä"_cp}) text = ReplaceAll(text, breve, "å"_cp);
  rec.SetStem(text);
  rec.Reflexive = 0;
  if (StartsWith(rec.Stem, "se ")) {
    rec.Stem = CopyFrom(rec.Stem, 4);
    rec.Reflexive = 1;
  }
  int model = common::AnalyseListedVerb(rec, &Conj_rom::LookUpVerb, languageId, rec.Stem);
  // An unlisted compound of a listed irregular verb (contrapune, răsface).
  if (common::TakeCompoundOfListedVerb(languageId, rec.Stem, rec, kCompoundPrefixes,
                                       &Conj_rom::LookUpVerb))
    model = rec.Model;
  Substitution s;
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  rec.VerbClass = static_cast<uint8_t>(Conj_rom::VerbClass(rec.Stem));
  if (model == 0) {
    switch (rec.VerbClass) {
      case 1: model = EndsWith(rec.Stem, "ica") ? kExplica : kLucra; break;
      case 2: model = kPlacea; break;
      case 3: model = kMerge; break;
      case 4: model = kCiti; break;
      case 5: model = kCobori; break;
      default: break;
    }
  }
  rec.Model = static_cast<uint8_t>(model);
  // An -ez verb in -ea (crea, agrea: creez, agreez) is of class 1 and keeps
  // its e, as are the verbs of models 10 and 110.
  if ((model == kLucra && EndsWith(rec.Stem, "ea")) || model == kVeghea || model == kModel110)
    rec.VerbClass = 1;
  rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - (rec.VerbClass == 2 ? 2 : 1));
}

Text Present(TVerbRecord rec) {
  if (rec.Compound == 0) return SimplePresent(rec);
  const Text participle = PlainParticiple(rec);
  Persons p;
  for (int n = 1; n <= 6; ++n)
    p[n] = (rec.Mood == 0 ? GetEnding(72 + n) + " " : Text("fi ")) + participle;
  if (rec.Reflexive == 1 && rec.Mood == 0)
    for (int n = 1; n <= 6; ++n) p[n] = JoinReflexive(n, p[n]);
  return JoinPersons(p);
}

Text Past(TVerbRecord rec) {
  const Text rule = Conj_rom::GetRule(rec.Model);
  const int verbClass = rec.VerbClass;
  Substitution s;
  Persons p;
  if (rec.Compound != 0) {
    if (rec.Mood != 0) return {};
    Text w = ParticipleStem(rec, rule);
    // avea: avusesem, as the long preterite avusei.
    if (rec.Model == kAvea) w = "*" + ReplaceLast(w, "u", "use");
    for (int n = 1; n <= 6; ++n) p[n] = w + GetEnding(60 + n);
    AddOwnVariants(p, rec.Rule, {{"1n", {1, 2, 3, 4, 5, 6}}});
    return JoinPersons(p);
  }
  if (rec.Mood != 0) {
    // The old subjunctive (lucrare, lucrari ...), archaic in every form.
    Text w = ParticipleStem(rec, rule);
    if (EndsWith(w, "u") && verbClass == 3) w = ReplaceLast(w, "u", "e");
    for (int n = 1; n <= 6; ++n) p[n] = "\xBD" + w + GetEnding(66 + n);
    if (s.Read("2h", rule)) Replace(p, {1, 2, 3, 4, 5, 6}, s);
    const Persons was = p;
    p[1] = was[1] + ";" + ReplaceLast(was[1], "e", "u") + ";" + ReplaceLast(was[1], "e", "im");
    p[3] = was[3] + ";" + ReplaceLast(was[4], "e", "i");
    p[6] = p[3];
    p[4] = was[4] + ";" + was[4] + "u";
    return JoinPersons(p);
  }
  // The imperfect.
  Text stem = rec.Stem;
  if (s.Read("3c", rule)) stem = Short30(s.Apply(stem));
  for (int n = 1; n <= 6; ++n) p[n] = stem;
  if (s.Read("3a", rule)) {
    p[1] = s.Apply(p[1]);
    p[4] = p[1];
  }
  for (int n = 1; n <= 6; ++n) {
    if (verbClass == 1 || verbClass == 5)
      p[n] += GetEnding(42 + n);
    else if (verbClass >= 2 && verbClass <= 4)
      p[n] += GetEnding(48 + n);
  }
  if (s.Read("3b", rule)) {
    p[1] = s.Apply(p[1]);
    p[4] = p[1];
  } else if (s.Read("3d", rule)) {
    Replace(p, {1, 2, 3, 4, 5, 6}, s);
  }
  AddOwnVariants(p, rec.Rule, {{"1i", {1, 2, 3, 4, 5, 6}}});
  return JoinPersons(p);
}

Text Preterite(TVerbRecord rec) {
  const Text rule = Conj_rom::GetRule(rec.Model);
  const Text w = ParticipleStem(rec, rule);
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = w + GetEnding(54 + n);
  switch (rec.VerbClass) {
    case 1:
      p[3] =
          EndsWith(rec.Stem, "i") ? ReplaceLast(p[3], "aå"_cp, "+e") : ReplaceLast(p[3], "a", "");
      break;
    case 2:
    case 3:
    case 4: p[3] = DropLast(p[3]); break;
    case 5: p[3] = ReplaceLast(p[3], "âå"_cp, "+î"_cp); break;
    default: break;
  }
  switch (rec.Model) {
    case kVeghea: p[3] = ReplaceLast(p[3], "å"_cp, "+"); break;
    case kFi:
      for (int n = 1; n <= 6; ++n) p[n] += ";" + ReplaceLast(p[n], "se", "");
      break;
    case kAvea:
      for (int n = 1; n <= 6; ++n) p[n] = "*" + ReplaceLast(p[n], "u", "use") + ";" + p[n];
      break;
    case kVrea:
      for (int n = 1; n <= 6; ++n) p[n] = ReplaceLast(StripFormMarkers(p[n]), "se", "");
      break;
    case kDa:
    case kSta:
    case kModel121: p[3] = DropLast(p[3]); break;
    case kCoace: p[3] = ReplaceLast(p[3], "o", "oa"); break;
    default: break;
  }
  AddOwnVariants(p, rec.Rule, {{"1j", {1}}, {"1k", {3}}, {"1o", {2, 4, 5, 6}}});
  return JoinPersons(p);
}

Text FutureAndConditional(TVerbRecord rec) {
  if (rec.Compound != 0 && rec.Mood != 0) return {};
  const int base = rec.TenseVariant != 0 ? 78 : 84;
  Text tail;
  if (rec.Compound != 0) {
    tail = " fi " + PlainParticiple(rec);
  } else {
    TVerbRecord simple = rec;
    simple.Reflexive = 0;  // the bare infinitive follows the auxiliary
    tail =
        " " + CopyFrom(StripFormMarkers(GetAlternative(GetSlashItem(Infinitive(simple), 1), 1)), 3);
  }
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = GetEnding(base + n) + tail;
  // The conditional's auxiliary begins with a vowel: the pronoun is joined to it (m-aS sp\xE5la).
  if (rec.Reflexive == 1 && base == 84)
    for (int n = 1; n <= 6; ++n) p[n] = JoinReflexive(n, p[n]);
  return JoinPersons(p);
}

Text Infinitive(TVerbRecord rec) {
  if (rec.Compound != 0)
    return Text(rec.Reflexive == 1 ? "a se fi " : "a fi ") + PlainParticiple(rec) + "/";
  Text w = rec.Stem;
  if (rec.Reflexive == 1) w = "se " + w;
  if (rec.VerbClass >= 1 && rec.VerbClass <= 5) w += GetSlashItem("a/ea/e/i/î/"_cp, rec.VerbClass);
  Substitution s;
  if (s.Read("0b", rec.Rule)) w += ";a " + s.to;
  return "a " + w + "/";
}

Text Gerund(TVerbRecord rec) {
  const Text rule = Conj_rom::GetRule(rec.Model);
  Substitution s;
  Text w = rec.Stem;
  if (s.Read("5a", rule)) w = s.Apply(w);
  const bool endsInI = EndsWith(rec.Stem, "i");
  switch (rec.VerbClass) {
    case 1: w += endsInI || EndsWith(rec.Stem, "gh") ? "ind" : "ând"_cp; break;
    case 2:
    case 5: w += "ând"_cp; break;
    case 3: w += endsInI ? "ind" : "ând"_cp; break;
    case 4: w += "ind"; break;
    default: break;
  }
  if (s.Read("5b", rule)) w = s.Apply(w);
  if (s.Read("1l", rec.Rule)) w += ";" + s.Apply(w);
  return w + "/";
}

Text Participle(TVerbRecord rec) {
  const Text rule = Conj_rom::GetRule(rec.Model);
  Substitution s;
  Text t = rec.Stem;
  if (s.Read("4c", rule)) {
    t = "*" + DropLast(rec.Stem) + s.to;
    if (s.Read("4a", rule)) t = s.Apply(t);
  } else if (s.Read("4a", rule)) {
    t = s.Apply(t);
  } else if (s.Read("4a", rec.Rule)) {
    t = "*" + s.to;
  } else if (rec.VerbClass >= 1 && rec.VerbClass <= 5) {
    t += GetSlashItem("at/ut/ut/it/ât/"_cp, rec.VerbClass);
  }
  if (s.Read("4b", rule)) t += ";" + s.Apply(t);
  if (s.Read("4b", rec.Rule)) t += ";*" + s.to;
  return t + "/";
}

Text Imperative(TVerbRecord rec) {
  const Text rule = Conj_rom::GetRule(rec.Model);
  TVerbRecord indicative = rec;
  indicative.Mood = 0;
  indicative.Compound = 0;
  const Text present = SimplePresent(indicative);
  Persons p;
  p[2] = GetAlternative(GetSlashItem(present, 3), 1);
  p[5] = GetAlternative(GetSlashItem(present, 5), 1);
  if (rec.Model == kVedea) p[2] = GetSlashItem(present, 2);
  if (rec.Model == kFi) {
    p[2] = "*fii";
    p[5] = "*fiTi";
  }
  Substitution s;
  if (s.Read("7a", rule)) p[2] = s.Apply(rec.Stem);
  if (s.Read("7b", rule)) p[2] += ";" + s.Apply(rec.Stem);
  // fă and the compounds of face (desfă, refă).
  if (rec.Model == kFace && EndsWith(rec.Stem, "fac")) p[2] = ReplaceLast(rec.Stem, "fac", "få"_cp);
  // An intransitive verb's own "7s": the second person of the indicative
  // (dormi!, auzi!, ştii!, mori!, sari!).
  if (HasItem("7s", rec.Rule)) p[2] = GetAlternative(GetSlashItem(present, 2), 1);
  if (rec.Reflexive == 1)
    for (int n : {2, 5}) {
      const Text pronoun = "-" + Conj_rom::GetPronoun(1, n);
      p[n] =
          MapAlternatives(p[n], [&pronoun](std::string_view alt) { return Text(alt) + pronoun; });
    }
  if (s.Read("1h", rec.Rule)) AddVariant(p, {2}, s);
  return JoinPersons(p);
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_rom

#include "languages/romance/catalan/taiv_cat.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "kernel/language_registry.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/compound_verb.h"
#include "languages/common/listed_verb.h"
#include "languages/common/rule_items.h"
#include "languages/romance/catalan/conj_cat.h"
#include "languages/romance/catalan/models_cat.h"

// The rule items of a model (the row of c_cat.cpp) that the routines read;
// {x>y} replaces the last x of the stem or form by y (an empty x appends y),
// a list L = "f1/f2/.../f6/" gives one entry per person, each entry possibly
// with ";" alternatives, each alternative put for x in the stem:
//   0p            the stem's last accented vowel loses its accent (the
//                 infinitive keeps it and gets "+")
//   1a{x>y}       present indicative, every person
//   1h{x>y}       present indicative, persons 1, 4, 5
//   1e{x>y}       present indicative, persons 1, 2, 3, 6
//   1f{x>y}       present subjunctive, every person (its own stem)
//   1g{x>y}       present subjunctive, persons 1, 2, 3, 6
//   1s, 1t{x>L}   the whole present indicative / subjunctive
//   1i            persons 1, 2, 3, 6 also without the "eix" increment
//   1c, 1b, 1d    the finished present indicative, person 1, 2, 3
//   2a{x>y}       the preterite stem; 2s{x>L} the whole preterite,
//                 2u{x>L} its second alternatives
//   2c{x>y}       imperfect subjunctive, persons 1 and 3; 2t{x>L} the whole
//                 tense, 2v{x>L} its second alternatives
//   2d{x>y}       preterite and imperfect subjunctive, a second alternative
//   3a{x>y}       the future stem; 3b{x>y} a second alternative
//   4a{x>y}       the past participle; 4b{x>y} a second alternative
//   5a{x>y}       the imperfect stem; 5b{x>y} persons 4 and 5; 5s{x>L} the
//                 whole tense; 5d{x>y} a second alternative
//   6a{x>y}       the gerund
// and of the verb's own rule: 0x{x>y} the infinitive before its class is
// read, 0a{x>y} the infinitive shown, 0b{>y} a second infinitive.
namespace tamlor::Taiv_cat {

namespace {

using Conj_cat::GetEnding;
using Conj_cat::JoinStem;
using namespace Models_cat;

using common::HasItem;
using common::JoinPersons;
using common::Persons;

constexpr int kFormLen = 36;  // a person of the present
constexpr const char* kCompoundPresent = "he/has/ha/hem/heu/han/";
constexpr const char* kCompoundSubjunctive = "hagi/hagis/hagi/hàgim/hàgiu/hagin/"_cp;
constexpr const char* kEsserConditional = "*fóra/*fores/*fóra/*fórem/*fóreu/*foren/"_cp;
constexpr const char* kHaverConditional =
    "*haguera/*hagueres/*haguera/*haguérem/*haguéreu/*hagueren/"_cp;
constexpr const char* kHaverImperative = "/*hages/*hagi/*hàgim/*hàgiu/*hagin/"_cp;

// x -> y of the item `tag`, and the lists of the items that give one entry
// per person.
struct Substitution : common::Substitution {
  void ApplyTo(Persons& p, std::initializer_list<int> which) const {
    for (int n : which) p[n] = Apply(p[n]);
  }
  void ApplyToAll(Persons& p) const { ApplyTo(p, {1, 2, 3, 4, 5, 6}); }
  // Entry n of the list: each of its alternatives put for `from` in the stem.
  Text List(const Text& stem, int person) const {
    std::vector<Text> forms;
    for (const Text& a : SplitAlternatives(GetSlashItem(to, person)))
      forms.push_back(ReplaceLast(stem, from, a));
    return JoinAlternatives(forms);
  }
  // Entry n of the list taken whole (alternatives and all) for `from`.
  Text Whole(const Text& stem, int person) const {
    return ReplaceLast(stem, from, GetSlashItem(to, person));
  }
};

Persons FromList(std::string_view list) {
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = GetSlashItem(list, n);
  return p;
}

// The stem the forms are built on: without the "0p" accent.
Text FormStem(const TVerbRecord& rec) { return Conj_cat::RemoveAccent(rec.Stem, LastAccent(rec)); }

// The ending of `slot` joined to a form with the spelling changes of its class.
Text Join(const Text& form, int slot, int verbClass) {
  return JoinStem(form, GetEnding(slot), verbClass);
}

// ---------------------------------------------------------------------------
// Present indicative and subjunctive, built side by side.

struct PresentForms {
  Persons ind;
  Persons sub;
};

// The first slot before the present endings of a class: indicative and
// subjunctive; -1 for a class without endings.
int IndicativeBase(int verbClass) {
  switch (verbClass) {
    case 1: return 0;
    case 2:
    case 4:
    case 6: return 6;
    case 3: return 18;
    case 5: return 12;
    default: return -1;
  }
}
int SubjunctiveBase(int verbClass) {
  switch (verbClass) {
    case 1:
    case 2:
    case 4:
    case 6: return 24;
    case 3: return 42;
    case 5: return 30;
    default: return -1;
  }
}

bool WithoutIncrement(int model) {
  return std::find(std::begin(kWithoutIncrement), std::end(kWithoutIncrement), model) !=
         std::end(kWithoutIncrement);
}

PresentForms BothMoodsOfPresent(const TVerbRecord& rec) {
  const Text rule = Conj_cat::GetRule(rec.Model);
  const Text stem = FormStem(rec);
  PresentForms f;
  Persons& ind = f.ind;
  Persons& sub = f.sub;
  for (int n = 1; n <= 6; ++n) ind[n] = sub[n] = stem;

  Substitution s;
  if (s.Read("1a", rule)) s.ApplyToAll(ind);
  if (s.Read("1h", rule)) s.ApplyTo(ind, {1, 4, 5});
  if (s.Read("1f", rule)) s.ApplyToAll(sub);
  const int c = WithoutIncrement(rec.Model) ? 5 : rec.VerbClass;
  if (s.Read("1e", rule)) s.ApplyTo(ind, {1, 2, 3, 6});
  if (s.Read("1g", rule)) s.ApplyTo(sub, {1, 2, 3, 6});

  if (s.Read("1s", rule)) {
    for (int n = 1; n <= 6; ++n) ind[n] = s.List(stem, n);
  } else if (const int base = IndicativeBase(c); base >= 0) {
    for (int n = 1; n <= 6; ++n) ind[n] = Join(ind[n], base + n, c);
  }
  if (s.Read("1t", rule)) {
    for (int n = 1; n <= 6; ++n) sub[n] = s.List(stem, n);
  } else {
    if (const int base = SubjunctiveBase(c); base >= 0)
      for (int n = 1; n <= 6; ++n) sub[n] = Join(sub[n], base + n, c);
    // The subjunctive's first and second plural are the indicative's.
    if (!HasItem("1f", rule)) {
      sub[4] = ind[4];
      sub[5] = ind[5];
    }
  }
  if (HasItem("1i", rule)) {
    for (int n : {1, 2, 3, 6}) {
      ind[n] += ";" + Join(stem, 12 + n, c);
      sub[n] += ";" + Join(stem, 30 + n, c);
    }
  }
  if (s.Read("1c", rule)) s.ApplyTo(ind, {1});
  if (s.Read("1b", rule)) s.ApplyTo(ind, {2});
  if (s.Read("1d", rule)) s.ApplyTo(ind, {3});

  if (rec.Compound != 0) {
    ind = FromList(kCompoundPresent);
    sub = FromList(kCompoundSubjunctive);
  }
  for (int n = 1; n <= 6; ++n) {
    ind[n] = Cut(ind[n], kFormLen);
    sub[n] = Cut(sub[n], kFormLen);
  }
  return f;
}

// The first slot before the preterite endings of a class; -1 for none.
int PreteriteBase(int verbClass) {
  switch (verbClass) {
    case 1: return 72;
    case 2:
    case 4:
    case 6: return 78;
    case 3: return 84;
    default: return -1;
  }
}

// The ending of the infinitive and the future stem of a class.
Text ClassInfinitive(int verbClass) {
  switch (verbClass) {
    case 1: return "ar";
    case 2: return "er";
    case 3: return "ir";
    case 4: return "re";
    case 6: return "ur";
    default: return {};
  }
}
Text FutureEnding(int verbClass) { return verbClass == 4 ? Text("r") : ClassInfinitive(verbClass); }

}  // namespace

// ---------------------------------------------------------------------------

Text LastAccent(const TVerbRecord& rec) {
  if (rec.Model == 0 || !HasItem("0p", Conj_cat::GetRule(rec.Model))) return {};
  return Conj_cat::LastAccentedVowel(rec.Stem);
}

namespace {

// The prefixes of compounds, shortest first: the longest listed verb wins.
constexpr std::string_view kCompoundPrefixes[] = {
    "a",   "de",  "di",    "en",    "em",    "es",     "ex",    "im",    "in",
    "re",  "com", "con",   "des",   "dis",   "mal",    "per",   "pre",   "pro",
    "sub", "ben", "sobre", "entre", "inter", "contra", "trans", "circum"};

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Reflexive = 0;
  if (EndsWith(rec.Stem, "-se")) {
    rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 3);
    rec.Reflexive = 1;
  } else if (EndsWith(rec.Stem, "'s")) {
    rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 2);
    rec.Reflexive = 1;
  }
  common::AnalyseListedVerb(rec, &Conj_cat::LookUpVerb, languageId, rec.Stem);
  // An unlisted compound of a listed irregular verb (percórrer, revenir).
  common::TakeCompoundOfListedVerb(languageId, rec.Stem, rec, kCompoundPrefixes,
                                   &Conj_cat::LookUpVerb);
  Substitution s;
  if (rec.Model != 0 && s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  rec.VerbClass = static_cast<uint8_t>(Conj_cat::VerbClass(rec.Stem));
  rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 2);
}

Text Present(TVerbRecord rec) {
  const PresentForms f = BothMoodsOfPresent(rec);
  return JoinPersons(rec.Mood == 0 ? f.ind : f.sub);
}

Text Past(TVerbRecord rec) {
  const Text rule = Conj_cat::GetRule(rec.Model);
  const Text stem = FormStem(rec);
  const int c = rec.VerbClass;
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = stem;
  Substitution s;
  if (s.Read("5a", rule)) s.ApplyToAll(p);
  const int base = c == 1 ? 48 : (c == 0 ? -1 : 54);
  if (base >= 0)
    for (int n = 1; n <= 6; ++n) p[n] = Join(p[n], base + n, c);
  if (s.Read("5b", rule)) s.ApplyTo(p, {4, 5});
  if (s.Read("5s", rule))
    for (int n = 1; n <= 6; ++n) p[n] = s.List(stem, n);
  if (s.Read("5d", rule))
    for (int n = 1; n <= 6; ++n) p[n] += ";" + s.Apply(p[n]);
  return JoinPersons(p);
}

Text PreteriteStemTenses(TVerbRecord rec) {
  const Text rule = Conj_cat::GetRule(rec.Model);
  const Text stem = FormStem(rec);
  // estar's strong stem takes the endings of the second conjugation
  // (estiguí, estigueres, estigué).
  const int c = rec.Model == kEstar ? 2 : rec.VerbClass;
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = stem;
  Substitution s;
  if (s.Read("2a", rule)) s.ApplyToAll(p);
  if (const int base = PreteriteBase(c); base >= 0)
    for (int n = 1; n <= 6; ++n) p[n] = Join(p[n], base + n, c);

  if (rec.Mood != 0 && rec.TenseVariant == 0) {
    // The imperfect subjunctive: the preterite's first singular without its
    // "í", with the endings of the tense.
    const Text base = LeftStr(p[1], Length(p[1]) - 1);
    if (c == 3) {
      for (int n = 1; n <= 6; ++n) p[n] = JoinStem(base, GetEnding(66 + n), 3);
    } else if (c != 0) {
      for (int n = 1; n <= 6; ++n) p[n] = base + GetEnding(60 + n);
    }
    if (s.Read("2c", rule)) s.ApplyTo(p, {1, 3});
    if (s.Read("2t", rule))
      for (int n = 1; n <= 6; ++n) p[n] = s.List(stem, n);
    if (s.Read("2v", rule))
      for (int n = 1; n <= 6; ++n) p[n] += ";" + s.Whole(stem, n);
  } else {
    if (s.Read("2s", rule))
      for (int n = 1; n <= 6; ++n) p[n] = s.List(stem, n);
    if (s.Read("2u", rule))
      for (int n = 1; n <= 6; ++n) p[n] += ";" + s.Whole(stem, n);
  }
  if (s.Read("2d", rule))
    for (int n = 1; n <= 6; ++n) p[n] += ";" + s.Apply(p[n]);
  if (rec.Mood != 0 && rec.TenseVariant != 0) p = Persons{};
  return JoinPersons(p);
}

Text FutureAndConditional(TVerbRecord rec) {
  const Text rule = Conj_cat::GetRule(rec.Model);
  const Text stem = FormStem(rec);
  const bool future = rec.TenseVariant != 0;
  Substitution s;
  const Text futureStem = s.Read("3a", rule) ? s.Apply(stem) : stem + FutureEnding(rec.VerbClass);
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = futureStem + GetEnding((future ? 90 : 96) + n);
  if (s.Read("3b", rule)) {
    for (int n = 1; n <= 6; ++n) p[n] += ";" + s.Apply(p[n]);
  } else if (!future && (rec.Model == kEsser || rec.Model == kHaver)) {
    const char* second = rec.Model == kEsser ? kEsserConditional : kHaverConditional;
    for (int n = 1; n <= 6; ++n) p[n] += ";" + GetSlashItem(second, n);
  }
  return JoinPersons(p);
}

Text Infinitive(TVerbRecord rec) {
  Text w = rec.Stem + ClassInfinitive(rec.VerbClass);
  Substitution s;
  if (s.Read("0a", rec.Rule)) w = s.Apply(w);
  if (s.Read("0b", rec.Rule)) w += ";" + s.to;
  if (HasItem("0p", Conj_cat::GetRule(rec.Model))) w += "+";
  return w + "/";
}

Text SecondParticiple(TVerbRecord rec) {
  const Text rule = Conj_cat::GetRule(rec.Model);
  const Text stem = FormStem(rec);
  Substitution s;
  Text w;
  if (s.Read("6a", rule)) {
    w = s.Apply(stem);
  } else {
    switch (rec.VerbClass) {
      case 1: w = stem + "ant"; break;
      case 2:
      case 4:
      case 6: w = stem + "ent"; break;
      case 3: w = stem + "int"; break;
      default: w = stem; break;
    }
  }
  if (rec.Model == kEsser) w += ";" + ReplaceLast(w, "s", "ess");
  return w + "/";
}

Text Participle(TVerbRecord rec) {
  const Text rule = Conj_cat::GetRule(rec.Model);
  Text w = FormStem(rec);
  Substitution s;
  if (s.Read("4a", rule)) {
    w = s.Apply(w);
  } else {
    switch (rec.VerbClass) {
      case 1: w += "at"; break;
      case 2:
      case 4:
      case 6: w += "ut"; break;
      case 3: w = JoinStem(w, "it", 3); break;
      default: break;
    }
  }
  if (s.Read("4b", rule)) w += ";" + s.Apply(rec.Stem);
  if (rec.Reflexive == 1) w = "_" + w;
  return w + "/";
}

Text Imperative(TVerbRecord rec) {
  rec.Compound = 0;
  rec.Mood = 0;
  const Text indicative = Present(rec);
  rec.Mood = 1;
  const Text subjunctive = Present(rec);
  const Text& stem = rec.Stem;
  Persons p;
  p[2] = GetSlashItem(indicative, 3);
  p[5] = GetSlashItem(indicative, 5);
  for (int n : {3, 4, 6}) p[n] = GetSlashItem(subjunctive, n);

  switch (rec.Model) {
    case kAnar: p[2] = ReplaceLast(StripFormMarkers(p[2]), "a", "*és"_cp); break;
    case kDesfer: p[2] = ReplaceLast(p[2], "à"_cp, "*és"_cp); break;
    case kDir: p[2] = ReplaceLast(p[2], "u", "*gues"); break;
    case kEsser: p[2] = ReplaceLast(p[2], "é"_cp, "*sigue"); break;
    case kEstar: p[2] = ReplaceLast(p[2], "à"_cp, "*igues"); break;
    case kFer: p[2] = ReplaceLast(p[2], "a", "*es"); break;
    case kHaver:
      for (int n = 2; n <= 6; ++n) p[n] = GetSlashItem(kHaverImperative, n);
      break;
    case kNeixer: p[4] += ";" + ReplaceLast(p[4], "ixem", "squem"); break;
    case kTenir:
      // té or ten (the compounds: mantén), or tingues.
      p[2] += ";" + ReplaceLast(stem, "en", "*en") + ";" + ReplaceLast(stem, "en", "*ingues");
      p[5] += ";" + ReplaceLast(stem, "en", "*ingueu");
      break;
    case kPoder: p[2] = ReplaceLast(stem, "od", "*ugues"); break;
    case kMantenir:
    case kModel81: p[2] += "*n"; break;
    case kConvenir:
      p[2] += ";" + ReplaceLast(p[2], "é"_cp, "*en") + ";" + ReplaceLast(stem, "en", "*ingues");
      p[5] += ";" + ReplaceLast(stem, "en", "*ingueu");
      break;
    case kVenir: p[2] = ReplaceLast(stem, "en", "*ine"); break;
    case kVeure:
      p[2] = ReplaceLast(stem, "u", "*ges") + ";" + ReplaceLast(stem, "u", "*s");
      p[5] = ReplaceLast(stem, "u", "*geu") + ";" + p[5];
      break;
    case kVoler:
      p[2] = ReplaceLast(stem, "ol", "*ulgues");
      p[5] = ReplaceLast(stem, "ol", "*ulgueu");
      break;
    default: break;
  }
  // These verbs command with the subjunctive's second plural (digueu,
  // sigueu, pugueu, sapigueu), saber also in the singular (sàpigues).
  switch (rec.Model) {
    case kSaber: p[2] = GetSlashItem(subjunctive, 2); [[fallthrough]];
    case kDir:
    case kEsser:
    case kPoder: p[5] = GetSlashItem(subjunctive, 5); break;
    default: break;
  }
  return JoinPersons(p);
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_cat

#include "languages/romance/galician/taiv_gal.h"

#include <array>
#include <initializer_list>

#include "kernel/language_registry.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "languages/common/code_page.h"
#include "languages/common/compound_verb.h"
#include "languages/romance/galician/conj_gal.h"
#include "languages/romance/galician/models_gal.h"
#include "languages/romance/galician/options.h"

// The rule items of a model (the row of c_gal.cpp) that the routines read;
// {x>y} replaces the last x of the stem or form by y (an empty x appends y),
// a list f1/.../f6/ gives one field per person, each field one or more
// ";"-separated alternatives that replace x in the stem:
//   0x{x>y}  the infinitive before the analysis (also an own item)
//   0r       stressed i: SubClass 1 (traer)
//   0b{x>y}  a second infinitive (and inflected infinitive)
//   1a{x>y}  present indicative person 1 and the whole subjunctive
//   1b{x>y}  persons 1, 2, 3 and 6 of both moods of the present
//   1d{x>y}  persons 2, 3 and 6 of the present indicative
//   1s, 1t   the whole present indicative / subjunctive from a list
//   1c{x>y}  a second subjunctive from the first
//   2a{x>y}, 2b{x>a,b}, 2w  the strong preterite: its stem(s) and endings
//   2s       the whole preterite from a list
//   4a, 4b   the participle and its second alternative
//   5b, 5s   the gerund's second alternative, the gerund from a list
//   6s       the future and conditional from a list
//   7s       the whole imperfect from a list
// and of the verb's own rule: 0x, 0b the infinitive; 4a{>x}, 4b{>x} the
// participles; P{>ü} keeps gu and qu before a and o.
namespace tamlor::Taiv_gal {

namespace {

using Conj_gal::AppendReflexive;
using Conj_gal::ClassEnding;
using Conj_gal::GetEnding;
using namespace Models_gal;

// The six persons of a tense, numbered 1..6 (index 0 unused).
using Persons = std::array<Text, 7>;

constexpr int kFormLen = 36;  // a person of the present

bool HasItem(std::string_view tag, const Text& rule) { return GetRuleTagNumber(tag, rule) >= 0; }

// x -> y of the item `tag`; false when the rule lacks it.
struct Substitution {
  Text from, to;
  bool Read(std::string_view tag, const Text& rule) {
    return GetRuleTagSubstitution(tag, rule, from, to);
  }
  Text Apply(std::string_view text) const { return ReplaceLast(text, from, to); }
  // Field n (1-6) of a list item: each of its alternatives replaces x in the
  // stem.
  Text Field(std::string_view stem, int n) const {
    return MapAlternatives(GetSlashItem(to, n),
                           [&](std::string_view alt) { return ReplaceLast(stem, from, alt); });
  }
  // form + ";" + the form with x replaced by y.
  Text WithSecond(const Text& form) const { return form + ";" + Apply(form); }
};

Text JoinPersons(const Persons& persons) {
  Text joined;
  for (int person = 1; person <= 6; ++person) joined += persons[person] + "/";
  return joined;
}

// Every person through the reflexive pronoun of its number.
void Reflect(Persons& p, int reflexive) {
  for (int n = 1; n <= 6; ++n) p[n] = AppendReflexive(p[n], reflexive, n);
}

// The stem + ending of the verb's class through the Galician joining.
struct Joiner {
  int verbClass;
  const Text& ownRule;
  Text operator()(std::string_view stem, std::string_view ending) const {
    return Conj_gal::JoinStem(stem, ending, verbClass, ownRule);
  }
  Text operator()(std::string_view stem, std::string_view ending, int joinClass) const {
    return Conj_gal::JoinStem(stem, ending, joinClass, ownRule);
  }
};

// The stem of the simple verb of the models whose compounds write an accent
// on the persons the simple verb says in one syllable (fas, desfás).
std::string_view SimpleStem(int model) {
  switch (model) {
    case kDicir: return "dic";
    case kFacer: return "fac";
    case kTer: return "t";
    case kVer:
    case kVir:
    case kProver: return "v";
    case kRir: return "r";
    case kLer: return "l";
    default: return {};
  }
}

// A compound's form stressed on its last syllable: the part after the prefix
// is one syllable with one plain vowel, ending in that vowel, s or n; the
// vowel gets its acute accent (bendí, contén, prevés). Falling diphthongs
// (desfai) and forms already accented stay.
Text AccentCompound(const Text& form, int prefixLength) {
  return MapAlternatives(form, [prefixLength](std::string_view alt) {
    Text tail;
    int skipped = 0;
    for (char c : alt) {
      if (c == '*' || c == '+' || c == '_' || c == '\xBD') continue;
      if (++skipped > prefixLength) tail += c;
    }
    int vowels = 0;
    for (char c : tail) vowels += IsVowel(c) ? 1 : 0;
    const bool endsRight = !tail.empty() && (IsVowel(tail.back()) ||
                                             ((tail.back() == 's' || tail.back() == 'n') &&
                                              tail.size() >= 2 && IsVowel(tail[tail.size() - 2])));
    if (vowels != 1 || !endsRight || HasAcuteVowel(tail)) return Text(alt);
    const size_t at = Text(alt).find_last_of("aeiou");
    Text accented(alt);
    accented.replace(at, 1, AccentVowel(accented[at]));
    return accented;
  });
}

// The persons of a compound of dicir, facer, ter, ver, vir, rir or ler with the
// accent AccentCompound gives.
void AccentCompoundPersons(const TVerbRecord& rec, Persons& p) {
  // A compound is the simple verb's stem behind a prefix (crer is no
  // compound of ler).
  std::string_view simple = SimpleStem(rec.Model);
  if (rec.Model == kLer && EndsWith(rec.Stem, "cr")) simple = "cr";  // descrer: descrés
  const int prefixLength = Length(rec.Stem) - static_cast<int>(simple.size());
  if (simple.empty() || prefixLength <= 0 || !EndsWith(rec.Stem, simple)) return;
  for (int n = 1; n <= 6; ++n) p[n] = AccentCompound(p[n], prefixLength);
}

// ---------------------------------------------------------------------------
// Present indicative and subjunctive, built side by side.

struct PresentForms {
  Persons ind;
  Persons sub;
};

PresentForms BothMoodsOfPresent(const TVerbRecord& rec) {
  const Text rule = Conj_gal::GetRule(rec.Model);
  const Text& stem = rec.Stem;
  const Joiner join{rec.VerbClass, rec.Rule};
  const bool stressedI = rec.SubClass == 1;
  PresentForms f;
  Persons& ind = f.ind;
  Persons& sub = f.sub;
  for (int n = 1; n <= 6; ++n) ind[n] = sub[n] = stem;
  if (stressedI && !HasItem("1b", rule)) {
    ind[1] += "+i";
    for (int n = 1; n <= 6; ++n) sub[n] += "+i";
  }
  Substitution s;
  if (s.Read("1a", rule)) {
    ind[1] = "*" + s.Apply(ind[1]);
    for (int n = 1; n <= 6; ++n) sub[n] = "*" + s.Apply(sub[n]);
  }
  if (s.Read("1b", rule))
    for (int n : {1, 2, 3, 6}) {
      ind[n] = s.Apply(ind[n]);
      sub[n] = s.Apply(sub[n]);
    }
  if (s.Read("1d", rule))
    for (int n : {2, 3, 6}) ind[n] = s.Apply(ind[n]);

  if (s.Read("1s", rule)) {
    for (int n = 1; n <= 6; ++n) ind[n] = s.Field(stem, n);
  } else if (rec.VerbClass >= 1 && rec.VerbClass <= 3) {
    for (int n = 1; n <= 6; ++n) ind[n] = join(ind[n], GetEnding(6 * (rec.VerbClass - 1) + n));
  }
  if (s.Read("1t", rule)) {
    for (int n = 1; n <= 6; ++n) sub[n] = s.Field(stem, n);
  } else if (rec.VerbClass >= 1 && rec.VerbClass <= 3) {
    for (int n = 1; n <= 6; ++n)
      sub[n] = join(sub[n], GetEnding((rec.VerbClass == 1 ? 18 : 24) + n));
  }
  AccentCompoundPersons(rec, ind);
  // The stressed i of -ímos, -ídes (saímos); -er verbs have no i there.
  if (stressedI && rec.VerbClass == 3 && rec.Model != kOuvir)
    for (int n : {4, 5}) ind[n] = ReplaceLast(ind[n], "i", "+í"_cp);
  for (int n = 1; n <= 6; ++n) {
    ind[n] = Cut(AppendReflexive(ind[n], rec.Reflexive, n), kFormLen);
    sub[n] = Cut(AppendReflexive(sub[n], rec.Reflexive, n), kFormLen);
  }
  if (s.Read("1c", rule))
    for (int n = 1; n <= 6; ++n) sub[n] = s.WithSecond(sub[n]);
  return f;
}

// The preterite before the pronouns: persons from the strong stem, a list or
// the class endings.
Persons PlainPreterite(const TVerbRecord& rec, const Text& rule) {
  const Text& stem = rec.Stem;
  Persons p;
  Substitution s;
  if (HasItem("2", rule)) {
    if (s.Read("2a", rule))
      for (int n = 1; n <= 6; ++n) p[n] = s.Apply(stem);
    if (s.Read("2b", rule)) {
      const Text others = FieldOf(0, ",", s.to), third = FieldOf(1, ",", s.to);
      for (int n = 1; n <= 6; ++n) p[n] = ReplaceLast(stem, s.from, n == 3 ? third : others);
    }
  }
  if (HasItem("2w", rule)) {
    for (int n = 1; n <= 6; ++n) p[n] += GetEnding(96 + n);
  } else if (s.Read("2s", rule)) {
    for (int n = 1; n <= 6; ++n) p[n] = s.Field(stem, n);
  } else {
    const Joiner join{rec.VerbClass, rec.Rule};
    const int joinClass = rec.SubClass == 1 ? 6 : rec.VerbClass;
    for (int n = 1; n <= 6; ++n)
      p[n] = join(stem, GetEnding(6 * (rec.VerbClass + 6) + n), joinClass);
  }
  AccentCompoundPersons(rec, p);
  return p;
}

// The ending of the infinitive, personal or not: the class ending, "+ír" for
// a stressed i (saír, saíres).
Text InfinitiveEnding(const TVerbRecord& rec) {
  return rec.SubClass == 1 && rec.VerbClass == 3 ? Text("+ír"_cp) : ClassEnding(rec.VerbClass);
}

// A second form of one preterite person with "½e" for the last i of each
// alternative (bebiche;beb½eche).
Text WithArchaicE(const Text& form) {
  return form + ";" +
         ReplaceInAlternatives(form, "i",
                               "\xBD"
                               "e");
}

}  // namespace

// ---------------------------------------------------------------------------

namespace {

// The prefixes of compounds, shortest first: the longest listed verb wins.
constexpr std::string_view kCompoundPrefixes[] = {
    "abs", "sus", "a",   "de",  "di",  "en",  "es",   "ex",    "im",    "in",    "re",     "com",
    "con", "des", "dis", "pre", "pro", "sub", "ante", "entre", "inter", "sobre", "contra", "trans"};

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Reflexive = 0;
  if (EndsWith(rec.Stem, "-se")) {
    rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 3);
    rec.Reflexive = 1;
  }
  Text rule;
  bool found = false;
  int model = Conj_gal::LookUpVerb(languageId, rec.Stem, rule, found);
  if (model < 0) model = -model;  // a listed verb that is not common
  if (model > 255) model = 0;
  rec.SetRule(rule);
  rec.FoundInDatabase = found ? 1 : 0;
  // An unlisted compound of a listed irregular verb (descrer, contrafacer).
  if (common::TakeCompoundOfListedVerb(languageId, rec.Stem, rec, kCompoundPrefixes,
                                       &Conj_gal::LookUpVerb))
    model = rec.Model;

  // The models whose infinitive the routines read in an older shape.
  struct NormalForm {
    int model;
    std::string_view from, to;
  };
  static constexpr NormalForm kNormalForms[] = {
      {kDicir, "ecir", "icer"},
      {kOuvir, "uvir", "ír"_cp},
      {kPor, "or",
       "oñ"
       "er"_cp},
      {kPor, "ór"_cp,
       "oñ"
       "er"_cp},
      {kCompor, "or",
       "oñ"
       "er"_cp},
      {kReceber, "ibir", "eber"},
      {kModel91, "ibir", "eber"},
  };
  for (const NormalForm& normal : kNormalForms)
    if (model == normal.model && EndsWith(rec.Stem, normal.from)) {
      rec.Stem = Short30(ReplaceLast(rec.Stem, normal.from, normal.to));
      break;
    }
  Substitution s;
  if (model != 0) {
    if (s.Read("0x", Conj_gal::GetRule(model))) rec.Stem = Short30(s.Apply(rec.Stem));
    if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  }
  int verbClass = Conj_gal::VerbClass(rec.Stem);
  rec.SubClass = 0;
  if (verbClass == 6) {
    verbClass = 3;
    rec.SubClass = 1;
  }
  rec.VerbClass = static_cast<uint8_t>(verbClass);
  // A word without a Galician infinitive ending is no verb, listed or not:
  // its forms would lack the ending the routines put back.
  if (verbClass == 0)
    model = 0;
  else if (model == 0)
    model = verbClass == 1 ? kFalar : verbClass == 2 ? kBeber : kPartir;
  rec.Model = static_cast<uint8_t>(model);
  if (model != 0 && HasItem("0r", Conj_gal::GetRule(model))) rec.SubClass = 1;
  rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 2);
}

Text Present(TVerbRecord rec) {
  const PresentForms f = BothMoodsOfPresent(rec);
  return JoinPersons(rec.Mood == 1 ? f.sub : f.ind);
}

Text Past(TVerbRecord rec) {
  const Text rule = Conj_gal::GetRule(rec.Model);
  Substitution s;
  Persons p;
  if (s.Read("7s", rule)) {
    for (int n = 1; n <= 6; ++n) p[n] = s.Field(rec.Stem, n);
    return JoinPersons(p);
  }
  for (int n = 1; n <= 6; ++n) {
    p[n] = rec.Stem + GetEnding((rec.VerbClass == 1 ? 30 : 36) + n);
    if (rec.SubClass == 1 && (n == 4 || n == 5)) p[n] = ReplaceLast(p[n], "i", "+ï"_cp);
  }
  Reflect(p, rec.Reflexive);
  switch (rec.Model) {
    case kOuvir:
      for (int n = 1; n <= 6; ++n)
        p[n] += ";" + (n == 4 || n == 5 ? ReplaceLast(p[n], "+ï"_cp, "uvi")
                                        : ReplaceLast(p[n], "o", "ouv"));
      break;
    case kReceber:
    case kModel91:
      for (int n = 1; n <= 6; ++n) p[n] += ";" + ReplaceLast(p[n], "eb", "ib");
      break;
    default: break;
  }
  return JoinPersons(p);
}

Text PreteriteStemTenses(TVerbRecord rec) {
  const Text rule = Conj_gal::GetRule(rec.Model);
  Persons p = PlainPreterite(rec, rule);
  // rin: a word of one syllable has no accent (sorrín keeps it).
  if (rec.Model == kRir && rec.Stem == "r") p[1] = ReplaceLast(p[1], "í"_cp, "i");
  if (rec.Mood == 0 && rec.TenseVariant == 1) {
    Reflect(p, rec.Reflexive);
    const GalicianOptionValues& options = GalicianOptions();
    if (options.archaicPreteriteSecondSingular != 0 && rec.VerbClass == 2)
      p[2] = WithArchaicE(p[2]);
    if (options.archaicPreteriteThirdSingular != 0 && rec.VerbClass == 3) p[3] = WithArchaicE(p[3]);
    return JoinPersons(p);
  }
  // The tenses on the stem of the third person plural (cantaron -> canta):
  // each alternative of it gives one alternative of every person.
  Text derived;
  for (const Text& alt : SplitAlternatives(p[6])) derived += ";" + LeftStr(alt, Length(alt) - 3);
  derived = Short30(derived.substr(1));
  Persons out;
  for (const Text& a : SplitAlternatives(derived)) {
    for (int n = 1; n <= 6; ++n) {
      Text form;
      if (rec.Mood == 1 && rec.TenseVariant == 1)
        form = a + "r" + GetEnding(78 + n);
      else if (rec.Mood == 1)
        form = a + GetEnding(60 + n);
      else
        form = a + GetEnding(66 + n);
      // The pluperfect's persons 4 and 5 are stressed on the ending:
      // saíra but sairamos.
      if (rec.Mood == 0 && (n == 4 || n == 5)) form = ReplaceLast(form, "+í"_cp, "i");
      out[n] += ";" + AppendReflexive(form, rec.Reflexive, n);
    }
  }
  for (int n = 1; n <= 6; ++n) out[n] = out[n].substr(out[n].empty() ? 0 : 1);
  return JoinPersons(out);
}

Text FutureAndConditional(TVerbRecord rec) {
  const Text rule = Conj_gal::GetRule(rec.Model);
  const int endingBase = rec.TenseVariant != 0 ? 72 : 36;
  Substitution s;
  Persons p;
  if (s.Read("6s", rule)) {
    for (int n = 1; n <= 6; ++n) {
      const Text ending = GetEnding(endingBase + n);
      p[n] = MapAlternatives(GetSlashItem(s.to, 1), [&](std::string_view alt) {
        return ReplaceLast(rec.Stem, s.from, Text(alt) + ending);
      });
    }
    return JoinPersons(p);
  }
  Text base = rec.Model == kDicir || rec.Model == kFacer
                  ? "*" + LeftStr(rec.Stem, Length(rec.Stem) - 1) + "r"
                  : rec.Stem + ClassEnding(rec.VerbClass);
  if (rec.Reflexive == 1) {
    if (rec.Model == kFacer || rec.Model == kTraer)
      base = ReplaceLast(base, "ar", "á"_cp);
    else if (rec.Model == kDicir)
      base = ReplaceLast(base, "ir", "i");
  }
  for (int n = 1; n <= 6; ++n) {
    const Text pronoun = rec.Reflexive == 1 ? Conj_gal::GetPronoun(1, n) + "-" : Text();
    p[n] = base + pronoun + GetEnding(endingBase + n);
  }
  return JoinPersons(p);
}

Text Infinitive(TVerbRecord rec) {
  const Text rule = Conj_gal::GetRule(rec.Model);
  Text ending = InfinitiveEnding(rec);
  if (rec.Reflexive == 1) ending += "-se";
  Text form = rec.Stem + ending;
  Substitution s;
  if (s.Read("0b", rule)) form = s.WithSecond(form);
  if (s.Read("0b", rec.Rule)) form = s.WithSecond(form);
  if (rec.Model == kPor) form = ReplaceLast(form, "o", "+ó"_cp);
  return form + "/";
}

Text InflectedInfinitive(TVerbRecord rec) {
  const Text rule = Conj_gal::GetRule(rec.Model);
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = rec.Stem + InfinitiveEnding(rec) + GetEnding(78 + n);
  Reflect(p, rec.Reflexive);
  Substitution s;
  if (s.Read("0b", rule))
    for (int n = 1; n <= 6; ++n) p[n] = s.WithSecond(p[n]);
  if (rec.Model == kPor)
    for (int n : {1, 3}) p[n] = ReplaceLast(p[n], "o", "+ó"_cp);
  return JoinPersons(p);
}

Text Gerund(TVerbRecord rec) {
  const Text rule = Conj_gal::GetRule(rec.Model);
  const Joiner join{rec.VerbClass, rec.Rule};
  Text form;
  if (rec.Model == kPor || rec.Model == kCompor)
    form = "*" + rec.Stem + "ondo";
  else if (rec.VerbClass == 1)
    form = rec.Stem + "ando";
  else if (rec.VerbClass == 2)
    form = join(rec.Stem, "endo");
  else if (rec.VerbClass == 3) {
    form = join(rec.Stem, "indo");
    if (rec.SubClass == 1) form = ReplaceLast(form, "i", "+í"_cp);
  } else {
    form = rec.Stem;
  }
  if (rec.Reflexive == 1) form += "-se";
  Substitution s;
  if (s.Read("5b", rule)) form = s.WithSecond(form);
  if (s.Read("5s", rule)) form = s.Field(rec.Stem, 1);
  return form + "/";
}

Text Participle(TVerbRecord rec) {
  const Text rule = Conj_gal::GetRule(rec.Model);
  Substitution s;
  Text form;
  if (s.Read("4a", rule)) {
    form = "*" + s.Apply(rec.Stem);
  } else if (s.Read("4a", rec.Rule)) {
    form = "*" + s.to;
  } else {
    form = rec.Stem + (rec.VerbClass == 1 ? "ado" : "ido");
    if (rec.SubClass == 1) form = ReplaceLast(form, "i", "+í"_cp);
  }
  if (s.Read("4b", rule)) form = s.WithSecond(form);
  if (s.Read("4b", rec.Rule)) form += ";*" + s.to;
  if (rec.Reflexive == 1) form = "_" + form;
  return form + "/";
}

Text Imperative(TVerbRecord rec) {
  // The pronouns go on after the forms are chosen: person 2 is the
  // indicative's third person with the pronoun of person 2 (lavate), person 5
  // the indicative's fifth without its last letter (lavade, lavadevos).
  TVerbRecord plain = rec;
  plain.Reflexive = 0;
  const PresentForms f = BothMoodsOfPresent(plain);
  Persons p;
  p[2] = f.ind[3];
  // An -ir verb whose present opens its stem vowel in persons 2, 3 and 6
  // keeps the closed vowel of person 1 here (sobe but sube, sente but sinte).
  // Only a change of the stem vowel counts (parir: pairo, but pare).
  const Text rule = Conj_gal::GetRule(rec.Model);
  Substitution s;
  const bool closedFirst = s.Read("1a", rule) && (s.from == "e" || s.from == "o");
  if (rec.VerbClass == 3 && !HasItem("1s", rule) && (closedFirst || HasItem("1d", rule))) {
    const Text stem = closedFirst ? "*" + s.Apply(rec.Stem) : rec.Stem;
    p[2] = Conj_gal::JoinStem(stem, GetEnding(15), rec.VerbClass, rec.Rule);
  }
  p[3] = f.sub[3];
  p[4] = f.sub[4];
  p[5] = f.ind[5];
  p[6] = f.sub[6];
  if (rec.Model == kIr) p[5] = GetAlternative(p[5], 1);
  // vir commands with vinde (vides is the present's only), and ven: a
  // word of one syllable has no accent (convén keeps it).
  if (rec.Model == kVir) {
    p[5] = GetAlternative(p[5], CountAlternatives(p[5]));
    if (rec.Stem == "v") p[2] = ReplaceLast(p[2], "é"_cp, "e");
  }
  p[5] = MapAlternatives(p[5], [](std::string_view alt) { return LeftStr(alt, Length(alt) - 1); });
  if (rec.Model == kSer) {
    p[2] = ReplaceLast(p[2], "é"_cp, "*sé"_cp);
    p[5] = ReplaceLast(p[5], "o", "e");
  }
  if (rec.Reflexive == 1)
    for (int n = 2; n <= 6; ++n) {
      const Text pronoun = Conj_gal::GetPronoun(1, n);
      p[n] = MapAlternatives(p[n], [&](std::string_view alt) {
        return (n == 4 ? LeftStr(alt, Length(alt) - 1) : Text(alt)) + pronoun;
      });
    }
  return JoinPersons(p);
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_gal

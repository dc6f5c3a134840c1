#include "languages/romance/french/taiv_fra.h"

#include <initializer_list>

#include "kernel/language_registry.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/pronoun_column.h"
#include "languages/common/code_page.h"
#include "languages/common/compound_verb.h"
#include "languages/common/listed_verb.h"
#include "languages/common/rule_items.h"
#include "languages/romance/french/conj_fra.h"
#include "languages/romance/french/models_fra.h"

// The rule items of a model (the row of c_fra.cpp) that the routines read;
// {x>y} replaces the last x of the stem or form by y, a list f1,...,f6, gives
// one value per person, and y may hold markers and ";":
//   1a-1k {x>y}  present stems of some persons (kStemItems below)
//   1s, 1t {x>f1,...,f6,}  the whole indicative / subjunctive present
//   1i       present person 3 without its ending t
//   2a{x>y}  stem of the passé simple (and so of the imperfect subjunctive)
//   3a{x>y}  stem of the imperfect (and so of the present participle)
//   4a{x>y}  the past participle
//   5a{x>y}  stem of the future and the conditional; 5x{x>y} their second form
//   E, A     the auxiliary être or avoir
// and of the verb's own rule: E, A, 2... the auxiliary; 0a, 0b the
// infinitive; 4a, 4b the past participle; 6a the present participle.
namespace tamlor::Taiv_fra {

namespace {

using Conj_fra::GetEnding;
using Conj_fra::JoinStem;
using namespace Models_fra;
using namespace common;

constexpr int kFormLen = 36;    // a person of the present
constexpr int kEndingLen = 10;  // an ending of the passé simple
constexpr int kStressed[] = {1, 2, 3, 6};

bool InRange(int model, int first, int last) { return model >= first && model <= last; }

// The verbs in -oir and their like lose three letters, the others two.
bool LongInfinitiveEnding(int model) {
  return InRange(model, 52, 72) || model == 116 || model == 125 || model == 126 || model == kAssoir;
}

Text StemOf(const TVerbRecord& rec, int extra = 0) {
  const int cut = (LongInfinitiveEnding(rec.Model) ? 3 : 2) + extra;
  return LeftStr(rec.Stem, Length(rec.Stem) - cut);
}

// The character after position `at` (1-based) of a form replaced by `letter`;
// false when the form is too short.
bool SetLetterAfter(Text& form, int at, char letter) {
  if (at + 1 > Length(form)) return false;
  SetCharAt(form, at + 1, letter);
  return true;
}

// The next-to-last character of a form with its circumflex.
void CircumflexNextToLast(Text& form) {
  const int at = Length(form) - 1;
  if (at >= 1) SetCharAt(form, at, Conj_fra::Circumflex(CharAt(form, at)));
}

// The passé-simple class: 1 -ai, 2 -us, 3 -is; 0 for a model without one,
// whose passé simple takes the imperfect endings.
int PreteriteGroup(int model) {
  struct Range {
    int first, last, group;
  };
  static constexpr Range kRanges[] = {
      {1, 2, 2},     {3, 31, 1},    {32, 41, 3},   {42, 42, 2},   {43, 44, 3},   {45, 45, 2},
      {46, 51, 3},   {52, 61, 2},   {62, 63, 3},   {64, 64, 2},   {65, 67, 3},   {68, 72, 2},
      {73, 84, 3},   {85, 85, 2},   {86, 86, 3},   {87, 88, 2},   {89, 89, 3},   {90, 91, 2},
      {92, 92, 3},   {93, 94, 2},   {95, 95, 3},   {96, 96, 2},   {97, 105, 3},  {106, 108, 2},
      {109, 109, 3}, {110, 111, 2}, {112, 112, 3}, {113, 113, 2}, {114, 115, 3}, {116, 116, 2},
      {117, 118, 1}, {119, 119, 3}, {120, 120, 2}, {121, 122, 3}, {123, 123, 1}, {124, 124, 3},
      {125, 126, 2}, {127, 129, 1}, {130, 130, 3},
  };
  for (const Range& r : kRanges)
    if (InRange(model, r.first, r.last)) return r.group;
  return 0;
}

// The vowel of a past participle without a rule item.
Text ParticipleVowel(int model) {
  if (InRange(model, 1, 31) || model == 117 || model == 118 || model == 123 ||
      InRange(model, 127, 129))
    return "é"_cp;
  if (InRange(model, 32, 51) || model == 119 || model == 122) return "i";
  if (InRange(model, 52, 126)) return "u";
  return {};
}

// ---------------------------------------------------------------------------
// Present indicative and subjunctive, built side by side.

// The persons each present stem item changes, in the order the items apply.
constexpr StemItem kStemItems[] = {
    {"1a", "1236", "1236"}, {"1b", "4", ""},      {"1c", "1236", ""}, {"1d", "", "1236"},
    {"1e", "45", "45"},     {"1f", "123", ""},    {"1g", "", "123"},  {"1h", "6", "6"},
    {"1j", "6", ""},        {"1k", "", "123456"},
};

// The stem items, then 1s and 1t: each person of the whole tense from its
// value of the list, marked irregular after the form.
void ApplyPresentItems(const Text& rule, PresentForms& f) {
  ApplyStemItems(rule, kStemItems, f);
  Substitution s;
  if (s.Read("1s", rule))
    for (int n = 1; n <= 6; ++n) f.ind[n] = ReplaceLast(f.ind[n], s.from, ListValue(s.to, n)) + "*";
  if (s.Read("1t", rule))
    for (int n = 1; n <= 6; ++n) f.sub[n] = ReplaceLast(f.sub[n], s.from, ListValue(s.to, n)) + "*";
}

void CutForms(PresentForms& f) {
  for (int n = 1; n <= 6; ++n) {
    f.ind[n] = Cut(f.ind[n], kFormLen);
    f.sub[n] = Cut(f.sub[n], kFormLen);
  }
}

// The models whose present has steps of their own.
void ModelPresent(int model, const Text& stem, PresentForms& f) {
  Persons& ind = f.ind;
  Persons& sub = f.sub;
  const int stemLength = Length(stem);
  switch (model) {
    case kArguer:
    case kPayer:
      for (int n : kStressed) {
        ind[n] = stem + GetEnding(n) + ";" + ind[n];
        sub[n] = stem + GetEnding(6 + n) + ";" + sub[n];
      }
      if (model == kArguer) {
        for (int n : {4, 5}) sub[n] = StripFormMarkers(ReplaceLast(sub[n], "ï"_cp, "i"));
        ind[5] = StripFormMarkers(ReplaceLast(ind[5], "ë"_cp, "e"));
      }
      break;
    case kHair:
      for (int n = 1; n <= 6; ++n) {
        if (SetLetterAfter(sub[n], stemLength, U'ï'_cp)) sub[n] = "+" + sub[n];
        if (n >= 4 && SetLetterAfter(ind[n], stemLength, U'ï'_cp)) ind[n] = "+" + ind[n];
      }
      break;
    case kFaillir:
      for (int n = 1; n <= 3; ++n)
        ind[n] += ";*" + ReplaceLast(stem, "ill", "u") + GetEnding(30 + n);
      for (int n = 4; n <= 6; ++n) ind[n] += ";*" + ReplaceLast(ind[n], "iss", "");
      for (int n = 1; n <= 6; ++n) sub[n] += ";*" + ReplaceLast(sub[n], "iss", "");
      break;
    case kGesir:
    case kConnaitre:
    case kNaitre:
    case kAccroitre:
    case kPlaire: CircumflexNextToLast(ind[3]); break;
    case kOuir:
      for (int n = 1; n <= 6; ++n) {
        SetLetterAfter(ind[n], stemLength, U'ï'_cp);
        SetLetterAfter(sub[n], stemLength, U'ï'_cp);
        const bool plural = n == 4 || n == 5;
        const Text other = ReplaceLast(stem, "u", plural ? "y" : "i");
        ind[n] += ";*" + other + GetEnding(24 + n);
        sub[n] += ";*" + other + GetEnding(6 + n);
        ind[n] = "+" + ind[n];
        sub[n] = "+" + sub[n];
      }
      break;
    case kPouvoir: ind[1] += ";" + ReplaceLast(ind[1], "eu*x", "*uis"); break;
    case kAsseoir:
      for (int n : {4, 5}) {
        ind[n] += ";*" + ReplaceLast(ind[n], "ey", "oy");
        sub[n] += ";*" + ReplaceLast(sub[n], "ey", "oy");
      }
      for (int n = 1; n <= 3; ++n) {
        ind[n] += ";*" + ReplaceLast(ind[n], "ied", "oi");
        if (n == 3) ind[n] += "t";
      }
      ind[6] += ";*" + ReplaceLast(ind[6], "ey", "oi");
      for (int n : kStressed) sub[n] += ";*" + ReplaceLast(sub[n], "ey", "oi");
      break;
    case kPleuvoir:
      for (int n = 1; n <= 3; ++n) ind[n] = ReplaceLast(ind[n], "v", "");
      break;
    case kEchoir:
    case kDechoir:
      ind[3] += ";" + ReplaceLast(StripFormMarkers(ind[3]), "oi", "e*");
      ind[6] += ";" + ReplaceLast(StripFormMarkers(ind[6]), "oi", "é*"_cp);
      break;
    case kJoindre: ind[3] += "t"; break;
    case kCroitre:
      for (int n = 1; n <= 3; ++n) CircumflexNextToLast(ind[n]);
      break;
    case kRire:
      for (int n : {4, 5}) sub[n] = ReplaceLast(sub[n], "y", "ii");
      break;
    case kDire: ind[5] = "*" + ind[3] + "es"; break;
    case kFaire:
      ind[4] = "*" + ReplaceLast(ind[4], "ss", "is");
      ind[5] = "*" + ReplaceLast(ind[5], "ss*ez", "*ites");
      ind[6] = "*" + ReplaceLast(ind[6], "e", "o");
      break;
    case kClore:
      if (stem != "déclo"_cp && stem != "éclo"_cp && stem != "enclo") CircumflexNextToLast(ind[3]);
      break;
    case kModel116:
      if (stem == "par") {
        ind[1] = ReplaceLast(ind[1], "s", "") + ";_*pair";
        sub[1] += ";_*paire";
      }
      break;
    case kRenouveler:
    case kEtiqueter: {
      const std::string_view doubled = model == kRenouveler ? "ell*" : "ett*";
      const std::string_view single = model == kRenouveler ? "èl"_cp : "èt"_cp;
      for (int n : kStressed) {
        ind[n] += ";+" + ReplaceLast(ind[n], doubled, single);
        sub[n] += ";+" + ReplaceLast(sub[n], doubled, single);
      }
      break;
    }
    case kRessortir:
      for (int n = 1; n <= 6; ++n) {
        ind[n] += ";" + stem + GetEnding(12 + n);
        sub[n] += ";" + stem + GetEnding(18 + n);
      }
      break;
    case kModel124: ind[3] = ReplaceLast(ind[3], "i", "ît"_cp); break;
    default: break;
  }
}

PresentForms BothMoodsOfPresent(const TVerbRecord& rec) {
  const Text rule = Conj_fra::GetRule(rec.Model);
  const Text stem = StemOf(rec);
  PresentForms f;
  for (int n = 1; n <= 6; ++n) f.ind[n] = f.sub[n] = stem;
  if (HasItem("1", rule)) ApplyPresentItems(rule, f);

  const int group = rec.VerbClass;
  // Model 3 appends its endings plainly; a stem in -gu takes the diaeresis
  // of the joining only in model 8 (arguer: +arguë), not in léguer (lègue).
  auto addEnding = [&](const Text& form, int slot) {
    if (group == 0) return form;
    const bool plain = rec.Model == kParler || (rec.Model != kArguer && EndsWith(form, "gu"));
    return plain ? form + GetEnding(slot) : JoinStem(form, GetEnding(slot));
  };
  constexpr int kIndicativeBase[] = {0, 0, 12, 24, 30};
  constexpr int kSubjunctiveBase[] = {0, 6, 18, 6, 6};
  const bool known = group >= 1 && group <= 4;
  if (!HasItem("1s", rule) && known)
    for (int n = 1; n <= 6; ++n) f.ind[n] = addEnding(f.ind[n], kIndicativeBase[group] + n);
  if (!HasItem("1t", rule) && known)
    for (int n = 1; n <= 6; ++n) f.sub[n] = addEnding(f.sub[n], kSubjunctiveBase[group] + n);
  CutForms(f);
  if (HasItem("1i", rule)) f.ind[3] = "*" + LeftStr(f.ind[3], Length(f.ind[3]) - 1);
  ModelPresent(rec.Model, stem, f);
  CutForms(f);
  return f;
}

}  // namespace

// ---------------------------------------------------------------------------
// Analysis.

namespace {

// The prefixes of compounds, shortest first: the longest listed verb wins.
constexpr std::string_view kCompoundPrefixes[] = {
    "a",    "dé"_cp, "di",     "en",  "em",  "re",  "ré"_cp, "com",   "con",   "dés"_cp, "dis",
    "entr", "mal",   "pré"_cp, "pro", "sub", "sur", "trans", "entre", "inter", "contre"};

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Model = 0;
  rec.Reflexive = 0;
  Text rule;
  bool found = false;
  int model = 0;
  for (std::string_view pronoun : {std::string_view("se "), std::string_view("s'")}) {
    if (!StartsWith(rec.Stem, pronoun)) continue;
    rec.Stem = CopyFrom(rec.Stem, Length(pronoun) + 1);
    rec.Reflexive = 1;
    model = Conj_fra::LookUpVerb(languageId, rec.Stem, rule, found);
    break;
  }
  // The particle en of a pronominal verb (s'en aller) goes to the pronouns.
  const bool en = rec.Reflexive == 1 && StartsWith(rec.Stem, "en ");
  if (en) {
    rec.Stem = CopyFrom(rec.Stem, 4);
    model = Conj_fra::LookUpVerb(languageId, rec.Stem, rule, found);
  }
  if (model == 0) model = Conj_fra::LookUpVerb(languageId, rec.Stem, rule, found);
  common::RecordListedVerb(model, rule, found, rec);
  if (en) rec.SetRule(rec.Rule.empty() ? Text("0n") : rec.Rule + "/0n");
  // An unlisted compound of a listed irregular verb (repourvoir).
  common::TakeCompoundOfListedVerb(languageId, rec.Stem, rec, kCompoundPrefixes,
                                   &Conj_fra::LookUpVerb);
  rec.VerbClass = static_cast<uint8_t>(Conj_fra::VerbGroup(rec.Model));
  rec.Auxiliary = 1;
  if (rec.Model == 0) return;

  // The auxiliary: E or A of the model rule, then of the own rule, where an
  // item "2..." gives both; a reflexive verb always takes être.
  const Text modelRule = Conj_fra::GetRule(rec.Model);
  if (HasItem("E", modelRule))
    rec.Auxiliary = 2;
  else if (HasItem("A", modelRule))
    rec.Auxiliary = 1;
  if (HasItem("E", rec.Rule))
    rec.Auxiliary = 2;
  else if (HasItem("A", rec.Rule))
    rec.Auxiliary = 1;
  else if (HasItem("2", rec.Rule))
    rec.Auxiliary = 3;
  if (rec.Reflexive == 1) rec.Auxiliary = 2;
}

// ---------------------------------------------------------------------------
// Tenses.

bool HasEnParticle(const TVerbRecord& rec) { return rec.Reflexive == 1 && HasItem("0n", rec.Rule); }

Text Infinitive(TVerbRecord rec) {
  Text form = rec.Stem;
  Substitution s;
  if (s.Read("0a", rec.Rule)) form = s.Apply(form);
  if (s.Read("0b", rec.Rule)) form += ";" + s.to;
  // A reflexive verb is named with its pronoun, elided before a vowel or a
  // mute h (se lever, s'habiller, se haïr).
  if (rec.Reflexive == 1) {
    const bool aspirated = rec.Model == kHair;
    const bool en = HasEnParticle(rec);
    form = MapAlternatives(form, [aspirated, en](std::string_view alt) {
      const bool elides =
          en || StartsWithPronounVowel(alt) || (!alt.empty() && alt.front() == 'h' && !aspirated);
      return Text(elides ? "s'" : "se ") + Text(en ? "en " : "") + Text(alt);
    });
  }
  return form + "/";
}

Text Present(TVerbRecord rec) {
  const PresentForms f = BothMoodsOfPresent(rec);
  return JoinPersons(rec.Mood == 1 ? f.sub : f.ind);
}

Text Past(TVerbRecord rec) {
  const Text rule = Conj_fra::GetRule(rec.Model);
  const Text stem = StemOf(rec, rec.Model == kAvoir ? 1 : 0);
  Text base = stem;
  Substitution s;
  if (s.Read("3a", rule)) base = s.Apply(base);
  Persons p;
  for (int n = 1; n <= 6; ++n) {
    p[n] = JoinStem(base, GetEnding(36 + n));
    switch (rec.Model) {
      case kFaillir: p[n] += ";*" + ReplaceLast(p[n], "iss", ""); break;
      case kOuir: p[n] += ";*" + ReplaceLast(p[n], "uïss"_cp, "y"); break;
      case kAsseoir: p[n] += ";+" + ReplaceLast(stem, "e", "oy") + GetEnding(36 + n); break;
      case kRire:
        if (n == 4 || n == 5) p[n] = ReplaceLast(StripFormMarkers(p[n]), "y", "*ii");
        break;
      default: break;
    }
  }
  return JoinPersons(p);
}

Text PreteriteStemTenses(TVerbRecord rec) {
  const Text rule = Conj_fra::GetRule(rec.Model);
  const Text stem = StemOf(rec);
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = stem;
  Substitution s;
  if (HasItem("2", rule) && s.Read("2a", rule))
    for (int n = 1; n <= 6; ++n) p[n] = "*" + s.Apply(p[n]);

  const int group = PreteriteGroup(rec.Model);
  for (int n = 1; n <= 6; ++n) {
    Text ending = Cut(GetEnding(36 + 6 * group + n), kEndingLen);
    if (!ending.empty()) {
      switch (rec.Model) {
        case kHair:
        case kOuir:
          SetCharAt(ending, 1, U'ï'_cp);
          p[n] = "+" + p[n];
          break;
        case kVenir: ending.insert(1, "n"); break;
        case kCroitre:
          SetCharAt(ending, 1, U'û'_cp);
          p[n] = "+" + p[n];
          break;
        default: break;
      }
    }
    p[n] = JoinStem(p[n], ending);
  }
  if (rec.Model == kGesir)
    for (int n = 1; n <= 6; ++n)
      p[n] = "*" + GetSlashItem("jui/jeüs/jut/jeümes/jeüstes/jurent/"_cp, n);

  if (rec.Mood == 1 && rec.TenseVariant != 0) return JoinPersons(Persons{});
  if (rec.Mood == 1) {
    // The imperfect subjunctive from person 6 of the passé simple: its
    // thematic vowel (è becomes a) and the stem before it.
    Text base = p[6];
    const int at = Length(base) - 4;
    char vowel = at >= 1 ? CharAt(base, at) : '\0';
    if (at >= 1) Delete(base, at, 5);
    if (vowel == U'è'_cp) vowel = 'a';
    const Text plain = vowel == '\0' ? Text() : Text(1, vowel);
    for (int n = 1; n <= 6; ++n) {
      const Text v = n == 3 && vowel != '\0' ? Text(1, Conj_fra::Circumflex(vowel)) : plain;
      p[n] = JoinStem(base, v + GetEnding(60 + n));
    }
    switch (rec.Model) {
      case kVenir: p[3] = ReplaceLast(p[3], "i", "î"_cp) + "+"; break;
      case kVetir: p[3] = ReplaceLast(p[3], "î"_cp, "i") + "+;" + p[3]; break;
      case kCroitre:
        for (int n : {1, 2, 4, 5, 6})
          p[n] += ";*" + ReplaceLast(StripFormMarkers(p[n]), "û"_cp, "u");
        break;
      default: break;
    }
    return JoinPersons(p);
  }
  if (rec.Model == kLuire && (stem == "lui" || stem == "relui" || stem == "entre-lui"))
    for (int n = 1; n <= 6; ++n) p[n] += ";" + ReplaceLast(p[n], "is", "*");
  if (rec.Model == kModel116 && stem == "par") p[1] = "_*parui;_" + p[1];
  return JoinPersons(p);
}

Text FutureAndConditional(TVerbRecord rec) {
  const Text rule = Conj_fra::GetRule(rec.Model);
  const int model = rec.Model;
  Text base = rec.Stem;
  if (InRange(model, 52, 62) || model == 116)
    base = "*" + ReplaceLast(base, "oir", "r");
  else if (InRange(model, 73, 115) || model == 121 || model == 124)
    base = ReplaceLast(base, "e", "");
  else if (model == 125 || model == 126)
    base = "*" + ReplaceLast(base, "oir", "");
  Substitution s;
  if (s.Read("5a", rule)) base = "*" + s.Apply(base);
  const bool future = rec.TenseVariant != 0;
  Substitution second;
  const bool hasSecond = second.Read("5x", rule);
  Persons p;
  for (int n = 1; n <= 6; ++n) {
    p[n] = base + GetEnding((future ? 66 : 36) + n);
    if (hasSecond) p[n] += ";" + second.Apply(StripFormMarkers(p[n]));
    if (model == kOuir)
      p[n] += ";" + ReplaceLast(p[n], "uï"_cp, "r*") + ";" + ReplaceLast(p[n], "uï"_cp, "i*");
  }
  return JoinPersons(p);
}

Text SecondParticiple(TVerbRecord rec) {
  Text form = Cut(GetAlternative(GetSlashItem(Past(rec), 6), 1), kShortLen);
  form = ReplaceLast(form, "aient", "ant");
  switch (rec.Model) {
    case kAvoir: form = "*" + ReplaceLast(form, "v", "y"); break;
    case kFaillir: form += ";*" + ReplaceLast(form, "iss", "*"); break;
    case kOuir: form = ReplaceLast(form, "uïss"_cp, "y"); break;
    case kSavoir: form = ReplaceLast(form, "v", "*ch"); break;
    case kAsseoir: form += ";" + ReplaceLast(form, "e", "o"); break;
    case kEchoir:
    case kDechoir:
    case kChoir: form = "*" + ReplaceLast(form, "oy", "é"_cp); break;
    default: break;
  }
  Substitution s;
  if (s.Read("6a", rec.Rule)) form = s.to;
  return form + "/";
}

Text Participle(TVerbRecord rec) {
  const Text rule = Conj_fra::GetRule(rec.Model);
  Text form = StemOf(rec);
  Substitution s;
  if (s.Read("4a", rule))
    form = s.Apply(form);
  else
    form += ParticipleVowel(rec.Model);
  if (s.Read("4a", rec.Rule)) form = s.to;
  if (s.Read("4b", rec.Rule)) form += ";" + s.to;
  if (rec.Reflexive == 1) form = "_" + form;
  return form + "/";
}

Text Imperative(TVerbRecord rec) {
  TVerbRecord moodRecord = rec;
  moodRecord.Mood = (rec.Model == kAvoir || rec.Model == kEtre || rec.Model == kSavoir) ? 1 : 0;
  const PresentForms f = BothMoodsOfPresent(moodRecord);
  const Persons& forms = moodRecord.Mood == 1 ? f.sub : f.ind;
  Persons p;
  if (rec.Model == kAller)
    p[2] = forms[3];
  else if (rec.Model == kPouvoir)
    p[2] = GetAlternative(forms[1], 1);
  else
    p[2] = forms[1];
  p[4] = forms[4];
  p[5] = forms[5];
  if (rec.Model == kVouloir) {
    p[2] += ";*" + f.sub[3];
    for (int n : {4, 5}) p[n] += ";*" + ReplaceLast(f.sub[n], "ouli", "euill");
  }
  if (rec.Model == kSavoir)
    for (int n : {4, 5}) p[n] = ReplaceLast(p[n], "i", "");
  // A reflexive verb's imperative carries its pronoun: lève-toi, levons-nous.
  if (rec.Reflexive == 1) {
    static constexpr std::string_view kPronouns[] = {"", "", "-toi", "", "-nous", "-vous", ""};
    static constexpr std::string_view kWithEn[] = {"", "", "-t'en", "", "-nous-en", "-vous-en", ""};
    const bool en = HasEnParticle(rec);
    for (int n : {2, 4, 5})
      p[n] = MapAlternatives(p[n], [n, en](std::string_view alt) {
        return Text(alt) + Text(en ? kWithEn[n] : kPronouns[n]);
      });
  }
  return JoinPersons(p);
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_fra

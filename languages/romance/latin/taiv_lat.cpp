#include "languages/romance/latin/taiv_lat.h"

#include <initializer_list>

#include "kernel/language_registry.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/common/rule_items.h"
#include "languages/romance/latin/conj_lat.h"
#include "languages/romance/latin/models_lat.h"

// Forms are Windows-1252 texts: a, e, i, o, u with a diaeresis are the long
// vowels, a double quote stands before the stressed vowel, and the markers
// "*" (irregular), "+" (spelling change) and "_" (not in use) may stand
// anywhere inside a form.
//
// The rule items of a model (c_lat.cpp) that the routines read; {x>y}
// replaces the last x by y, a list y1/.../y6/ gives one value per person:
//   0x   the dictionary form before its class ending is cut off
//   0b   a second present infinitive
//   1a, 1b  present indicative / subjunctive stems (1b again on the forms)
//   1q   finished present indicative, per person
//   1s, 1t  the whole present indicative / subjunctive
//   2a, 2b, 2c  finished imperfect indicative / subjunctive
//   3a   perfect stem; 3q, 3r finished perfect indicative / subjunctive
//   3z   finished perfect-system forms
//   4a, 4b  perfect passive participle and its second alternative
//   5a, 5b  finished future, pluperfect
// and of the verb's own rule: 0x, 0a, 0b the dictionary form; 1g the present
// stem; 1z finished present forms; 1H n the forms of a second class n; 3a
// the perfect stem; 3h, 3r, 3z further perfect forms; 4a, 4b the participle.
namespace tamlor::Taiv_lat {

namespace {

using Conj_lat::GetEnding;
using Conj_lat::GetRule;
using Conj_lat::JoinStem;
using Conj_lat::MarkStress;
using namespace Models_lat;
using namespace common;

constexpr int kFormLen = 36;  // a person of the present

// Ending slot offsets of the groups within a class's block of 60.
constexpr int kPresentInd = 0;
constexpr int kPresentSub = 6;
constexpr int kPastInd = 12;
constexpr int kPastSub = 18;
constexpr int kPerfectInd = 24;
constexpr int kPerfectSub = 30;
constexpr int kPluperfectInd = 36;
constexpr int kPluperfectSub = 42;
constexpr int kFutureGroup = 48;
constexpr int kFuturePerfect = 54;

// The passive replacement lists: entry n of the active list becomes entry n
// of the passive one in person n.
struct Replacement {
  const char* active;
  const char* passive;
};
constexpr Replacement kPresentIndicative[] = {
    {"", ""},
    {"ö/äs/at/s/tis/ant/"_cp, "or/\"äris/\"ätur/r/minï/\"antur/"_cp},
    {"ö/ës/et/s/tis/ent/"_cp, "or/\"ëris/\"ëtur/r/minï/\"entur/"_cp},
    {"ö/is/it/s/itis/unt/"_cp, "or/eris/itur/r/\"iminï/\"untur/"_cp},
    {"ö/ïs/it/s/tis/unt/"_cp, "or/\"ïris/\"ïtur/r/minï/\"untur/"_cp},
};
// Vowels before "nt" are short: person 6 ends in -entur and -antur.
constexpr Replacement kSubjunctiveE = {"m/ës/et/s/tis/ent/"_cp,
                                       "r/\"ëris/\"ëtur/r/minï/\"entur/"_cp};
constexpr Replacement kSubjunctiveA = {"m/äs/at/s/tis/ant/"_cp,
                                       "r/\"äris/\"ätur/r/minï/\"antur/"_cp};
constexpr Replacement kImperfectIndicative = kSubjunctiveA;
constexpr Replacement kFutureClass1 = {"ö/is/t/s/\"äbitis/\"äbunt/"_cp,
                                       "or/eris/tur/r/äb\"iminï/äb\"untur/"_cp};
constexpr Replacement kFutureClass2 = {"ö/is/t/s/\"ëbitis/\"ëbunt/"_cp,
                                       "or/eris/tur/r/ëb\"iminï/ëb\"untur/"_cp};
constexpr Replacement kFutureClass34 = kSubjunctiveE;

Text ToPassive(const Text& form, const Replacement& list, int person) {
  return ReplaceLast(form, GetSlashItem(list.active, person), GetSlashItem(list.passive, person));
}
const Replacement& FutureReplacement(int verbClass) {
  return verbClass == 1 ? kFutureClass1 : verbClass == 2 ? kFutureClass2 : kFutureClass34;
}
const Replacement& PresentSubjunctiveReplacement(int verbClass) {
  return verbClass == 1 ? kSubjunctiveE : kSubjunctiveA;
}

// Ending n of a group of the class; a verb without class has none.
Text ClassEnding(int verbClass, int group, int person) {
  return verbClass < 1 ? Text() : GetEnding(60 * (verbClass - 1) + group + person);
}

// do and the two compounds that keep its short a.
bool IsDoStem(const Text& stem) { return stem == "d" || stem == "circumd" || stem == "vënumd"_cp; }
// A form of do in dab-: the stress stays on da (dábam, dábimus) unless a
// compound puts it on its prefix (circúmdabam; circumdábimus keeps it).
Text DoForm(const Text& stem, std::string_view ending) {
  const std::string_view stressed = "*\"ab";
  if (stem == "d" || !ending.starts_with(stressed)) return stem + Text(ending);
  int vowels = 0;
  for (char c : ending.substr(stressed.size())) vowels += IsVowel(c) ? 1 : 0;
  return vowels > 1 ? stem + Text(ending)
                    : MarkStress(stem) + "*ab" + Text(ending.substr(stressed.size()));
}
// The semi-deponents (audeo, gaudeo, soleo; fido and its compounds): active
// in the present system, passive in form in the perfect system.
bool IsSemiDeponent(int model) { return model == kGaudeo || model == kFido; }
// The verbs that have no supine and so no perfect passive: the model's, or a
// verb of another model whose own rule carries the model's item "F9009"
// (timeo, floreo: timuī, but no timitum).
bool LacksSupine(int model, const Text& own) {
  return model == kNoSupine || GetRuleTagNumber("F9009", own) >= 0;
}
// A verb whose own rule keeps only listed tenses ("Y"), the perfect among
// them and not the present: meminī, ōdī, coepī.
bool PerfectOnly(const Text& own) {
  return GetRuleTagNumber("Y", own) >= 0 && GetRuleTagNumber("Y05", own) >= 0 &&
         GetRuleTagNumber("Y01", own) < 0;
}
// prōsum: prōd- before a vowel, prō- before a consonant (prōsum, prōfuī).
Text ProBeforeConsonant(Text form) {
  const std::string_view pro = "pröd"_cp;
  for (size_t at = form.find(pro); at != Text::npos; at = form.find(pro, at + 1)) {
    size_t next = at + pro.size();
    while (next < form.size() &&
           std::string_view("*+_\"").find(form[next]) != std::string_view::npos)
      ++next;
    if (next < form.size() && !IsVowel(form[next])) form.erase(at + pro.size() - 1, 1);
  }
  return form;
}
bool IsProdes(const TVerbRecord& rec) { return rec.Model == kSum && rec.Stem == "prödes"_cp; }

// caedo and cado have no short-i alternative beside their long i.
bool HasShortIAlternative(const TVerbRecord& rec) {
  return rec.Model == kCaedo && rec.Stem != "caed" && rec.Stem != "cad";
}

// The form with from -> to in its ending and the stress mark, with "+",
// moved onto the stem's last vowel (a u after q is no vowel): c+"apimus.
// A form that does not start with the stem or lacks from stays.
Text StressStem(const Text& form, const Text& stem, std::string_view from, std::string_view to) {
  if (!StartsWith(form, stem)) return form;
  const Text rest = form.substr(stem.size());
  if (!from.empty() && rest.find(from) == Text::npos) return form;
  for (size_t i = stem.size(); i-- > 0;) {
    if (!IsVowel(stem[i]) || (stem[i] == 'u' && i > 0 && stem[i - 1] == 'q')) continue;
    return stem.substr(0, i) + "+\"" + stem.substr(i) +
           (from.empty() ? rest : ReplaceLast(rest, from, to));
  }
  return form;
}

// The second class of an own rule "1H n"; 0 when the rule has none.
int SecondClass(const Text& own) {
  const int n = GetRuleTagNumber("1H", own);
  return n >= 1 && n <= 4 ? n : 0;
}

void ReplaceIn(Persons& p, std::initializer_list<int> which, std::string_view from,
               std::string_view to) {
  for (int n : which) p[n] = ReplaceLast(p[n], from, to);
}
void ReplaceInAll(Persons& p, std::string_view from, std::string_view to) {
  for (int n = 1; n <= 6; ++n) p[n] = ReplaceLast(p[n], from, to);
}
// In every person a from right behind the stem (and its stress mark) becomes
// to: the vowel that joins the stem, not one of a later syllable (dēlēverās).
void ReplaceBehindStem(Persons& p, const Text& stem, std::string_view from, std::string_view to) {
  for (int n = 1; n <= 6; ++n) {
    if (!StartsWith(p[n], stem)) continue;
    size_t at = stem.size();
    if (at < p[n].size() && p[n][at] == '"') ++at;
    if (p[n].compare(at, from.size(), from) == 0) p[n].replace(at, from.size(), to);
  }
}
void PrefixAll(Persons& p, std::string_view prefix) {
  for (int n = 1; n <= 6; ++n) p[n] = Text(prefix) + p[n];
}
// Every person gets as a further alternative itself with from -> to.
void AddChanged(Persons& p, std::initializer_list<int> which, std::string_view from,
                std::string_view to) {
  for (int n : which) p[n] += ";" + ReplaceLast(p[n], from, to);
}
constexpr std::initializer_list<int> kAll = {1, 2, 3, 4, 5, 6};
constexpr std::initializer_list<int> kSingularAndThird = {1, 2, 3, 6};

// Removes the last stress mark of the text.
Text RemoveLastStress(std::string_view text) { return ReplaceLast(text, "\"", ""); }

// The present persons rebuilt from the stem by a "1s"/"1t" item: each
// alternative of entry n replaces x in the stem.
Text WholePerson(const Text& stem, const Substitution& s, int person) {
  const Text values = GetSlashItem(s.to, person);
  Text form;
  for (int a = 1; a <= CountAlternatives(values); ++a)
    form += ";" + ReplaceLast(stem, s.from, GetAlternative(values, a));
  return form.empty() ? form : form.substr(1);
}

// The perfect-system class: the models whose perfect stem needs no class
// vowel read the class-3 endings, the -ui perfects the class-2 ones.
int PerfectClass(const TVerbRecord& rec, const Text& perfectStem) {
  switch (rec.Model) {
    case 9:
    case 13:
    case 20:
    case 22:
    case 23:
    case 25:
    case 27:
    case 28:
    case 29:
    case 50:
    case 60:
    case 64:
    case 66:
    case 67:
    case 68:
    case 69: return 3;
    case 19:
    case 21:
    case 24:
    case 51:
    case 52:
    case 62: return 2;
    case kCapioPerfect: return perfectStem == "c*" ? 4 : 1;
    default: return rec.VerbClass;
  }
}

// The perfect stem: the model's "3a", then the own rule's.
Text PerfectStem(const TVerbRecord& rec) {
  Text stem = rec.Stem;
  Substitution s;
  if (s.Read("3a", GetRule(rec.Model))) stem = Short30(s.Apply(stem));
  if (s.Read("3a", rec.Rule)) stem = Short30(s.Apply(stem));
  return stem;
}

// The perfect passive tenses: the participle (markers removed) with a form
// of "to be"; the plural persons take the plural participle.
Persons PerfectPassive(const TVerbRecord& rec, std::string_view auxiliary) {
  TVerbRecord participle = rec;
  participle.Compound = 1;
  const Text singular = StripFormMarkers(GetSlashItem(Participle(participle), 1));
  const Text plural = ReplaceInAlternatives(singular, "us", "ï"_cp);
  Persons p;
  for (int n = 1; n <= 6; ++n)
    p[n] = (n <= 3 ? singular : plural) + " " + GetSlashItem(auxiliary, n);
  return p;
}

// What the imperfect and the future start from: the model's rule, the
// verb's own rule, the stem, the voice, the class and six persons holding
// the stem.
struct TenseStart {
  explicit TenseStart(const TVerbRecord& rec)
      : rule(GetRule(rec.Model)),
        own(rec.Rule),
        stem(rec.Stem),
        model(rec.Model),
        passive(rec.Compound == 1),
        cls(rec.VerbClass) {
    for (int n = 1; n <= 6; ++n) P[n] = stem;
  }
  Text rule;
  Text own;
  Text stem;
  int model;
  bool passive;
  int cls;
  Persons P;
};

}  // namespace

// ---------------------------------------------------------------------------
// Analysis.

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Model = 0;
  rec.Reflexive = 0;
  const int model = common::AnalyseListedVerb(rec, &Conj_lat::LookUpVerb, languageId, word);
  rec.VerbClass = static_cast<uint8_t>(Conj_lat::ConjugationClass(word));
  switch (model) {
    case 1:
      // The model of amo: a listed first-conjugation verb in -io or -eo
      // (nuntio, creo, glorior) is not one of the fourth or second.
      rec.VerbClass = 1;
      break;
    case 9:
    case 13:
    case 50: rec.VerbClass = 4; break;
    case 3:
    case 10:
    case 14:
    case 16:
    case 17:
    case 61:
    case 62:
    case 70:
    case 71:
    case 72:
    case 73:
    case 75:
    case 76:
    case 78:
    case 79:
    case 81:
    case 83: rec.VerbClass = 3; break;
    case kSum:
      rec.VerbClass = 3;
      rec.SetStem(rec.Stem + "-");  // stands in for the class ending
      break;
    default:
      if ((model >= 30 && model <= 49) || (model >= 51 && model <= 59)) rec.VerbClass = 3;
      break;
  }
  if (EndsWith(rec.Stem, "r") && rec.VerbClass != 0) rec.Reflexive = 1;
  if (model != 0) {
    Substitution s;
    if (s.Read("0x", rec.Rule)) rec.SetStem(s.Apply(rec.Stem));
    if (s.Read("0x", GetRule(model))) rec.SetStem(s.Apply(rec.Stem));
  }
  if (model == kInchoative && !Substitution().Read("3a", rec.Rule)) {
    // An inchoative with no perfect of its own (ingravēscō) has no perfect
    // system and no supine.
    const Text none = "y05/y07/y10/y17/y34";
    rec.SetRule(rec.Rule.empty() ? none : rec.Rule + "/" + none);
  }
  if (rec.Reflexive == 1) rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 1);
  const int cut = rec.VerbClass == 1 || rec.VerbClass == 3   ? 1
                  : rec.VerbClass == 2 || rec.VerbClass == 4 ? 2
                                                             : 0;
  rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - cut);
}

// ---------------------------------------------------------------------------
// Present system.

Text Present(TVerbRecord rec) {
  const Text rule = GetRule(rec.Model);
  const Text& own = rec.Rule;
  const Text stem = rec.Stem;
  const int model = rec.Model;
  const bool passive = rec.Compound == 1;
  const bool subjunctive = rec.Mood == 1;
  Persons I;
  Persons S;
  for (int n = 1; n <= 6; ++n) I[n] = S[n] = stem;
  const int cls = model == kEo                                      ? 4
                  : model == kOrior && stem == "or" && !subjunctive ? 3
                                                                    : rec.VerbClass;

  Substitution s;
  if (s.Read("1a", rule)) ReplaceInAll(I, s.from, s.to);
  if (s.Read("1g", own)) {
    ReplaceInAll(I, s.from, s.to);
    ReplaceInAll(S, s.from, s.to);
  }
  // eo's compounds keep their prefix (ineam, circumeam): its "1b" changes
  // only the ending, in the second pass below.
  if (model != kEo && s.Read("1b", rule)) ReplaceInAll(S, s.from, s.to);

  if (passive && cls == 3) {
    for (int n : {2, 3, 4}) I[n] = MarkStress(I[n]);
  } else if (passive && cls == 4) {
    if (model == kCapio || model == kFacio || model == kCupio) S[1] = "+" + MarkStress(S[1]);
    I[1] = MarkStress(I[1]);
  } else if (!passive && cls == 3) {
    for (int n : {4, 5}) I[n] = MarkStress(I[n]);
  }

  if (s.Read("1s", rule)) {
    for (int n = 1; n <= 6; ++n) I[n] = WholePerson(stem, s, n);
  } else {
    for (int n = 1; n <= 6; ++n) I[n] = JoinStem(I[n], ClassEnding(cls, kPresentInd, n));
  }
  if (s.Read("1t", rule)) {
    for (int n = 1; n <= 6; ++n) S[n] = WholePerson(stem, s, n);
  } else {
    for (int n = 1; n <= 6; ++n) S[n] = JoinStem(S[n], ClassEnding(cls, kPresentSub, n));
  }

  if (model == kVolo) {
    if (stem != "vol") {
      for (int n = 1; n <= 6; ++n) {
        I[n] = ReplaceLast(I[n], GetSlashItem("/li/li/i/\"äli//"_cp, n),
                           GetSlashItem("/*vï/*vul/*u/äv*\"ul//"_cp, n));
        S[n] = ReplaceLast(S[n], GetSlashItem("a/ä/a/ä/ä/a/"_cp, n),
                           GetSlashItem("*i/*ï/*i/*ï/*ï/*i/"_cp, n));
      }
    } else {
      for (int n = 1; n <= 6; ++n) {
        I[n] = ReplaceLast(I[n], GetSlashItem("/oli/oli/i/oli//", n),
                           GetSlashItem("/*ï/*ul/*u/*ul//"_cp, n));
        S[n] = ReplaceLast(S[n], GetSlashItem("ola/olä/ola/ol\"ä/ol\"ä/ola/"_cp, n),
                           GetSlashItem("*eli/*elï/*eli/*el\"ï/*el\"ï/*eli/"_cp, n));
      }
    }
    if (stem == "nöl"_cp && !subjunctive) {
      ReplaceIn(I, {2, 3}, "ö"_cp, "ön "_cp);
      ReplaceIn(I, {5}, "\"öli"_cp, "*ön vul"_cp);
    }
  }

  if (passive && cls >= 1 && cls <= 4) {
    for (int n = 1; n <= 6; ++n) {
      if (subjunctive)
        S[n] = ToPassive(S[n], PresentSubjunctiveReplacement(cls), n);
      else
        I[n] = ToPassive(I[n], kPresentIndicative[cls], n);
    }
  }

  if (model == kDo && subjunctive && IsDoStem(stem))
    for (int n = 1; n <= 6; ++n)
      S[n] = stem + GetSlashItem(passive ? "er/\"ëris/\"ëtur/\"ëmur/\"ëminï/\"entur/"_cp
                                         : "em/ës/et/\"ëmus/\"ëtis/ent/"_cp,
                                 n);

  if (!passive && rec.Reflexive == 1 && model != kFio) {
    PrefixAll(I, "_");
    PrefixAll(S, "_");
  }

  const Text c(1, stem.size() >= 2 ? stem[stem.size() - 2] : '\0');
  switch (model) {
    case kCapio:
    case kCupio:
      // The short i of the -io verbs of the third conjugation (capis,
      // capimus, caperis, capiminī), the stress on the stem before it.
      if (passive) {
        I[2] = StressStem(I[2], stem, "\"ïris"_cp, "eris");
        for (int n : {3, 4}) I[n] = StressStem(I[n], stem, "\"ï"_cp, "i");
        ReplaceIn(I, {5}, "\"ïminï"_cp, "+\"iminï"_cp);
      } else {
        if (stem != "inqu")
          for (int n : {1, 6}) I[n] = StressStem(I[n], stem, "", "");
        ReplaceIn(I, {2}, "ïs"_cp, "is");
        for (int n : {4, 5}) I[n] = StressStem(I[n], stem, "\"ï"_cp, "i");
        ReplaceIn(S, kSingularAndThird, "pa", "p\"a");
        if (!subjunctive && stem == "inqu") I[1] = ReplaceLast(I[1], "iö"_cp, "*am");
      }
      break;
    case kFacio:
      if (passive && !EndsWith(stem, "ac")) {
        ReplaceIn(I, {2}, c + "c\"ï"_cp, "+\"" + c + "ce");
        ReplaceIn(I, {3, 4}, c + "c\"ï"_cp, "+\"" + c + "ci");
        ReplaceIn(I, {5}, "c\"ïminï"_cp, "c+\"iminï"_cp);
      } else if (passive) {
        const Text base = ReplaceLast(stem, "ac", "*");
        for (int n = 1; n <= 6; ++n) {
          I[n] = base + GetSlashItem("ïö/ïs/it/ïmus/ïtis/ïunt/"_cp, n);  // fīō, fīunt
          S[n] = base + GetSlashItem("ïam/ïäs/ïat/ï\"ämus/ï\"ätis/ïant/"_cp, n);
        }
      } else {
        ReplaceIn(I, {1, 6}, "f" + c, "f+\"" + c);
        ReplaceIn(I, {2}, "ïs"_cp, "is");
        ReplaceIn(I, {4, 5}, c + "c\"ï"_cp, "+\"" + c + "ci");
        ReplaceIn(S, kSingularAndThird, "f" + c, "f\"" + c);
      }
      break;
    case kEo:
      // The subjunctive's e comes from the second "1b" pass below.
      if (passive && !subjunctive) ReplaceIn(I, {1, 6}, "i", "*e");
      break;
    case kSum:
      if (!passive && stem == "poses" && !subjunctive) ReplaceIn(I, {2, 3, 5}, "os", "ot");
      if (!passive && stem == "es" && subjunctive) {
        S[1] += ";_fuam";
        S[2] += ";_fuas";
        S[3] += ";_fuat";
      }
      break;
    case kDo:
      if (IsDoStem(stem)) {
        ReplaceIn(I, {3, 4, 5}, "di", "d*a");
        if (!passive) ReplaceIn(I, {2}, "di", "d*ä"_cp);
        // The passive keeps the short a in every person: daris, dantur.
        if (passive)
          for (int n = 1; n <= 6; ++n)
            I[n] = stem + GetSlashItem("or/*\"aris/*\"atur/*\"amur/*\"aminï/*\"antur/"_cp, n);
      }
      break;
    case kFero:
      if (passive) {
        ReplaceIn(I, {2}, "re", "r*");
        ReplaceIn(I, {3}, "ri", "r*");
      } else {
        ReplaceIn(I, {2, 3, 5}, "ri", "r*");
      }
      break;
    case kOrior:
      if (passive && stem == "or") {
        ReplaceIn(I, {1}, "or", "*ior");
        ReplaceIn(I, {6}, "or", "*ori");
      }
      break;
    case kEdo:
      if (!passive && !subjunctive && stem == "ed") {
        I[2] += ";*es";
        I[3] += ";*est";
        I[5] += ";*estis";
      }
      break;
    case kCaedo:
      if (HasShortIAlternative(rec)) {
        AddChanged(I, kAll, "ïd"_cp, "id");
        AddChanged(S, kAll, "ïd"_cp, "id");
      }
      break;
    default: break;
  }

  if (s.Read("1z", own)) {
    ReplaceInAll(I, s.from, s.to);
    ReplaceInAll(S, s.from, s.to);
  }
  if (s.Read("1q", rule))
    for (int n = 1; n <= 6; ++n)
      I[n] = ReplaceLast(I[n], GetSlashItem(s.from, n), GetSlashItem(s.to, n));
  // The second pass changes the ending's first letter (eam, eatis), not a
  // later one of the same ending.
  if (s.Read("1b", rule))
    for (int n = 1; n <= 6; ++n)
      S[n] = StartsWith(S[n], stem) ? stem + ReplaceFirst(S[n].substr(stem.size()), s.from, s.to)
                                    : s.Apply(S[n]);
  if (passive && (model == kSum || model == kFio || model == kVolo)) {
    PrefixAll(I, "_");
    PrefixAll(S, "_");
  }

  if (const int second = SecondClass(own)) {
    for (int p = 2; p <= 6; ++p) {
      Text form = JoinStem(stem, ClassEnding(second, kPresentInd, p));
      I[p] += ";" + (passive ? ToPassive(form, kPresentIndicative[1], p) : form);
    }
    for (int p = 1; p <= 6; ++p) {
      Text form = JoinStem(stem, ClassEnding(second, kPresentSub, p));
      S[p] += ";" + (passive ? ToPassive(form, kSubjunctiveE, p) : form);
    }
  }

  Persons& result = subjunctive ? S : I;
  for (int n = 1; n <= 6; ++n) result[n] = Cut(result[n], kFormLen);
  return IsProdes(rec) ? ProBeforeConsonant(JoinPersons(result)) : JoinPersons(result);
}

Text DictionaryForm(TVerbRecord rec) {
  rec.Mood = 0;
  rec.Compound = rec.Reflexive;
  Text form = GetSlashItem(Present(rec), 1);
  Substitution s;
  if (s.Read("0a", rec.Rule)) form = s.Apply(form);
  if (s.Read("0b", rec.Rule)) form += ";" + s.to;
  return form + "/";
}

Text Past(TVerbRecord rec) {
  TenseStart start(rec);
  auto& [rule, own, stem, model, passive, cls, P] = start;
  const bool subjunctive = rec.Mood == 1;

  if ((model == kCapio || model == kFacio || model == kCupio) && subjunctive) {
    cls = 3;
    if (passive)
      P[1] = "+" + MarkStress(P[1]);
    else
      for (int n : kSingularAndThird) P[n] = "+" + MarkStress(P[n]);
  }
  if (model == kSum && stem == "poses") {
    if (subjunctive) {
      ReplaceInAll(P, "ose", "o");
    } else {
      ReplaceIn(P, kSingularAndThird, "os", "\"ot");
      ReplaceIn(P, {4, 5}, "os", "ot");
    }
  }
  Substitution s;
  if (s.Read("1g", own)) ReplaceInAll(P, s.from, s.to);
  const Replacement& toPassive = subjunctive ? kSubjunctiveE : kImperfectIndicative;
  auto makePassive = [&](Persons& forms) {
    for (int n : {2, 3, 6}) forms[n] = RemoveLastStress(forms[n]);
    for (int n = 1; n <= 6; ++n) forms[n] = ToPassive(forms[n], toPassive, n);
  };
  if (subjunctive) {
    for (int n = 1; n <= 6; ++n) P[n] = JoinStem(P[n], ClassEnding(cls, kPastSub, n));
    if (s.Read("2b", rule)) ReplaceInAll(P, s.from, s.to);
    // fero: ferrem, ferrer.
    if (model == kFero)
      for (int n = 1; n <= 6; ++n)
        if (StartsWith(P[n], stem + "er")) P[n] = stem + "*r" + P[n].substr(stem.size() + 2);
  } else {
    for (int n = 1; n <= 6; ++n) P[n] = JoinStem(P[n], ClassEnding(cls, kPastInd, n));
    if (s.Read("2a", rule)) ReplaceInAll(P, s.from, s.to);
    if (s.Read("2c", rule)) {
      ReplaceIn(P, kSingularAndThird, GetSlashItem(s.from, 1), s.to);
      ReplaceIn(P, {4, 5}, GetSlashItem(s.from, 2), s.to);
    }
  }
  if (passive) makePassive(P);
  if (!passive && rec.Reflexive == 1 && model != kFio) PrefixAll(P, "_");

  switch (model) {
    case kFacio:
      if (passive && EndsWith(stem, "ac")) {
        const Text base = ReplaceLast(stem, "ac", "*");
        for (int n = 1; n <= 6; ++n)
          P[n] =
              base + GetSlashItem(subjunctive
                                      ? "ierem/ierës/ieret/ier\"ëmus/ier\"ëtis/ierent/"_cp
                                      : "ï\"ëbam/ï\"ëbäs/ï\"ëbat/ïëb\"ämus/ïëb\"ätis/ï\"ëbant/"_cp,
                                  n);
      }
      break;
    case kSum:
    case kFio:
      if (passive) PrefixAll(P, "_");
      if (model == kSum && stem == "es" && subjunctive)
        AddChanged(P, kSingularAndThird, "es*s", "*for");
      break;
    case kVolo:
      if (subjunctive) {
        if (stem == "vol")
          ReplaceInAll(P, "oler", "*ell");
        else
          ReplaceInAll(P, "ler", "*ll");
        if (passive) PrefixAll(P, "_");
      }
      break;
    case kOrior:
      if (stem == "or" && subjunctive) {
        if (passive) {
          AddChanged(P, {2, 3, 4, 5, 6}, "rï"_cp, "*re");
          AddChanged(P, {1}, "or\"ï"_cp, "*\"ore");
        } else {
          AddChanged(P, kSingularAndThird, "or\"ï"_cp, "*\"ore");
          AddChanged(P, {4, 5}, "rï"_cp, "*re");
        }
      }
      break;
    case kEdo:
      if (!passive && subjunctive && stem == "ed")
        for (int n = 1; n <= 6; ++n)
          P[n] += ";*ess" + GetSlashItem("em/ës/et/\"ëmus/\"ëtis/ent/"_cp, n);
      break;
    case kCaedo:
      if (HasShortIAlternative(rec)) AddChanged(P, kAll, "ïd"_cp, "id");
      break;
    default: break;
  }

  if (const int second = SecondClass(own)) {
    for (int p = 1; p <= 6; ++p)
      P[p] += ";" + JoinStem(stem, ClassEnding(second, subjunctive ? kPastSub : kPastInd, p));
    if (passive) makePassive(P);
  }
  // do: dabam, dabar with the short a.
  if (model == kDo && !subjunctive && IsDoStem(stem))
    for (int n = 1; n <= 6; ++n)
      P[n] = DoForm(
          stem,
          GetSlashItem(passive ? "*\"abar/*ab\"äris/*ab\"ätur/*ab\"ämur/*ab\"äminï/*ab\"antur/"_cp
                               : "*\"abam/*\"abäs/*\"abat/*ab\"ämus/*ab\"ätis/*\"abant/"_cp,
                       n));
  if (model == kDo && subjunctive && IsDoStem(stem))
    for (int n = 1; n <= 6; ++n)
      P[n] = stem + GetSlashItem(passive ? "arer/ar\"ëris/ar\"ëtur/ar\"ëmur/ar\"ëminï/ar\"entur/"_cp
                                         : "arem/arës/aret/ar\"ëmus/ar\"ëtis/arent/"_cp,
                                 n);
  return JoinPersons(P);
}

Text Future(TVerbRecord rec) {
  TenseStart start(rec);
  auto& [rule, own, stem, model, passive, cls, P] = start;
  const bool perfect = rec.Mood == 1;
  Substitution s;

  if (perfect) {
    if (!passive) {
      const Text perfectStem = PerfectStem(rec);
      for (int n = 1; n <= 6; ++n) P[n] = perfectStem;
      cls = PerfectClass(rec, perfectStem);
    }
    if (cls == 3)
      for (int n : kSingularAndThird) P[n] = "+" + MarkStress(P[n]);
    for (int n = 1; n <= 6; ++n) P[n] = JoinStem(P[n], ClassEnding(cls, kFuturePerfect, n));
    if (s.Read("3z", rule)) ReplaceInAll(P, s.from, s.to);
    if (s.Read("3h", own)) AddChanged(P, kAll, s.from, s.to);
  } else {
    if (model == kEo) cls = 2;
    if (model == kSum) {
      cls = 2;
      for (int n : {4, 5}) P[n] = MarkStress(P[n]);
      if (stem == "poses") {
        ReplaceIn(P, kSingularAndThird, "os", "\"ot");
        ReplaceIn(P, {4, 5}, "os", "ot");
      }
    }
    if (s.Read("1g", own)) ReplaceInAll(P, s.from, s.to);
    for (int n = 1; n <= 6; ++n) P[n] = JoinStem(P[n], ClassEnding(cls, kFutureGroup, n));
    if (s.Read("5a", rule)) ReplaceInAll(P, s.from, s.to);
  }

  if (passive) {
    if (perfect)
      P = PerfectPassive(rec, "erö/eris/erit/erimus/eritis/erunt/"_cp);
    else
      for (int n = 1; n <= 6; ++n) P[n] = ToPassive(P[n], FutureReplacement(cls), n);
  }
  if (!passive && (rec.Reflexive == 1 || (perfect && IsSemiDeponent(model))) && model != kFio)
    PrefixAll(P, "_");
  if (model == kFacio && EndsWith(stem, "ac") && passive && !perfect) {
    const Text base = ReplaceLast(stem, "ac", "*");
    for (int n = 1; n <= 6; ++n)
      P[n] = base + GetSlashItem("ïam/ïës/ïet/ï\"ëmus/ï\"ëtis/ïent/"_cp, n);
  }
  // do: dabō, dabor with the short a.
  if (model == kDo && IsDoStem(stem) && !perfect)
    for (int n = 1; n <= 6; ++n)
      P[n] = DoForm(
          stem,
          GetSlashItem(passive ? "*\"abor/*\"aberis/*\"abitur/*\"abimur/*ab\"iminï/*ab\"untur/"_cp
                               : "*\"abö/*\"abis/*\"abit/*\"abimus/*\"abitis/*\"abunt/"_cp,
                       n));
  if ((model == kSum || model == kVolo || (LacksSupine(model, own) && perfect)) && passive)
    PrefixAll(P, "_");
  if (model == kFio && passive != perfect) PrefixAll(P, "_");
  if (IsProdes(rec))
    for (int n = 1; n <= 6; ++n) P[n] = ProBeforeConsonant(P[n]);
  if (model == kCaedo && HasShortIAlternative(rec) && !perfect) AddChanged(P, kAll, "ïd"_cp, "id");

  if (const int second = SecondClass(own); second != 0 && !(passive && perfect)) {
    for (int p = 1; p <= 6; ++p)
      P[p] += ";" + JoinStem(stem, ClassEnding(second, perfect ? kFuturePerfect : kFutureGroup, p));
    if (passive)
      for (int n = 1; n <= 6; ++n) P[n] = ToPassive(P[n], FutureReplacement(second), n);
  }
  return JoinPersons(P);
}

Text Imperative(TVerbRecord rec) {
  const Text stem = rec.Stem;
  const int model = rec.Model;
  const bool deponent = rec.Reflexive == 1;
  rec.Mood = 0;
  const Text T = Present(rec);
  const int cls = model == kEo                                           ? 4
                  : model == kOrior && stem == "or" && rec.Compound == 0 ? 3
                                                                         : rec.VerbClass;
  Persons P;
  if (rec.Compound == 1) {
    P[2] = ReplaceInAlternatives(GetSlashItem(T, 3), "ur", "ö"_cp);
    P[5] = ReplaceInAlternatives(MapAlternatives(P[2], RemoveLastStress), "ö"_cp, "\"öte"_cp);
    P[6] = ReplaceInAlternatives(GetSlashItem(T, 6), "ur", "ö"_cp);
    if (deponent) {
      P[2] = ReplaceInAlternatives(P[2], "ö"_cp, "or");
      P[6] = ReplaceInAlternatives(P[6], "ö"_cp, "or");
      P[5].clear();
    }
    P[3] = P[2];
    switch (model) {
      case kEo:
        // P[6] keeps its e: euntō.
        ReplaceIn(P, {2, 3, 5}, "it", "+ït"_cp);
        break;
      case kSum:
        // sum has no passive, but its future imperative is active: estō,
        // estōte, suntō.
        for (int n = 1; n <= 6; ++n) std::erase(P[n], '_');
        break;
      case kFacio:
        // The passive of facio is fīo; its future imperative is active in
        // form: facitō, facitōte, faciuntō.
        if (EndsWith(stem, "ac")) {
          P[2] = P[3] = StressStem(stem + "itö"_cp, stem, "", "");
          P[5] = stem + "it\"öte"_cp;
          P[6] = stem + "i\"untö"_cp;
        }
        break;
      case kMemini:
        if (stem == "memin") {
          P[3].clear();
          P[6].clear();
          ReplaceIn(P, {2, 5}, "ini", "e*n");
        }
        break;
      case kVolo:
        if (stem != "nöl"_cp) {
          P[2] = stem + "_\"ïtö"_cp;
          P[5] = stem + "_ït\"öte"_cp;
        } else {
          P[2] = stem + "*\"ïtö"_cp;
          P[5] = stem + "*ït\"öte"_cp;
          P[6] = StripFormMarkers(P[6]);
        }
        P[3] = P[2];
        break;
      case kEdo:
        if (stem == "ed") {
          P[2] += ";*esto";
          P[3] = P[2];
          P[5] += ";*est\"ote";
        }
        break;
      default: break;
    }
  } else {
    if (deponent) {
      rec.Compound = 1;
      const Text passive = Present(rec);
      P[2] = ReplaceLast(GetSlashItem(passive, 2), "is", "e");
      P[5] = GetSlashItem(passive, 5);
    } else {
      P[2] = GetSlashItem(T, 2);
      if (cls == 3)
        P[2] = ReplaceInAlternatives(P[2], "is", "e");
      else if (cls >= 1)
        P[2] = ReplaceInAlternatives(P[2], "s", "");
      P[5] = ReplaceInAlternatives(GetSlashItem(T, 5), "is", "e");
    }
    switch (model) {
      case kCapio:
      case kCupio: P[2] = ReplaceLast(P[2], "i", "e"); break;
      case kFacio:
        P[2] = ReplaceLast(P[2], "i", "e");
        if (EndsWith(stem, "ac")) P[2] = ReplaceLast(P[2], "e", "*");
        break;
      case kFero: P[2] = ReplaceLast(P[2], "*s", "*"); break;
      case kEo: P[2] = ReplaceLast(P[2], "ii", "+ï"_cp); break;
      case kFio:
        P[2] = ReplaceLast(stem, "ier", "*ï"_cp);
        P[5] = ReplaceLast(stem, "ier", "*ïte"_cp);
        break;
      case kDo:
        if (IsDoStem(stem)) ReplaceIn(P, {2, 5}, "s", "*");
        break;
      case kDico:
        // dīc, dūc and their compounds (ēdūc).
        if (!deponent && (EndsWith(stem, "dïc"_cp) || EndsWith(stem, "düc"_cp)))
          P[2] = ReplaceLast(P[2], "e", "*");
        break;
      case kVolo:
        P[2] = stem + (stem != "nöl"_cp ? "_ï"_cp : "ï"_cp);
        P[5] = stem + (stem != "nöl"_cp ? "\"_ïte"_cp : "\"ïte"_cp);
        break;
      default: break;
    }
  }
  P[1].clear();
  P[4].clear();
  if (rec.Compound == 0) {
    P[3].clear();
    P[6].clear();
  }
  return JoinPersons(P);
}

// ---------------------------------------------------------------------------
// Perfect system.

namespace {

// The perfect and the pluperfect share their steps; these are their
// differences.
struct PerfectTense {
  int indicativeGroup;
  int subjunctiveGroup;
  bool stressSubjunctive;  // class 3: the singular and third plural stressed
  bool stressIndicative;
  const char* passiveIndicative;
  const char* passiveSubjunctive;
  bool isPerfect;
};
constexpr PerfectTense kPerfect = {kPerfectInd,
                                   kPerfectSub,
                                   true,
                                   false,
                                   "sum/es/est/sumus/estis/sunt/",
                                   "sim/sïs/sit/sïmus/sïtis/sint/"_cp,
                                   true};
constexpr PerfectTense kPluperfect = {kPluperfectInd,
                                      kPluperfectSub,
                                      false,
                                      true,
                                      "eram/eräs/erat/erämus/erätis/erant/"_cp,
                                      "essem/essës/esset/essëmus/essëtis/essent/"_cp,
                                      false};

Text PerfectSystem(TVerbRecord rec, const PerfectTense& tense) {
  const Text rule = GetRule(rec.Model);
  const Text& own = rec.Rule;
  const int model = rec.Model;
  const bool passive = rec.Compound == 1;
  const bool subjunctive = rec.Mood == 1;
  const Text unchanged = rec.Stem;
  const Text stem = passive ? unchanged : PerfectStem(rec);
  const int cls = passive ? rec.VerbClass : PerfectClass(rec, stem);
  Persons P;
  for (int n = 1; n <= 6; ++n) P[n] = stem;
  Substitution s;
  const bool stress = subjunctive ? tense.stressSubjunctive : tense.stressIndicative;
  if (stress && cls == 3)
    for (int n : kSingularAndThird) P[n] = MarkStress(P[n]);
  for (int n = 1; n <= 6; ++n)
    P[n] = JoinStem(
        P[n], ClassEnding(cls, subjunctive ? tense.subjunctiveGroup : tense.indicativeGroup, n));
  if (tense.isPerfect) {
    if (subjunctive && s.Read("3r", rule))
      for (int n = 1; n <= 6; ++n)
        P[n] = ReplaceLast(P[n], GetSlashItem(s.from, n), GetSlashItem(s.to, n));
    if (!subjunctive) {
      if (s.Read("3q", rule))
        for (int n = 1; n <= 6; ++n)
          P[n] = ReplaceLast(P[n], GetSlashItem(s.from, n), GetSlashItem(s.to, n));
      if (!passive && s.Read("3r", own))
        for (int n : {1, 3, 4, 6}) P[n] += ";" + stem + GetSlashItem(s.to, n);
      if (model == kSum) P[4] = ReplaceLast(P[4], "fu", "f\"u");
    }
  } else {
    if (subjunctive && s.Read("5b", rule)) {
      ReplaceIn(P, kSingularAndThird, GetSlashItem(s.from, 1), GetSlashItem(s.to, 1));
      ReplaceIn(P, {4, 5}, GetSlashItem(s.from, 2), GetSlashItem(s.to, 2));
    }
    if (!subjunctive && s.Read("5a", rule)) {
      ReplaceIn(P, kSingularAndThird, s.from, GetSlashItem(s.to, 1));
      ReplaceIn(P, {4, 5}, s.from, GetSlashItem(s.to, 2));
    }
    if (s.Read("3z", rule)) ReplaceBehindStem(P, stem, s.from, s.to);
  }
  if (s.Read("3h", own)) AddChanged(P, kAll, s.from, s.to);
  if (passive)
    P = PerfectPassive(rec, subjunctive ? tense.passiveSubjunctive : tense.passiveIndicative);
  // fīō has no active perfect system: its perfect is factus sum.
  if (!passive && (rec.Reflexive == 1 || IsSemiDeponent(model) || model == kFio)) PrefixAll(P, "_");
  if (tense.isPerfect) {
    if (s.Read("3z", own)) ReplaceInAll(P, s.from, s.to);
    if (s.Read("3z", rule)) ReplaceBehindStem(P, stem, s.from, s.to);
  }
  if (passive && (model == kSum || model == kVolo || LacksSupine(model, own) ||
                  (model == kMemini && unchanged == "memin")))
    PrefixAll(P, "_");
  if (const int second = SecondClass(own); second != 0 && !passive) {
    const int group = subjunctive ? tense.subjunctiveGroup : tense.indicativeGroup;
    for (int p = 1; p <= 6; ++p) P[p] += ";" + JoinStem(unchanged, ClassEnding(second, group, p));
  }
  return IsProdes(rec) ? ProBeforeConsonant(JoinPersons(P)) : JoinPersons(P);
}

}  // namespace

Text Preterite(TVerbRecord rec) { return PerfectSystem(rec, kPerfect); }

Text Pluperfect(TVerbRecord rec) { return PerfectSystem(rec, kPluperfect); }

// ---------------------------------------------------------------------------
// Nominal forms.

namespace {

Text PerfectParticipleOfClass(const Text& stem, int cls) {
  switch (cls) {
    case 1: return stem + "\"ätus"_cp;
    case 2: return MarkStress(stem) + "itus";
    case 3: return stem + "us";
    case 4: return stem + "\"ïtus"_cp;
    default: return stem;
  }
}

Text PresentParticipleOfClass(const Text& stem, int cls) {
  switch (cls) {
    case 1: return stem + "äns;"_cp + stem + "\"antis";
    case 2:
    case 3: return stem + "ëns;"_cp + stem + "\"entis";
    case 4: return stem + "iëns;"_cp + stem + "i\"entis";
    default: return stem;
  }
}

Text InfinitiveOfClass(const Text& stem, int cls) {
  switch (cls) {
    case 1: return stem + "\"äre"_cp;
    case 2: return stem + "\"ëre"_cp;
    case 3: return MarkStress(stem) + "ere";
    case 4: return stem + "\"ïre"_cp;
    default: return stem;
  }
}

Text PassiveInfinitive(const Text& g, int cls) {
  if (cls == 3) return ReplaceInAlternatives(g, "ere", "ï"_cp);
  if (cls >= 1) return ReplaceInAlternatives(g, "e", "ï"_cp);
  return g;
}

// The gerund (Compound 0) or gerundive (Compound 1) ending of the class.
Text GerundOfClass(const Text& stem, int cls, bool gerundive) {
  const char* ending = cls == 1               ? "\"andum"
                       : cls == 2 || cls == 3 ? "\"endum"
                       : cls == 4             ? "i\"endum"
                                              : "";
  Text g = stem + ending;
  if (gerundive && cls >= 1) g = ReplaceLast(g, "um", "us");
  return g;
}

Text GerundOrGerundive(const TVerbRecord& rec, bool gerundive) {
  const Text& stem = rec.Stem;
  const int cls = rec.Model == kEo ? 4 : rec.VerbClass;
  Text g = Cut(GerundOfClass(stem, cls, gerundive), kFormLen);
  const char* ending = gerundive ? "us" : "um";
  switch (rec.Model) {
    case kEo: g = stem + "*e\"und" + ending; break;
    case kSum:
      // sum and its compounds have neither gerund nor gerundive.
      if (stem == "poses") g = ReplaceLast(stem, "ses", Text("*t\"end") + ending);
      g = "_" + g;
      break;
    case kFio: g += "_"; break;
    case kDo:
      if (IsDoStem(stem)) g = ReplaceLast(g, "e", "a*");
      break;
    case kCaedo:
      if (HasShortIAlternative(rec)) g += ";" + ReplaceLast(g, "ïd"_cp, "id");
      break;
    default: break;
  }
  if (const int second = SecondClass(rec.Rule)) g += ";" + GerundOfClass(stem, second, gerundive);
  return g;
}

}  // namespace

Text Participle(TVerbRecord rec) {
  const Text& stem = rec.Stem;
  const Text rule = GetRule(rec.Model);
  const int model = rec.Model;
  const int cls = model == kEo ? 4 : model == kJacio || model == kLavo ? 3 : rec.VerbClass;
  const int second = SecondClass(rec.Rule);
  Substitution s;
  Text g;
  if (rec.Compound == 1) {
    g = PerfectParticipleOfClass(stem, cls);
    if (s.Read("4a", rule)) g = s.Apply(g);
    if (s.Read("4a", rec.Rule)) g = s.Apply(g);
    if (s.Read("4b", rule)) g += ";" + s.Apply(stem);
    if (s.Read("4b", rec.Rule)) g += ";" + s.to;
    if (second != 0) g += ";" + PerfectParticipleOfClass(stem, second);
    return g + "/";
  }
  g = PresentParticipleOfClass(stem, cls);
  if (s.Read("1g", rec.Rule)) g = ReplaceInAlternatives(g, s.from, s.to);
  if (model == kSum) {
    g = stem == "poses" ? ReplaceInAlternatives(g, "ses", "*t")
                        : ReplaceInAlternatives(g, "es", "*s");
    if (stem == "prödes"_cp) g = ReplaceInAlternatives(g, "d", "");
  }
  if (model == kEo) g = stem + "iëns;"_cp + stem + "*e\"untis";  // iēns, euntis
  if (model == kFio) g = MapAlternatives(g, [](std::string_view alt) { return Text(alt) + "_"; });
  if (model == kDo && IsDoStem(stem)) g = stem + "*äns;"_cp + stem + "*\"antis";
  if (model == kCaedo && HasShortIAlternative(rec))
    g += ";" + ReplaceInAlternatives(g, "ïd"_cp, "id");
  if (second != 0) g += ";" + PresentParticipleOfClass(stem, second);
  return g + "/";
}

Text Infinitive(TVerbRecord rec) {
  const Text& stem = rec.Stem;
  const int model = rec.Model;
  const bool passive = rec.Compound == 1;
  const int cls = model == kCapio || model == kFacio || model == kCupio ? 3
                  : model == kEo                                        ? 4
                                                                        : rec.VerbClass;
  Text g = InfinitiveOfClass(stem, cls);
  Substitution s;
  if (s.Read("0b", GetRule(model))) g += ";" + s.Apply(stem);
  if (passive) g = PassiveInfinitive(g, cls);
  switch (model) {
    case kCapio:
    case kCupio:
      if (passive) g = ReplaceInAlternatives(g, "ïr"_cp, "");
      break;
    case kFacio:
      if (passive && !EndsWith(stem, "ac")) g = ReplaceInAlternatives(g, "ïr"_cp, "");
      if (passive && EndsWith(stem, "ac")) g = ReplaceLast(stem, "ac", "*ieri");
      break;
    case kSum:
      g = stem + "*se";
      if (stem == "poses") g = ReplaceLast(g, "ses", "s");
      // sum and its compounds have no passive.
      if (passive) g = "_" + ReplaceLast(g, "e", "ï"_cp);
      break;
    case kDo:
      if (IsDoStem(stem))
        g = passive ? stem + "\"arï"_cp : ReplaceLast(RemoveLastStress(g), "de", "da");
      break;
    case kFio:
      // fierī, the passive of facio; as a passive it is not in use.
      g = ReplaceLast(stem, "ier", "*\"ierï"_cp);
      if (passive) g = "_" + g;
      break;
    case kFero:
      g = stem + "*re";
      if (passive) g = ReplaceLast(g, "e", "ï"_cp);
      break;
    case kVolo:
      g = stem + "*le";
      if (stem == "vol") g = ReplaceLast(g, "o", "e");
      if (passive) g = ReplaceLast(g, "e", "_ï"_cp);
      break;
    case kEdo:
      if (!passive && stem == "ed") g += ";*esse";
      break;
    case kCaedo:
      if (!HasShortIAlternative(rec)) g = GetAlternative(g, 1);
      break;
    default: break;
  }
  if (const int second = SecondClass(rec.Rule)) {
    const Text more = InfinitiveOfClass(stem, second);
    g += ";" + (passive ? PassiveInfinitive(more, second) : more);
  }
  // meminisse, ōdisse, coepisse: the perfect infinitive in the present's place.
  if (!passive && PerfectOnly(rec.Rule)) g = PerfectStem(rec) + "\"isse";
  if (!passive && rec.Reflexive == 1) g = "_" + g;
  return g + "/";
}

Text Gerund(TVerbRecord rec) { return GerundOrGerundive(rec, false) + "/"; }

Text SecondParticiple(TVerbRecord rec) {
  if (rec.Compound == 1) {
    TVerbRecord participle = rec;
    const Text supine = ReplaceInAlternatives(GetSlashItem(Participle(participle), 1), "s", "m");
    const bool unused = LacksSupine(rec.Model, rec.Rule) || rec.Model == kSum || rec.Model == kVolo;
    return (unused ? "_" + supine : supine) + "/";
  }
  return GerundOrGerundive(rec, true) + "/";
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_lat

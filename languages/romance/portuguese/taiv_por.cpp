#include "languages/romance/portuguese/taiv_por.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "kernel/language_registry.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/common/rule_items.h"
#include "languages/romance/portuguese/conj_por.h"
#include "languages/romance/portuguese/models_por.h"
#include "languages/romance/portuguese/options.h"

// The rule items of a model (the row of c_por.cpp) that the routines read;
// {x>y} replaces the last x of the stem or form by y, a list f1,...,f6, gives
// one value per person:
//   1a  indicative person 1 and the whole subjunctive from a changed stem
//   1b  indicative persons 1, 2, 3, 6 and the whole subjunctive
//   1c  persons 1, 2, 3, 6 of both moods (an accent is a spelling change)
//   1d  persons 1, 2, 3 of both moods;  1e  indicative persons 2 and 3
//   1f  the whole subjunctive;  1j  indicative persons 2, 3, 6
//   1g  indicative person 3 is the bare stem (faz, diz, quer)
//   1h, 1i  the indicative endings of crer / sair
//   1s, 1t {x>f1,...,f6,}  the whole indicative / subjunctive present
//   2a, 2b{x>y1,y2,}, 2g, 2s  the strong preterite: stem, persons 1 and 3
//       without ending, or the whole tense
//   4a, 4b  the participle and its second alternative
// and of the verb's own rule: P{x>y} European spelling made Brazilian, B{x>y}
// Brazilian made European, T{x>y} a second infinitive, 4a and 4b participles.
namespace tamlor::Taiv_por {

namespace {

using Conj_por::GetEnding;
using namespace Models_por;
using namespace common;

constexpr int kStressedPersons[] = {1, 2, 3, 6};  // the persons stressed on the stem
// The suffixes that tell which standard a second alternative belongs to.
constexpr std::string_view kBrazilian = " (B)";
constexpr std::string_view kEuropean = " (P)";

bool IsOneOf(int model, std::initializer_list<int> models) {
  for (int m : models)
    if (m == model) return true;
  return false;
}

int Brazil() { return PortugueseOptions().orthography; }
bool Archaic() { return PortugueseOptions().archaicVos != 0; }

// "+" when the substitution only puts an accent on one vowel (a spelling
// change), "*" for any other change of the stem.
Text StemMark(const Text& from, const Text& to) {
  return Length(from) == 1 && IsVowel(from[0]) && to == AccentVowel(from[0]) ? "+" : "*";
}

// The ending with its last i stressed (imos -> \xEDmos, is -> \xEDs).
Text StressedI(int slot) { return ReplaceLast(GetEnding(slot), "i", "í"_cp); }

// The enclitic pronoun joined to every alternative of a person that lacks it,
// in front of a standard's suffix " (B)" / " (P)". A verb that is not
// reflexive keeps the form.
Text AttachEach(std::string_view form, int reflexive, int person) {
  if (reflexive == 0) return Text(form);
  const Text pronoun = Conj_por::ReflexivePronoun(reflexive, person);
  return MapAlternatives(form, [&](std::string_view alternative) {
    Text body(alternative);
    Text suffix;
    for (std::string_view standard : {kBrazilian, kEuropean})
      if (EndsWith(body, standard)) {
        suffix = Text(standard);
        body = LeftStr(body, Length(body) - Length(standard));
      }
    if (EndsWith(body, pronoun)) return Text(alternative);
    return Conj_por::AttachPronoun(body, reflexive, person) + suffix;
  });
}

// The Brazilian spelling of a form written in the European one of 1945: the
// preterite's falámos is falamos, dêem, crêem, lêem, vêem lose the
// circumflex, argúis and averigúe the acute and pára its accent (the
// accent's "+" goes with it).
Text BrazilianSpelling(std::string_view form) {
  Text out(form);
  for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{"ámos"_cp, "amos"},
                                 {"ámo-"_cp, "amo-"},
                                 {"êem"_cp, "eem"},
                                 {"dêmos"_cp, "demos"},
                                 {"gúe"_cp, "gue"},
                                 {"gúi"_cp, "gui"},
                                 {"qúe"_cp, "que"},
                                 {"qúi"_cp, "qui"}})
    for (size_t at = out.find(from); at != Text::npos; at = out.find(from, at + to.size()))
      out.replace(at, from.size(), to);
  const size_t body = out.find_first_not_of("*+_\xBD");
  if (out.compare(body == Text::npos ? out.size() : body, 4, "pára"_cp) == 0)
    out.replace(body, 4, "para");
  // A form that lost its only accent is no longer a spelling change.
  if (out != form && out.find_first_of("áéíóúâêôàü"_cp) == Text::npos)
    for (size_t plus = out.find('+'); plus != Text::npos; plus = out.find('+')) out.erase(plus, 1);
  return out;
}

// A person whose European forms are spelt otherwise in Brazil, by the
// orthography option: European only, Brazilian added (B), Brazilian with the
// European added (P), Brazilian only. An alternative that names its standard
// already is left to it (a "(B)" one is spelt the Brazilian way); a spelling
// a person has already is not given twice.
Text BothSpellings(std::string_view person, int brazil) {
  if (brazil < 1 || brazil > 3) return Text(person);
  std::vector<Text> first, added;
  auto bare = [](const Text& form) {
    Text body = StripFormMarkers(form);
    for (std::string_view standard : {kBrazilian, kEuropean})
      if (EndsWith(body, standard)) body = LeftStr(body, Length(body) - Length(standard));
    return body;
  };
  auto has = [&bare](const std::vector<Text>& list, const Text& form) {
    for (const Text& f : list)
      if (bare(f) == bare(form)) return true;
    return false;
  };
  auto add = [&](std::vector<Text>& list, const Text& form) {
    if (!has(first, form) && !has(added, form)) list.push_back(form);
  };
  // The forms of the standard shown first, then the other standard's.
  std::vector<Text> own, other;
  for (int a = 1; a <= CountAlternatives(person); ++a) {
    const Text alternative = GetAlternative(person, a);
    if (EndsWith(alternative, kEuropean)) {
      other.push_back(alternative);
    } else if (EndsWith(alternative, kBrazilian)) {
      other.push_back(BrazilianSpelling(alternative));
    } else {
      const Text brazilian = BrazilianSpelling(alternative);
      own.push_back(brazil == 1 ? alternative : brazilian);
      if (brazilian != alternative && brazil == 1) other.push_back(brazilian + Text(kBrazilian));
      if (brazilian != alternative && brazil == 2) other.push_back(alternative + Text(kEuropean));
    }
  }
  for (const Text& form : own) add(first, form);
  for (const Text& form : other) add(added, form);
  Text out;
  for (const std::vector<Text>* list : {&first, &added})
    for (const Text& form : *list) out += (out.empty() ? "" : ";") + form;
  return out;
}

// A model's result through the person rewriting of model 92 and the
// Brazilian spellings.
Text Finish(const Persons& persons, int model, int firstPerson = 1) {
  Persons spelt;
  for (int n = 1; n <= 6; ++n) spelt[n] = BothSpellings(persons[n], Brazil());
  const Text forms = JoinPersons(spelt);
  return model == kModel92 ? Conj_por::RewriteNsi(forms, firstPerson) : forms;
}

// ---------------------------------------------------------------------------
// Present indicative and subjunctive, built side by side.

struct PresentForms {
  Persons ind;
  Persons sub;
};

void ApplyStemItems(const TVerbRecord& rec, const Text& rule, PresentForms& f) {
  Persons& ind = f.ind;
  Persons& sub = f.sub;
  Substitution s;
  if (s.Read("1a", rule)) {
    ind[1] = "*" + s.Apply(ind[1]);
    for (int p = 1; p <= 6; ++p) sub[p] = "*" + s.Apply(sub[p]);
  }
  if (s.Read("1b", rule)) {
    for (int p : kStressedPersons) ind[p] = "*" + s.Apply(ind[p]);
    for (int p = 1; p <= 6; ++p) sub[p] = "*" + s.Apply(sub[p]);
  }
  if (s.Read("1c", rule)) {
    const Text mark = StemMark(s.from, s.to);
    for (int p : kStressedPersons) {
      ind[p] = mark + s.Apply(ind[p]);
      sub[p] = mark + s.Apply(sub[p]);
    }
  }
  if (s.Read("1d", rule))
    for (int p = 1; p <= 3; ++p) {
      ind[p] = "+" + s.Apply(ind[p]);
      sub[p] = "+" + s.Apply(sub[p]);
    }
  if (s.Read("1e", rule))
    for (int p : {2, 3}) ind[p] = "*" + s.Apply(ind[p]);
  if (s.Read("1f", rule)) {
    const Text mark = StemMark(s.from, s.to);
    for (int p = 1; p <= 6; ++p) sub[p] = mark + s.Apply(sub[p]);
  }
  if (s.Read("1j", rule)) {
    if (rec.Model == kArguir) s.from = RightStr(rec.Stem, 1);
    const Text mark = StemMark(s.from, s.to);
    for (int p : {2, 3, 6}) ind[p] = mark + s.Apply(ind[p]);
  }
  if (s.Read("1s", rule))
    for (int p = 1; p <= 6; ++p) ind[p] = "*" + ReplaceLast(ind[p], s.from, ListValue(s.to, p));
  if (s.Read("1t", rule))
    for (int p = 1; p <= 6; ++p) sub[p] = "*" + ReplaceLast(sub[p], s.from, ListValue(s.to, p));
}

void AddIndicativeEndings(const TVerbRecord& rec, const Text& rule, Persons& ind) {
  const int model = rec.Model;
  auto join = [&rec](const Text& stem, const Text& ending, int verbClass) {
    return Conj_por::JoinStem(stem, ending, verbClass, rec.Rule);
  };
  for (int p = 1; p <= 6; ++p) {
    Text& form = ind[p];
    const bool second = p == 2 || p == 3;
    switch (rec.VerbClass) {
      case 1: form = join(form, GetEnding(p), 1); break;
      case 2:
        if (IsOneOf(model, {kDizer, kPerder, kTrazer}))
          form += GetEnding(6 + p);
        else if (IsOneOf(model, {kMoer, kModel44, kDoer}))
          form = join(form, GetEnding(second ? 24 + p : 6 + p), 2);
        else if (HasItem("1h", rule))
          form = "*" + join(form, GetEnding(18 + p), 2);
        else
          form = join(form, GetEnding(6 + p), 2);
        break;
      case 3:
        if (HasItem("1i", rule)) {
          form = "*" + form + GetEnding(24 + p);
        } else if (model == kArguir) {
          form = second ? form + GetEnding(24 + p) : join(form, GetEnding(12 + p), 3);
        } else if (model == kConstruir) {
          if (second)
            form += GetEnding(24 + p);
          else if (p == 4 || p == 5)
            form = join(form, StressedI(12 + p), 3);
          else
            form += GetEnding(12 + p);
        } else if (rec.SubClass == 1) {
          // -uir: atribuis, atribui, atribu\xEDmos, atribu\xEDs.
          if (second)
            form += GetEnding(24 + p);
          else if (p == 4 || p == 5)
            form = join(form, StressedI(12 + p), 3);
          else
            form = join(form, GetEnding(12 + p), 3);
        } else {
          form = join(form, GetEnding(12 + p), 3);
        }
        break;
      default: break;
    }
  }
}

void AddSubjunctiveEndings(const TVerbRecord& rec, Persons& sub) {
  const int model = rec.Model;
  const int verbClass = model == kEstar ? 2 : rec.VerbClass;
  for (int p = 1; p <= 6; ++p) {
    Text& form = sub[p];
    switch (verbClass) {
      case 1:
        form = IsOneOf(model, {kAveriguar, kModel45})
                   ? form + GetEnding(6 + p)
                   : Conj_por::JoinStem(form, GetEnding(6 + p), 1, rec.Rule);
        break;
      case 2:
        form = IsOneOf(model, {kDizer, kPerder, kTrazer})
                   ? form + GetEnding(p)
                   : Conj_por::JoinStem(form, GetEnding(p), 2, rec.Rule);
        break;
      case 3: form = Conj_por::JoinStem(form, GetEnding(p), 3, rec.Rule); break;
      default: break;
    }
  }
}

// The models whose present has steps of their own.
void ModelPresent(const TVerbRecord& rec, PresentForms& f) {
  Persons& ind = f.ind;
  Persons& sub = f.sub;
  const int refl = rec.Reflexive;
  const int brazil = Brazil();
  auto attach = [refl](const Text& form, int p) { return Conj_por::AttachPronoun(form, refl, p); };
  switch (rec.Model) {
    case kApoiar:
      // apoio: the Brazilian apóio is the spelling before 2009.
      break;
    case kAveriguar:
    case kModel45:
      // averigúe; the Brazilian averigüemos is the spelling before 2009.
      for (int p : kStressedPersons) sub[p] = "+" + ReplaceLast(sub[p], "u", "ú"_cp);
      break;
    case kConstruir:
      for (int p = 1; p <= 6; ++p) ind[p] = attach(ind[p], p);
      for (int p : {2, 3})
        ind[p] = ReplaceLast(StripFormMarkers(ind[p]), "ó"_cp, "u") + ";" + ind[p];
      ind[6] += ";*" + ReplaceLast(ind[6], "u", "o");
      break;
    case kDar: sub[4] += ";" + ReplaceLast(sub[4], "ê"_cp, "e"); break;
    case kModel21:
      for (int p : kStressedPersons) sub[p] += ";+" + ReplaceLast(sub[p], "i", "í"_cp);
      ind[1] += ";+" + ReplaceLast(ind[1], "i", "í"_cp);
      for (int p : {2, 3})
        ind[p] = "+" + ReplaceLast(ind[p], "ue", "úi"_cp) + ";+" + ReplaceLast(ind[p], "i", "í"_cp);
      ind[6] = "+" + ReplaceLast(ind[6], "u", "ú"_cp) + ";+" + ReplaceLast(ind[6], "i", "í"_cp);
      break;
    case kHaver:
      ind[4] = ReplaceLast(ind[4], "av", "") + ";" + StripFormMarkers(ind[4]);
      ind[5] = ReplaceLast(ind[5], "av", "") + ";\xBD" + StripFormMarkers(ind[5]);
      break;
    case kIr:
      ind[4] += ";" + ReplaceLast(StripFormMarkers(ind[4]), "va", "i");
      ind[5] += ";\xBD" + ReplaceLast(ind[5], "de", "");
      break;
    case kOuvir:
      ind[1] = attach(ind[1], 1) + ";*" + ReplaceLast(ind[1], "ou", "oi");
      for (int p = 1; p <= 6; ++p)
        sub[p] =
            attach(sub[p], p) + ";*" + (p == 5 ? "\xBD" : "") + ReplaceLast(sub[p], "ou", "oi");
      break;
    case kModel48: {
      for (int p = 1; p <= 6; ++p) {
        ind[p] = attach(ind[p], p);
        sub[p] = attach(sub[p], p);
      }
      for (int p = 1; p <= 3; ++p) sub[p] = "+" + ReplaceLast(sub[p], "ar", "ár"_cp);
      const Text strong = "*" + ReplaceLast(rec.Stem, "a", "ai");
      auto other = [&](int p) { return attach(strong + GetEnding(p), p); };
      if (brazil == 1) {
        ind[1] += ";" + other(1) + Text(kBrazilian);
        for (int p = 1; p <= 6; ++p) sub[p] += ";" + other(p) + Text(kBrazilian);
      } else if (brazil == 2) {
        ind[1] = other(1) + ";" + ind[1] + Text(kEuropean);
        for (int p = 1; p <= 6; ++p) sub[p] = other(p) + ";" + sub[p] + Text(kEuropean);
      } else if (brazil == 3) {
        ind[1] = other(1);
        for (int p = 1; p <= 6; ++p) sub[p] = other(p);
      }
      sub[5] += "\xBD";
      break;
    }
    case kProver:
    case kVer: ind[1] = ReplaceLast(ind[1], "io", "jo"); break;
    case kSaber: ind[1] = ReplaceLast(ind[1], "io", "i"); break;
    case kSair:
      ind[4] = ReplaceLast(ind[4], "i", "í"_cp);
      ind[5] = ReplaceLast(ind[5], "ide", "í"_cp);
      ind[6] = ReplaceLast(ind[6], "i", "");
      break;
    case kSer:
      if (rec.Stem == "sobress")
        for (int p : {2, 3}) ind[p] = ReplaceLast(ind[p], "es", "e");
      break;
    case kTer:
    case kVir:
      if (Length(rec.Stem) >= 2)
        for (int p : {2, 3}) ind[p] = ReplaceLast(ind[p], "e", "é"_cp);
      break;
    case kModel81:
      for (int p : {2, 3, 6}) ind[p] = "*" + ReplaceLast(ind[p], "er", "ir") + ";" + ind[p];
      sub[4] += ";" + ReplaceLast(StripFormMarkers(sub[4]), "ir", "er");
      sub[5] += ";\xBD" + ReplaceLast(StripFormMarkers(sub[5]), "ir", "er");
      break;
    case kModel82:
    case kModel83:
    case kModel84:
    case kModel87:
      for (int p : {2, 3, 4, 6}) ind[p] = "_" + ind[p];
      break;
    case kNegociar:
      for (int p : kStressedPersons)
        for (Text* form : {&ind[p], &sub[p]}) *form += ";*" + ReplaceLast(*form, "i", "ei");
      break;
    case kModel95:
      for (int p : {2, 3, 6}) ind[p] += ";*" + ReplaceLast(ind[p], "u", "o");
      break;
    case kModel96:
      for (int p : {2, 3, 6}) ind[p] += ";*" + ReplaceLast(ind[p], "i", "e");
      break;
    default: break;
  }
}

PresentForms BothMoodsOfPresent(const TVerbRecord& rec) {
  const Text rule = Conj_por::GetRule(rec.Model);
  const int model = rec.Model;
  PresentForms f;
  Persons& ind = f.ind;
  Persons& sub = f.sub;
  for (int p = 1; p <= 6; ++p) ind[p] = rec.Stem;
  if (IsOneOf(model, {kModel1, kModel57, kDoer})) ind[1] = "_" + ind[1];
  if (model == kModel75)
    for (int p : {1, 2, 4, 5}) ind[p] = "_" + ind[p];
  for (int p = 1; p <= 6; ++p) sub[p] = ind[1];
  if (HasItem("1", rule)) ApplyStemItems(rec, rule, f);
  if (!HasItem("1s", rule)) AddIndicativeEndings(rec, rule, ind);
  if (!HasItem("1t", rule)) AddSubjunctiveEndings(rec, sub);
  ModelPresent(rec, f);
  if (rec.Stem == "par" && rec.VerbClass == 1) ind[3] = "+pára"_cp;
  if (HasItem("1g", rule)) ind[3] = "*" + rec.Stem;
  // Persons 1 and 3 of the subjunctive are one form (person 1 took the
  // ending of the indicative above); a pronoun that a model put on person 3
  // already is taken off, person 1 gets its own below.
  sub[1] =
      rec.Reflexive != 0 ? ReplaceInAlternatives(sub[3], Conj_por::GetPronoun(1, 3), "") : sub[3];
  if (Archaic()) {
    ind[5] = "\xBD" + ind[5];
    sub[5] = "\xBD" + sub[5];
  }
  for (int p = 1; p <= 6; ++p) {
    ind[p] = AttachEach(ind[p], rec.Reflexive, p);
    sub[p] = AttachEach(sub[p], rec.Reflexive, p);
  }
  return f;
}

// ---------------------------------------------------------------------------
// The preterite and the tenses built on it.

Persons Preterite(const TVerbRecord& rec, const Text& rule, const Text& stem, int verbClass) {
  Persons p;
  auto join = [&rec](const Text& s, const Text& ending, int c) {
    return Conj_por::JoinStem(s, ending, c, rec.Rule);
  };
  if (HasItem("2", rule)) {
    Substitution s;
    for (int n = 1; n <= 6; ++n) p[n] = stem;
    if (s.Read("2a", rule))
      for (int n = 1; n <= 6; ++n) p[n] = s.Apply(stem);
    if (s.Read("2b", rule))
      for (int n = 1; n <= 6; ++n)
        p[n] = ReplaceLast(stem, s.from, ListValue(s.to, n == 3 ? 2 : 1));
    if (s.Read("2s", rule)) {
      for (int n = 1; n <= 6; ++n) p[n] = "*" + ReplaceLast(stem, s.from, ListValue(s.to, n));
    } else {
      const bool bare = HasItem("2g", rule);
      for (int n = 1; n <= 6; ++n)
        p[n] = "*" + p[n] + (bare && (n == 1 || n == 3) ? Text() : GetEnding(78 + n));
    }
  } else if (rec.SubClass == 1) {
    for (int n = 1; n <= 6; ++n) {
      if (n == 1 && verbClass == 2)
        p[n] = "+" + join(stem, GetEnding(73), 2);
      else if (verbClass == 3)
        p[n] = (n == 3 ? "" : "+") + join(stem, GetEnding(72 + n), 3);
      else
        p[n] = join(stem, GetEnding(60 + n), verbClass);
    }
  } else {
    for (int n = 1; n <= 6; ++n) p[n] = join(stem, GetEnding(6 * verbClass + 48 + n), verbClass);
  }
  switch (rec.Model) {
    case kDar:
      p[1] += "i";
      p[3] += "u";
      break;
    case kModel75:
      for (int n : {1, 2, 4, 5}) p[n] = "_" + p[n];
      break;
    case kVir:
      p[1] = ReplaceLast(p[1], "e", "m");
      p[3] = ReplaceLast(p[3], "e", "io");
      break;
    default: break;
  }
  return p;
}

// The vowel that opens the ending of the future subjunctive: the class's,
// except after a strong preterite, whose third plural gives it (deram ->
// der, estiveram -> estiver, vieram -> vier).
char FutureSubjunctiveVowel(const Text& rule, const Text& thirdPlural, int verbClass) {
  if (HasItem("2", rule) && EndsWith(thirdPlural, "ram") && Length(thirdPlural) > 3)
    return RemoveAccent(CharAt(thirdPlural, Length(thirdPlural) - 3));
  return FirstChar(Conj_por::ClassEnding(verbClass));
}

// ---------------------------------------------------------------------------
// The participle, also read by the compound tenses.

Text ParticipleForm(const TVerbRecord& rec) {
  const Text rule = Conj_por::GetRule(rec.Model);
  Substitution s;
  Text form;
  if (s.Read("4a", rule)) {
    form = "*" + s.Apply(rec.Stem);
  } else if (s.Read("4a", rec.Rule)) {
    form = "*" + s.to;
  } else {
    form = rec.Stem + (rec.VerbClass == 1 ? "ado" : "ido");
    if (rec.SubClass == 1) form = "+" + ReplaceLast(form, "i", "í"_cp);
  }
  if (s.Read("4b", rule)) form += ";" + s.Apply(form);
  if (s.Read("4b", rec.Rule)) {
    // An own "4c" is the Brazilian form of the second participle (aceite,
    // Brazilian aceito).
    Substitution brazilian;
    if (!brazilian.Read("4c", rec.Rule) || Brazil() == 0) {
      form += ";*" + s.to;
    } else if (Brazil() == 1) {
      form += ";*" + s.to + ";*" + brazilian.to + Text(kBrazilian);
    } else if (Brazil() == 2) {
      form += ";*" + brazilian.to + ";*" + s.to + Text(kEuropean);
    } else {
      form += ";*" + brazilian.to;
    }
  }
  return form;
}

}  // namespace

// ---------------------------------------------------------------------------

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Reflexive = 0;
  if (EndsWith(rec.Stem, "-se")) {
    rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 3);
    rec.Reflexive = 1;
  }
  int model = common::AnalyseListedVerb(rec, &Conj_por::LookUpVerb, languageId, rec.Stem);
  rec.VerbClass = static_cast<uint8_t>(Conj_por::EndingClass(rec.Stem));
  if (model == 0)
    model = rec.VerbClass == 1   ? kFalar
            : rec.VerbClass == 2 ? kComer
            : rec.VerbClass == 3 ? kPartir
                                 : 0;
  rec.Model = static_cast<uint8_t>(model);
  rec.SubClass = Conj_por::AccentedModel(model) ? 1 : 0;
  if (rec.Model != 0) {
    Substitution s;
    const int brazil = Brazil();
    // A P item that writes u-diaeresis only says that the u is heard
    // (arguir): Brazil has written the plain u since 2009.
    if (s.Read("P", rec.Rule)) {
      if (brazil > 1 && s.to != "ü"_cp) rec.Stem = Short30(s.Apply(rec.Stem));
    } else if (s.Read("B", rec.Rule) && brazil < 2) {
      rec.Stem = Short30(s.Apply(rec.Stem));
    }
  }
  rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 2);
}

Text Present(TVerbRecord rec) {
  const PresentForms f = BothMoodsOfPresent(rec);
  return Finish(rec.Mood == 1 ? f.sub : f.ind, rec.Model);
}

Text Past(TVerbRecord rec) {
  const int model = rec.Model;
  Text stem = rec.Stem;
  Persons p;
  for (int n = 1; n <= 6; ++n) {
    const bool stressedEnding = n == 4 || n == 5;
    switch (model) {
      case kPor: p[n] = ReplaceLast(stem, "p", stressedEnding ? "púnh"_cp : "punh"); break;
      case kSer: {
        const Text s = stem == "sobress" ? Text("sobres") : stem;
        p[n] = ReplaceLast(s, "s", stressedEnding ? "ér"_cp : "er");
        break;
      }
      case kTer: p[n] = ReplaceLast(stem, "t", stressedEnding ? "tính"_cp : "tinh"); break;
      case kVir: p[n] = ReplaceLast(stem, "v", stressedEnding ? "vính"_cp : "vinh"); break;
      case kModel75: p[n] = n == 3 || n == 6 ? stem : "_" + stem; break;
      default: p[n] = stem; break;
    }
    if (IsOneOf(model, {kPor, kSer, kTer, kVir}))
      p[n] = "*" + p[n] + GetEnding(48 + n);
    else if (rec.SubClass == 1)
      p[n] = "+" + p[n] + GetEnding(42 + n);
    else if (rec.VerbClass == 1)
      p[n] += GetEnding(30 + n);
    else
      p[n] += GetEnding(36 + n);
    p[n] = AttachEach(p[n], rec.Reflexive, n);
  }
  if (Archaic()) p[5] = "\xBD" + p[5];
  return Finish(p, model);
}

Text PreteriteStemTenses(TVerbRecord rec) {
  const Text rule = Conj_por::GetRule(rec.Model);
  const int model = rec.Model;
  Text stem = rec.Stem;
  if (model == kSer && stem == "sobress") stem = "sobres";
  const int verbClass = model == kVer ? 3 : rec.VerbClass;
  Persons p = Preterite(rec, rule, stem, verbClass);
  const bool preterite = rec.Mood == 0 && rec.TenseVariant == 1;
  const bool futureSubjunctive = rec.Mood == 1 && rec.TenseVariant == 1;
  const bool pluperfect = rec.Mood == 0 && rec.TenseVariant == 0;
  if (preterite) {
    for (int n = 1; n <= 6; ++n) p[n] = AttachEach(p[n], rec.Reflexive, n);
  } else {
    const Text thirdPlural = p[6];
    const bool strongA = HasItem("2a", rule) || HasItem("2b", rule);
    const bool whole = HasItem("2s", rule);
    const char vowel = FutureSubjunctiveVowel(rule, StripFormMarkers(thirdPlural), verbClass);
    for (int n = 1; n <= 6; ++n) {
      const bool shortStem = futureSubjunctive || n == 4 || n == 5;
      Text s = LeftStr(thirdPlural, Length(thirdPlural) - (shortStem ? 4 : 3));
      Text ending;
      if (futureSubjunctive) {
        s = ReplaceAll(s, "+", "");
        Text infinitive = Text(1, vowel) + "r";
        if (model == kVir) infinitive = "er";
        if (verbClass == 3 && (n == 2 || n == 6) && model != kVir) {
          if (rec.SubClass == 1) {
            infinitive = "ír"_cp;
            s = "+" + s;
          }
        }
        ending = infinitive + GetEnding(132 + n);
      } else {
        ending = GetEnding(6 * verbClass + (pluperfect ? 102 : 84) + n);
      }
      if (whole && !ending.empty()) ending[0] = 'o';
      if (!futureSubjunctive) {
        if (n == 4 || n == 5) {
          if (strongA && !ending.empty())
            ending[0] = U'é'_cp;
          else if (whole && !ending.empty())
            ending[0] = U'ô'_cp;
        } else {
          ending = CopyFrom(ending, 2);
        }
      }
      p[n] = s + AttachEach(ending, rec.Reflexive, n);
    }
  }
  if (Archaic()) p[5] = "\xBD" + p[5];
  if (model == kAprazer) {
    for (int n = 1; n <= 6; ++n) {
      Text regular = ReplaceLast(StripFormMarkers(p[n]), "ouv", "az");
      if (n == 5) regular = "\xBD" + regular;
      if (preterite && n == 1) regular = ReplaceLast(regular, "e", "i");
      if (preterite && n == 3) regular = ReplaceLast(regular, "e", "eu");
      if (!preterite && !futureSubjunctive && (n == 4 || n == 5))
        regular = ReplaceLast(regular, "é"_cp, "ê"_cp);
      p[n] = regular + ";" + p[n];
    }
  }
  return Finish(p, model);
}

Text FutureAndConditional(TVerbRecord rec) {
  const int model = rec.Model;
  Text stem;
  if (IsOneOf(model, {kDizer, kFazer, kTrazer}))
    stem = "*" + LeftStr(rec.Stem, Length(rec.Stem) - 1) + "r";
  else if (model == kPor)
    stem = rec.Stem + "or";
  else
    stem = rec.Stem + Conj_por::ClassEnding(rec.VerbClass);
  Persons p;
  if (rec.Reflexive != 0) {
    if (model == kDizer) stem = ReplaceLast(stem, "ir", "izer");
    if (model == kFazer || model == kTrazer) stem = ReplaceLast(stem, "ar", "azer");
  }
  for (int n = 1; n <= 6; ++n) {
    p[n] = rec.Reflexive != 0 ? stem + Conj_por::GetPronoun(rec.Reflexive, n) + "-" : stem;
    if (n == 5 && Archaic()) p[n] = "\xBD" + p[n];
    p[n] += GetEnding((rec.TenseVariant != 0 ? 126 : 36) + n);
  }
  return Finish(p, model);
}

Text Infinitive(TVerbRecord rec) {
  Text ending = Conj_por::ClassEnding(rec.VerbClass);
  if (rec.Model == kPor) ending = rec.Stem == "p" ? "ôr"_cp : "or";
  if (rec.Reflexive != 0) ending += "-se";
  Text form = rec.Stem + ending;
  Substitution s;
  const int brazil = Brazil();
  if (s.Read("P", rec.Rule) && brazil != 0 && s.to != "ü"_cp) {
    // The stem is European under 1 and already Brazilian under 2 and 3.
    if (brazil == 1)
      form += ";" + s.Apply(rec.Stem) + ending + Text(kBrazilian);
    else if (brazil == 2 && !s.to.empty())
      form += ";" + ReplaceLast(form, s.to, s.from) + Text(kEuropean);
  } else if (s.Read("B", rec.Rule) && brazil <= 2) {
    // The stem is European under 0 and 1 and Brazilian under 2.
    if (brazil == 1 && !s.to.empty())
      form += ";" + ReplaceLast(rec.Stem, s.to, s.from) + ending + Text(kBrazilian);
    else if (brazil == 2)
      form += ";" + s.Apply(rec.Stem) + ending + Text(kEuropean);
  } else if (s.Read("T", rec.Rule)) {
    form += ";" + s.Apply(rec.Stem) + ending;
  }
  return form + "/";
}

Text InflectedInfinitive(TVerbRecord rec) {
  Persons p;
  for (int n = 1; n <= 6; ++n) {
    if (rec.Model == kPor)
      p[n] = rec.Stem == "p" && (n == 1 || n == 3) ? "+" + rec.Stem + "ôr"_cp : rec.Stem + "or";
    else
      p[n] = rec.Stem + Conj_por::ClassEnding(rec.VerbClass);
    // saíres, saírem: the i after a vowel keeps its accent before -es, -em.
    if (rec.VerbClass == 3 && rec.SubClass == 1 && (n == 2 || n == 6) && rec.Model != kVir)
      p[n] = "+" + ReplaceLast(p[n], "ir", "ír"_cp);
    p[n] += GetEnding(132 + n);
    if (rec.Reflexive != 0) {
      if (n == 4) p[n] = LeftStr(p[n], Length(p[n]) - 1);
      p[n] += Conj_por::GetPronoun(rec.Reflexive, n);
    }
  }
  if (Archaic()) p[5] = "\xBD" + p[5];
  return Finish(p, rec.Model);
}

Text Gerund(TVerbRecord rec) {
  Text form;
  if (rec.Model == kPor)
    form = "*" + rec.Stem + "ondo";
  else if (rec.VerbClass == 1)
    form = rec.Stem + "ando";
  else if (rec.VerbClass == 2)
    form = Conj_por::JoinStem(rec.Stem, "endo", 2, rec.Rule);
  else if (rec.VerbClass == 3)
    form = Conj_por::JoinStem(rec.Stem, "indo", 3, rec.Rule);
  else
    form = rec.Stem;
  if (rec.Reflexive != 0) form += "-se";
  return form + "/";
}

Text Participle(TVerbRecord rec) {
  Text form = ParticipleForm(rec);
  if (rec.Reflexive != 0) form = "_" + form;
  return form + "/";
}

Text Imperative(TVerbRecord rec) {
  const int model = rec.Model;
  TVerbRecord moodRecord = rec;
  moodRecord.Mood = 0;
  const PresentForms f = BothMoodsOfPresent(moodRecord);
  Persons p;
  for (int n : {3, 4, 6}) p[n] = f.sub[n];
  p[2] = f.ind[3];
  // ir: ide, not is; haver: havei, not the short heis.
  p[5] = model == kIr      ? GetAlternative(f.ind[5], 1)
         : model == kHaver ? GetAlternative(f.ind[5], 2)
                           : f.ind[5];
  const bool refl = rec.Reflexive != 0;
  p[5] = MapAlternatives(p[5], [refl](std::string_view alternative) {
    Text form(alternative);
    const int hyphen = refl ? Pos('-', form) : Length(form) + 1;
    if (hyphen > 1) Delete(form, hyphen - 1, 1);
    return form;
  });
  if (refl) p[2] = ReplaceInAlternatives(p[2], "-s", "-t");
  // faz, diz, traz, produz: the older form with -e beside the short one.
  const Text third = GetAlternative(f.ind[3], 1);
  const Text bareThird = refl ? LeftStr(third, Pos('-', third) - 1) : third;
  const bool zStem = (rec.VerbClass == 2 && EndsWith(rec.Stem, "z")) ||
                     (rec.VerbClass == 3 && EndsWith(rec.Stem, "uz"));
  if (zStem && EndsWith(bareThird, "z")) {
    if (refl)
      p[2] += ";" + ReplaceLast(ReplaceLast(third, "-", "e-"), "-s", "-t");
    else
      p[2] += ";" + third + "e";
  }
  if (model == kSer) {
    p[2] = "*sê"_cp;
    p[5] = "*\xBDsede";
  }
  return Finish(p, model, 2);
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_por

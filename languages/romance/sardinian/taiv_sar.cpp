#include "languages/romance/sardinian/taiv_sar.h"

#include "kernel/language_registry.h"
#include "kernel/module_toolkit.h"
#include "languages/common/auxiliary_choice.h"
#include "languages/common/code_page.h"
#include "languages/common/compound_verb.h"
#include "languages/common/rule_items.h"
#include "languages/romance/sardinian/conj_sar.h"
#include "languages/romance/sardinian/models_sar.h"

// The rule items the routines read; {x>y} replaces the last x of the stem or
// form by y (an empty x appends y), a list y1/.../y6/ gives one value per
// person (";" between alternatives of one value). Of a model's rule (the row
// of c_sar.cpp):
//   E, A     the auxiliary essere / aere
//   1a{x>y}  the present stem; 1s, 1t the whole present indicative /
//            subjunctive
//   2a{x>y}  preterite stem
//   3a{x>y}  imperfect and past subjunctive stem; 3s, 3t those tenses whole
//   4a, 4b   the participle and a second one; 8a{x>y} x in the participle
//            replaced by "at" and y
//   6a{x>y}  the gerund; 6m{x>y} a second gerund
//   7a       imperative persons 2 and 5 from the subjunctive; 7b{x>y} person 2
// Of the verb's own rule: E, A, I (both) the auxiliary; 0x{x>y} the word
// before its class is read; 0a, 0b the infinitive; 2a the preterite stem;
// 4a, 4b the participle.
namespace tamlor::Taiv_sar {

namespace {

using Conj_sar::GetEnding;
using Conj_sar::JoinStem;

using common::FullForms;
using common::HasItem;
using common::JoinPersons;
using common::Persons;
using common::PresentForms;
using common::Substitution;

constexpr int kFormLen = 36;  // a person of the present

// The ending of slot base + person; class 0 has none.
Text ClassEnding(int verbClass, int base, int person) {
  return verbClass == 0 ? Text() : GetEnding(base + person);
}

// The verb's own rule items first, then its model's: an own item of a tag
// overrides the model's item of that tag.
Text RuleOf(const TVerbRecord& rec) {
  const Text model = Conj_sar::GetRule(rec.Model);
  if (rec.Rule.empty()) return model;
  if (model.empty()) return rec.Rule;
  return rec.Rule + "/" + model;
}

// The stem and the class's ending of each person (class 0: the stem alone).
void AppendEndings(Persons& p, int verbClass, int base) {
  for (int n = 1; n <= 6; ++n) p[n] = JoinStem(p[n], ClassEnding(verbClass, base, n), verbClass);
}

PresentForms BothMoodsOfPresent(const TVerbRecord& rec) {
  const Text rule = RuleOf(rec);
  const int verbClass = rec.VerbClass;
  PresentForms f;
  Substitution s;
  const bool stemItem = s.Read("1a", rule);
  for (int n = 1; n <= 6; ++n) f.ind[n] = f.sub[n] = stemItem ? s.Apply(rec.Stem) : rec.Stem;
  if (s.Read("1s", rule))
    FullForms(rec.Stem, s, f.ind);
  else
    AppendEndings(f.ind, verbClass, verbClass == 1 ? 0 : verbClass == 2 ? 6 : 12);
  if (s.Read("1t", rule))
    FullForms(rec.Stem, s, f.sub);
  else
    AppendEndings(f.sub, verbClass, verbClass == 1 ? 18 : verbClass == 2 ? 24 : 30);
  for (int n = 1; n <= 6; ++n) {
    f.ind[n] = Cut(f.ind[n], kFormLen);
    f.sub[n] = Cut(f.sub[n], kFormLen);
  }
  return f;
}

// The dictionaries' stress accent (pònnere, tìmere): the list writes its
// infinitives without it.
Text WithoutStressAccent(const Text& word) {
  static constexpr std::string_view kAccented = "àáèéìíòóùú"_cp;
  static constexpr std::string_view kPlain = "aaeeiioouu";
  Text plain = word;
  for (char& c : plain) {
    const size_t at = kAccented.find(c);
    if (at != std::string_view::npos) c = kPlain[at];
  }
  return plain;
}

// The prefixes of compounds, shortest first: the longest listed verb wins.
constexpr std::string_view kCompoundPrefixes[] = {
    "a",   "s",   "ab",  "ad",   "de",    "es",     "is",    "in",   "im",  "ob",
    "op",  "re",  "ri",  "cum",  "cun",   "con",    "des",   "dis",  "pre", "pro",
    "sub", "sus", "tra", "tras", "intra", "contra", "torra", "subra"};

}  // namespace

// ---------------------------------------------------------------------------

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Model = 0;
  rec.Reflexive = 0;
  rec.Stem = WithoutStressAccent(rec.Stem);
  Text rule;
  bool found = false;
  int model = Conj_sar::LookUpVerb(languageId, rec.Stem, rule, found);
  if (model < 0) model = -model;  // listed but not common
  if (model > 255) model = 0;
  if (!found) {
    // An unlisted compound of a listed irregular verb conjugates as that
    // verb; any other unlisted verb takes the model of its ending.
    const common::CompoundOfListedVerb compound = common::FindCompoundOfListedVerb(
        languageId, rec.Stem, kCompoundPrefixes, &Conj_sar::LookUpVerb, 5);
    if (compound.model != 0) {
      model = compound.model;
      rule = compound.rule;
    }
  }
  rec.SetRule(rule);
  rec.FoundInDatabase = found ? 1 : 0;
  rec.Model = static_cast<uint8_t>(model);
  if (rec.Model == 0) return;

  Substitution s;
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));

  const Text modelRule = Conj_sar::GetRule(rec.Model);
  const uint8_t chosen = common::AuxiliaryFromRules(modelRule, rec.Rule, "I");
  rec.Auxiliary = chosen ? chosen : 1;

  const int verbClass = Conj_sar::InfinitiveClass(rec.Stem);
  rec.VerbClass = static_cast<uint8_t>(verbClass);
  if (verbClass != 0) rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 3);
}

Text Infinitive(TVerbRecord rec) {
  static constexpr std::string_view kSuffix[] = {"", "are", "ere", "ire"};
  return common::InfinitiveWithItems(
      rec.Stem + Text(rec.VerbClass <= 3 ? kSuffix[rec.VerbClass] : ""), rec.Rule);
}

Text Present(TVerbRecord rec) {
  const PresentForms f = BothMoodsOfPresent(rec);
  return JoinPersons(rec.Mood == 1 ? f.sub : f.ind);
}

Text Past(TVerbRecord rec) {
  const Text rule = RuleOf(rec);
  const int verbClass = rec.VerbClass;
  Persons p;
  Substitution s;
  const bool stemItem = s.Read("3a", rule);
  for (int n = 1; n <= 6; ++n) p[n] = stemItem ? s.Apply(rec.Stem) : rec.Stem;
  if (rec.Mood == 1) {
    if (s.Read("3t", rule))
      FullForms(rec.Stem, s, p);
    else
      AppendEndings(p, verbClass, 48);
  } else {
    if (s.Read("3s", rule))
      FullForms(rec.Stem, s, p);
    else
      AppendEndings(p, verbClass, verbClass == 1 ? 36 : 42);
  }
  if (rec.Model == Models_sar::kAere && rec.Compound == 0) {
    if (rec.Mood == 0) {
      p[1] = p[1] + ";" + p[1] + "-o";
      p[4] = p[4] + ";" + ReplaceLast(p[4], "ia", "*i");
      p[5] = p[5] + ";" + ReplaceLast(p[5], "ia", "*i");
    } else {
      for (int n = 1; n <= 6; ++n)
        p[n] = rec.Stem + "+" + GetEnding(60 + n) + ";" + rec.Stem + "*pp" + GetEnding(66 + n);
    }
  }
  return JoinPersons(p);
}

Text Preterite(TVerbRecord rec) {
  const Text rule = RuleOf(rec);
  Text stem = rec.Stem;
  Substitution s;
  if (s.Read("2a", rule)) stem = s.Apply(stem);
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = stem;
  AppendEndings(p, rec.VerbClass, 54);
  return JoinPersons(p);
}

Text FutureAndConditional(TVerbRecord rec) {
  static constexpr std::string_view kFuture = "appo/as/at/amus/azis/ant/";
  static constexpr std::string_view kConditional = "dio/dias/diat/diamus/diazis/diant/";
  static constexpr std::string_view kFuturePerfect =
      "app'aer/as aer/at aer/amus aer/azis aer/ant aer/";
  const bool future = rec.TenseVariant == 1;
  Persons p;
  if (rec.Compound == 0) {
    const Text v = GetSlashItem(Infinitive(rec), 1);
    for (int n = 1; n <= 6; ++n)
      p[n] =
          future ? GetSlashItem(kFuture, n) + " a " + v : GetSlashItem(kConditional, n) + " " + v;
  } else {
    const Text v = GetSlashItem(Participle(rec), 1);
    for (int n = 1; n <= 6; ++n)
      p[n] = future ? GetSlashItem(kFuturePerfect, n) + " " + v
                    : GetSlashItem(kConditional, n) + " aer " + v;
  }
  return JoinPersons(p);
}

Text Imperative(TVerbRecord rec) {
  const Text rule = RuleOf(rec);
  rec.Mood = 0;
  const PresentForms f = BothMoodsOfPresent(rec);
  Persons p;
  p[2] = ReplaceLast(f.ind[2], "s", "");
  p[3] = f.sub[3];
  p[4] = f.ind[4];
  p[5] = ReplaceLast(f.ind[5], "s", "");
  p[6] = f.sub[6];
  if (HasItem("7a", rule)) {
    p[2] = f.sub[3];
    p[5] = f.sub[5];
  }
  Substitution s;
  if (s.Read("7b", rule)) p[2] = s.Apply(rec.Stem);
  return JoinPersons(p);
}

Text Gerund(TVerbRecord rec) {
  const Text rule = RuleOf(rec);
  Substitution s;
  Text form;
  if (s.Read("6a", rule)) {
    form = s.Apply(rec.Stem);
  } else if (rec.VerbClass == 1) {
    form = rec.Stem + "ande";
  } else if (rec.VerbClass == 2 || rec.VerbClass == 3) {
    form = JoinStem(rec.Stem, "ende", rec.VerbClass);
  }
  if (s.Read("6m", rule)) {
    Text second = s.Apply(form);
    // The -ende gerund of a first-class verb keeps the stem's hard c or g.
    if (rec.VerbClass == 1 && form == rec.Stem + "ande" && second == rec.Stem + "ende")
      second = JoinStem(rec.Stem, "ende", 1);
    form += ";" + second;
  }
  return form + "/";
}

Text Participle(TVerbRecord rec) {
  const Text rule = RuleOf(rec);
  Substitution s;
  Text form = rec.Stem;
  if (s.Read("4a", rule)) {
    form = s.Apply(rec.Stem);
  } else {
    if (rec.VerbClass == 1)
      form += "adu";
    else if (rec.VerbClass == 2 || rec.VerbClass == 3)
      form += "idu";
  }
  if (s.Read("4b", rule)) form += ";" + s.Apply(rec.Stem);
  if (s.Read("8a", rule)) form = ReplaceLast(form, s.from, "at" + s.to);
  return form + "/";
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_sar

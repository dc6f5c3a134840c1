#include "languages/romance/asturian/taiv_ast.h"

#include "kernel/language_registry.h"
#include "kernel/module_toolkit.h"
#include "languages/common/code_page.h"
#include "languages/common/compound_verb.h"
#include "languages/common/listed_verb.h"
#include "languages/common/rule_items.h"
#include "languages/romance/asturian/conj_ast.h"

// The rule items the routines read; {x>y} replaces the last x of the stem or
// form by y (an empty x appends y), a list y1/.../y6/ gives one value per
// person (";" between alternatives of one value). Of a model's rule (the row
// of c_ast.cpp):
//   1a, 1b, 1c {x>y}  present stems: every person / indicative person 1 and
//                     the whole subjunctive / indicative persons 2, 3, 6
//   1s, 1t   the whole present indicative / subjunctive
//   2a{x>y}  preterite stem; 2s the whole preterite
//   3a{x>y}  imperfect and past subjunctive stem; 3s, 3t those tenses whole
//   4a, 4b   the participle and a second one
//   5a{x>y}  future and conditional stem (the infinitive changed)
//   6a{x>y}  the gerund; 6m{x>y} a second gerund
//   7b, 7c   imperative persons 2 and 5 changed
//   8a{x>y}  past subjunctive and pluperfect stem
// Of the verb's own rule: 0x{x>y} the word before its class is read; 0a, 0b
// the infinitive; 2a the preterite stem; 8a the pluperfect stem; 4a, 4b the
// participle.
namespace tamlor::Taiv_ast {

namespace {

using Conj_ast::GetEnding;
using Conj_ast::JoinStem;

using common::FullForms;
using common::JoinPersons;
using common::Persons;
using common::PresentForms;
using common::StemItem;
using common::Substitution;

constexpr int kFormLen = 36;  // a person of the present

// The ending of slot base + person; class 0 has none.
Text ClassEnding(int verbClass, int base, int person) {
  return verbClass == 0 ? Text() : GetEnding(base + person);
}

// Ending bases by class (index = class): class 0 appends nothing.
int IndicativeBase(int c) { return c == 1 ? 0 : c == 2 ? 6 : 12; }
int SubjunctiveBase(int c) { return c == 1 ? 18 : c == 2 ? 24 : 30; }

// The verb's own rule items first, then its model's: an own item of a tag
// overrides the model's item of that tag.
Text RuleOf(const TVerbRecord& rec) {
  const Text model = Conj_ast::GetRule(rec.Model);
  if (rec.Rule.empty()) return model;
  if (model.empty()) return rec.Rule;
  return rec.Rule + "/" + model;
}

// The present stem items and the persons they change.
constexpr StemItem kStemItems[] = {
    {"1a", "123456", "123456"},
    {"1b", "1", "123456"},
    {"1c", "236", ""},
};

PresentForms BothMoodsOfPresent(const TVerbRecord& rec) {
  const Text rule = RuleOf(rec);
  const int verbClass = rec.VerbClass;
  PresentForms f;
  for (int n = 1; n <= 6; ++n) f.ind[n] = f.sub[n] = rec.Stem;
  common::ApplyStemItems(rule, kStemItems, f);
  Substitution s;
  if (s.Read("1s", rule)) {
    FullForms(rec.Stem, s, f.ind);
  } else {
    for (int n = 1; n <= 6; ++n)
      f.ind[n] =
          JoinStem(f.ind[n], ClassEnding(verbClass, IndicativeBase(verbClass), n), verbClass);
  }
  if (s.Read("1t", rule)) {
    FullForms(rec.Stem, s, f.sub);
  } else {
    for (int n = 1; n <= 6; ++n)
      f.sub[n] =
          JoinStem(f.sub[n], ClassEnding(verbClass, SubjunctiveBase(verbClass), n), verbClass);
  }
  for (int n = 1; n <= 6; ++n) {
    f.ind[n] = Cut(f.ind[n], kFormLen);
    f.sub[n] = Cut(f.sub[n], kFormLen);
  }
  return f;
}

}  // namespace

// ---------------------------------------------------------------------------

namespace {

// The prefixes of compounds, shortest first: the longest listed verb wins.
constexpr std::string_view kCompoundPrefixes[] = {
    "a",   "de",  "di",  "en",  "es",   "im",    "in",    "re",    "com",    "con",  "des",
    "dis", "pre", "pro", "sub", "ante", "entre", "inter", "sobre", "contra", "tres", "trans"};

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Model = 0;
  rec.Reflexive = 0;
  rec.Auxiliary = 1;
  common::AnalyseListedVerb(rec, &Conj_ast::LookUpVerb, languageId, rec.Stem);
  // An unlisted compound of a listed irregular verb (anteponer, contravenir).
  common::TakeCompoundOfListedVerb(languageId, rec.Stem, rec, kCompoundPrefixes,
                                   &Conj_ast::LookUpVerb);
  if (rec.Model == 0) rec.Model = static_cast<uint8_t>(Conj_ast::InfinitiveClass(rec.Stem));
  if (rec.Model == 0) return;

  Substitution s;
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  const int verbClass = Conj_ast::InfinitiveClass(rec.Stem);
  rec.VerbClass = static_cast<uint8_t>(verbClass);
  rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - (verbClass == 0 ? 0 : 2));
}

Text Infinitive(TVerbRecord rec) {
  static constexpr std::string_view kSuffix[] = {"", "ar", "er", "ir"};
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
  Text stem = rec.Stem;
  if (s.Read("3a", rule)) stem = s.Apply(stem);
  if (rec.Mood == 1) {
    if (s.Read("8a", rule)) stem = s.Apply(stem);
    if (s.Read("3t", rule)) {
      FullForms(stem, s, p);
    } else {
      for (int n = 1; n <= 6; ++n)
        p[n] = JoinStem(stem, ClassEnding(verbClass, verbClass == 1 ? 48 : 54, n), verbClass);
    }
  } else if (s.Read("3s", rule)) {
    FullForms(stem, s, p);
  } else {
    for (int n = 1; n <= 6; ++n)
      p[n] = JoinStem(stem, ClassEnding(verbClass, verbClass == 1 ? 36 : 42, n), verbClass);
  }
  return JoinPersons(p);
}

Text Preterite(TVerbRecord rec) {
  const Text rule = RuleOf(rec);
  Substitution s;
  if (s.Read("2a", rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  Persons p;
  if (s.Read("2s", rule)) {
    FullForms(rec.Stem, s, p);
  } else {
    const int verbClass = rec.VerbClass;
    for (int n = 1; n <= 6; ++n)
      p[n] = JoinStem(rec.Stem, ClassEnding(verbClass, verbClass == 1 ? 96 : 102, n), verbClass);
  }
  return JoinPersons(p);
}

Text FutureAndConditional(TVerbRecord rec) {
  const Text rule = RuleOf(rec);
  Text v = GetSlashItem(Infinitive(rec), 1);
  Substitution s;
  if (s.Read("5a", rule)) v = s.Apply(v);
  const int base = rec.TenseVariant == 1 ? 72 : 78;
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = v + GetEnding(base + n);
  return JoinPersons(p);
}

Text Pluperfect(TVerbRecord rec) {
  const Text rule = RuleOf(rec);
  Text stem = rec.Stem;
  Substitution s;
  if (s.Read("8a", rule)) stem = s.Apply(stem);
  const int verbClass = rec.VerbClass;
  Persons p;
  if (s.Read("8s", rule)) {
    FullForms(stem, s, p);
  } else {
    for (int n = 1; n <= 6; ++n)
      p[n] = JoinStem(stem, ClassEnding(verbClass, verbClass == 1 ? 60 : 66, n), verbClass);
  }
  return JoinPersons(p);
}

Text Imperative(TVerbRecord rec) {
  const Text rule = RuleOf(rec);
  rec.Mood = 0;
  const PresentForms f = BothMoodsOfPresent(rec);
  Persons p;
  p[2] = f.ind[3];
  p[5] = f.ind[5];
  Substitution s;
  if (s.Read("7b", rule)) p[2] = s.Apply(p[2]);
  if (s.Read("7c", rule)) p[5] = s.Apply(p[5]);
  return JoinPersons(p);
}

Text Gerund(TVerbRecord rec) {
  const Text rule = RuleOf(rec);
  Substitution s;
  Text form;
  if (s.Read("6a", rule))
    form = s.Apply(rec.Stem);
  else if (rec.VerbClass == 1)
    form = rec.Stem + "ando";
  else if (rec.VerbClass == 2 || rec.VerbClass == 3)
    form = JoinStem(rec.Stem, "iendo", rec.VerbClass);
  if (s.Read("6m", rule)) form += ";" + s.Apply(form);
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
      form += "ao";
    else if (rec.VerbClass == 2 || rec.VerbClass == 3)
      form += "ío"_cp;  // ío
  }
  if (s.Read("4b", rule)) form += ";" + s.Apply(rec.Stem);
  return form + "/";
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_ast

#include "languages/romance/occitan/taiv_occ.h"

#include <initializer_list>

#include "kernel/language_registry.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/pronoun_column.h"
#include "languages/common/auxiliary_choice.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/common/rule_items.h"
#include "languages/romance/occitan/conj_occ.h"
#include "languages/romance/occitan/models_occ.h"

// The rule items the routines read; {x>y} replaces the last x of the stem or
// form by y, a list y1/.../y6/ gives one value per person (";" between
// alternatives of one value). Of a model's rule (the row of c_occ.cpp):
//   E, A     the auxiliary èsser / aver
//   0p       the stem's accent removed before every tense but the infinitive,
//            which gets "+" behind its first alternative
//   1a, 1e, 1g, 1h, 1k, 1l {x>y}  present stems of some persons (kStemItems)
//   1s, 1t   the whole present indicative / subjunctive; 1b{x>y} person 1 of
//            the finished indicative
//   1z       with 1f{x>y} or 1a{x>y} a second form of persons 1, 2, 3, 6, with
//            1q the inchoative forms
//   2a{x>y}  preterite stem; 2s, 2u the preterite; 2t, 2v, 2c the imperfect
//            subjunctive; 2d a second form of both
//   3a{x>y}  future stem
//   4a, 4b   the participle and a second one
//   5a, 5b, 5s, 5d  the imperfect
//   6a{x>y}  the gerund
//   7a, 7b   the imperative from the subjunctive, person 2 from the stem
//   8a{x>y}  x replaced in every finished form by the form's ending and y
// Of the verb's own rule: E, A, I (both) the auxiliary; 0x{x>y} the word
// before its class is read; 0n the verb is pronominal with the particle en,
// written in front of its infinitive (enanar: me'n vau, vai-te'n); 0a, 0b the infinitive; 1s, 1t,
// 2s, 3t, 3s further forms of the present, preterite, imperfect subjunctive and imperfect; 2a the
// preterite stem; 4a, 4b the participle; 5a further future and conditional forms.
namespace tamlor::Taiv_occ {

namespace {

using Conj_occ::GetEnding;
using Conj_occ::JoinStem;

using common::HasItem;
using common::JoinPersons;
using common::Persons;
using common::Substitution;

constexpr int kFormLen = 36;  // a person of the present

// form + ";" + alternative (no leading ";" for an empty form).
void AddAlternative(Text& form, const Text& alternative) {
  form = form.empty() ? alternative : form + ";" + alternative;
}

// The stem every routine but the infinitive starts from: a "0p" model's
// stem without the accent the analysis found.
Text AccentStep(const TVerbRecord& rec, const Text& modelRule) {
  if (!HasItem("0p", modelRule)) return rec.Stem;
  return Short30(Conj_occ::RemoveAccent(rec.Stem, Conj_occ::OccitanAccentVowel));
}

// The ending of a slot for a class; class 0 has none.
Text ClassEnding(int verbClass, int base, int person) {
  return verbClass == 0 ? Text() : GetEnding(base + person);
}

// Ending bases of the present and the imperfect by class (index = class).
//                                        0   1   2   3    4   5   6   7
constexpr int kIndicativeBase[] = {0, 0, 12, 96, 12, 12, 12, 6};
constexpr int kSubjunctiveBase[] = {0, 18, 30, 102, 30, 30, 30, 24};
constexpr int kImperfectBase[] = {0, 36, 48, 108, 48, 48, 48, 42};
constexpr int kPreteriteBase[] = {0, 54, 60, 114, 54, 54, 54, 60};
int Base(const int (&bases)[8], int verbClass) {
  return verbClass >= 0 && verbClass <= 7 ? bases[verbClass] : 0;
}

// The whole tense rebuilt from the stem (model items 1s, 1t, 2s, 2t, 5s):
// person n holds, for each alternative a of value n, the stem with x -> a.
void WholeTense(const Text& stem, const Substitution& s, Persons& p) {
  for (int n = 1; n <= 6; ++n) {
    const Text value = GetSlashItem(s.to, n);
    Text form;
    for (int k = 1; k <= CountAlternatives(value); ++k)
      AddAlternative(form, ReplaceLast(stem, s.from, GetAlternative(value, k)));
    p[n] = form;
  }
}

// Further forms from a list of six values (model items 2u, 2v): person n
// gets the stem with x -> value n.
void StemAlternatives(const Text& stem, const Substitution& s, Persons& p) {
  for (int n = 1; n <= 6; ++n)
    AddAlternative(p[n], ReplaceLast(stem, s.from, GetSlashItem(s.to, n)));
}

// Further forms of the verb's own rule (1s, 1t, 2s, 3t, 3s): x followed by
// value n; with x empty only the non-empty values.
void OwnAlternatives(std::string_view tag, const Text& ownRule, Persons& p) {
  Substitution s;
  if (!s.Read(tag, ownRule)) return;
  for (int n = 1; n <= 6; ++n) {
    const Text value = GetSlashItem(s.to, n);
    if (s.from.empty() && value.empty()) continue;
    AddAlternative(p[n], s.from + value);
  }
}

// Every person with a further form: itself with x -> y (items 1f, 2d, 5d).
void SelfAlternatives(const Substitution& s, Persons& p, std::initializer_list<int> which) {
  for (int n : which) AddAlternative(p[n], s.Apply(p[n]));
}

// Item 8a: x in every alternative replaced by the ending and y.
Text EndingInside(const Text& form, const Substitution& s, const Text& ending) {
  return ReplaceInAlternatives(form, s.from, ending + s.to);
}

// ---------------------------------------------------------------------------
// Present indicative and subjunctive, built side by side.

struct PresentForms {
  Persons ind;
  Persons sub;
};

// The persons a present stem item changes, in the order the items apply.
struct StemItem {
  std::string_view tag;
  std::string_view indicative;
  std::string_view subjunctive;
};
constexpr StemItem kStemItems[] = {
    {"1a", "1236", "1236"}, {"1e", "1236", ""},  {"1h", "", "123456"},
    {"1g", "", "1236"},     {"1k", "12456", ""}, {"1l", "3", ""},
};

PresentForms BothMoodsOfPresent(const TVerbRecord& rec) {
  const Text rule = Conj_occ::GetRule(rec.Model);
  const int verbClass = rec.VerbClass;
  const Text stem = AccentStep(rec, rule);
  PresentForms f;
  for (int n = 1; n <= 6; ++n) f.ind[n] = f.sub[n] = stem;
  Substitution s;
  for (const StemItem& item : kStemItems) {
    if (!s.Read(item.tag, rule)) continue;
    for (char p : item.indicative) f.ind[p - '0'] = s.Apply(f.ind[p - '0']);
    for (char p : item.subjunctive) f.sub[p - '0'] = s.Apply(f.sub[p - '0']);
  }
  if (s.Read("1s", rule)) {
    WholeTense(stem, s, f.ind);
  } else {
    for (int n = 1; n <= 6; ++n)
      f.ind[n] = JoinStem(f.ind[n], ClassEnding(verbClass, Base(kIndicativeBase, verbClass), n),
                          verbClass);
  }
  if (s.Read("1t", rule)) {
    WholeTense(stem, s, f.sub);
  } else {
    for (int n = 1; n <= 6; ++n)
      f.sub[n] = JoinStem(f.sub[n], ClassEnding(verbClass, Base(kSubjunctiveBase, verbClass), n),
                          verbClass);
  }
  if (s.Read("1b", rule)) f.ind[1] = s.Apply(f.ind[1]);

  if (HasItem("1z", rule)) {
    if (s.Read("1f", rule)) {
      SelfAlternatives(s, f.ind, {1, 2, 3, 6});
      SelfAlternatives(s, f.sub, {1, 2, 3, 6});
    } else if (s.Read("1a", rule)) {
      const Substitution undo{s.to, s.from};
      SelfAlternatives(undo, f.ind, {1, 2, 3, 6});
      SelfAlternatives(undo, f.sub, {1, 2, 3, 6});
    }
    if (HasItem("1q", rule)) {
      // The inchoative forms: in persons 4 and 5 after the older form,
      // which is marked archaic.
      for (int n = 1; n <= 6; ++n) {
        const Text ind = ReplaceLast(f.ind[n], GetEnding(12 + n), GetEnding(6 + n));
        const Text sub = ReplaceLast(f.sub[n], GetEnding(30 + n), GetEnding(24 + n));
        if (n == 4 || n == 5) {
          f.ind[n] += "\xBD;" + ind;
          f.sub[n] += "\xBD;" + sub;
        } else {
          f.ind[n] = ind;
          f.sub[n] = sub;
        }
      }
    }
  }
  OwnAlternatives("1s", rec.Rule, f.ind);
  OwnAlternatives("1t", rec.Rule, f.sub);
  if (s.Read("8a", rule)) {
    for (int n = 1; n <= 6; ++n) {
      f.ind[n] = EndingInside(f.ind[n], s, GetEnding(n));
      f.sub[n] = EndingInside(f.sub[n], s, GetEnding(18 + n));
    }
  }
  for (int n = 1; n <= 6; ++n) {
    f.ind[n] = Cut(f.ind[n], kFormLen);
    f.sub[n] = Cut(f.sub[n], kFormLen);
  }
  return f;
}

// The future stem: the model's 3a, else the stem and the class's ending.
Text FutureStem(const Text& stem, const Text& rule, int verbClass) {
  Substitution s;
  if (s.Read("3a", rule)) return s.Apply(stem);
  static constexpr std::string_view kSuffix[] = {"", "ar", "ir", "ïr"_cp, "er", "r", "e", "ir"};
  return stem + Text(verbClass >= 0 && verbClass <= 7 ? kSuffix[verbClass] : "");
}

// Every alternative of a form followed by a text; an empty form stays empty.
Text EachAlternative(const Text& form, std::string_view tail) {
  if (form.empty()) return form;
  Text joined;
  for (int k = 1; k <= CountAlternatives(form); ++k)
    AddAlternative(joined, GetAlternative(form, k) + Text(tail));
  return joined;
}

}  // namespace

bool HasEnParticle(const TVerbRecord& rec) { return HasItem("0n", rec.Rule); }

// ---------------------------------------------------------------------------

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Model = 0;
  rec.Reflexive = 0;
  if (StartsWith(rec.Stem, "se ")) {
    rec.Stem = rec.Stem.substr(3);
    rec.Reflexive = 1;
  } else if (StartsWith(rec.Stem, "s'")) {
    rec.Stem = rec.Stem.substr(2);
    rec.Reflexive = 1;
  }
  if (common::AnalyseListedVerb(rec, &Conj_occ::LookUpVerb, languageId, rec.Stem) == 0) return;
  // A verb with the particle en is always pronominal; the particle goes to
  // the pronouns and the rest conjugates as its own verb.
  if (HasEnParticle(rec) && StartsWith(rec.Stem, "en")) {
    rec.Stem = rec.Stem.substr(2);
    rec.Reflexive = 1;
  }

  Substitution s;
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));

  // The auxiliary: an E or A of the model rule, else of the own rule, decides;
  // an own I gives both. Without any, a reflexive verb takes èsser.
  const Text modelRule = Conj_occ::GetRule(rec.Model);
  const uint8_t chosen = common::AuxiliaryFromRules(modelRule, rec.Rule, "I");
  rec.Auxiliary = chosen ? chosen : (rec.Reflexive ? 2 : 1);

  const int verbClass = rec.Model == Models_occ::kFinir ? 7 : Conj_occ::ConjugationClass(rec.Stem);
  rec.VerbClass = static_cast<uint8_t>(verbClass);
  const int cut = verbClass == 0 ? 0 : verbClass == 6 ? 1 : 2;
  rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - cut);
  if (HasItem("0p", modelRule))
    Conj_occ::OccitanAccentVowel = Conj_occ::FindAccentedVowel(rec.Stem);
}

Text Present(TVerbRecord rec) {
  const PresentForms f = BothMoodsOfPresent(rec);
  return JoinPersons(rec.Mood == 1 ? f.sub : f.ind);
}

Text Past(TVerbRecord rec) {
  const Text rule = Conj_occ::GetRule(rec.Model);
  const int verbClass = rec.VerbClass;
  const Text stem = AccentStep(rec, rule);
  Persons p;
  Substitution s;
  const bool stemItem = s.Read("5a", rule);
  for (int n = 1; n <= 6; ++n) {
    const Text base = stemItem ? s.Apply(stem) : stem;
    p[n] = JoinStem(base, ClassEnding(verbClass, Base(kImperfectBase, verbClass), n), verbClass);
  }
  if (s.Read("5b", rule)) {
    p[4] = s.Apply(p[4]);
    p[5] = s.Apply(p[5]);
  }
  if (s.Read("5s", rule)) WholeTense(stem, s, p);
  if (s.Read("5d", rule)) SelfAlternatives(s, p, {1, 2, 3, 4, 5, 6});
  if (s.Read("8a", rule))
    for (int n = 1; n <= 6; ++n) p[n] = EndingInside(p[n], s, GetEnding(36 + n));
  OwnAlternatives("3s", rec.Rule, p);
  return JoinPersons(p);
}

Text PreteriteStemTenses(TVerbRecord rec) {
  if (rec.Mood == 1 && rec.TenseVariant == 1) return "//////";
  const Text rule = Conj_occ::GetRule(rec.Model);
  const int verbClass = rec.VerbClass;
  const Text stem = AccentStep(rec, rule);
  Substitution s;
  Text preteriteStem = stem;
  if (s.Read("2a", rule)) preteriteStem = s.Apply(preteriteStem);
  if (s.Read("2a", rec.Rule)) preteriteStem = s.Apply(preteriteStem);
  Persons p;
  for (int n = 1; n <= 6; ++n)
    p[n] = JoinStem(preteriteStem, ClassEnding(verbClass, Base(kPreteriteBase, verbClass), n),
                    verbClass);

  const bool subjunctive = rec.Mood == 1;
  if (!subjunctive) {
    if (s.Read("2s", rule)) WholeTense(stem, s, p);
    if (s.Read("2u", rule)) StemAlternatives(stem, s, p);
  } else {
    // The imperfect subjunctive: the preterite stem as person 6 has it
    // (cantèron -> cant), with the endings -èsse ...
    const int keep = static_cast<int>(Length(p[1])) - 3;
    const Text base = LeftStr(p[6], keep < 0 ? 0 : keep);
    for (int n = 1; n <= 6; ++n) p[n] = base + GetEnding(66 + n);
    if (s.Read("2c", rule)) {
      p[1] = s.Apply(p[1]);
      p[3] = s.Apply(p[3]);
    }
    if (s.Read("2t", rule)) WholeTense(stem, s, p);
    if (s.Read("2v", rule)) StemAlternatives(stem, s, p);
  }
  if (s.Read("2d", rule)) SelfAlternatives(s, p, {1, 2, 3, 4, 5, 6});
  if (s.Read("8a", rule)) {
    for (int n = 1; n <= 6; ++n) {
      p[n] = EndingInside(p[n], s, GetEnding(54 + n));
      if (subjunctive)
        p[n] = ReplaceInAlternatives(p[n], GetEnding(54 + n) + s.to, GetEnding(66 + n) + s.to);
    }
  }
  OwnAlternatives(subjunctive ? "3t" : "2s", rec.Rule, p);
  return JoinPersons(p);
}

Text FutureAndConditional(TVerbRecord rec) {
  const Text rule = Conj_occ::GetRule(rec.Model);
  const Text stem = FutureStem(AccentStep(rec, rule), rule, rec.VerbClass);
  const int base = rec.TenseVariant != 0 ? 72 : 78;
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = stem + GetEnding(base + n);
  Substitution s;
  if (s.Read("8a", rule))
    for (int n = 1; n <= 6; ++n)
      p[n] = ReplaceInAlternatives(p[n], s.from, "ar" + GetEnding(base + n) + s.to);
  if (s.Read("5a", rec.Rule)) {
    const int entries = CountSlashItems(s.to);
    for (int k = 1; k <= entries; ++k)
      for (int n = 1; n <= 6; ++n)
        AddAlternative(p[n], GetSlashItem(s.to, k) + GetEnding(base + n));
  }
  return JoinPersons(p);
}

Text Imperative(TVerbRecord rec) {
  const Text rule = Conj_occ::GetRule(rec.Model);
  rec.Mood = 0;
  const PresentForms f = BothMoodsOfPresent(rec);
  Persons p;
  p[2] = f.ind[3];
  p[5] = f.ind[5];
  p[4] = f.sub[4];
  if (HasItem("7a", rule)) {
    p[2] = f.sub[3];
    p[5] = f.sub[5];
  }
  Substitution s;
  if (s.Read("7b", rule)) p[2] = s.Apply(rec.Stem);
  if (rec.Reflexive != 0) {
    // The pronouns follow the imperative: lava-te, anem-nos-ne.
    const bool en = HasEnParticle(rec);
    p[2] = EachAlternative(p[2], en ? "-te'n" : "-te");
    p[4] = EachAlternative(p[4], en ? "-nos-ne" : "-nos");
    p[5] = EachAlternative(p[5], en ? "-vos-ne" : "-vos");
  }
  return JoinPersons(p);
}

Text Infinitive(TVerbRecord rec) {
  static constexpr std::string_view kSuffix[] = {"", "ar", "ir", "ïr"_cp, "er", "re", "e", "ir"};
  const int verbClass = rec.Model == Models_occ::kVenir ? 2 : rec.VerbClass;
  Text form = Text(HasEnParticle(rec) ? "en" : "") + rec.Stem +
              Text(verbClass >= 0 && verbClass <= 7 ? kSuffix[verbClass] : "");
  Substitution s;
  if (s.Read("0a", rec.Rule)) form = s.Apply(form);
  if (s.Read("0b", rec.Rule)) form += ";" + s.to;
  if (HasItem("0p", Conj_occ::GetRule(rec.Model))) {
    const size_t semicolon = form.find(';');
    form.insert(semicolon == Text::npos ? form.size() : semicolon, "+");
  }
  // A reflexive verb is named with its pronoun: se lavar, s'apelar.
  if (rec.Reflexive != 0)
    form = MapAlternatives(form, [](std::string_view alt) {
      return Text(StartsWithPronounVowel(alt) ? "s'" : "se ") + Text(alt);
    });
  return form + "/";
}

Text Gerund(TVerbRecord rec) {
  const Text rule = Conj_occ::GetRule(rec.Model);
  const Text stem = AccentStep(rec, rule);
  Substitution s;
  Text form;
  if (s.Read("6a", rule)) {
    form = s.Apply(stem);
  } else {
    switch (rec.VerbClass) {
      case 1: form = stem + "ant"; break;
      case 3: form = stem + "ïssent"_cp; break;
      case 5: form = JoinStem(stem, "ent", 5); break;
      case 7: form = stem + "issent"; break;
      case 2:
      case 4:
      case 6: form = stem + "ent"; break;
      default: form = stem; break;
    }
  }
  if (s.Read("8a", rule)) form = ReplaceInAlternatives(form, s.from, "ant" + s.to);
  return form + "/";
}

Text Participle(TVerbRecord rec) {
  const Text rule = Conj_occ::GetRule(rec.Model);
  const Text stem = AccentStep(rec, rule);
  Substitution s;
  Text form = stem;
  const bool modelItem = s.Read("4a", rule);
  if (modelItem) form = s.Apply(stem);
  const bool ownItem = s.Read("4a", rec.Rule);
  if (ownItem) form = s.Apply(stem);
  if (!modelItem && !ownItem) {
    switch (rec.VerbClass) {
      case 1: form += "at"; break;
      case 2:
      case 7: form += "it"; break;
      case 3: form += "ït"_cp; break;
      case 4: form = JoinStem(form, "ut", 4); break;
      case 5:
      case 6: form += "ut"; break;
      default: break;
    }
  }
  if (s.Read("4b", rule)) form += ";" + s.Apply(stem);
  if (s.Read("4b", rec.Rule)) form += ";" + s.to;
  if (s.Read("8a", rule)) form = ReplaceInAlternatives(form, s.from, "at" + s.to);
  if (rec.Reflexive == 1) form = "_" + form;
  return form + "/";
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_occ

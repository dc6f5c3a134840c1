#include "languages/romance/rhaeto_romanic/taiv_rha.h"

#include <initializer_list>

#include "kernel/language_registry.h"
#include "kernel/module_toolkit.h"
#include "languages/common/auxiliary_choice.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/common/rule_items.h"
#include "languages/romance/rhaeto_romanic/conj_rha.h"

// The rule items the routines read; {x>y} replaces the last x of the stem by
// y, a list y1/.../y6/ gives one value per person (";" between
// alternatives of one value). A row item (tag and number n) names the ending
// slots 6n-5 to 6n. Of a model's rule (the row of c_rha.cpp, after its class
// label in brackets):
//   E, A     the auxiliary esser / haver
//   0j       the class, when the infinitive's ending does not give it
//   1a       every present person of both moods
//   1b       persons 1, 2, 3 and 6 of both moods; 1c every subjunctive
//            person; 1e indicative persons 4 and 5; 1f subjunctive persons 4
//            and 5
//   1p, 1q   the rows of the present indicative / subjunctive; 1s, 1t the
//            whole present indicative / subjunctive
//   3a       the imperfect stem; 3p, 3q the rows of the imperfect indicative /
//            subjunctive; 3s, 3t the whole tenses
//   4a, 4b   the participle and a second one
//   6a       the conditional stem; 6p, 6q the rows of its two forms
//   7a       the gerund
//   8a, 8b   imperative persons 2 and 5 from the stem
// Of the verb's own rule: E, A, I (both) the auxiliary; 0x the word before
// its class is read; 0a, 0b the infinitive; 3M, 3N {x>list} further forms of
// the imperfect indicative / subjunctive; 4a, 4b the participle.
namespace tamlor::Taiv_rha {

namespace {

using Conj_rha::GetEnding;
using Conj_rha::JoinEnding;

using common::AllPersons;
using common::FullForms;
using common::HasItem;
using common::JoinPersons;
using common::Persons;
using common::Substitution;

constexpr int kFormLen = 36;  // a person of the present

// The model's rule without its class label: the label "[4a]" would
// otherwise be read as the participle item 4a.
Text ModelRule(int model) {
  const Text rule = Conj_rha::GetRule(model);
  if (rule.empty() || rule.front() != '[') return rule;
  const size_t slash = rule.find('/');
  return slash == Text::npos ? Text() : rule.substr(slash + 1);
}

// The auxiliaries of the compound tenses, persons 1 to 6.
struct AuxiliaryLists {
  const char* haver;
  const char* esser;
};
constexpr AuxiliaryLists kPerfect[] = {
    {"hai/has/ha/(ha)vein/(ha)veis/han/", "sun/eis/ei/essan/essas/ein/"},
    {"hagi/hagies/hagi/(ha)veien/(ha)veies/hagien/",
     "seigi/seigies/seigi/seigien/seigies/seigien/"}};
constexpr AuxiliaryLists kPluperfect[] = {
    {"(ha)vevel/(ha)vevas/(ha)veva/(ha)vevan/(ha)vevas/(ha)vevan/",
     "erel/eras/era/eran/eras/eran/"},
    {"(ha)vevi/(ha)vevies/(ha)vevi/(ha)vevien/(ha)vevies/(ha)vevien/",
     "eri/eries/eri/erien/eries/erien/"}};
constexpr AuxiliaryLists kConditionalPerfect[] = {
    {"(ha)vess/(ha)vesses/(ha)vess/(ha)vessen/(ha)vesses/(ha)vessen/",
     "fuss/fusses/fuss/fussen/fusses/fussen/"},
    {"(ha)vessi/(ha)vessies/(ha)vessi/(ha)vessien/(ha)vessies/(ha)vessien/",
     "fussi/fussies/fussi/fussien/fussies/fussien/"}};
// The future is "vegnir" + "a" + the infinitive; the future conditional the
// same with the conditional of "vegnir".
constexpr const char* kFuture[] = {"vegnel/vegns/vegn/vegnin/vegnis/vegnan/",
                                   "vegni/vegnies/vegni/vegnî"
                                   "en/vegnî"
                                   "es/vegnien/"_cp};
constexpr const char* kFutureConditional[] = {
    "vegness/vegnesses/vegness/vegnessen/vegnesses/vegnessen/",
    "vegnessi/vegnessies/vegnessi/vegnessien/vegnessies/vegnessien/"};

// The row of a row item joined to the persons; an absent item or row 0
// leaves them as they are.
void JoinRow(std::string_view tag, const Text& rule, Persons& p, int verbClass) {
  const int row = GetRuleTagNumber(tag, rule);
  if (row <= 0) return;
  for (int n = 1; n <= 6; ++n) p[n] = JoinEnding(p[n], GetEnding(6 * row - 6 + n), verbClass);
}

// A whole tense from its full-forms item or, without it, from its row item.
void FullFormsOrRow(const Text& stem, const Text& rule, std::string_view fullTag,
                    std::string_view rowTag, Persons& p, int verbClass) {
  Substitution s;
  if (s.Read(fullTag, rule))
    FullForms(stem, s, p);
  else
    JoinRow(rowTag, rule, p, verbClass);
}

void Apply(const Substitution& s, Persons& p, std::initializer_list<int> which) {
  for (int n : which) p[n] = s.Apply(p[n]);
}

// The participle of the compound tenses: the first form without markers.
Text CompoundParticiple(const TVerbRecord& rec) {
  return StripFormMarkers(GetAlternative(GetSlashItem(Participle(rec), 1), 1));
}

// The compound tense of an auxiliary list: with "haver" (Auxiliary 1) and
// the participle, else with "esser" and the agreeing participle.
Text CompoundTense(const TVerbRecord& rec, const AuxiliaryLists& lists) {
  Persons p;
  if (rec.Auxiliary == 1) {
    const Text participle = CompoundParticiple(rec);
    for (int n = 1; n <= 6; ++n) p[n] = GetSlashItem(lists.haver, n) + " " + participle;
  } else {
    const Text agreeing = AgreeParticiple(rec);
    for (int n = 1; n <= 6; ++n)
      p[n] = GetSlashItem(lists.esser, n) + " " + GetSlashItem(agreeing, n);
  }
  return JoinPersons(p);
}

// A periphrasis of "vegnir": person n of the list and the tail.
Text WithVegnir(const char* list, const Text& tail) {
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = GetSlashItem(list, n) + tail;
  return JoinPersons(p);
}

// " a " + the infinitive, " ad " before a vowel.
Text InfinitiveTail(const TVerbRecord& rec) {
  const Text infinitive = GetSlashItem(Infinitive(rec), 1);
  return (IsVowelLetter(LeftChars(infinitive, 1)) ? " ad " : " a ") + infinitive;
}

// The tail of a compound future: " ad haver " + the participle (Auxiliary 1),
// else " ad esser " + the agreeing participle of the person.
Text CompoundFuture(const TVerbRecord& rec, const char* list) {
  Persons p;
  if (rec.Auxiliary == 1) {
    const Text participle = CompoundParticiple(rec);
    for (int n = 1; n <= 6; ++n) p[n] = GetSlashItem(list, n) + " ad haver " + participle;
  } else {
    const Text agreeing = AgreeParticiple(rec);
    for (int n = 1; n <= 6; ++n)
      p[n] = GetSlashItem(list, n) + " ad esser " + GetSlashItem(agreeing, n);
  }
  return JoinPersons(p);
}

// The simple present, indicative (mood 0) or subjunctive (mood 1).
Persons SimplePresent(const TVerbRecord& rec, int mood) {
  const Text rule = ModelRule(rec.Model);
  Persons ind = AllPersons(rec.Stem);
  Persons sub = ind;
  Substitution s;
  if (s.Read("1a", rule)) {
    Apply(s, ind, {1, 2, 3, 4, 5, 6});
    Apply(s, sub, {1, 2, 3, 4, 5, 6});
  }
  if (s.Read("1b", rule)) Apply(s, sub, {1, 2, 3, 6});
  if (s.Read("1c", rule)) Apply(s, sub, {1, 2, 3, 4, 5, 6});
  if (s.Read("1b", rule)) Apply(s, ind, {1, 2, 3, 6});
  if (s.Read("1e", rule)) Apply(s, ind, {4, 5});
  if (s.Read("1f", rule)) Apply(s, sub, {4, 5});
  Persons p;
  if (mood == 1) {
    FullFormsOrRow(rec.Stem, rule, "1t", "1q", sub, rec.VerbClass);
    p = sub;
  } else {
    FullFormsOrRow(rec.Stem, rule, "1s", "1p", ind, rec.VerbClass);
    p = ind;
  }
  for (int n = 1; n <= 6; ++n) p[n] = Cut(p[n], kFormLen);
  return p;
}

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Model = 0;
  rec.Reflexive = 0;
  if (common::AnalyseListedVerb(rec, &Conj_rha::LookUpVerb, languageId, rec.Stem) == 0) return;
  Substitution s;
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  const Text modelRule = ModelRule(rec.Model);
  const uint8_t chosen = common::AuxiliaryFromRules(modelRule, rec.Rule, "I");
  rec.Auxiliary = chosen ? chosen : 1;
  rec.VerbClass = static_cast<uint8_t>(Conj_rha::InfinitiveClass(rec.Stem));
  if (const int cls = GetRuleTagNumber("0j", modelRule); cls >= 1)
    rec.VerbClass = static_cast<uint8_t>(cls);
  rec.Stem = LeftChars(rec.Stem, static_cast<int>(rec.Stem.size()) - 2);
}

Text Present(TVerbRecord rec) {
  const int mood = rec.Mood == 1 ? 1 : 0;
  if (rec.Compound != 0) return CompoundTense(rec, kPerfect[mood]);
  return JoinPersons(SimplePresent(rec, mood));
}

Text Past(TVerbRecord rec) {
  const int mood = rec.Mood == 1 ? 1 : 0;
  if (rec.Compound != 0) return CompoundTense(rec, kPluperfect[mood]);
  const Text rule = ModelRule(rec.Model);
  Substitution s;
  Persons p = AllPersons(s.Read("3a", rule) ? s.Apply(rec.Stem) : rec.Stem);
  if (mood == 1)
    FullFormsOrRow(rec.Stem, rule, "3t", "3q", p, rec.VerbClass);
  else
    FullFormsOrRow(rec.Stem, rule, "3s", "3p", p, rec.VerbClass);
  if (s.Read(mood == 1 ? "3N" : "3M", rec.Rule))
    for (int n = 1; n <= 6; ++n)
      if (const Text value = GetSlashItem(s.to, n); !value.empty()) p[n] += ";" + s.from + value;
  return JoinPersons(p);
}

Text Future(TVerbRecord rec) {
  const int mood = rec.Mood == 1 ? 1 : 0;
  if (rec.Compound != 0) return CompoundFuture(rec, kFuture[mood]);
  return WithVegnir(kFuture[mood], InfinitiveTail(rec));
}

Text ConditionalByCode(TVerbRecord rec, int n) {
  const Text rule = ModelRule(rec.Model);
  switch (n) {
    case 2: return CompoundTense(rec, kConditionalPerfect[0]);
    case 4: return CompoundTense(rec, kConditionalPerfect[1]);
    case 5: return WithVegnir(kFutureConditional[0], InfinitiveTail(rec));
    case 7: return WithVegnir(kFutureConditional[1], InfinitiveTail(rec));
    case 6: return CompoundFuture(rec, kFutureConditional[0]);
    case 8: return CompoundFuture(rec, kFutureConditional[1]);
    default: break;
  }
  // The conditional stem: the model's 6a, else person 4 of the present
  // indicative without its ending.
  Substitution s;
  Text stem;
  if (s.Read("6a", rule)) {
    stem = s.Apply(rec.Stem);
  } else {
    TVerbRecord plain = rec;
    plain.Mood = 0;
    plain.Compound = 0;
    stem = SimplePresent(plain, 0)[4];
    if (const int row = GetRuleTagNumber("1p", rule); row >= 1)
      stem = ReplaceLast(stem, GetEnding(6 * row - 2), "");
    else
      stem = LeftChars(stem, static_cast<int>(stem.size()) - (rec.VerbClass <= 2 ? 3 : 2));
  }
  Persons p = AllPersons(stem);
  if (n == 1) JoinRow("6p", rule, p, rec.VerbClass);
  if (n == 3) JoinRow("6q", rule, p, rec.VerbClass);
  return JoinPersons(p);
}

Text Imperative(TVerbRecord rec) {
  const Text rule = ModelRule(rec.Model);
  rec.Mood = 0;
  rec.Compound = 0;
  const Persons i = SimplePresent(rec, 0);
  Persons p;
  p[2] = ReplaceLast(i[2], "s", "");
  p[5] = ReplaceLast(i[5], "s", "");
  Substitution s;
  if (s.Read("8a", rule)) p[2] = s.Apply(rec.Stem);
  if (s.Read("8b", rule)) p[5] = s.Apply(rec.Stem);
  return JoinPersons(p);
}

Text Infinitive(TVerbRecord rec) {
  Text form = rec.Stem;
  switch (rec.VerbClass) {
    case 1: form += "ar"; break;
    case 2:
    case 3: form += "er"; break;
    case 4: form += "ir"; break;
    default: break;
  }
  Substitution s;
  if (s.Read("0a", rec.Rule)) form = s.Apply(form);
  if (s.Read("0b", rec.Rule)) form += ";" + s.to;
  return form + "/";
}

Text Gerund(TVerbRecord rec) {
  Substitution s;
  if (s.Read("7a", ModelRule(rec.Model))) return s.Apply(rec.Stem) + "/";
  return "/";  // a model without a gerund item
}

Text Participle(TVerbRecord rec) {
  const Text rule = ModelRule(rec.Model);
  Substitution s;
  Text form = rec.Stem;
  if (s.Read("4a", rule)) form = s.Apply(rec.Stem);
  if (s.Read("4a", rec.Rule)) form = s.Apply(rec.Stem);
  if (s.Read("4b", rule)) form += ";" + s.Apply(rec.Stem);
  if (s.Read("4b", rec.Rule)) form += ";" + s.to;
  return form + "/";
}

Text AgreeParticiple(TVerbRecord rec) {
  const Text participle = CompoundParticiple(rec);
  // The plural turns the last "u" into "i" (staus, stai); a participle in
  // "iu" only loses its "u" (ius, i; partius, parti).
  const Text plural = EndsWith(participle, "iu")
                          ? LeftChars(participle, static_cast<int>(participle.size()) - 1)
                          : ReplaceLast(participle, "u", "i");
  Persons p;
  for (int n = 1; n <= 3; ++n) p[n] = participle + "s";
  for (int n = 4; n <= 6; ++n) p[n] = plural;
  return JoinPersons(p);
}

bool IsVowelLetter(std::string_view letter) {
  static constexpr std::string_view kVowels =
      "@aáàâåäoóòôöuúùûüyÿ"
      "eéèêëiíìîï"_cp;
  return letter.size() == 1 && kVowels.find(letter[0]) != std::string_view::npos;
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_rha

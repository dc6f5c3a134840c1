#include "languages/germanic/dutch/taiv_ned.h"

#include <algorithm>
#include <cstdlib>

#include "kernel/endings.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "languages/common/auxiliary_choice.h"
#include "languages/common/code_page.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"
#include "languages/germanic/west_germanic_forms.h"

// The rule items the routines read ({a>b}: the last a becomes b, an empty a
// appends b; a list gives one text per person). Of a model's rule (c_ned.cpp):
//   0d{E>}   the infinitive ending E (else "en")
//   E        the verb takes "zijn"
//   1a       the present stem; 1b persons 1-2, 1c person 3, 1d person 5
//   1u       1: persons 1-3 lose their last letter; 2: they double their vowel
//   1s       the six persons of the present; 1p the ending row
//   1h, 1e, 1f, 1g  alternatives of persons 1, 2, 2-3 and 1-3
//   3a       the past stem; 3b persons 1-3, 3c persons 4-6
//   3u       1: persons 1-3 lose their last letter, 3: all persons;
//            2: persons 1-3 double their vowel, 4: all persons
//   3s       the six persons of the past; 3p the ending row
//   3f       an alternative of each person, made on the infinitive's stem
//   4u, 4c, 4a, 4b  the past participle: as 1u, two changes, an alternative
//   5p, 5b   the imperative from another person, or made on the stem
// Of the verb's own rule: 0x the stem, 0a the infinitive, 0c a separable,
// 0d an inseparable prefix, 0e a prefix used both ways, 1h an alternative of
// person 1, 3f past alternatives, 3X the past alternatives kept, 4a and 4b the
// participle, E, A, 2 the auxiliary ("zijn", "hebben", both).
namespace tamlor::Taiv_ned {

namespace {

using common::HasItem;
using common::JoinPersons;
using common::Persons;
using common::Substitution;

constexpr int kLanguage = 24;
constexpr std::string_view kVowels = "@aáàâåäoóòôöuúùûüyÿeéèêëiíìîï"_cp;
constexpr std::string_view kFuture = "zal/zult/zal/zullen/zullen/zullen/";
constexpr std::string_view kConditional = "zou/zou/zou/zouden/zouden/zouden/";

Text ModelRule(const TVerbRecord& rec) { return GetModelRule(kLanguage, rec.Model); }

// The ending of slot 6k + person of the ending list.
Text Ending(int row, int person) { return GetEnding(kLanguage, 6 * row + person); }

// The ending row of a "1p"/"3p" item: its number less one, row 0 when absent or 0.
int EndingRow(std::string_view tag, const Text& rule) {
  return std::max(GetRuleTagNumber(tag, rule) - 1, 0);
}

Text DropLastLetter(const Text& form) { return LeftStr(form, Length(form) - 1) + "+"; }

// Persons from..to changed by a "1u"/"3u"/"4u" kind of number: 1 drops the
// last letter, 2 doubles the last vowel.
void ApplyLengthItem(int n, Persons& p, int from, int to) {
  for (int i = from; i <= to; ++i) {
    if (n == 1) p[i] = DropLastLetter(p[i]);
    if (n == 2) p[i] = DoubleLastVowel(p[i]);
  }
}

// Person i of a "1s"/"3s" list applied to each person.
void ApplyFullForms(const Substitution& s, Persons& p) {
  for (int i = 1; i <= 6; ++i) {
    // Each alternative of the person (kunt;kan) keeps what stands before the
    // stem, so a prefix stays on both (afkunt;afkan).
    const Text item = GetSlashItem(s.to, i);
    const int count = CountAlternatives(item);
    Text forms;
    for (int k = 1; k <= count; ++k) {
      if (k > 1) forms += ";";
      forms += ReplaceLast(p[i], s.from, count > 1 ? GetAlternative(item, k) : item);
    }
    p[i] = count > 0 ? forms : ReplaceLast(p[i], s.from, item);
  }
}

// The separable prefix (0c) moved behind every person; with a prefix used
// both ways (0e) the split form added beside the whole one.
// A row's full form among the alternatives (zweren's zweerde beside zw*oer)
// does not carry the prefix: it only gets it behind.
Text SplitPrefixOfEach(const Text& form, const Text& prefix) {
  Text out;
  const int count = CountAlternatives(form);
  for (int k = 1; k <= count; ++k) {
    const Text alternative = GetAlternative(form, k);
    if (k > 1) out += ";";
    out += StartsWith(alternative, prefix) ? SplitPrefix(alternative, prefix)
                                           : alternative + " " + prefix;
  }
  return out;
}

void ApplyPrefixItems(const Text& verbRule, Persons& p) {
  Substitution s;
  if (s.Read("0c", verbRule))
    for (int i = 1; i <= 6; ++i) p[i] = SplitPrefixOfEach(p[i], s.to);
  if (s.Read("0e", verbRule))
    for (int i = 1; i <= 6; ++i) p[i] += ";" + SplitPrefix(p[i], s.to);
}

// Keeps, in every person, the alternatives whose place in the mask holds "1".
void KeepAlternatives(const Text& mask, Persons& p) {
  for (int i = 1; i <= 6; ++i) {
    Text kept;
    const int count = CountAlternatives(p[i]);
    for (int k = 1; k <= count; ++k)
      if (CharAt(mask, k) == '1') kept += GetAlternative(p[i], k) + ";";
    if (!kept.empty()) kept.pop_back();
    p[i] = kept;
  }
}

}  // namespace

Text DoubleLastVowel(std::string_view word) {
  for (int i = Length(word); i >= 1; --i) {
    const char v = CharAt(word, i);
    if (kVowels.find(v) == std::string_view::npos) continue;
    const char doubled[] = {'+', v, v, '\0'};
    return ReplaceLast(word, std::string_view(&v, 1), doubled);
  }
  return Text(word);
}

Text AppendEnding(std::string_view form, std::string_view ending) {
  if (ending == "t" && !form.empty() && form.back() == 't') return Text(form) + "+";
  return Text(form) + Text(ending);
}

Text SplitPrefix(std::string_view form, std::string_view prefix) {
  return west_germanic::SplitPrefix(form, prefix);
}

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  Text rule;
  bool found = false;
  const int model = common::LookUpListedVerb(kLanguage, rec.Stem, "", rule, found);
  rec.Model = static_cast<uint8_t>(std::min(std::abs(model), 255));
  rec.SetRule(rule);
  rec.FoundInDatabase = found ? 1 : 0;
  rec.Reflexive = 0;
  if (rec.Model == 0) {
    rec.VerbClass = 0;
    return;
  }
  rec.VerbClass = 1;
  const Text modelRule = ModelRule(rec);
  Substitution s;
  const int cut = s.Read("0d", modelRule) ? Length(s.from) : 2;
  rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - cut);
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  const uint8_t chosen = common::AuxiliaryFromRules(modelRule, rec.Rule, "2");
  rec.Auxiliary = chosen ? chosen : 1;
}

Text Infinitive(TVerbRecord rec) {
  Substitution s;
  if (s.Read("0a", rec.Rule)) rec.Stem = s.Apply(rec.Stem);
  const Text ending = s.Read("0d", ModelRule(rec)) ? s.from : Text("en");
  return Cut(rec.Stem + ending, 32) + "/";
}

Text Present(TVerbRecord rec) {
  const Text modelRule = ModelRule(rec);
  Substitution s;
  const Text stem = Short30(s.Read("1a", modelRule) ? s.Apply(rec.Stem) : rec.Stem);
  Persons p = common::AllPersons(stem);
  if (s.Read("1b", modelRule)) {
    p[1] = s.Apply(p[1]);
    p[2] = s.Apply(p[2]);
  }
  if (s.Read("1c", modelRule)) p[3] = s.Apply(p[3]);
  ApplyLengthItem(GetRuleTagNumber("1u", modelRule), p, 1, 3);
  if (s.Read("1d", modelRule)) p[5] = s.Apply(p[5]);
  if (s.Read("1s", modelRule)) {
    ApplyFullForms(s, p);
  } else {
    const int row = EndingRow("1p", modelRule);
    for (int i = 1; i <= 6; ++i) p[i] = AppendEnding(p[i], Ending(row, i));
  }
  if (s.Read("1h", modelRule)) p[1] += ";" + s.Apply(p[1]);
  if (s.Read("1h", rec.Rule)) p[1] += ";" + s.Apply(p[1]);
  if (s.Read("1e", modelRule)) p[2] += ";" + s.Apply(p[2]);
  if (s.Read("1f", modelRule)) {
    p[2] += ";" + ReplaceLast(p[2], s.from, GetSlashItem(s.to, 1));
    p[3] += ";" + ReplaceLast(p[3], s.from, GetSlashItem(s.to, 2));
  }
  if (s.Read("1g", modelRule))
    for (int i = 1; i <= 3; ++i) p[i] += ";" + s.Apply(p[i]);
  ApplyPrefixItems(rec.Rule, p);
  return JoinPersons(p);
}

Text Past(TVerbRecord rec) {
  const Text modelRule = ModelRule(rec);
  // The whole stem is kept for the alternatives, however long the compound.
  const Text saved = rec.Stem;
  Substitution s;
  if (s.Read("3a", modelRule)) rec.Stem = s.Apply(rec.Stem);
  Persons p = common::AllPersons(rec.Stem);
  if (s.Read("3b", modelRule))
    for (int i = 1; i <= 3; ++i) p[i] = s.Apply(p[i]);
  if (s.Read("3c", modelRule))
    for (int i = 4; i <= 6; ++i) p[i] = s.Apply(p[i]);
  switch (GetRuleTagNumber("3u", modelRule)) {
    case 1: ApplyLengthItem(1, p, 1, 3); break;
    case 2: ApplyLengthItem(2, p, 1, 3); break;
    case 3: ApplyLengthItem(1, p, 1, 6); break;
    case 4: ApplyLengthItem(2, p, 1, 6); break;
    default: break;
  }
  if (s.Read("3s", modelRule)) {
    ApplyFullForms(s, p);
  } else {
    const int row = EndingRow("3p", modelRule);
    for (int i = 1; i <= 6; ++i) p[i] += Ending(row, i);
  }
  const Text verbRule = rec.Rule;
  for (const Text& rule : {verbRule, modelRule})
    if (s.Read("3f", rule))
      for (int i = 1; i <= 6; ++i) p[i] += ";" + ReplaceLast(saved, s.from, GetSlashItem(s.to, i));
  ApplyPrefixItems(rec.Rule, p);
  if (s.Read("3X", rec.Rule)) KeepAlternatives(s.to, p);
  return JoinPersons(p);
}

Text FutureAndConditional(TVerbRecord rec) {
  const Text infinitive = GetSlashItem(Infinitive(rec), 1);
  const std::string_view list = rec.TenseVariant == 1 ? kFuture : kConditional;
  Persons p;
  for (int i = 1; i <= 6; ++i) p[i] = GetSlashItem(list, i) + " " + infinitive;
  return JoinPersons(p);
}

Text Participle(TVerbRecord rec) {
  const Text modelRule = ModelRule(rec);
  Substitution separable, inseparable, both, s;
  const bool hasSeparable = separable.Read("0c", rec.Rule);
  const bool hasInseparable = inseparable.Read("0d", rec.Rule);
  const bool hasBoth = both.Read("0e", rec.Rule);
  Text stem = rec.Stem;
  Text g;
  if (hasSeparable) stem = CopyFrom(stem, Length(separable.to) + 1);
  if (!hasBoth) {
    if (hasInseparable) {
      g = inseparable.to;
      stem = CopyFrom(stem, Length(inseparable.to) + 1);
    } else {
      g = "ge";
    }
  }
  g += stem;
  const int length = GetRuleTagNumber("4u", modelRule);
  if (length == 1) g = DropLastLetter(g);
  if (length == 2) g = DoubleLastVowel(g);
  if (hasSeparable) g = separable.to + g;
  if (s.Read("4c", modelRule)) g = s.Apply(g);
  if (s.Read("4a", rec.Rule)) g = s.Apply(g);
  if (s.Read("4a", modelRule)) {
    if (!s.to.empty() && s.to[0] == 't' && !g.empty() && g.back() == 't') s.to[0] = '+';
    g = s.Apply(g);
  }
  if (hasBoth && !hasInseparable) g += ";" + west_germanic::InsertAfter(g, Length(both.to), "ge");
  if (s.Read("4b", rec.Rule))
    g += ";" + s.to;
  else if (s.Read("4b", modelRule) && s.Apply(g) != g)  // kerven's, not bedelven's
    g += ";" + s.Apply(g);
  return g + "/";
}

Text SecondParticiple(TVerbRecord rec) {
  const Text infinitive = GetSlashItem(Infinitive(rec), 1);
  Text out;
  const int count = CountAlternatives(infinitive);
  for (int k = 1; k <= count; ++k) out += (k > 1 ? ";" : "") + GetAlternative(infinitive, k) + "d";
  return out + "/";
}

Text Imperative(TVerbRecord rec) {
  rec.Mood = 0;
  const Text modelRule = ModelRule(rec);
  return west_germanic::ImperativeFromPresent(rec, Present(rec), modelRule);
}

}  // namespace tamlor::Taiv_ned

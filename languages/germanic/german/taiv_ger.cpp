#include "languages/germanic/german/taiv_ger.h"

#include <algorithm>
#include <array>

#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/germanic/german/conj_ger.h"

// The rule items the routines read ({a>b}: the last a of the stem or form
// becomes b; an empty a appends b; a list a/b/.../ gives one value per
// person). Of a model's rule (c_ger.cpp):
//   E, 2        the auxiliary sein, both haben and sein
//   0d{a>}      the infinitive ends in a (not "en")
//   1p, 1q      ending rows of the present indicative and subjunctive
//   1a-1h, 1s, 1t  present stems, alternatives and whole persons
//   3p, 3q      ending rows of the past indicative and subjunctive
//   3a-3h, 3s, 3t  past stems, alternatives and whole persons
//   4a, 4b, 4c  the past participle and a second one
//   5b, 5c, 5p  the imperative
//   6a          the present participle
// Of the verb's own rule: 0c, 0d, 0e the separable, inseparable or both-ways
// prefix; 0a, 0x the infinitive and the stem; 3d, 3f, 4a, 4b further past and
// participle forms; E, A, 2 the auxiliary.
namespace tamlor::Taiv_ger {

namespace {

using Persons = std::array<Text, 7>;  // persons 1..6

constexpr int kWithoutGe = 108;  // the model whose participle has no "ge"

struct Sub {
  Text from, to;
  bool Read(std::string_view tag, const Text& rule) {
    return GetRuleTagSubstitution(tag, rule, from, to);
  }
  Text Apply(std::string_view text) const { return ReplaceLast(text, from, to); }
  // Entry n of a to-list.
  Text Apply(std::string_view text, int n) const {
    return ReplaceLast(text, from, GetSlashItem(to, n));
  }
};

bool Has(std::string_view tag, const Text& rule) { return GetRuleTagNumber(tag, rule) >= 0; }

Text Join(const Persons& p) {
  Text joined;
  for (int n = 1; n <= 6; ++n) joined += p[n] + "/";
  return joined;
}

// The ending of person p in row `row` of the ending list (rows of six; a
// missing row number or 0 reads row 1).
Text RowEnding(int row, int person) {
  return Conj_ger::GetEnding((row > 0 ? row - 1 : 0) * 6 + person);
}

// Persons with a separable prefix behind the verb (0c) or that form added
// (0e), as the verb's own rule says.
void PlacePrefix(const Text& verbRule, Persons& p) {
  Sub s;
  if (s.Read("0c", verbRule)) {
    for (int n = 1; n <= 6; ++n) p[n] = Conj_ger::MovePrefixToEnd(p[n], s.to);
  } else if (s.Read("0e", verbRule)) {
    for (int n = 1; n <= 6; ++n) p[n] += ";" + Conj_ger::MovePrefixToEnd(p[n], s.to);
  }
}

char LowerAnsi(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
    return static_cast<char>(b + 32);
  return c;
}

// A verb the list lacks whose rest after its prefixes is a listed verb
// conjugates as that verb (abreiten: ritt ab, abgeritten; abbleiben: ist
// abgeblieben), with the auxiliary the listed verb takes.
void TakeBaseVerb(TVerbRecord& rec) {
  Text rest = rec.Stem;
  for (const char* tag : {"0c", "0d", "0e"}) {
    Sub s;
    if (!s.Read(tag, rec.Rule)) continue;
    const Text prefix = Conj_ger::JoinedPrefix(s.to);
    if (!StartsWith(rest, prefix)) continue;
    rest = CopyFrom(rest, Length(prefix) + 1);
    Text baseRule;
    bool found = false;
    const int model = Conj_ger::LookUpVerb(rest, baseRule, found);
    if (!found || model <= 0 || model > 255) continue;
    rec.Model = static_cast<uint8_t>(model);
    for (const char* flag : {"E", "A", "2"})
      if (Has(flag, baseRule) && !Has(flag, rec.Rule)) rec.SetRule(rec.Rule + "/" + flag);
    return;
  }
}

}  // namespace

Text NormaliseInput(const Text& word) {
  Text text = word;
  for (size_t at; (at = text.find("  ")) != Text::npos;) text.erase(at, 1);
  text = Trim(text);
  for (char& c : text) c = LowerAnsi(c);
  return text;
}

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  Text text = NormaliseInput(word);
  rec.Reflexive = 0;
  if (StartsWith(text, "sich ")) {
    rec.Reflexive = 1;
    text = text.substr(5);
  }
  rec.SetStem(text);
  if (common::AnalyseListedVerb(rec, &Conj_ger::LookUpVerb, rec.Stem) == 0) {
    rec.VerbClass = 0;
    return;
  }
  if (!rec.FoundInDatabase) TakeBaseVerb(rec);
  rec.VerbClass = 1;
  const Text modelRule = Conj_ger::GetRule(rec.Model);
  Sub s;
  const int cut = s.Read("0d", modelRule) ? Length(s.from) : 2;
  rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - cut);
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  // The auxiliary: the model's E or A, else the verb's; an own item of group
  // 2 gives both, and so does the model's flag "2" after the verb's items.
  if (Has("E", modelRule))
    rec.Auxiliary = 2;
  else if (Has("A", modelRule))
    rec.Auxiliary = 1;
  else if (Has("E", rec.Rule))
    rec.Auxiliary = 2;
  else if (Has("A", rec.Rule))
    rec.Auxiliary = 1;
  else if (Has("2", rec.Rule) || Has("2", modelRule))
    rec.Auxiliary = 3;
}

Text Infinitive(TVerbRecord rec) {
  const Text modelRule = Conj_ger::GetRule(rec.Model);
  Sub s;
  if (s.Read("0a", rec.Rule)) rec.Stem = s.Apply(rec.Stem);
  Text work = rec.Stem + (s.Read("0d", modelRule) ? s.from : Text("en"));
  if (rec.Reflexive) work = "sich " + work;
  return work + "/";
}

Text Present(TVerbRecord rec) {
  const Text modelRule = Conj_ger::GetRule(rec.Model);
  Sub s;
  if (s.Read("1a", modelRule)) rec.Stem = s.Apply(rec.Stem);
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = rec.Stem;
  if (rec.Mood != 0) {
    // The stem change of the first person (ich sammle) holds in the
    // subjunctive persons whose endings begin with "e" (du sammlest, ihr
    // sammlet); persons 4 and 6 keep the stem (wir sammeln).
    if (s.Read("1c", modelRule))
      for (int n : {1, 2, 3, 5}) p[n] = s.Apply(p[n]);
    if (s.Read("1t", modelRule)) {
      for (int n = 1; n <= 6; ++n) p[n] = s.Apply(p[n], n);
    } else {
      const int row = GetRuleTagNumber("1q", modelRule);
      for (int n = 1; n <= 6; ++n) p[n] += RowEnding(row, n);
    }
    if (s.Read("1h", modelRule))
      for (int n = 1; n <= 3; ++n) p[n] += ";" + s.Apply(p[n]);
  } else {
    if (s.Read("1b", modelRule)) p[3] = s.Apply(p[3]), p[2] = s.Apply(p[2]);
    if (s.Read("1g", modelRule))
      for (int n = 1; n <= 3; ++n) p[n] = s.Apply(p[n]);
    if (s.Read("1c", modelRule)) p[1] = s.Apply(p[1]);
    if (s.Read("1d", modelRule)) p[5] = s.Apply(p[5]);
    if (s.Read("1s", modelRule)) {
      for (int n = 1; n <= 6; ++n) p[n] = s.Apply(p[n], n);
    } else {
      const int row = GetRuleTagNumber("1p", modelRule);
      for (int n = 1; n <= 6; ++n) p[n] += RowEnding(row, n);
    }
    if (s.Read("1e", modelRule)) p[2] += ";" + s.Apply(p[2]);
    if (s.Read("1f", modelRule)) {
      const Text second = p[2], third = p[3];
      p[2] += ";" + s.Apply(second, 1);
      p[3] += ";" + s.Apply(third, 2);
    }
    if (s.Read("1h", modelRule)) p[1] += ";" + s.Apply(p[1]);
  }
  PlacePrefix(rec.Rule, p);
  return Join(p);
}

Text Past(TVerbRecord rec) {
  const Text modelRule = Conj_ger::GetRule(rec.Model);
  // The alternatives of 3f and 3h start from the whole unchanged stem.
  const Text unchanged = rec.Stem;
  Sub s;
  if (s.Read("3a", modelRule)) rec.Stem = s.Apply(rec.Stem);
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = rec.Stem;
  if (rec.Mood != 0) {
    if (s.Read("3c", modelRule))
      for (int n = 1; n <= 6; ++n) p[n] = s.Apply(p[n]);
    if (s.Read("3t", modelRule)) {
      for (int n = 1; n <= 6; ++n) p[n] = s.Apply(p[n], n);
    } else {
      const int row = GetRuleTagNumber("3q", modelRule);
      for (int n = 1; n <= 6; ++n) p[n] += RowEnding(row, n);
      for (const Text* rule : {&modelRule, static_cast<const Text*>(&rec.Rule)})
        if (s.Read("3d", *rule))
          for (int n = 1; n <= 6; ++n) p[n] += ";" + s.Apply(GetAlternative(p[n], 1));
    }
  } else {
    if (s.Read("3b", modelRule))
      for (int n = 1; n <= 6; ++n) p[n] = s.Apply(p[n]);
    if (s.Read("3e", modelRule))
      for (int n : {1, 3}) p[n] = s.Apply(p[n]);
    if (s.Read("3g", modelRule))
      for (int n : {1, 3, 5}) p[n] = s.Apply(p[n]);
    if (s.Read("3s", modelRule)) {
      for (int n = 1; n <= 6; ++n) p[n] = s.Apply(p[n], n);
    } else {
      const int row = GetRuleTagNumber("3p", modelRule);
      for (int n = 1; n <= 6; ++n) p[n] += RowEnding(row, n);
    }
    const std::pair<const char*, const Text*> lists[] = {
        {"3f", &rec.Rule}, {"3f", &modelRule}, {"3h", &modelRule}};
    for (const auto& [tag, rule] : lists) {
      if (!s.Read(tag, *rule)) continue;
      const int count = std::min(6, CountSlashItems(s.to));
      for (int n = 1; n <= count; ++n) p[n] += ";" + s.Apply(unchanged, n);
    }
  }
  PlacePrefix(rec.Rule, p);
  return Join(p);
}

Text FutureAndConditional(TVerbRecord rec) {
  static const char* const kWerden[] = {"", "werde", "wirst", "wird", "werden", "werdet", "werden"};
  static const char* const kWuerden[] = {"",          "würde"_cp,  "würdest"_cp, "würde"_cp,
                                         "würden"_cp, "würdet"_cp, "würden"_cp};
  const Text verb = GetAlternative(GetSlashItem(Infinitive(rec), 1), 1);
  Persons p;
  for (int n = 1; n <= 6; ++n)
    p[n] = Text(rec.TenseVariant == 1 ? kWerden[n] : kWuerden[n]) + " " + verb;
  return Join(p);
}

Text Gerund(TVerbRecord rec) {
  Sub s;
  if (s.Read("6a", Conj_ger::GetRule(rec.Model))) return s.Apply(rec.Stem) + "/";
  return rec.Stem + "end/";
}

Text Participle(TVerbRecord rec) {
  const Text modelRule = Conj_ger::GetRule(rec.Model);
  Text stem = rec.Stem;
  Text work;
  Sub separable, s;
  const bool hasSeparable = separable.Read("0c", rec.Rule);
  const Text joined = hasSeparable ? Conj_ger::JoinedPrefix(separable.to) : Text();
  if (hasSeparable) stem = CopyFrom(stem, Length(joined) + 1);
  const bool bothWays = Has("0e", rec.Rule);
  const bool inseparable = s.Read("0d", rec.Rule);
  if (!bothWays) {
    if (inseparable) {
      work = s.to;
      stem = CopyFrom(stem, Length(s.to) + 1);
    } else {
      work = "ge";
    }
  }
  if (rec.Model == kWithoutGe && !inseparable) work.clear();
  work += stem;
  if (hasSeparable) work = joined + work;
  if (s.Read("4c", modelRule)) work = s.Apply(work);
  if (s.Read("4a", rec.Rule)) work = s.Apply(work);
  if (s.Read("4a", modelRule)) work = s.Apply(work);
  if (bothWays && !inseparable && s.Read("0e", rec.Rule)) {
    // Both ways: without "ge" and with it after the prefix.
    Text withGe = work;
    withGe.insert(std::min(withGe.size(), s.to.size()), "ge");
    work += ";" + withGe;
  }
  if (s.Read("4b", rec.Rule))
    work += ";" + s.to;
  else if (s.Read("4b", modelRule))
    work += ";" + s.Apply(work);
  return work + "/";
}

Text Imperative(TVerbRecord rec) {
  const Text modelRule = Conj_ger::GetRule(rec.Model);
  rec.Mood = 0;
  const Text present = Present(rec);
  Text work = GetSlashItem(present, 1);
  const int from = GetRuleTagNumber("5p", modelRule);
  if (from > 0) {
    work = GetSlashItem(present, from);
    Sub s;
    if (s.Read("0c", rec.Rule)) {
      const Text tail = " " + s.to;
      work = ReplaceLast(work, tail, "");
      work = LeftStr(work, Length(work) - 1) + tail;
    } else {
      work = LeftStr(work, Length(work) - 1);
    }
  }
  Persons p;
  Sub s;
  p[2] = s.Read("5b", modelRule) ? s.Apply(rec.Stem) : work;
  if (s.Read("5c", modelRule)) {
    // Each alternative gets its own shortened form; a prefix behind the verb
    // stays behind it (stehe auf;steh auf, übersetze;setze über;übersetz;setz über).
    Sub prefix;
    const bool moved = prefix.Read("0c", rec.Rule) || prefix.Read("0e", rec.Rule);
    const Text tail = moved ? " " + prefix.to : Text();
    const Text forms = p[2];
    for (int k = 1; k <= CountAlternatives(forms); ++k) {
      const Text form = GetAlternative(forms, k);
      const bool behind = moved && EndsWith(form, tail);
      const Text verb = behind ? LeftStr(form, Length(form) - Length(tail)) : form;
      p[2] += ";" + s.Apply(verb) + (behind ? tail : Text());
    }
  }
  p[5] = GetSlashItem(present, 5);
  return Join(p);
}

}  // namespace tamlor::Taiv_ger

#include "languages/germanic/gothic/taiv_got.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/germanic/gothic/conj_got.h"

// The rule items the routines read ({a>b}: the last a of the stem or form
// becomes b; an empty a appends b). Of a model's rule (c_got.cpp):
//   0x, 0z, 0a, 0b  the stem and the infinitive
//   1p, 1q          ending rows of the present indicative / subjunctive
//   1v              the present stem
//   1c, 1d, 1g      persons 1-3, 2, and a list pairing persons 1.. (indicative)
//   1k, 1l, 1f, 1h  persons 2-3, 1-3 (indicative), 2-3, alternatives of 4-6
//   1s, 1t          whole present persons (indicative / subjunctive)
//   1F, 1G, 1i      alternatives of the present (indicative / subjunctive)
//   2r1             the past stem reduplicates
//   2v, 2w, 2a, 2u  the past stem
//   2b-2e, 2g       persons of the past
//   3p, 3q          ending rows of the past indicative / subjunctive
//   3h, 3f, 3o      every past person, alternatives, persons after expansion
//   3F, 3G          alternatives of the past from the unchanged stem
//   4a-4c           the past participle
//   5a, 5c          the present participle
//   5g-5l           the imperative
// Of the verb's own rule: 0x the stem, 0b a second infinitive, 0c and 0d
// prefixes kept outside the reduplication, 3f, 3g, 3i past alternatives, 4a,
// 4b the past participle, 5g the imperative's second person.
namespace tamlor::Taiv_got {

namespace {

// The rule items the routines read by name; the others by their tags.
namespace tag {
constexpr std::string_view kStem = "0x";
constexpr std::string_view kPresentStem = "1v";
constexpr std::string_view kPresentEndings = "1p";
constexpr std::string_view kPresentSubjunctiveEndings = "1q";
constexpr std::string_view kPastStem = "2v";
constexpr std::string_view kReduplication = "2r";
constexpr std::string_view kPastEndings = "3p";
constexpr std::string_view kPastSubjunctiveEndings = "3q";
constexpr std::string_view kParticiple = "4a";
constexpr std::string_view kParticipleAlternative = "4b";
constexpr std::string_view kParticipleStem = "4c";
constexpr std::string_view kPresentParticiple = "5a";
}  // namespace tag

constexpr int kPersons = 8;
using Persons = std::array<Text, kPersons + 1>;  // persons 1..8

// The passive's ending rows: indicative, subjunctive.
constexpr int kPassiveRow = 7;
constexpr int kPassiveSubjunctiveRow = 8;

struct Sub {
  Text from, to;
  bool Read(std::string_view tag, const Text& rule) {
    return GetRuleTagSubstitution(tag, rule, from, to);
  }
  Text Apply(std::string_view text) const { return ReplaceLast(text, from, to); }
};

// The ending of person p in row `row` of the ending list (rows of eight); an
// absent row gives no ending.
Text RowEnding(int row, int person) {
  return row > 0 ? Conj_got::GetEnding((row - 1) * kPersons + person) : Text();
}

void AddEndings(Persons& p, int row) {
  for (int n = 1; n <= kPersons; ++n) p[n] += RowEnding(row, n);
}

void Fill(Persons& p, const Text& stem) {
  for (int n = 1; n <= kPersons; ++n) p[n] = stem;
}

void Change(Sub& s, std::string_view tag, const Text& rule, Persons& p,
            std::initializer_list<int> persons) {
  if (!s.Read(tag, rule)) return;
  for (int n : persons) p[n] = s.Apply(p[n]);
}

// A pair of lists: person i changes with (entry i of from) -> (entry i of to).
void ChangeByList(Sub& s, std::string_view tag, const Text& rule, Persons& p) {
  if (!s.Read(tag, rule)) return;
  const int entries = CountSlashItems(s.from);
  for (int n = 1; n <= entries && n <= kPersons; ++n)
    p[n] = ReplaceLast(p[n], GetSlashItem(s.from, n), GetSlashItem(s.to, n));
}

// Person i gets the alternative ";" + (base with from -> entry i of the list).
void AddListAlternatives(Sub& s, std::string_view tag, const Text& rule, const Text& base,
                         Persons& p, int last = kPersons) {
  if (!s.Read(tag, rule)) return;
  const int entries = CountSlashItems(s.to);
  for (int n = 1; n <= entries && n <= last; ++n)
    p[n] += ";" + ReplaceLast(base, s.from, GetSlashItem(s.to, n));
}

Text Join(const Persons& p, bool script) {
  Text joined;
  for (int n = 1; n <= kPersons; ++n) joined += (script ? ToGothicScript(p[n]) : p[n]) + "/";
  return Conj_got::ExpandOptionalLetters(joined);
}

// "ôn" for the verbs in -ôn (class 2), "an" for the others.
Text ClassEnding(const TVerbRecord& rec) { return rec.VerbClass == 2 ? Text("ôn"_cp) : Text("an"); }

// The leading characters a verb-rule prefix item stands for.
Text PrefixOf(std::string_view tag, const Text& rule) {
  Text from, to;
  return GetRuleTagSubstitution(tag, rule, from, to) ? to : Text();
}

}  // namespace

Text ToGothicScript(std::string_view text) {
  if (text.empty()) return Text();
  Text out = "\\\\";
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case 'a':
      case 0xE1:
      case 0xE2: out += 'a'; break;
      case 'e':
      case 0xE9:
      case 0xEA: out += 'e'; break;
      case 'i':
      case 0xED: out += 'i'; break;
      case 'o':
      case 0xF3:
      case 0xF4: out += 'o'; break;
      case 'u':
      case 0xFA:
      case 0xFB: out += 'u'; break;
      case 0xFE: out += 'v'; break;
      case 'h':
        if (i + 1 < text.size() && text[i + 1] == 'v') {
          out += 'x';
          ++i;
        } else {
          out += 'h';
        }
        break;
      default: out += static_cast<char>(c);
    }
  }
  return out;
}

Text Reduplicate(std::string_view stem) {
  if (stem.empty()) return Text();
  // hv and the clusters sk, sp, st are repeated whole (skaidan, stautan).
  for (std::string_view cluster : {"hv", "sk", "sp", "st"})
    if (StartsWith(stem, cluster)) return Text(cluster) + "*aí"_cp + Text(stem);
  static constexpr std::string_view kConsonants = "hbdfgjklmnpqrstvw";
  if (kConsonants.find(stem[0]) != std::string_view::npos)
    return Text(1, stem[0]) + "*aí"_cp + Text(stem);
  return "*aí"_cp + Text(stem);
}

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  if (!common::ReadListedRecord(word, rec, &Conj_got::LookUpVerb)) return;
  if (rec.Model == 150) {
    if (EndsWith(word, "llen")) rec.SetRule(rec.Rule + "/0x{le>}");
    rec.SetRule(rec.Rule + "/3f{el>*al}");
  }
  rec.VerbClass = EndsWith(word, "jan")     ? 1
                  : EndsWith(word, "nan")   ? 4
                  : EndsWith(word, "ôn"_cp) ? 2
                                            : 3;
  const Text modelRule = Conj_got::GetRule(rec.Model);
  Sub s;
  if (s.Read(tag::kStem, modelRule)) rec.SetStem(s.Apply(rec.Stem));
  if (s.Read(tag::kStem, rec.Rule)) rec.SetStem(s.Apply(rec.Stem));
  if (s.Read("0z", modelRule))
    rec.SetStem(ReplaceLast(rec.Stem, s.to, s.from));
  else
    rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 2);
}

Text Infinitive(TVerbRecord rec) {
  const Text modelRule = Conj_got::GetRule(rec.Model);
  Text work = rec.Stem + ClassEnding(rec);
  Sub s;
  if (s.Read("0z", modelRule)) work = s.Apply(rec.Stem);
  if (s.Read("0a", modelRule)) work = s.Apply(rec.Stem);
  if (s.Read("0b", rec.Rule)) work += ";" + s.to;
  if (s.Read("0b", modelRule)) work += ";" + s.Apply(rec.Stem);
  return work + "/";
}

Text Present(TVerbRecord rec) {
  const Text modelRule = Conj_got::GetRule(rec.Model);
  const bool indicative = rec.Mood == 0;
  Sub s;
  if (s.Read(tag::kPresentStem, modelRule)) rec.Stem = s.Apply(rec.Stem);
  Persons p;
  Fill(p, rec.Stem);
  Change(s, "1k", modelRule, p, {2, 3});
  if (indicative) Change(s, "1l", modelRule, p, {1, 2, 3});
  if (!indicative) {
    Fill(p, rec.Stem);
    AddEndings(p, GetRuleTagNumber(tag::kPresentSubjunctiveEndings, modelRule));
    if (s.Read("1t", modelRule))
      for (int n = 1; n <= kPersons; ++n)
        p[n] = ReplaceLast(rec.Stem, s.from, GetSlashItem(s.to, n));
    if (s.Read("1i", modelRule))
      for (int n = 1; n <= kPersons; ++n) p[n] += ";" + s.Apply(p[n]);
  } else {
    Change(s, "1c", modelRule, p, {1, 2, 3});
    AddEndings(p, GetRuleTagNumber(tag::kPresentEndings, modelRule));
    Change(s, "1d", modelRule, p, {2});
    ChangeByList(s, "1g", modelRule, p);
    if (s.Read("1h", modelRule))
      for (int n : {4, 5, 6}) p[n] += ";" + s.Apply(p[n]);
    if (s.Read("1s", modelRule))
      for (int n = 1; n <= kPersons; ++n)
        p[n] = ReplaceLast(rec.Stem, s.from, GetSlashItem(s.to, n));
  }
  Change(s, "1f", modelRule, p, {2, 3});
  AddListAlternatives(s, indicative ? "1F" : "1G", modelRule, rec.Stem, p);
  return Join(p, rec.Compound != 0);
}

Text Past(TVerbRecord rec) {
  const Text modelRule = Conj_got::GetRule(rec.Model);
  const bool indicative = rec.Mood == 0;
  const Text unchanged = rec.Stem;
  Sub s;
  if (GetRuleTagNumber(tag::kReduplication, modelRule) == 1) {
    const Text inner = PrefixOf("0d", rec.Rule);
    const Text outer = PrefixOf("0c", rec.Rule);
    Text stem = CopyFrom(rec.Stem, Length(inner) + 1);
    stem = CopyFrom(stem, Length(outer) + 1);
    rec.Stem = outer + inner + Reduplicate(stem);
  }
  if (s.Read(tag::kPastStem, modelRule)) rec.Stem = s.Apply(rec.Stem);
  if (indicative && s.Read("2w", modelRule)) rec.Stem = s.Apply(unchanged);
  if (s.Read("2a", modelRule)) rec.Stem = s.Apply(rec.Stem);
  if (const int cut = GetRuleTagNumber("2u", modelRule); cut > 0)
    rec.Stem = "+" + LeftStr(rec.Stem, Length(rec.Stem) - cut);
  Persons p;
  Fill(p, rec.Stem);
  Change(s, "2b", modelRule, p, {2});
  Change(s, "2c", modelRule, p, {1, 2, 3});
  Change(s, "2d", modelRule, p, {2, 4, 5, 6});
  Change(s, "2e", modelRule, p, {4, 5, 6});
  if (!indicative) {
    Fill(p, rec.Stem);
    AddEndings(p, GetRuleTagNumber(tag::kPastSubjunctiveEndings, modelRule));
  } else {
    AddEndings(p, GetRuleTagNumber(tag::kPastEndings, modelRule));
    ChangeByList(s, "2g", modelRule, p);
  }
  Change(s, "3h", modelRule, p, {1, 2, 3, 4, 5, 6, 7, 8});
  if (s.Read("3f", modelRule))
    for (int n = 1; n <= kPersons; ++n) p[n] += ";" + s.Apply(p[n]);
  if (!indicative) AddListAlternatives(s, "3i", rec.Rule, unchanged, p, 6);
  AddListAlternatives(s, indicative ? "3F" : "3G", modelRule, unchanged, p);
  AddListAlternatives(s, indicative ? "3f" : "3g", rec.Rule, unchanged, p);
  Text forms = Join(p, false);
  if (s.Read("3o", modelRule)) {
    Text rebuilt;
    for (int n = 1; n <= kPersons; ++n) {
      const Text person = GetSlashItem(forms, n);
      rebuilt += (n <= 6 ? s.Apply(person) : person) + "/";
    }
    forms = rebuilt;
  }
  return forms;
}

Text Participle(TVerbRecord rec) {
  const Text modelRule = Conj_got::GetRule(rec.Model);
  Sub s;
  if (s.Read(tag::kParticipleStem, modelRule)) rec.Stem = s.Apply(rec.Stem);
  Text work =
      s.Read(tag::kParticiple, modelRule) ? s.Apply(rec.Stem) : rec.Stem + ClassEnding(rec) + "s";
  if (s.Read(tag::kParticipleAlternative, modelRule)) work += ";" + s.Apply(rec.Stem);
  if (s.Read(tag::kParticiple, rec.Rule)) work = s.Apply(rec.Stem);
  if (s.Read(tag::kParticipleAlternative, rec.Rule)) work += ";" + s.to;
  return Conj_got::ExpandOptionalLetters(work + "/");
}

Text SecondParticiple(TVerbRecord rec) {
  const Text modelRule = Conj_got::GetRule(rec.Model);
  Sub s;
  Text work = rec.Stem + ClassEnding(rec);
  if (s.Read("5c", modelRule)) work = s.Apply(work);
  if (s.Read("0z", modelRule))
    work = s.Apply(rec.Stem) + "ds";
  else
    work += "ds";
  if (s.Read(tag::kPresentParticiple, modelRule)) work = s.Apply(rec.Stem);
  return work + "/";
}

Text Imperative(TVerbRecord rec) {
  const Text modelRule = Conj_got::GetRule(rec.Model);
  TVerbRecord indicative = rec;
  indicative.Mood = 0;
  indicative.Compound = 0;
  const Text present = Present(indicative);
  const Text first = GetSlashItem(present, 1);
  Persons p;
  p[2] = LeftStr(first, Length(first) - 1);
  p[3] = first.empty() ? Text() : first + "dau";
  for (int n : {5, 6, 7}) p[n] = GetSlashItem(present, n);
  const Text eighth = GetSlashItem(present, 8);
  p[8] = eighth.empty() ? Text() : eighth + "au";
  Sub s;
  Change(s, "5g", modelRule, p, {2});
  if (s.Read("5g", rec.Rule)) p[2] = s.to;
  Change(s, "5h", modelRule, p, {3});
  Change(s, "5i", modelRule, p, {5});
  Change(s, "5j", modelRule, p, {6});
  Change(s, "5k", modelRule, p, {7});
  Change(s, "5l", modelRule, p, {8});
  return Join(p, false);
}

Text Passive(TVerbRecord rec) {
  Text vowel = "a";
  if (rec.VerbClass == 2) vowel = "ô"_cp;
  if (rec.VerbClass == 4 && rec.Model > 100) vowel = "_a";
  const int row = rec.Mood == 0 ? kPassiveRow : kPassiveSubjunctiveRow;
  Persons p;
  for (int n = 1; n <= kPersons; ++n) p[n] = rec.Stem + vowel + RowEnding(row, n);
  p[4].clear();
  p[5].clear();
  return Join(p, rec.Compound != 0);
}

}  // namespace tamlor::Taiv_got

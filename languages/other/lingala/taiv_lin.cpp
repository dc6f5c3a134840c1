/*
 * Builds Lingala forms by cutting the final vowel once, in the analysis, and letting each tense
 * add its own ending. Present, Past and Future get their base from Base, and WithPrefixes then
 * sets the six subject prefixes before it. The infinitive has no persons and instead reverses the
 * cut.
 */
#include "languages/other/lingala/taiv_lin.h"

#include "kernel/endings.h"
#include "kernel/module_toolkit.h"
#include "languages/common/code_page.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Taiv_lin {

namespace {

using common::JoinPersons;
using common::Persons;
using common::Substitution;

constexpr int kLanguage = 108;

// The subject prefix of a person: the second row of the ending list.
Text Prefix(int person) { return GetEnding(kLanguage, 12 + person); }

// The stem + `ending`, or the stem with the model's item `tag`.
Text Base(const TVerbRecord& rec, std::string_view tag, std::string_view ending, int capacity) {
  // A model's item replaces the default ending altogether: model 9 has "1a{>â}", so its present
  // does not get the plain "a".
  Substitution s;
  if (s.Read(tag, C_lin::GetRule(rec.Model))) return s.Apply(rec.Stem);
  return Cut(rec.Stem + Text(ending), capacity);
}

// prefix + before + x + after for every person.
Text WithPrefixes(std::string_view before, const Text& x, std::string_view after) {
  Persons p;
  for (int i = 1; i <= 6; ++i) p[i] = Prefix(i) + Text(before) + x + Text(after);
  return JoinPersons(p);
}

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.Stem = Short30(word);
  common::ReadListedVerb(languageId, word, rec);
  if (rec.Model == 0 && !rec.Stem.empty()) {
    const char last = rec.Stem.back();
    rec.Model = last == 'a' ? 1 : (last == U'â'_cp ? 9 : 0);
  }
  // The model's cut comes before the verb's own "0x", which therefore works on the shortened stem.
  Substitution s;
  if (rec.Model != 0 && s.Read("0a", C_lin::GetRule(rec.Model)))
    rec.Stem = Short30(s.Apply(rec.Stem));
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  rec.Reflexive = 0;
}

Text Infinitive(TVerbRecord rec) {
  Text w = Cut("ko" + rec.Stem, 32);
  Substitution s;
  // The arguments are swapped to undo the analysis: for model 1, "0a{a>}" took off "a", and here
  // the empty text is replaced by "a".
  if (s.Read("0a", C_lin::GetRule(rec.Model)))
    w = ReplaceLast(w, s.to, s.from);
  else if (s.Read("0a", rec.Rule))
    w = s.Apply(w);
  if (s.Read("0b", rec.Rule)) w += ";" + s.to;
  return w + "/";
}

Text Present(TVerbRecord rec) {
  // The present has no second series.
  if (rec.Mood == 1) return {};
  return WithPrefixes("to", Base(rec, "1a", "a", 31), "");
}

Text Past(TVerbRecord rec) {
  // The default ending is empty because the past suffix takes the place of the cut vowel.
  return WithPrefixes("", Base(rec, "3a", "", 255), rec.Compound == 1 ? "ákí"_cp : "í"_cp);
}

Text Future(TVerbRecord rec) { return WithPrefixes("ko", Base(rec, "5a", "a", 31), ""); }

}  // namespace tamlor::Taiv_lin

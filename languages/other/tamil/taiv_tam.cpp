#include "languages/other/tamil/taiv_tam.h"

#include <algorithm>

#include "kernel/endings.h"
#include "kernel/language_descriptor.h"
#include "kernel/pronoun_column.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/module_tables.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Taiv_tam {
namespace {

constexpr auto& ModelRule = common::RuleOf<kLanguage>;

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// The polite imperative: the stem and "ungkaL". A final u gives way to it,
// i, e and ai take the glide y (padiyungkaL), a and the long vowels take
// "ngkaL" (nadangkaL, poongkaL), and a single short syllable ending in y, l,
// L, N or the alveolar n doubles it (seyyungkaL, kollungkaL, uNNungkaL).
Text PoliteImperative(const Text& stem) {
  const size_t n = stem.size();
  if (n == 0) return Text();
  const char last = stem[n - 1];
  if (last == 'u') return stem.substr(0, n - 1) + "ungkaL";
  if (last == 'i' || last == 'e') return stem + "yungkaL";
  if (IsVowel(last)) return stem + "ngkaL";
  // The final consonant ("n2" is one letter) and what stands before it.
  const size_t consonant = EndsWith(stem, "n2") ? 2 : 1;
  const Text body = stem.substr(0, n - consonant);
  const size_t vowels = static_cast<size_t>(std::count_if(body.begin(), body.end(), IsVowel));
  const bool shortSyllable = vowels == 1 && !body.empty() && IsVowel(body.back());
  const Text doubling = "ylLN2";
  if (shortSyllable && doubling.find(last) != Text::npos)
    return stem + stem.substr(n - consonant) + "ungkaL";
  return stem + "ungkaL";
}

}  // namespace

void AnalyseVerb(int, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  Text rule;
  bool found = false;
  rec.Model = static_cast<uint8_t>(common::LookUpListedVerb(kLanguage, word, "", rule, found));
  rec.Rule = rule;
  rec.FoundInDatabase = found ? 1 : 0;
  Text from, to;
  if (GetRuleTagSubstitution("0x", rec.Rule, from, to))
    rec.Stem = Cut(ReplaceLast(rec.Stem, from, to), kShortLen);
  rec.Reflexive = 0;
  std::replace(rec.Stem.begin(), rec.Stem.end(), '9', 'L');
  std::replace(rec.Stem.begin(), rec.Stem.end(), '6', 'R');
}

Text Infinitive(TVerbRecord rec) {
  Text f = rec.Stem;
  Text from, to;
  if (GetRuleTagSubstitution("0a", ModelRule(rec.Model), from, to) ||
      GetRuleTagSubstitution("0a", rec.Rule, from, to))
    f = ReplaceLast(f, from, to);
  if (GetRuleTagSubstitution("0b", rec.Rule, from, to)) f += ";" + to;
  return f + "/";
}

Text Gerund(TVerbRecord rec) { return (rec.Compound != 0 ? ToScript(rec.Stem) : rec.Stem) + "/"; }

Text NumberedTense(TVerbRecord rec, int index) {
  if (index < 1 || index > 4) return Text();
  // The imperative has the second persons only: the plain stem and the
  // polite form.
  if (index == 4) {
    const auto script = [&rec](const Text& form) {
      return rec.Compound != 0 ? ToScript(form) : form;
    };
    return "/" + script(rec.Stem) + "///" + script(PoliteImperative(rec.Stem)) + "//";
  }
  Text stem = rec.Stem;
  Text from, to;
  if (GetRuleTagSubstitution(std::to_string(index) + "a", ModelRule(rec.Model), from, to)) {
    stem = ReplaceLast(stem, from, to);
    if (!from.empty()) stem = "+" + stem;
  }
  Text forms;
  for (int j = 1; j <= 6; ++j) {
    const Text person = AppendEnding(stem, GetEnding(kLanguage, 18 + j));
    forms += (rec.Compound != 0 ? ToScript(person) : person) + "/";
  }
  return forms;
}

Text ToScript(const Text& text) { return Text(kOwnScriptMark) + text; }

Text AppendEnding(const Text& form, const Text& ending) {
  Text f = form;
  while (!f.empty() && f.back() == 'u') f.pop_back();
  return f + ending;
}

}  // namespace tamlor::Taiv_tam

#include "languages/other/turkish/taiv_tur.h"

#include <array>
#include <string_view>

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/module_tables.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Taiv_tur {
namespace {

// The kernel's Turkish letters: "I" dotless i, "G" soft g, "S" s cedilla;
// ö and ü are themselves (Windows-1252).
constexpr std::string_view kVowels = "aIoueiöü"_cp;
constexpr std::string_view kVoiceless = "çfhkpsSt"_cp;  // ç f h k p s ş t

bool IsVowel(char c) { return kVowels.find(c) != std::string_view::npos; }
bool EndsInVowel(std::string_view s) { return !s.empty() && IsVowel(s.back()); }

constexpr auto& ModelRule = common::RuleOf<kLanguage>;

// The x -> y of an item, the verb's own rule read before its model's.
bool ReadItem(std::string_view tag, const TVerbRecord& rec, const Text& modelRule, Text& from,
              Text& to) {
  return GetRuleTagSubstitution(tag, rec.Rule, from, to) ||
         GetRuleTagSubstitution(tag, modelRule, from, to);
}

// Every occurrence of `what` in s replaced by `with`.
void ReplaceAll(Text& s, std::string_view what, std::string_view with) {
  Text out;
  size_t from = 0;
  for (size_t at = s.find(what); at != Text::npos; at = s.find(what, from)) {
    out.append(s, from, at - from).append(with);
    from = at + what.size();
  }
  out.append(s, from, Text::npos);
  s = out;
}

// The high vowel that follows a syllable with vowel v (a -> I, e -> i, o -> u,
// ö -> ü, the high vowels themselves).
char HighVowel(char v) {
  switch (v) {
    case 'a': return 'I';
    case 'e': return 'i';
    case 'o': return 'u';
    case U'ö'_cp: return U'ü'_cp;
    default: return v;
  }
}

// The harmony placeholders of a template: {a} {i} {o} {u} by the front flag,
// then the letters of the vowel pattern. A "3" after the aorist's "2" is the
// high vowel of the aorist (koşarım, not koşarum).
void FillVowels(Text& t, bool front, std::string_view pattern) {
  ReplaceAll(t, "{a}", front ? "e" : "a");
  ReplaceAll(t, "{i}", front ? "i" : "I");
  ReplaceAll(t, "{o}", front ? "ö"_cp : "o");
  ReplaceAll(t, "{u}", front ? "ü"_cp : "u");
  const auto letter = [&pattern](size_t n) { return n < pattern.size() ? pattern[n] : '\0'; };
  Text out;
  bool afterAorist = false;
  for (char c : t) {
    if (c < '1' || c > '3') {
      out += c;
      continue;
    }
    char v = letter(static_cast<size_t>(c - '1'));
    if (c == '2') afterAorist = true;
    if (c == '3' && afterAorist && letter(1) != '\0') v = HighVowel(letter(1));
    if (v != '\0') out += v;
  }
  t = out;
}

}  // namespace

void AnalyseVerb(int, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.VerbClass = 0;
  rec.Model = 0;
  rec.Reflexive = 0;
  rec.SubClass = 0;
  rec.FoundInDatabase = 0;
  const bool front = EndsWith(word, "mek");
  if (!front && !EndsWith(word, "mak")) return;
  rec.SubClass = front ? 1 : 0;
  Text rule;
  bool found = false;
  rec.Model = static_cast<uint8_t>(common::LookUpListedVerb(kLanguage, word, "", rule, found));
  rec.Rule = rule;
  rec.FoundInDatabase = found ? 1 : 0;
  if (rec.Model == 0 &&
      (EndsWith(word, "armak") || EndsWith(word, "anmak") || EndsWith(word, "almak")))
    rec.Model = 11;
  if (rec.Model == 0 && rec.Stem.size() > 3) rec.Model = static_cast<uint8_t>(GuessModel(rec.Stem));
  if (rec.Model != 0) rec.Stem.resize(rec.Stem.size() >= 3 ? rec.Stem.size() - 3 : 0);
}

Text Infinitive(TVerbRecord rec) {
  return Cut(rec.Stem + (rec.SubClass != 0 ? "mek" : "mak"), 34) + "/";
}

Text LastTwoVowels(const Text& word) {
  const std::string_view w = std::string_view(word).substr(0, kShortLen);
  Text found;
  for (size_t i = w.size(); i-- > 0 && found.size() < 2;)
    if (IsVowel(w[i])) found += w[i];
  if (found.size() == 1) found += ' ';
  return found;
}

int GuessModel(const Text& infinitive) {
  if (infinitive.size() <= 3) return 0;
  const Text s = infinitive.substr(0, infinitive.size() - 3);
  const char last = s.back();
  switch (last) {
    case 'I': return 21;
    case 'a': return 20;
    case 'e': return 25;
    case 'i': return 26;
    case 'o': return 22;
    case 'u': return 23;
    case U'ö'_cp: return 27;
    case U'ü'_cp: return 28;
    default: break;
  }
  const Text v = LastTwoVowels(s);
  if (v.empty()) return 0;
  const char w1 = v[0], w2 = v[1];
  const bool one = w2 == ' ';
  const auto in = [last](std::string_view letters) {
    return letters.find(last) != std::string_view::npos;
  };
  switch (w1) {
    case 'a': return one ? 10 : 11;
    case 'I': return !one && w2 == 'a' ? 11 : 10;
    case 'o': return one && last == 'l' ? 13 : 30;
    case 'u': return one && in("mnstçyr"_cp) ? 10 : 13;
    case 'e': return !one ? 16 : (last == 'l' || last == 'r' ? 16 : 15);
    case 'i':
      if (!one) return 16;
      if (in("çnrtyz"_cp)) return 15;
      return last == 'l' ? 16 : 15;
    case U'ö'_cp: return one && (last == 'l' || last == 'r') ? 18 : 31;
    case U'ü'_cp: return one ? 31 : 18;
    default: return 0;
  }
}

Text ExpandParentheses(const Text& form) {
  const size_t open = form.find('(');
  if (open == Text::npos) return form;
  const size_t alt = form.find(";-", open + 1);
  if (alt == Text::npos) return form;
  const size_t close = form.find(')', alt + 2);
  if (close == Text::npos) return form;
  const Text x = form.substr(0, open), y = form.substr(open + 1, alt - open - 1),
             z = form.substr(alt + 2, close - alt - 2), w = form.substr(close + 1);
  return x + y + w + ";" + x + z + w;
}

namespace {

// A verb's own "0y{e>i}" narrows its last vowel before the buffer y of a
// tense's endings: de- and ye- give diyecek, yiyeyim (but deme-, yeme- in
// the negative). The imperative's buffer y reads "6y" (yiyin, but deyin).
Text NarrowedBeforeY(const Text& stem, std::string_view tag, const TVerbRecord& rec,
                     const Text& modelRule) {
  Text from, to;
  if (!ReadItem(tag, rec, modelRule, from, to)) return stem;
  return Cut(ReplaceLast(stem, from, to), kShortLen);
}

}  // namespace

// The language numbers its tenses from 31 on, four codes a tense; the
// imperative's four are 51 to 54.
constexpr int kFirstNumberedTense = 31;
constexpr int kImperative = 51;

Text NumberedTense(TVerbRecord rec, int group, int, int code) {
  if (rec.Model == 0 || code < kFirstNumberedTense) return Text();
  const Text modelRule = ModelRule(rec.Model);
  Text from, to;
  Text pattern = GetRuleTagSubstitution("0v", modelRule, from, to) ? Cut(to, 3) : Text();

  std::array<Text, 7> p;
  bool any = false;
  for (int i = 1; i <= 6; ++i) {
    p[i] = GetEnding(kLanguage, 6 * code - 6 + i);
    any = any || !p[i].empty();
  }
  // A code without templates (55-58, 127-130, past 146) has no forms.
  if (!any) return Text();

  Text stem = rec.Stem;
  if (ReadItem(std::to_string(group) + "a", rec, modelRule, from, to))
    stem = Cut(ReplaceLast(stem, from, to), kShortLen);

  // The buffer at the start of person 1: "{v-}" drops a final vowel of the
  // stem, "{vX}" adds X after it; the stem is then marked as changed.
  if (const size_t at = p[1].find("{v"); at != Text::npos) {
    const size_t close = p[1].find('}', at);
    if (EndsInVowel(stem) && at + 2 < p[1].size()) {
      const char what = p[1][at + 2];
      if (what == '-') {
        // The dropped vowel no longer sets the harmony: the high vowel follows
        // the vowel before it (oyna- -> oynuyor, topla- -> topluyor).
        stem.pop_back();
        for (size_t i = stem.size(); i-- > 0;) {
          if (!IsVowel(stem[i])) continue;
          if (pattern.size() >= 3) pattern[2] = HighVowel(stem[i]);
          break;
        }
      } else if (what != '}') {
        if (what == 'y') stem = NarrowedBeforeY(stem, "0y", rec, modelRule);
        stem += what;
      }
      stem += '+';
    }
    p[1].erase(0, close == Text::npos ? p[1].size() : close + 1);
  }

  // The past's d turns into t after a voiceless consonant.
  if (p[1].find("{d}") != Text::npos) {
    const bool voiceless = !stem.empty() && kVoiceless.find(stem.back()) != std::string_view::npos;
    for (int i = 1; i <= 6; ++i)
      if (const size_t at = p[i].rfind("{d}"); at != Text::npos)
        p[i].replace(at, 3, voiceless ? "+t" : "d");
  }

  for (int i = 1; i <= 6; ++i) FillVowels(p[i], rec.SubClass != 0, pattern);

  // A stem change before a vowel ("0a{v:t>*d}": git -> gi*d), for each person
  // whose ending begins with a vowel (giderim, gidin but gitsin).
  Text changeFrom, changeTo;
  const bool change =
      ReadItem("0a", rec, modelRule, changeFrom, changeTo) && changeFrom.starts_with("v:");
  for (int i = 1; i <= 6; ++i) {
    Text s = stem;
    if (!p[i].empty() && IsVowel(p[i].front())) {
      if (change) s = Cut(ReplaceLast(s, changeFrom.substr(2), changeTo), kShortLen);
      // The buffer y between a final vowel and an ending's vowel (okuyun).
      if (EndsInVowel(s)) s = NarrowedBeforeY(s, group == 6 ? "6y" : "0y", rec, modelRule) + 'y';
    }
    p[i] = s + p[i];
  }

  if (code == kImperative || code == kImperative + 2) p[1].clear(), p[4].clear();
  if (code == kImperative + 1 || code == kImperative + 3)
    p[1].clear(), p[2].clear(), p[4].clear(), p[5].clear();

  Text forms;
  for (int i = 1; i <= 6; ++i)
    forms += (p[i].find(";-") != Text::npos ? ExpandParentheses(p[i]) : p[i]) + "/";
  return forms;
}

}  // namespace tamlor::Taiv_tur

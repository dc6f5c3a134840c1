#include "languages/other/urdu/taiv_urd.h"

#include <algorithm>
#include <string_view>

#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"
#include "languages/other/hindi/hindustani.h"

namespace tamlor::Taiv_urd {
namespace {

constexpr int kLanguage = 49;
const Hindustani::Module kModule{kLanguage, &ToScript};

// The font's codes of a consonant; `with` names the letter the consonant
// takes along ("w" for the retroflex ones, "h" for kh, gh, sh, zh).
struct Consonant {
  char letter;
  char with;
  const char* codes;
};
// clang-format off
constexpr Consonant kConsonants[] = {
    {'b', 0, "\x4A"}, {'B', 0, "\x4AÇ"_cp}, {'p', 0, "ƒ"_cp}, {'P', 0, "ƒÇ"_cp},
    {'t', 'w', "\x91"}, {'t', 0, "\x4E"}, {'T', 'w', "\u2018Ç"_cp}, {'T', 0, "\x4EÇ"_cp},
    {'d', 'w', "\x94"}, {'d', 0, "\x66"}, {'D', 'w', "\u201DÇ"_cp}, {'D', 0, "\x66Ç"_cp},
    {'c', 0, "\x87"}, {'C', 0, "\u2021Ç"_cp}, {'j', 0, "\x56"}, {'J', 0, "\x56Ç"_cp},
    {'k', 'h', "\x62"}, {'k', 0, "\xB8"}, {'K', 0, "\u00B8Ç"_cp}, {'x', 0, "\x62"},
    {'g', 'h', "\xAC"}, {'g', 0, "\x8D"}, {'G', 0, "\u008DÇ"_cp}, {'q', 0, "\xB4"},
    {'f', 0, "\xB0"}, {'h', 0, "È"_cp}, {'s', 'h', "\x72"}, {'s', 0, "\x6E"},
    {'z', 'h', "\x8B"}, {'z', 0, "\x68"}, {'r', 'w', "\x95"}, {'r', 0, "\x6A"},
    {'R', 'w', "\u2022Ç"_cp}, {'R', 0, ""}, {'m', 0, "À"_cp}, {'M', 0, "ÀÈ"_cp},
    {'n', 0, "Ä"_cp}, {'N', 0, "ÄÈ"_cp}, {'l', 0, "\xBC"}, {'L', 0, "\u00BCÈ"_cp},
    {'v', 0, "Ì"_cp}, {'y', 0, "Î"_cp},
};
// clang-format on

// The codes of a vowel by place: after a consonant (which are also those of
// a later position), and at the first position of the form.
struct Vowel {
  const char* spelling;
  const char* afterConsonant;
  const char* first;
};
// clang-format off
constexpr Vowel kVowels[] = {
    {"aa", "\x42", "\x46"}, {"ii", "Î"_cp, "\x46Î"_cp}, {"uu", "Ìó"_cp, "\x46Ì"_cp},
    {"ee", "", ""}, {"oo", "", ""}, {"ai", "Î"_cp, "\x46Î"_cp}, {"au", "Ìó"_cp, "\x46Ì"_cp},
    {"a", "ò"_cp, "\x42"}, {"i", "ø"_cp, "\x42ø"_cp}, {"u", "ó"_cp, "\x42ó"_cp},
    {"e", "Î"_cp, "\x46Î"_cp}, {"o", "Ì"_cp, "\x46Ì"_cp},
};
// clang-format on

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// The vowel spelt at w[i], longest spelling first, or nullptr.
const Vowel* VowelAt(std::string_view w, size_t i) {
  if (i >= w.size() || !IsVowel(w[i])) return nullptr;
  for (const Vowel& v : kVowels) {
    const std::string_view s = v.spelling;
    if (w.substr(i, s.size()) == s) return &v;
  }
  return nullptr;
}

const Consonant* ConsonantAt(std::string_view w, size_t i) {
  const char next = i + 1 < w.size() ? w[i + 1] : '\0';
  for (const Consonant& k : kConsonants)
    if (k.letter == w[i] && (k.with == 0 || k.with == next)) return &k;
  return nullptr;
}

constexpr unsigned char kNasal = 0xE7;

// Bytes that only mark the form and are no letters: alternatives, irregular,
// spelling change.
bool IsMark(unsigned char b) { return b == ';' || b == '*' || b == '+'; }

// The letters of one romanised word in the font's medial shapes.
Text Letters(std::string_view w) {
  Text c;
  size_t i = 0;
  while (i < w.size()) {
    const char x = w[i];
    if (x == ' ' || IsMark(static_cast<unsigned char>(x))) {
      c += x;
      ++i;
    } else if (const Consonant* k = ConsonantAt(w, i)) {
      c += k->codes;
      i += k->with ? 2 : 1;
      if (const Vowel* v = VowelAt(w, i)) {
        c += v->afterConsonant;
        i += std::string_view(v->spelling).size();
        if (i < w.size() && w[i] == 'N') {
          c += static_cast<char>(kNasal);
          ++i;
        }
      }
    } else if (const Vowel* v = VowelAt(w, i)) {
      c += i == 0 ? v->first : v->afterConsonant;
      i += std::string_view(v->spelling).size();
    } else {
      c += '?';
      ++i;
    }
  }
  return c;
}

char Lower(unsigned char b) { return static_cast<char>(b - 1); }
char Raise(unsigned char b) { return static_cast<char>(b + 1); }

// One word of letters in its written shapes: initial, final, and initial
// after a letter that does not join the next one.
Text Shaped(Text word) {
  auto at = [&word](size_t j) { return static_cast<unsigned char>(word[j]); };
  for (size_t j = 0; j < word.size(); ++j)
    if (!IsMark(at(j)) && at(j) != 0xBD) {
      word[j] = Lower(at(j));
      break;
    }
  if (word.size() > 1) {
    const size_t last = word.size() - 1;
    const unsigned char b = at(last);
    if (b == 0x42 || b == 0xCC || b == kNasal || IsMark(b)) {
    } else if (b == 0xC4) {
      word[last] = static_cast<char>(kNasal);
    } else if (b == 0xC8 && at(last - 1) == 0xC4) {
      word.erase(last - 1);
      word += static_cast<char>(kNasal);
    } else if (b == 0xC8) {
      word[last] = static_cast<char>(0xC9);
    } else if (b == 0xCE) {
      word[last] = static_cast<char>(0x9A);
    } else {
      word[last] = Raise(b);
    }
  }
  for (size_t j = 0; j + 1 < word.size(); ++j) {
    const unsigned char b = at(j);
    if (b != 0x42 && b != 0x6A && b != 0xCB && b != 0xCC && b != kNasal) continue;
    const unsigned char next = at(j + 1);
    if (next == 0xF2 && j + 2 < word.size() && at(j + 2) == 0xC8) {
      word.replace(j + 1, 2, 1, static_cast<char>(0xCA));
    } else if (next == 0x42 || next == 0x46 || next == 0xCC || next == 0xCE || next == kNasal ||
               next == 0xF3 || next == 0xF8 || next == 0xF2 || IsMark(next)) {
    } else {
      word[j + 1] = Lower(next);
    }
  }
  return word;
}

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  Hindustani::AnalyseVerb(kModule, languageId, word, rec);
}
Text Infinitive(TVerbRecord rec) { return Hindustani::Infinitive(kModule, rec); }
Text NumberedTense(TVerbRecord rec, int n) { return Hindustani::NumberedTense(kModule, rec, n); }

Text ToScript(const Text& form) {
  const Text c = Letters(form + " ");
  Text all;
  size_t from = 0;
  while (from <= c.size()) {
    size_t end = c.find(' ', from);
    if (end == Text::npos) end = c.size();
    if (end > from) all += Shaped(c.substr(from, end - from)) + " ";
    from = end + 1;
  }
  if (!all.empty()) all.pop_back();
  std::reverse(all.begin(), all.end());
  return "\\\\" + all;
}

Text ModelRule(int model) { return GetModelRule(kLanguage, static_cast<int16_t>(model)); }
int LookUp(int languageId, const Text& infinitive, Text& rule, bool& found) {
  return Hindustani::LookUp(kModule, languageId, infinitive, rule, found);
}
Text TenseStem(const Text& stem, int n, int model) {
  return Hindustani::TenseStem(kModule, stem, n, model);
}
Text JoinPerfective(const Text& stem, const Text& ending) {
  return Hindustani::JoinPerfective(stem, ending);
}
Text JoinFuture(const Text& stem, const Text& ending) {
  return Hindustani::JoinFuture(stem, ending);
}

}  // namespace tamlor::Taiv_urd

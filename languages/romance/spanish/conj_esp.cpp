#include "languages/romance/spanish/conj_esp.h"

#include "kernel/con_triv.h"
#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_tamlor4.h"

namespace tamlor::Conj_Esp {

namespace {

constexpr std::string_view kVowels =
    "@a\xE1\xE0\xE2\xE5\xE4o\xF3\xF2\xF4\xF6u\xFA\xF9\xFB\xFCy\xFF"
    "e\xE9\xE8\xEA\xEBi\xED\xEC\xEE\xEF";
// The front vowels that soften c and g, plain and accented.
constexpr std::string_view kFrontVowels = "e\xE9\xE8\xEA\xEBi\xED\xEC\xEE\xEF";

bool In(std::string_view set, char c) { return c != '\0' && set.find(c) != std::string_view::npos; }

struct EndingEntry {
  std::string_view ending;
  int verbClass;
  int accented;
};
constexpr EndingEntry kEndings[] = {
    {"ar", 1, 0}, {"\xE1r", 1, 1}, {"er", 2, 0}, {"\xE9r", 2, 1}, {"ir", 3, 0}, {"\xEDr", 3, 1},
};

const EndingEntry* FindEnding(std::string_view word) {
  const Text last = RightStr(word, 2);
  for (const auto& e : kEndings)
    if (last == e.ending) return &e;
  return nullptr;
}

// Applies f to every ";"-alternative of form and joins them again.
template <class F>
Text MapAlternatives(std::string_view form, F f) {
  Text out;
  size_t start = 0;
  while (true) {
    const size_t end = form.find(';', start);
    const std::string_view alt =
        form.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    out += f(alt);
    if (end == std::string_view::npos) break;
    out += ';';
    start = end + 1;
  }
  return out;
}

}  // namespace

Text GetRule(int model) { return GetModelRule(kLanguage, model); }

Text GetEnding(int slot) { return ::tamlor::GetEnding(kLanguage, slot); }

Text GetPronoun(int reflexive, int person) { return ::tamlor::GetPronoun(kLanguage, reflexive != 0, person); }

char PlainVowel(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: return 'a';
    case 0xE8: case 0xE9: case 0xEA: case 0xEB: return 'e';
    case 0xEC: case 0xED: case 0xEE: case 0xEF: return 'i';
    case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6: return 'o';
    case 0xF9: case 0xFA: case 0xFB: case 0xFC: return 'u';
    case 0xFD: case 0xFF: return 'y';
    default: return c;
  }
}

Text PlainVowels(std::string_view s) {
  Text out = Cut(s, 60);
  for (char& c : out) c = PlainVowel(c);
  return out;
}

Text JoinStem(std::string_view stemIn, std::string_view ending, int verbClass) {
  Text stem(stemIn);
  const char l1 = LastChar(stemIn);
  const Text l2 = RightStr(stemIn, 2);
  const char e = FirstChar(ending);
  Text end(ending);

  if (verbClass == 1 && In(kFrontVowels, e)) {
    bool changed = true;
    if (l1 == 'c') stem = ReplaceLast(stem, "c", "qu");
    else if (l1 == 'g') stem = ReplaceLast(stem, "g", "gu");
    else if (l1 == 'z') stem = ReplaceLast(stem, "z", "c");
    else if (l2 == "gu") stem = ReplaceLast(stem, "gu", "g\xFC");
    else changed = false;
    if (changed) stem = "+" + stem;
  } else if ((verbClass == 2 || verbClass == 3) && !In(kFrontVowels, e)) {
    bool changed = true;
    if (l1 == 'c') stem = ReplaceLast(stem, "c", "z");
    else if (l1 == 'g') stem = ReplaceLast(stem, "g", "j");
    else if (l2 == "gu") stem = ReplaceLast(stem, "gu", "g");
    else if (l2 == "qu") stem = ReplaceLast(stem, "qu", "c");
    else changed = false;
    if (changed) stem = "+" + stem;
  }

  // An unstressed i between a vowel (or nothing) and another vowel becomes y;
  // after ll, ch, i and n-tilde it disappears.
  if (PlainVowel(e) == 'i' && In(kVowels, CharAt(ending, 2))) {
    if (l2 == "ch" || l2 == "ll" || l1 == 'i' || l1 == '\xF1') {
      Delete(end, 1, 1);
      stem = "+" + stem;
    } else if ((In(kVowels, l1) || stemIn.empty()) && l2 != "qu" && l2 != "gu") {
      if (LastChar(stem) == '\xFC') SetCharAt(stem, Length(stem), 'u');
      const int p = LastPosOf(std::string_view(&e, 1), end);
      if (p > 0) SetCharAt(end, p, 'y');
      stem = "+" + stem;
    }
  }
  return stem + end;
}

int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found) {
  Text r;
  bool f = false;
  const int model = ::tamlor::LookUpVerb(languageId, Short30(word), "se", f, r);
  rule = Cut(r, kRuleLen);
  found = f;
  return model;
}

int EndingClass(std::string_view word) {
  const EndingEntry* e = FindEnding(word);
  return e ? e->verbClass : 0;
}

int AccentedEnding(std::string_view word) {
  const EndingEntry* e = FindEnding(word);
  return e ? e->accented : 0;
}

Text ClassEnding(int verbClass, bool accented) {
  for (const auto& e : kEndings)
    if (e.verbClass == verbClass && (e.accented != 0) == accented) return Text(e.ending);
  return {};
}

Text VoseoForm(std::string_view form, int verbClass) {
  if (verbClass != 1 && verbClass != 2) return Text(form);
  return MapAlternatives(form, [](std::string_view alt) { return ReplaceLast(alt, "i", ""); });
}

Text VoseoImperative(std::string_view form, int verbClass) {
  return MapAlternatives(form, [verbClass](std::string_view alt) {
    switch (verbClass) {
      case 1: return ReplaceLast(alt, "ad", "\xE1");
      case 2: return ReplaceLast(alt, "ed", "\xE9");
      case 3: return ReplaceLast(alt, "id", "\xED");
      default: return Text(alt);
    }
  });
}

}  // namespace tamlor::Conj_Esp

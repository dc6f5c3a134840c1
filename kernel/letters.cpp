/*
 * Classifies and changes single Windows-1252 letters and edits the ";"-separated alternatives of a
 * form. The one-letter tests read 256-entry tables built at compile time from the vowel strings,
 * while AccentVowel depends on the order of the letters in kVowelTable.
 */
#include "kernel/letters.h"

#include "kernel/tamlor_strings.h"

namespace tamlor {

namespace {

// One flag per byte: set for the letters of the given text.
struct LetterSet {
  bool has[256] = {};
  constexpr explicit LetterSet(std::string_view letters) {
    // Accented letters are negative where char is signed, so the cast keeps the index within 0 to
    // 255.
    for (char letter : letters) has[static_cast<unsigned char>(letter)] = true;
  }
  constexpr bool operator()(char letter) const { return has[static_cast<unsigned char>(letter)]; }
};

// The vowel table's letters ("@" included, as a one-letter search finds it).
constexpr LetterSet kVowelLetters(kVowelTable);
constexpr LetterSet kFrontVowelLetters(kFrontVowels);

}  // namespace

Text AccentVowel(std::string_view ch) {
  // Not in the table: position 0, and the character after it is the "@".
  return Copy(kVowelTable, Pos(ch, kVowelTable) + 1, 1);
}

Text AccentVowel(char letter) { return AccentVowel(std::string_view(&letter, 1)); }

bool IsVowel(std::string_view text) {
  if (text.size() == 1) return kVowelLetters(text[0]);
  // A longer text must stand in the table as one unbroken run: "a\xE1" is found, "ae" is not.
  return Pos(text, kVowelTable) > 0;
}

bool IsVowel(char letter) { return kVowelLetters(letter); }

bool IsFrontVowel(char letter) { return kFrontVowelLetters(letter); }

bool HasAcuteVowel(std::string_view text) {
  return text.find_first_of(kAcuteVowels) != std::string_view::npos;
}

// The ranges are Windows-1252 codes of small letters, so capitals come back unchanged. They also
// cover 227 and 245, a and o with a tilde, which kVowelTable lacks.
char RemoveAccent(char letter) {
  const unsigned char code = static_cast<unsigned char>(letter);
  if (code >= 224 && code <= 228) return 'a';
  if (code >= 232 && code <= 235) return 'e';
  if (code >= 236 && code <= 239) return 'i';
  if (code >= 242 && code <= 246) return 'o';
  if (code >= 249 && code <= 252) return 'u';
  if (code == 253 || code == 255) return 'y';
  return letter;
}

std::vector<Text> SplitAlternatives(std::string_view form) {
  std::vector<Text> alternatives;
  size_t start = 0;
  while (true) {
    const size_t end = form.find(';', start);
    alternatives.emplace_back(
        form.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    // Leaving only after the append keeps a last empty alternative: "a;" gives "a" and "".
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return alternatives;
}

Text JoinAlternatives(const std::vector<Text>& alternatives) {
  Text joined;
  for (size_t index = 0; index < alternatives.size(); ++index) {
    if (index > 0) joined += ';';
    joined += alternatives[index];
  }
  return joined;
}

Text ReplaceInAlternatives(std::string_view form, std::string_view oldPart,
                           std::string_view newPart) {
  Text result;
  const int count = CountAlternatives(form);
  for (int index = 1; index <= count; ++index)
    result.append(ReplaceLast(GetAlternative(form, index), oldPart, newPart)).push_back(';');
  // Drops the ";" after the last alternative. This relies on a count of at least 1, as pop_back
  // needs a non-empty text.
  result.pop_back();
  return result;
}

Text PrefixAlternatives(std::string_view form, std::string_view prefix) {
  Text result;
  if (form.empty()) return result;
  size_t start = form.find_first_not_of('\\');
  // A form of backslashes alone gets the prefix at its end.
  if (start == std::string_view::npos) start = form.size();
  result.append(form.substr(0, start)).append(prefix);
  for (char letter : form.substr(start)) {
    result.push_back(letter);
    // Only the front of the form is checked for backslashes; later alternatives get the prefix
    // straight after their ";". With "_", "a;b" becomes "_a;_b".
    if (letter == ';') result.append(prefix);
  }
  return result;
}

}  // namespace tamlor

/*
 * Transliterates by scanning one ordered letter table from the top and taking the first row that
 * fits, by character in one direction and by prefix in the other. The round trip can change
 * spelling: "jo" is read as "ё" but written back as "je" plus a double quote. Capitals have no row
 * and are handled as unknown characters.
 */
#include "kernel/cyrillic_transliteration.h"

#include <algorithm>
#include <cstring>

#include "kernel/code_pages.h"

namespace tamlor {
namespace {

constexpr char16_t kYo = u'\u0451';
constexpr char16_t kYe = u'\u0435';

}  // namespace

Text CyrillicToLatin(std::u16string_view text, bool skipUnknown) {
  Text out;
  out.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    auto row = std::find_if(kCyrillicLetters.begin(), kCyrillicLetters.end(),
                            [c](const CyrillicLetter& l) { return l.cyrillic == c; });
    if (row != kCyrillicLetters.end()) {
      out += row->latin;
    } else if (c == kStressMark) {
      // Written back explicitly: the code page has no form for the combining
      // accent, and the Russian module reads "´" as the stress mark.
      if (!skipUnknown) out += kLatinStressMark;
    } else if (!skipUnknown) {
      // A surrogate pair is one character.
      size_t units = (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) ? 2 : 1;
      // Passing both halves in one call makes a pair yield one "?" instead of two.
      out += UnicodeToAnsi(text.substr(i, units));
      i += units - 1;
    }
  }
  return out;
}

std::u16string LatinToCyrillic(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    std::string_view rest = text.substr(i);
    // Table order decides between overlapping spellings: "shha" takes the "shh" row first and
    // gives "щ", then "а"; with "sh" ahead of it, the second "h" would be left over.
    auto row = std::find_if(kCyrillicLetters.begin(), kCyrillicLetters.end(),
                            [rest](const CyrillicLetter& l) { return rest.starts_with(l.latin); });
    if (row != kCyrillicLetters.end()) {
      out.push_back(row->cyrillic);
      i += std::strlen(row->latin);
      continue;
    }
    char c = text[i++];
    out.push_back(c == kLatinStressMark ? kStressMark
                                        : Win1252ToChar(static_cast<unsigned char>(c)));
  }
  return out;
}

std::u16string InsertStressMark(std::u16string_view text, int position) {
  std::u16string out(text);
  if (position < 1 || position > static_cast<int>(text.size()) + 1 ||
      text.find(kYo) != std::u16string_view::npos)
    return out;
  // To stress a vowel, pass the position after it: for the fourth letter of "вода", position 5
  // inserts at index 4, the end.
  out.insert(static_cast<size_t>(position - 1), 1, kStressMark);
  return out;
}

std::u16string RemoveStressMarks(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (c == kStressMark) continue;
    out.push_back(c == kYo ? kYe : c);
  }
  return out;
}

}  // namespace tamlor

/*
 * Answers questions about languages by id from the registered descriptors, and turns a user's text
 * back into an id. Each lookup goes through Entry, so an unknown id yields an empty text and
 * counts as not offered.
 */
#include "kernel/language_tables.h"

#include <cctype>

#include "kernel/language_registry.h"

namespace tamlor {
namespace {

Text Entry(int id, const char* LanguageDescriptor::*field) {
  const LanguageDescriptor* d = FindLanguageDescriptor(id);
  return d ? Text(d->*field) : Text();
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    // The cast matters: isdigit is undefined for negative values, which accented bytes have where
    // char is signed.
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

Text LanguageName(int id) { return Entry(id, &LanguageDescriptor::name); }
Text LanguageCode(int id) { return Entry(id, &LanguageDescriptor::silCode); }
Text LanguageUnitCode(int id) { return Entry(id, &LanguageDescriptor::unitCode); }
Text LanguageFamily(int id) { return Entry(id, &LanguageDescriptor::family); }

bool IsOfferedLanguage(int id) { return !LanguageUnitCode(id).empty(); }

int FindLanguageId(std::string_view text) {
  const Text trimmed = Trim(text);
  const std::string_view code = trimmed;
  if (code.empty()) return 0;
  if (AllDigits(code)) {
    // Digits are never tried as a code. "001" gives id 1, but "0001" is refused for its length.
    if (code.size() > 3) return 0;
    const int id = static_cast<int>(StrToIntDef(code, 0));
    return IsOfferedLanguage(id) ? id : 0;
  }
  // The lowest matching id wins.
  for (int id = 1; id <= kMaxLanguageId; ++id) {
    if (!IsOfferedLanguage(id)) continue;
    if (SameTextAscii(code, LanguageCode(id)) || SameTextAscii(code, LanguageUnitCode(id)))
      return id;
  }
  return 0;
}

}  // namespace tamlor

#include "kernel/language_tables.h"

#include <cctype>

namespace tamlor {
namespace {

Text Entry(const LanguageTable& table, int id) {
  if (id < 1 || id > kMaxLanguageId) return {};
  return Text(table[static_cast<size_t>(id)]);
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

Text LanguageName(int id) { return Entry(LanguageNames, id); }
Text LanguageCode(int id) { return Entry(LanguageCodes, id); }
Text LanguageUnitCode(int id) { return Entry(LanguageUnitCodes, id); }
Text LanguageFamily(int id) { return Entry(LanguageFamilies, id); }

bool IsOfferedLanguage(int id) { return !LanguageUnitCode(id).empty(); }

int FindLanguageId(std::string_view text) {
  const Text trimmed = Trim(text);
  const std::string_view code = trimmed;
  if (code.empty()) return 0;
  if (AllDigits(code)) {
    if (code.size() > 3) return 0;
    const int id = static_cast<int>(StrToIntDef(code, 0));
    return IsOfferedLanguage(id) ? id : 0;
  }
  for (int id = 1; id <= kMaxLanguageId; ++id) {
    if (!IsOfferedLanguage(id)) continue;
    if (SameTextAscii(code, LanguageCodes[static_cast<size_t>(id)]) ||
        SameTextAscii(code, LanguageUnitCodes[static_cast<size_t>(id)])) {
      return id;
    }
  }
  return 0;
}

}  // namespace tamlor

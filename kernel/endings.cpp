#include "kernel/endings.h"

#include <string_view>

#include "kernel/language_descriptor.h"

namespace tamlor {

Text GetEnding(int language, int slot) {
  const LanguageDescriptor* d = FindLanguageDescriptor(language);
  if (d == nullptr || d->endings.empty() || slot < 1) return {};
  const auto chunk = static_cast<size_t>((slot - 1) / 4);
  const int field = (slot - 1) % 4;
  if (chunk >= d->endings.size()) return {};
  std::string_view text = d->endings[chunk];
  for (int i = 0; i < field; ++i) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return {};
  return Text(text.substr(0, comma));
}

Text GetPronoun(int language, bool reflexive, int person) {
  const LanguageDescriptor* d = FindLanguageDescriptor(language);
  if (d == nullptr) return {};
  int slot = d->pronounBase + person;
  if (reflexive) slot += d->pronounRowLength;
  return GetEnding(language, slot);
}

}  // namespace tamlor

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
  // One pass over the chunk (fields are a few letters: a plain loop beats a
  // search call per comma); a field without its comma yields nothing.
  const std::string_view text = d->endings[chunk];
  size_t start = 0;
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ',') continue;
    if (seen == field) return Text(text.substr(start, i - start));
    start = i + 1;
    ++seen;
  }
  return {};
}

Text GetPronoun(int language, bool reflexive, int person) {
  const LanguageDescriptor* d = FindLanguageDescriptor(language);
  if (d == nullptr) return {};
  int slot = d->pronounBase + person;
  if (reflexive) slot += d->pronounRowLength;
  return GetEnding(language, slot);
}

}  // namespace tamlor

#include "kernel/endings.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "kernel/language_registry.h"

namespace tamlor {

namespace {

// The ending list of one descriptor cut into its fields once: field s - 1 is
// slot s; a field without its closing comma is absent. Remembered for the
// descriptor last asked for until a module or descriptor is registered.
struct SplitEndings {
  const LanguageDescriptor* descriptor = nullptr;
  uint64_t generation = 0;
  std::vector<std::string_view> fields;
  std::vector<char> present;
};

const SplitEndings& SplitOf(const LanguageDescriptor* d) {
  thread_local SplitEndings split;
  const uint64_t generation = RegistryGeneration();
  if (split.descriptor == d && split.generation == generation) return split;
  split.descriptor = d;
  split.generation = generation;
  split.fields.assign(d->endings.size() * 4, {});
  split.present.assign(d->endings.size() * 4, 0);
  for (size_t chunk = 0; chunk < d->endings.size(); ++chunk) {
    const char* text = d->endings[chunk];
    if (text == nullptr) continue;
    const char* start = text;
    size_t field = 0;
    for (const char* p = text; *p != '\0' && field < 4; ++p) {
      if (*p != ',') continue;
      split.fields[chunk * 4 + field] = std::string_view(start, static_cast<size_t>(p - start));
      split.present[chunk * 4 + field] = 1;
      start = p + 1;
      ++field;
    }
  }
  return split;
}

}  // namespace

Text GetEnding(int language, int slot) {
  const LanguageDescriptor* d = FindLanguageDescriptor(language);
  if (d == nullptr || d->endings.empty() || slot < 1) return {};
  const SplitEndings& split = SplitOf(d);
  const auto index = static_cast<size_t>(slot - 1);
  if (index >= split.fields.size() || split.present[index] == 0) return {};
  return Text(split.fields[index]);
}

Text GetPronoun(int language, bool reflexive, int person) {
  const LanguageDescriptor* d = FindLanguageDescriptor(language);
  if (d == nullptr) return {};
  int slot = d->pronounBase + person;
  if (reflexive) slot += d->pronounRowLength;
  return GetEnding(language, slot);
}

}  // namespace tamlor

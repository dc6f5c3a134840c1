/*
 * Finds an embedded data block by a linear search of the table; with duplicate names the first
 * entry wins.
 */
#include "objectmodel/resources.h"

namespace tamlor {

namespace {
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Folds only A to Z; other bytes must match exactly.
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
    if (x != y) return false;
  }
  return true;
}
}  // namespace

std::optional<std::string_view> FindResource(std::string_view name) {
  for (size_t i = 0; i < kEmbeddedResourceCount; ++i) {
    const EmbeddedResource& r = kEmbeddedResources[i];
    if (r.name && SameNameIgnoringCase(r.name, name)) {
      // The size is passed explicitly, so zero bytes inside the data do not end it.
      return std::string_view(reinterpret_cast<const char*>(r.data), r.size);
    }
  }
  return std::nullopt;
}

}  // namespace tamlor

// Data files built into a library ("resources"): named byte blocks, found by
// name without regard to case. Each library that uses them links one table
// generated at build time by tamlor_embed_resources() (objectmodel/CMakeLists).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tamlor {

struct EmbeddedResource {
  const char* name;
  const unsigned char* data;
  size_t size;
};

// The library's table; defined by the generated source.
extern const EmbeddedResource kEmbeddedResources[];
extern const size_t kEmbeddedResourceCount;

// The bytes of a resource, or nullopt when the library has none of that name.
std::optional<std::string_view> FindResource(std::string_view name);

}  // namespace tamlor

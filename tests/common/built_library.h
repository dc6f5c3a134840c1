// Whether the build put a library into its output folder. A test that needs
// one skips only when it is missing there; a library that is there but cannot
// be registered, loaded or created fails the test instead.
#pragma once

#include <filesystem>
#include <string>

namespace tamlor {

inline bool LibraryBuilt(const std::string& file) {
  return std::filesystem::exists(std::filesystem::path(TAMLOR_OUT_DIR) / file);
}

}  // namespace tamlor

// Version data embedded in a program or shared library, readable from its file
// without creating any object: the four numbers of the file and product
// versions and the descriptive strings. A library places
//   TAMLOR_VERSION_INFO("selvan8", "Tamlor conjugation library")
// once at file scope; readers load the file and ask for the data.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/versioninfo/version.h"

namespace tamlor {

struct VersionInfo {
  std::array<int, 4> fileVersion{};
  std::array<int, 4> productVersion{};
  std::string productName;
  std::string fileDescription;
  std::string companyName;
  std::string legalCopyright;
};

// The plain form that crosses the library boundary.
struct RawVersionInfo {
  int fileVersion[4];
  int productVersion[4];
  const char* productName;
  const char* fileDescription;
  const char* companyName;
  const char* legalCopyright;
};

// The version data of this build, with the given name and description.
VersionInfo ThisBuildVersion(const std::string& productName, const std::string& description);

// Reads the version data of a shared library file; nothing when the file does
// not exist, cannot be loaded or carries none.
std::optional<VersionInfo> ReadVersionInfo(const std::filesystem::path& file);

// "%d.%d.%d.%d"
std::string VersionText(const std::array<int, 4>& v);

}  // namespace tamlor

#define TAMLOR_VERSION_INFO(product, description)                                                 \
  extern "C" __attribute__((visibility("default"))) const ::tamlor::RawVersionInfo*               \
  TamlorGetVersionInfo() {                                                                        \
    static const ::tamlor::RawVersionInfo info = {                                                \
        {TAMLOR_VERSION_MAJOR, TAMLOR_VERSION_MINOR, TAMLOR_VERSION_PATCH, TAMLOR_VERSION_BUILD}, \
        {TAMLOR_VERSION_MAJOR, TAMLOR_VERSION_MINOR, TAMLOR_VERSION_PATCH, TAMLOR_VERSION_BUILD}, \
        product,                                                                                  \
        description,                                                                              \
        TAMLOR_COMPANY_NAME,                                                                      \
        TAMLOR_LEGAL_COPYRIGHT};                                                                  \
    return &info;                                                                                 \
  }

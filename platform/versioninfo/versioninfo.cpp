/*
 * Fills version records, either from the constants of this build or from a shared library that is
 * loaded and asked through its exported function. A reading that fails at any step gives an empty
 * optional, not an exception from the file check or a partly filled record.
 */
#include "platform/versioninfo/versioninfo.h"

#include <dlfcn.h>

#include <system_error>

namespace tamlor {

VersionInfo ThisBuildVersion(const std::string& productName, const std::string& description) {
  VersionInfo v;
  v.fileVersion = {TAMLOR_VERSION_MAJOR, TAMLOR_VERSION_MINOR, TAMLOR_VERSION_PATCH,
                   TAMLOR_VERSION_BUILD};
  v.productVersion = v.fileVersion;
  v.productName = productName;
  v.fileDescription = description;
  v.companyName = TAMLOR_COMPANY_NAME;
  v.legalCopyright = TAMLOR_LEGAL_COPYRIGHT;
  return v;
}

std::optional<VersionInfo> ReadVersionInfo(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  // The file stays loaded: anything it handed out may still be in use.
  void* handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!handle) return std::nullopt;
  using Fn = const RawVersionInfo* (*)();
  // The name must match the function TAMLOR_VERSION_INFO defines; its extern "C" keeps the symbol
  // unmangled so that dlsym can find it.
  auto fn = reinterpret_cast<Fn>(dlsym(handle, "TamlorGetVersionInfo"));
  if (!fn) return std::nullopt;
  const RawVersionInfo* raw = fn();
  if (!raw) return std::nullopt;
  VersionInfo v;
  for (int i = 0; i < 4; ++i) {
    v.fileVersion[static_cast<size_t>(i)] = raw->fileVersion[i];
    v.productVersion[static_cast<size_t>(i)] = raw->productVersion[i];
  }
  // Null strings become empty ones, since building a std::string from null is undefined.
  auto text = [](const char* s) { return s ? std::string(s) : std::string(); };
  v.productName = text(raw->productName);
  v.fileDescription = text(raw->fileDescription);
  v.companyName = text(raw->companyName);
  v.legalCopyright = text(raw->legalCopyright);
  return v;
}

std::string VersionText(const std::array<int, 4>& v) {
  return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." +
         std::to_string(v[3]);
}

}  // namespace tamlor

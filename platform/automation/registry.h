// The class registry: which server file serves which class id, and under which
// ProgID. A plain text file, one record per line, fields separated by TAB:
//   class    {CLSID}  ProgID  threading-model  server file
//   typelib  {LIBID}  name    version          server file
// Lines starting with "#" are comments; lines this layer does not understand
// are kept as they are when the file is rewritten.
//
// Where it lives: $TAMLOR_CLASS_REGISTRY names the one file to use when set
// (the tests use it). Otherwise registration writes the per-user file
// $XDG_CONFIG_HOME/tamlor/classes (default ~/.config), and lookups read, in
// this order: the registry that ships with the running program (the file
// "class-registry" in the program's folder, as in the build tree, or in
// <program folder>/../lib/tamlor/, as installed), the per-user file, then the
// system-wide ones (<each of $XDG_CONFIG_DIRS, default /etc/xdg>/tamlor/classes).
// A server file given as a relative path lies in the registry file's folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/export.h"
#include "platform/automation/guid.h"

namespace tamlor {

struct ClassRecord {
  Guid clsid;
  std::string progId;
  std::string threadingModel;
  std::filesystem::path server;
};

struct TypeLibRecord {
  Guid libid;
  std::string name;
  std::string version;
  std::filesystem::path server;
};

class TAMLOR_AUTOMATION_API ClassRegistry {
 public:
  // Longer ProgIDs are refused at registration and their lines skipped on load.
  static constexpr size_t kMaxProgIdLength = 255;

  // The files read by Load(), in order of precedence.
  static std::vector<std::filesystem::path> SearchPath();
  // The registries that ship with a program in programFolder: beside it, and
  // in ../lib/tamlor/ of an installed tree.
  static std::vector<std::filesystem::path> ProgramRegistries(
      const std::filesystem::path& programFolder);
  // The file that registration writes.
  static std::filesystem::path WritableFile();

  // Reads the files of SearchPath(); missing or unreadable files count as empty.
  static ClassRegistry Load();
  static ClassRegistry LoadFiles(const std::vector<std::filesystem::path>& files);

  // The first record of the ProgID (letter case ignored) or the class id.
  std::optional<ClassRecord> FindProgId(std::string_view progId) const;
  std::optional<ClassRecord> FindClass(const Guid& clsid) const;
  std::optional<TypeLibRecord> FindTypeLib(const Guid& libid) const;
  // Every ProgID once, in file order.
  std::vector<std::string> ProgIds() const;
  // The ProgIDs that a regular expression matches as a whole, letter case
  // ignored ("selvan8.*.languages"). Throws std::regex_error for a bad pattern.
  std::vector<std::string> MatchProgIds(const std::string& pattern) const;

  const std::vector<ClassRecord>& classes() const { return classes_; }
  const std::vector<TypeLibRecord>& typeLibs() const { return typeLibs_; }

 private:
  std::vector<ClassRecord> classes_;
  std::vector<TypeLibRecord> typeLibs_;
};

// Adds the records to WritableFile(), replacing records of the same class id,
// ProgID or library id. Removes the records of the class ids and library id
// given. Both lock the file against other writers (through the file
// "<registry>.lock" beside it, which stays) and replace it atomically.
// Throw std::runtime_error naming the file when it cannot be written or a
// field holds a TAB or line break.
TAMLOR_AUTOMATION_API void RegisterClasses(const std::vector<ClassRecord>& classes,
                                           const std::optional<TypeLibRecord>& typeLib);
TAMLOR_AUTOMATION_API void UnregisterClasses(const std::vector<Guid>& clsids,
                                             const std::optional<Guid>& libid);

}  // namespace tamlor

#include "objectmodel/configuration.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "kernel/code_pages.h"
#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "objectmodel/readini.h"

namespace tamlor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "configuration.ini";

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

}  // namespace

std::string UserConfigurationFolder(std::string_view serverName) {
  // The name is one plain folder name: "..", "." or a slash would send the
  // copy somewhere else.
  if (serverName.empty() || serverName == "." || serverName == ".." ||
      serverName.find('/') != std::string_view::npos)
    return {};
  fs::path base;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute())
    base = xdg;
  else if (home && *home && fs::path(home).is_absolute())
    base = fs::path(home) / ".config";
  else
    return {};
  return (base / "tamlor" / std::string(serverName)).string() + "/";
}

ConfigurationLocation DefaultConfigurationLocation(const std::string& dataFolder) {
  std::error_code ec;
  fs::path folder = fs::path(dataFolder).lexically_normal();
  if (fs::path real = fs::weakly_canonical(folder, ec); !ec) folder = real;  // "…/x/.."
  if (!folder.has_filename()) folder = folder.parent_path();                 // "…/selvan8/"
  return {dataFolder, UserConfigurationFolder(folder.filename().string())};
}

std::string ConfigurationFileName(const ConfigurationLocation& where) {
  if (!where.userFolder.empty()) {
    fs::path user = fs::path(where.userFolder) / kFileName;
    if (IsFile(user)) return user.string();
  }
  return (fs::path(where.dataFolder) / kFileName).string();
}

bool LoadConfiguration(const ConfigurationLocation& where) {
  const TReadIniFile ini(ConfigurationFileName(where), "");
  // The reader's own rules decide each value (a Boolean is 0 or 1, anything
  // else the default); the flags then take the values as given.
  LoadOptions([&ini](std::string_view section, std::string_view key) -> std::optional<std::string> {
    const OptionDefinition* option = FindOption(section, key);
    if (!option) return std::nullopt;
    if (option->kind == OptionKind::Boolean)
      return ini.ReadBool(section, key, option->defaultValue != 0) ? "1" : "0";
    return IntToStr(ini.ReadInteger(section, key, option->defaultValue));
  });
  return true;
}

std::u16string GetConfiguration(const ConfigurationLocation& where) {
  const std::string file = ConfigurationFileName(where);
  if (!IsFile(file)) return {};
  const TReadIniFile ini(file, "");
  Text text;
  for (const Text& line : ini.Lines()) text += line + "\r\n";
  return AnsiToUnicode(kAnsiCodePageIndex, text);
}

void SetConfiguration(const ConfigurationLocation& where, std::u16string_view text) {
  // Never into the installed data folder: without a per-user folder there is
  // no place to save.
  if (where.userFolder.empty()) {
    throw std::runtime_error(
        "cannot save the configuration: no per-user folder (set HOME or XDG_CONFIG_HOME)");
  }
  const fs::path folder = fs::path(where.userFolder);
  const fs::path target = folder / kFileName;

  Text content;
  for (const Text& line : SplitLines(UnicodeToAnsi(text))) content += line + "\r\n";

  std::error_code ec;
  fs::create_directories(folder, ec);
  // A temporary file of its own, made new in the same folder (never one that
  // is there already, nor a link), then renamed over the file: the file is
  // replaced whole or not at all, and saves at once do not share a file.
  std::string temp = (folder / ".configuration.ini.XXXXXX").string();
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  auto fail = [&]() {
    if (fd >= 0) ::unlink(temp.c_str());
    throw std::runtime_error("cannot write \"" + target.string() + "\"");
  };
  if (fd < 0) fail();
  bool written = ::fchmod(fd, 0644) == 0;
  for (size_t done = 0; written && done < content.size();) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) done += static_cast<size_t>(n);
  }
  written = ::fsync(fd) == 0 && written;
  written = ::close(fd) == 0 && written;
  if (!written || ::rename(temp.c_str(), target.c_str()) != 0) fail();
  LoadConfiguration(where);
}

}  // namespace tamlor

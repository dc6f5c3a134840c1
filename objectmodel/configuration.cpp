#include "objectmodel/configuration.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "kernel/con_triv.h"
#include "kernel/unidefs.h"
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
  fs::path base;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute())
    base = xdg;
  else if (home && *home)
    base = fs::path(home) / ".config";
  else
    return {};
  return (base / "tamlor" / std::string(serverName)).string() + "/";
}

ConfigurationLocation DefaultConfigurationLocation(const std::string& dataFolder) {
  fs::path folder = fs::path(dataFolder);
  if (!folder.has_filename()) folder = folder.parent_path();  // "…/selvan8/"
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
    for (const OptionKey& k : OptionKeys()) {
      if (section != k.section || key != k.key) continue;
      if (k.kind == OptionKind::Boolean)
        return ini.ReadBool(section, key, k.defaultValue != 0) ? "1" : "0";
      return IntToStr(ini.ReadInteger(section, key, k.defaultValue));
    }
    return std::nullopt;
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
  const fs::path folder = where.userFolder.empty() ? fs::path(where.dataFolder)
                                                   : fs::path(where.userFolder);
  const fs::path target = folder / kFileName;
  const fs::path temp = folder / "configuration.ini.new";

  Text content;
  for (const Text& line : SplitLines(UnicodeToAnsi(text))) content += line + "\r\n";

  std::error_code ec;
  fs::create_directories(folder, ec);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out || !out.flush()) {
      out.close();
      fs::remove(temp, ec);
      throw std::runtime_error("cannot write \"" + target.string() + "\"");
    }
  }
  // The new file replaces the old one whole, or not at all.
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw std::runtime_error("cannot write \"" + target.string() + "\"");
  }
  LoadConfiguration(where);
}

}  // namespace tamlor

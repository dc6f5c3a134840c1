// "configuration.ini": the user's choices for the language modules, read into
// the kernel's option flags.
//
// The library's data folder may be read-only, so a configuration written by a
// client goes to a per-user folder for the library,
// $XDG_CONFIG_HOME/tamlor/<server>/ (~/.config when XDG_CONFIG_HOME is not
// set), and the readers take that copy first, the data folder's shipped file
// otherwise.
#pragma once

#include <string>
#include <string_view>

#include "kernel/text.h"

namespace tamlor {

struct ConfigurationLocation {
  std::string dataFolder;  // the library's data folder (shipped file)
  std::string userFolder;  // the per-user folder (written file); empty: none
};

// The per-user folder of a server ("selvan8"): $XDG_CONFIG_HOME/tamlor/<server>/,
// else $HOME/.config/tamlor/<server>/; empty when neither variable is set
// (as an absolute path) or the name is not one plain folder name.
std::string UserConfigurationFolder(std::string_view serverName);
// The location for a data folder; the server name is the data folder's name.
ConfigurationLocation DefaultConfigurationLocation(const std::string& dataFolder);

// The file the readers use: the per-user copy when it exists, else the data
// folder's file (which need not exist).
std::string ConfigurationFileName(const ConfigurationLocation& where);

// Reads every option flag from the file (defaults for what is missing).
// Always succeeds.
bool LoadConfiguration(const ConfigurationLocation& where);

// The whole text of the file, each line followed by CR LF; empty when there
// is no file.
std::u16string GetConfiguration(const ConfigurationLocation& where);

// Saves the text (converted to Windows-1252, a character it cannot hold
// becomes "?") as the per-user file, each line followed by CR LF, and reloads
// the flags. The text replaces the whole file. Throws std::runtime_error when
// the file cannot be written or there is no per-user folder (the data folder's
// file is never written); the flags and the previous file then stay.
void SetConfiguration(const ConfigurationLocation& where, std::u16string_view text);

}  // namespace tamlor

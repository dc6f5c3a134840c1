// Special folders and the per-user data folder. The shell folder ids of the
// desktop platform map to the XDG base directories:
//   26 application data        -> $XDG_DATA_HOME (default ~/.local/share)
//   35 common application data -> first entry of $XDG_DATA_DIRS (default /usr/local/share)
//   43 common program files    -> $TAMLOR_COMMON_FILES, else the program's own folder
//    5 personal documents      -> $XDG_DOCUMENTS_DIR, else ~/Documents
#pragma once

#include <QString>

namespace tamlor {

inline constexpr int kFolderAppData = 26;
inline constexpr int kFolderCommonAppData = 35;
inline constexpr int kFolderCommonFiles = 43;
inline constexpr int kFolderPersonal = 5;

// The folder's path without a trailing separator. Throws std::runtime_error
// "Error in GetSpecialFolderLocation" for an unknown id.
QString GetSpecialFolder(int folderId);
QString GetAppDataFolder();
QString GetCommonAppDataFolder();
QString GetCommonFilesFolder();
QString GetPersonalFolder();
// Application data (else common application data) + "/tamlor2008/".
QString GetDataFolder();
// Where the program keeps its settings file: $XDG_CONFIG_HOME (default
// ~/.config); empty when neither an absolute XDG_CONFIG_HOME nor a home
// folder is known. Folder variables that are not absolute paths are ignored.
QString GetConfigFolder();
// A page file name of this process: "verb.html" -> "verb-<process id>.html",
// so that programs running at the same time neither show nor delete each
// other's pages.
QString ProcessFileName(const QString& name);

}  // namespace tamlor

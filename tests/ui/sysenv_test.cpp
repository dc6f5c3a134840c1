/*
 * Checks the folder lookups under a controlled process environment, and that page file names carry
 * the process id.
 */
#include "ui/sysenv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <string>

namespace tamlor {
namespace {

// Without a usable HOME no per-user folder is made up at the root of the disk.
TEST(SysEnv, NoHomeGivesNoPerUserFolder) {
  const char* names[] = {"HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR", "XDG_CONFIG_HOME"};
  std::string saved[4];
  // Unset and empty variables are both saved as "", so this flag is what lets the restore unset
  // one and set the other.
  bool had[4];
  for (int i = 0; i < 4; ++i) {
    const char* v = std::getenv(names[i]);
    had[i] = v != nullptr;
    saved[i] = v ? v : "";
    unsetenv(names[i]);
  }
  for (const char* home : {"", "/", "relative/home"}) {
    // The empty entry leaves HOME unset, as the loop above left it; the later entries overwrite
    // the value of the pass before.
    if (*home) setenv("HOME", home, 1);
    EXPECT_EQ(GetAppDataFolder(), "") << home;
    EXPECT_EQ(GetPersonalFolder(), "") << home;
    EXPECT_FALSE(GetDataFolder().startsWith(QStringLiteral("/.local"))) << home;
  }
  unsetenv("HOME");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(GetConfigFolder(), "");  // not "/.config"
  // The final slash must not be doubled when ".local/share" is joined on.
  setenv("HOME", "/home/someone/", 1);
  EXPECT_EQ(GetAppDataFolder(), "/home/someone/.local/share");
  EXPECT_EQ(GetConfigFolder(), "/home/someone/.config");
  // Relative folder variables would follow the current directory: ignored.
  setenv("XDG_DATA_HOME", "plugins-here", 1);
  setenv("XDG_CONFIG_HOME", "conf", 1);
  EXPECT_EQ(GetAppDataFolder(), "/home/someone/.local/share");
  EXPECT_EQ(GetConfigFolder(), "/home/someone/.config");
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_CONFIG_HOME");
  // A failed EXPECT does not leave the test, so this restore still runs and later tests see the
  // original environment.
  for (int i = 0; i < 4; ++i) {
    if (had[i])
      setenv(names[i], saved[i].c_str(), 1);
    else
      unsetenv(names[i]);
  }
}

TEST(SysEnv, PageFilesAreNamedPerProcess) {
  const QString pid = QString::number(QCoreApplication::applicationPid());
  // The id goes before the extension, or at the end when there is none.
  EXPECT_EQ(ProcessFileName("verb.html"), "verb-" + pid + ".html");
  EXPECT_EQ(ProcessFileName("page"), "page-" + pid);
}

}  // namespace
}  // namespace tamlor

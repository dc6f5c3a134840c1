#include "ui/sysenv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace tamlor {
namespace {

// Without a usable HOME no per-user folder is made up at the root of the disk.
TEST(SysEnv, NoHomeGivesNoPerUserFolder) {
  const char* names[] = {"HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR"};
  std::string saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* v = std::getenv(names[i]);
    had[i] = v != nullptr;
    saved[i] = v ? v : "";
    unsetenv(names[i]);
  }
  for (const char* home : {"", "/", "relative/home"}) {
    if (*home) setenv("HOME", home, 1);
    EXPECT_EQ(GetAppDataFolder(), "") << home;
    EXPECT_EQ(GetPersonalFolder(), "") << home;
    EXPECT_FALSE(GetDataFolder().startsWith(QStringLiteral("/.local"))) << home;
  }
  setenv("HOME", "/home/someone/", 1);
  EXPECT_EQ(GetAppDataFolder(), "/home/someone/.local/share");
  for (int i = 0; i < 3; ++i) {
    if (had[i])
      setenv(names[i], saved[i].c_str(), 1);
    else
      unsetenv(names[i]);
  }
}

}  // namespace
}  // namespace tamlor

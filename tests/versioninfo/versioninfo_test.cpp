/*
 * Reads version data back from a built library file and compares it with the texts compiled into
 * that library and the version of this build; a missing file or a folder gives no value.
 */
#include "platform/versioninfo/versioninfo.h"

#include <gtest/gtest.h>

namespace tamlor {
namespace {

TEST(VersionInfo, ReadFromALibraryFile) {
  auto v = ReadVersionInfo(TAMLOR_VERSIONED_LIB);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->productName, "versioned");
  EXPECT_EQ(v->fileDescription, "A library that carries version data");
  EXPECT_EQ(v->productVersion[0], TAMLOR_VERSION_MAJOR);
  EXPECT_EQ(VersionText(v->productVersion), VersionText(ThisBuildVersion("x", "y").productVersion));
  EXPECT_FALSE(ReadVersionInfo("/no/such/file.so").has_value());
  EXPECT_FALSE(ReadVersionInfo(TAMLOR_TEST_DATA_DIR).has_value());  // a folder
}

}  // namespace
}  // namespace tamlor

/*
 * Installs the HTML files into a subfolder that does not exist yet, replaces one with other text
 * and installs again, to show that the second run leaves the changed file alone.
 */
#include "app/installfiles.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace tamlor {
namespace {

TEST(InstallFiles, CopiesMissingFilesAndKeepsEditedOnes) {
  QTemporaryDir dir;
  const QString html = dir.path() + "/html/";
  ASSERT_TRUE(InstallHtmlFiles(html));
  QFile css(html + "style_template.css");
  ASSERT_TRUE(css.open(QIODevice::ReadOnly));
  // The placeholder is still there, so the template is copied unexpanded.
  EXPECT_TRUE(css.readAll().contains("%FONT2%"));
  css.close();
  QFile err(html + "error.html");
  ASSERT_TRUE(err.open(QIODevice::ReadWrite | QIODevice::Truncate));  // the copy is writable
  err.write("mine");
  err.close();
  ASSERT_TRUE(InstallHtmlFiles(html));
  ASSERT_TRUE(err.open(QIODevice::ReadOnly));
  EXPECT_EQ(err.readAll(), "mine");
}

}  // namespace
}  // namespace tamlor

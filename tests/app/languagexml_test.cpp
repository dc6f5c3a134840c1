/*
 * Checks the XML file that keeps the languages: entries are added through one object, read back
 * through a second one on the same file, and looked up by code in any letter case. A cut-off file
 * makes the constructor throw.
 */
#include "app/languagexml.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tamlor {
namespace {

TEST(LanguageXml, AddsOncePerCodeAndSurvivesSaveAndLoad) {
  QTemporaryDir dir;
  const QString file = dir.path() + "/languages.xml";
  // A letter beyond U+FFFF takes two QChars; both must survive the file.
  const QString name = QStringLiteral("Gothic \U00010330");
  {
    TLanguageXML xml(file);
    EXPECT_TRUE(QFile::exists(file));  // a new folder gets an empty document first
    xml.AddLanguage("SPA", "Spanish", "selvan8.languages", "");
    xml.AddLanguage("spa", "Other", "other.languages", "");   // first one stays
    xml.AddLanguage("   ", "Blank", "x", "");                 // blank code: nothing
    xml.AddLanguage("got", name, "selvan8.languages", "/tmp/got.xml");
  }
  // The block above has destroyed the writer, so the values read from here on come from the file.
  TLanguageXML xml(file);
  xml.Select("Spa");
  ASSERT_FALSE(xml.NotFound());
  EXPECT_EQ(xml.GetName(), "Spanish");
  EXPECT_EQ(xml.GetComObject(), "selvan8.languages");
  xml.Select("GOT");
  EXPECT_EQ(xml.GetName(), name);
  EXPECT_EQ(xml.GetComString(), "/tmp/got.xml");
  xml.Select("xyz");
  EXPECT_TRUE(xml.NotFound());
  EXPECT_EQ(xml.GetName(), QString(QChar(0xFF)) + "(unknown: xyz)");
  EXPECT_EQ(xml.GetComObject(), "");
}

TEST(LanguageXml, MalformedFileIsReported) {
  QTemporaryDir dir;
  const QString file = dir.path() + "/languages.xml";
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<languages><language");
  f.close();
  EXPECT_THROW(TLanguageXML xml(file), std::runtime_error);
}

}  // namespace
}  // namespace tamlor

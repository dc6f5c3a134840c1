#include "ui/languagexml.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

namespace tamlor {
namespace {

TEST(LanguageXml, AddsOncePerCodeAndSurvivesSaveAndLoad) {
  QTemporaryDir dir;
  const QString file = dir.path() + "/languages.xml";
  const QString name = QStringLiteral("Gothic \U00010330");
  {
    TLanguageXML xml(file);
    EXPECT_TRUE(QFile::exists(file));  // a new folder gets an empty document first
    xml.AddLanguage("SPA", "Spanish", "selvan8.languages", "");
    xml.AddLanguage("spa", "Other", "other.languages", "");  // first one stays
    xml.AddLanguage("   ", "Blank", "x", "");                // blank code: nothing
    xml.AddLanguage("got", name, "selvan8.languages", "/tmp/got.xml");
  }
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
  xml.AddLanguage("fin", "Suomi", "selvan8.languages", "");
  xml.Save();
  // Every rewrite keeps the declaration that names the file's encoding.
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

// A damaged file (cut short, or not a language list) is set aside and the
// list starts again; later starts load it.
TEST(LanguageXml, DamagedFileIsSetAsideAndRebuilt) {
  QTemporaryDir dir;
  const QString file = dir.path() + "/languages.xml";
  for (const QByteArray& bytes :
       {QByteArray("<languages><language"), QByteArray(""),
        QByteArray("<languages><language><b>x</b></language></languages>")}) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    {
      TLanguageXML xml(file);
      xml.AddLanguage("spa", "Spanish", "selvan8.Languages", "");
    }
    QFile aside(file + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), bytes);
    TLanguageXML again(file);
    again.Select("spa");
    EXPECT_EQ(again.GetName(), "Spanish");
  }
}

// A write that fails half-way (here: past the file size limit, as on a full
// disk) leaves the file as it was.
TEST(LanguageXml, FailedSaveKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString file = dir.path() + "/languages.xml";
  {
    TLanguageXML xml(file);
    xml.AddLanguage("spa", "Spanish", "selvan8.Languages", "");
  }
  QFile before(file);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray old = before.readAll();
  before.close();

  TLanguageXML xml(file);
  for (int i = 0; i < 200; ++i)
    xml.AddLanguage(QString("x%1").arg(i), QString(40, 'n'), "selvan8.Languages", "");
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 512;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  EXPECT_THROW(xml.Save(), std::runtime_error);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  QFile after(file);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"languages.xml"});
  xml.Save();  // room again: the list is written
  TLanguageXML again(file);
  again.Select("x199");
  EXPECT_FALSE(again.NotFound());
}

}  // namespace
}  // namespace tamlor

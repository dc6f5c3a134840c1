/*
 * Tests how language libraries are found through the class registry, how their list is cached in
 * tamlorlanguages.xml, and what the error report says about them. The registry file and the data
 * folder lie in a temporary directory, so registering the fake libraries changes nothing outside
 * it. Most cache tests let one TComAnalyzer write the file, replace "French" by "Cached" in it and
 * ask a new analyzer: the mark still being there means that the file was read, its absence that
 * the list was built again.
 */
#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <pugixml.hpp>

#include "app/library_finder.h"
#include "app/library_languages.h"
#include "app/settings.h"
#include "app/technicalinfo.h"
#include "platform/automation/server.h"
#include "platform/versioninfo/versioninfo.h"
#include "tests/common/built_library.h"
#include "tests/common/scoped_env.h"
#include "ui/languagexml.h"
#include "ui/shellopen.h"

namespace tamlor {
namespace {

// A data folder and a class registry of its own, holding the two fake libraries.
class DiscoveryTest : public ::testing::Test {
 protected:
  // The variable has to be set before a library is registered or looked up, so that both use the
  // test's own registry. Creating the html folder also creates the data folder above it, where the
  // cache goes.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    registry_ = dir_.path() + "/class-registry";
    env_.Set("TAMLOR_CLASS_REGISTRY", registry_.toStdString());
    state_.folders.data = dir_.path() + "/data/";
    state_.folders.html = state_.folders.data + "html/";
    QDir().mkpath(state_.folders.html);
  }
  // The first library's languages belong in the cache; the second is registered as well to show
  // that its languages stay out of it.
  void RegisterFakes() {
    ASSERT_EQ(ServerLibrary::Load(TAMLOR_FAKELIB_SYSTEM).Register(), S_OK);
    ASSERT_EQ(ServerLibrary::Load(TAMLOR_FAKELIB_FILTERED).Register(), S_OK);
  }
  // Nodes are handles into the document, so a caller has to keep the returned document in a
  // variable for as long as it uses them.
  pugi::xml_document Parse(const std::string& xml) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_buffer(xml.data(), xml.size()));
    return d;
  }
  ScopedEnv env_;
  QTemporaryDir dir_;
  TProgramState state_;
  QString registry_;
};

TEST_F(DiscoveryTest, CacheHoldsSystemLibrariesOnlyAndIsReadAgain) {
  RegisterFakes();
  // The pattern works as a regular expression that ignores case: in "selvan8fake.Languages", ".*"
  // takes "fake" and the last "." the dot. Both registered libraries are counted here, although
  // only one of them gets into the cache.
  TCOMFinder finder("selvan8.*.languages");
  ASSERT_EQ(finder.Count(), 2);
  {
    TComAnalyzer a(state_.folders);
    // Makes the analyzer also enter the languages it finds in languages.xml, which the end of this
    // test reads.
    a.WriteLanguagesXml = true;
    pugi::xml_document doc = Parse(a.GetSystemLanguagesXml());
    auto langs = doc.child("languages");
    ASSERT_EQ(std::distance(langs.children("language").begin(), langs.children("language").end()),
              2);
    pugi::xml_node spa = langs.child("language");
    EXPECT_STREQ(spa.attribute("sil").value(), "spa");
    EXPECT_STREQ(spa.attribute("index").value(), "0");
    EXPECT_STREQ(spa.attribute("comobject").value(), "selvan8fake.Languages");
    // A system library has no data file of its own to name, so "string" is empty; for an extension
    // library it holds the path.
    EXPECT_STREQ(spa.attribute("string").value(), "");
    EXPECT_EQ(spa.attribute("version").value(),
              VersionText(ThisBuildVersion("x", "y").productVersion));
    EXPECT_EQ(LanguageName(spa), QStringLiteral("Espa\u00f1ol"));
    EXPECT_TRUE(QFile::exists(state_.folders.data + "tamlorlanguages.xml"));
  }
  // The cache is what later starts read: an edit to it shows.
  {
    QFile f(state_.folders.data + "tamlorlanguages.xml");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray text = f.readAll().replace("French", "Cached");
    // Closed and opened again with Truncate, so that the marked text replaces the old one instead
    // of following it.
    f.close();
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
  }
  TComAnalyzer again(state_.folders);
  EXPECT_NE(again.GetSystemLanguagesXml().find("Cached"), std::string::npos);
  // languages.xml learnt every language of the system library.
  TLanguageXML store(state_.folders.data + "languages.xml");
  // The code is given in capitals here, while the cached list writes "frn": the store finds the
  // language in either case.
  store.Select("FRN");
  EXPECT_EQ(store.GetComObject(), "selvan8fake.Languages");
}

// A library (or its data) changed after the cache was written: a new build or
// new shipped data reaches the language list without the user clearing it.
TEST_F(DiscoveryTest, CacheOlderThanALibraryIsBuiltAgain) {
  RegisterFakes();
  const QString cache = state_.folders.data + "tamlorlanguages.xml";
  {
    TComAnalyzer a(state_.folders);
    a.GetSystemLanguagesXml();
  }
  QFile f(cache);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray text = f.readAll().replace("French", "Cached");
  // Drops the old text and takes the write position back to the start, after readAll had left it
  // at the end.
  ASSERT_TRUE(f.resize(0));
  f.write(text);
  f.close();
  {
    // The edited file is still newer than the libraries, so it is accepted as it is. This shows
    // that the edit by itself causes no rebuild, and that the file time set next does.
    TComAnalyzer fresh(state_.folders);
    EXPECT_NE(fresh.GetSystemLanguagesXml().find("Cached"), std::string::npos);
  }
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(
      f.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
  f.close();
  TComAnalyzer stale(state_.folders);
  const std::string xml = stale.GetSystemLanguagesXml();
  EXPECT_EQ(xml.find("Cached"), std::string::npos);
  EXPECT_NE(xml.find("sil=\"frn\""), std::string::npos);
}

// Replaces "French" by "Cached" in the cache file, leaving its time alone.
void MarkCache(const QString& cache) {
  QFile f(cache);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // The time is read before the write and put back after it. Later analyzers then see a cache of
  // unchanged age, so a rebuild must have another cause than the file's time.
  const QDateTime time = f.fileTime(QFileDevice::FileModificationTime);
  QByteArray text = f.readAll().replace("French", "Cached");
  ASSERT_TRUE(f.resize(0));
  f.write(text);
  ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
}

// A library registered (or dropped) after the cache was written reaches the
// list, whatever its file's time; so does a refresh on request.
TEST_F(DiscoveryTest, CacheIsBuiltAgainWhenTheRegisteredLibrariesChangeOrOnRequest) {
  ASSERT_EQ(ServerLibrary::Load(TAMLOR_FAKELIB_SYSTEM).Register(), S_OK);
  const QString cache = state_.folders.data + "tamlorlanguages.xml";
  {
    TComAnalyzer a(state_.folders);
    a.GetSystemLanguagesXml();
  }
  MarkCache(cache);
  {
    TComAnalyzer same(state_.folders);
    EXPECT_NE(same.GetSystemLanguagesXml().find("Cached"), std::string::npos);
  }
  // This library adds no language to the list, yet registering it must cause a rebuild: what is
  // compared is the set of registered libraries, not the languages they give.
  ASSERT_EQ(ServerLibrary::Load(TAMLOR_FAKELIB_FILTERED).Register(), S_OK);
  {
    TComAnalyzer more(state_.folders);
    EXPECT_EQ(more.GetSystemLanguagesXml().find("Cached"), std::string::npos);
  }
  MarkCache(cache);
  {
    TComAnalyzer refresh(state_.folders);
    // The same analyzer first returns the marked cache, which shows that it counts as current. The
    // rebuild on request therefore replaces a file that would otherwise have been kept.
    EXPECT_NE(refresh.GetSystemLanguagesXml().find("Cached"), std::string::npos);
    const std::string xml = refresh.RebuildSystemLanguagesXml();
    EXPECT_EQ(xml.find("Cached"), std::string::npos);
    EXPECT_NE(xml.find("sil=\"frn\""), std::string::npos);
  }
  MarkCache(cache);
  // The server file of a library moved: another set.
  QFile reg(registry_);
  ASSERT_TRUE(reg.open(QIODevice::ReadOnly));
  QByteArray text = reg.readAll();
  reg.close();
  // The class keeps its name and id, and only the path of its server file changes in the registry
  // text. The copy is a working library, so the list can be built from the new place. The check
  // for the old path makes sure that the replacement really happens.
  const QByteArray system = QFile::encodeName(TAMLOR_FAKELIB_SYSTEM);
  const QString copy = dir_.path() + "/copy.so";
  ASSERT_TRUE(QFile::copy(TAMLOR_FAKELIB_SYSTEM, copy));
  ASSERT_TRUE(text.contains(system));
  text.replace(system, QFile::encodeName(copy));
  ASSERT_TRUE(reg.open(QIODevice::WriteOnly | QIODevice::Truncate));
  reg.write(text);
  reg.close();
  TComAnalyzer moved(state_.folders);
  EXPECT_EQ(moved.GetSystemLanguagesXml().find("Cached"), std::string::npos);
}

// The cache is valid UTF-8 with its declaration: names that the libraries
// give in their 8-bit text are written as the characters they stand for.
TEST_F(DiscoveryTest, CacheIsUtf8WithItsDeclaration) {
  RegisterFakes();
  {
    TComAnalyzer a(state_.folders);
    a.GetSystemLanguagesXml();
  }
  QFile f(state_.folders.data + "tamlorlanguages.xml");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
  EXPECT_TRUE(bytes.contains("Espa\xC3\xB1ol"));
  // Decoding puts a replacement character in the place of an invalid sequence, and that is encoded
  // as other bytes. Equal bytes after the round trip therefore prove that the file was valid.
  EXPECT_TRUE(QString::fromUtf8(bytes).toUtf8() == bytes);  // no invalid sequence
  // The second analyzer reads the name back from the file, so the accented letter has to survive
  // both writing and reading.
  TComAnalyzer again(state_.folders);
  pugi::xml_document doc = Parse(again.GetSystemLanguagesXml());
  EXPECT_EQ(LanguageName(doc.child("languages").child("language")), QStringLiteral("Espa\u00f1ol"));
}

TEST_F(DiscoveryTest, EmptyCacheIsBuiltAgainOnceALibraryIsThere) {
  {
    TComAnalyzer a(state_.folders);
    // The blank after "<language" matters: without it the search would also match the root element
    // "<languages>".
    EXPECT_EQ(a.GetSystemLanguagesXml().find("<language "), std::string::npos);
  }
  RegisterFakes();
  TComAnalyzer b(state_.folders);
  EXPECT_NE(b.GetSystemLanguagesXml().find("sil=\"frn\""), std::string::npos);
}

// A cache nested without bound is not a language list: it is built again at
// once instead of being indented level by level.
TEST_F(DiscoveryTest, DeeplyNestedCacheIsBuiltAgain) {
  RegisterFakes();
  {
    QFile f(state_.folders.data + "tamlorlanguages.xml");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // "zzz" is a code that the fake libraries do not give, so finding it in the result would mean
    // that the nested file had been used.
    f.write("<languages><language sil=\"zzz\">");
    for (int i = 0; i < 200000; ++i) f.write("<a>");
    for (int i = 0; i < 200000; ++i) f.write("</a>");
    f.write("</language></languages>");
  }
  TComAnalyzer a(state_.folders);
  const std::string xml = a.GetSystemLanguagesXml();
  // A list of two languages stays far below this size, while 200000 levels, even without
  // indenting, would be far above it.
  EXPECT_LT(xml.size(), 10000u);
  EXPECT_EQ(xml.find("zzz"), std::string::npos);
  EXPECT_NE(xml.find("sil=\"frn\""), std::string::npos);
}

TEST_F(DiscoveryTest, ExtensionLibraryListAndMissingServer) {
  RegisterFakes();
  TComAnalyzer a(state_.folders);
  // The path given here comes back in the "string" attribute, which ties the language to the
  // extension file it is read from. The version stays empty for such a library.
  std::string xml = a.GetExtensionLanguagesXml("selvan8fakext.Languages", "/tmp/my.xml");
  pugi::xml_document doc = Parse(xml);
  pugi::xml_node l = doc.child("languages").child("language");
  EXPECT_STREQ(l.attribute("sil").value(), "xxa");
  EXPECT_STREQ(l.attribute("string").value(), "/tmp/my.xml");
  EXPECT_STREQ(l.attribute("version").value(), "");
  // A class that is not in the registry raises an exception instead of adding nothing, so callers
  // have to be ready for it.
  EXPECT_THROW(a.AddLibrary("selvan8nothere.Languages", "", "", true), std::exception);

  // A registered library whose file is gone is reported as a failure.
  QFile reg(registry_);
  // Appends an entry in the registry's own format, with fields separated by tabs: kind, class id,
  // class name, threading model and server file. The path leads nowhere, so the class is found but
  // cannot be loaded.
  ASSERT_TRUE(reg.open(QIODevice::Append));
  reg.write(
      "class\t{6E1B7A52-0C1D-4C47-9E0B-3D2A1F0000C2}\tselvan8gone.Languages\tApartment\t/no/"
      "such.so\n");
  reg.close();
  const QString report = TCOMFinder("selvan8.*.languages").GetReport();
  EXPECT_TRUE(report.contains("\tselvan8fake.Languages; OK.\r\n\t\t"));
  EXPECT_TRUE(report.contains("\tselvan8gone.Languages; Failure.\r\n\t\t/no/such.so\r\n\t\t\r\n"));
  EXPECT_TRUE(report.contains("Fake core library for tests. The tamlor developers. Copyright"));
}

TEST_F(DiscoveryTest, ErrorReportIsFilledEscapedAndOpened) {
  RegisterFakes();
  {
    QFile t(state_.folders.html + "error.html");
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    // A small template with the three markers that the report fills: the code, the details as HTML
    // and the details as plain text.
    t.write("<p>#ERRORCODE</p><div>#TECHNICAL1</div><textarea>#TECHNICAL2</textarea>");
  }
  QString opened;
  SetShellOpenHandler([&](const QString& url) {
    opened = url;
    return true;
  });
  state_.language.sil = "spa";
  // The message holds quotes and angle brackets to show both ways of filling. In the HTML part the
  // quotes become entities and lines end in "<br>"; in the text area they become apostrophes and
  // lines end in CR LF. The brackets are entities in both.
  WriteErrorReport(state_, "verb \"<tener>\" failed", 2001);
  // The handler refers to the local variable opened, so it is removed before that goes out of
  // scope.
  SetShellOpenHandler({});
  EXPECT_EQ(opened, "file://" + QDir(state_.folders.html).absoluteFilePath("errorreport.html"));
  QFile out(state_.folders.html + "errorreport.html");
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  const QString page = QString::fromUtf8(out.readAll());
  EXPECT_TRUE(page.startsWith(
      "<p>2001</p><div>Error message: verb &quot;&lt;tener&gt;&quot; failed.<br>Versions:<br>"));
  EXPECT_TRUE(page.contains("<textarea>Error message: verb '&lt;tener&gt;' failed.\r\n"));
  EXPECT_TRUE(page.contains("COM object information<br>&nbsp;&nbsp;selvan8fake.Languages; OK."));
  EXPECT_TRUE(page.contains("Active language:<br>&nbsp;&nbsp;spa (): []"));

  WriteErrorReport(state_, "", 0);  // the menu's report: no message line, empty code
  // The file is opened again because the second report has replaced the content read above.
  out.close();
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  EXPECT_TRUE(out.readAll().startsWith("<p></p><div>Versions:"));
  QFile::remove(state_.folders.html + "error.html");
  // The report cannot be made without its template, and the caller learns this through an
  // exception.
  EXPECT_THROW(WriteErrorReport(state_, "", 0), std::runtime_error);
}

TEST(TechnicalInfo, VersionKeyAndTitle) {
  EXPECT_EQ(GetVersionKey(),
            QStringLiteral("%1.%2").arg(TAMLOR_VERSION_MAJOR).arg(TAMLOR_VERSION_MINOR));
  EXPECT_EQ(GetApplicationTitle(), "Tamlor " + GetVersionKey());
}

}  // namespace
}  // namespace tamlor

namespace tamlor {
namespace {

// The build's own core library next to a library that serves extension files
// only: the cache lists the 65 languages of the first and nothing of the second.
TEST_F(DiscoveryTest, BuiltCoreLibraryIsCachedAndFilteredLibraryLeftOut) {
  const std::string selvan8 = TAMLOR_OUT_DIR "/selvan8.so";
  // The core library is a separate build target, so the test is skipped and not failed when it was
  // not built.
  if (!LibraryBuilt("selvan8.so")) GTEST_SKIP() << "selvan8 is not built";
  ASSERT_EQ(ServerLibrary::Load(selvan8).Register(), S_OK);
  ASSERT_EQ(ServerLibrary::Load(TAMLOR_FAKELIB_FILTERED).Register(), S_OK);
  TComAnalyzer a(state_.folders);
  pugi::xml_document doc = Parse(a.GetSystemLanguagesXml());
  int count = 0;
  // Every entry has to name the core library's class and have an empty "string", so one language
  // from the other library would fail here as well as in the count.
  for (pugi::xml_node l : doc.child("languages").children("language")) {
    ++count;
    EXPECT_STREQ(l.attribute("comobject").value(), "Selvan8.Languages");
    EXPECT_STREQ(l.attribute("string").value(), "");
    EXPECT_EQ(l.attribute("version").value(),
              VersionText(ThisBuildVersion("x", "y").productVersion));
  }
  EXPECT_EQ(count, 65);
  EXPECT_STREQ(doc.child("languages").child("language").attribute("sil").value(), "spa");
  // "xxa" is the language that the extension library gives when it is asked for directly, as an
  // earlier test does. It must not turn up in the system list.
  EXPECT_EQ(a.GetSystemLanguagesXml().find("xxa"), std::string::npos);
}

}  // namespace
}  // namespace tamlor

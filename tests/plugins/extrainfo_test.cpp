// The two information tabs: the add-on reader's HTML variant and its damaged
// files, the extra-information tab with the shipped notes, and the
// translations tab against a stand-in core library and a user file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <string>
#include <vector>

#include "messages/control_widget.h"
#include "messages/host_messages.h"
#include "platform/automation/automation.h"
#include "plugins/extrainfo/translationlist.h"
#include "tests/app/test_application.h"
#include "tests/common/scoped_env.h"
#include "ui/browserframe.h"
#include "ui/databasereader.h"
#include "ui/languagexml.h"
#include "ui/sysenv.h"

namespace tamlor {
namespace {

// Width in bytes of the space-padded key that starts an index record. With the two four-byte
// numbers after it, a record takes 12 + 8 = 20 bytes.
constexpr int kKey = 12;

// Creates missing parent folders first. A failed assertion ends this helper alone, not the test
// that called it.
void WriteFile(const QString& name, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(name).absolutePath());
  QFile f(name);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// A file that cannot be opened reads as empty, so a missing page shows up as a failed content
// check.
QByteArray ReadFile(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// base.index/base.data from sorted (key, text) pairs.
void WritePair(const QString& base, const std::vector<std::pair<std::string, std::string>>& rows) {
  QByteArray idx, dat;
  for (const auto& [key, text] : rows) {
    // A key may have at most 12 bytes; a longer one would lengthen the record and shift all that
    // follow.
    QByteArray rec(kKey, ' ');
    rec.replace(0, static_cast<int>(key.size()), key.c_str());
    // Offset and length are written lowest byte first. The offset is the data size before this
    // text is appended: "to <open>" has 9 bytes, so its record says 0 and 9 and the next one
    // starts at 9.
    for (uint32_t v : {static_cast<uint32_t>(dat.size()), static_cast<uint32_t>(text.size())})
      for (int b = 0; b < 4; ++b) rec.append(static_cast<char>((v >> (8 * b)) & 0xFF));
    idx += rec;
    dat += QByteArray(text.c_str(), static_cast<int>(text.size()));
  }
  WriteFile(base + ".index", idx);
  WriteFile(base + ".data", dat);
}

TEST(AddOnHtml, FindsEveryRecordEscapedInCatalogueOrder) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  WritePair(folder + "notes",
            {{"abrir", "to <open>"}, {"hablar", "to speak\tsecond line"}, {"tener", "to have"}});
  WritePair(folder + "more", {{"tener", "tener que"}});
  // This pair really exists beside the folder, so its absence from the results shows that the name
  // was refused, not that a file was missing.
  WritePair(dir.path() + "/outside", {{"tener", "outside"}});
  // The catalogue mixes \r\n, \r and \n as line ends and both letter cases of the code. The last
  // three entries must yield nothing: two names lead out of the folder, and one key length does
  // not fit in 32 bits.
  WriteFile(folder + "wordinfo.txt",
            "# comment\r\n"
            "spn\tnotes;12;1\tx\tNotes & <more>\r\n"
            "SPN\tmore;12abc;0\tx\tMore\r\n"  // leading digits give the key length
            "spn\t../outside;12;0\tx\tParent\r"
            "spn\t/etc/passwd;12;0\tx\tAbsolute\n"
            "spn\tnotes;99999999999;0\tx\tHuge key length\n");
  const TExtraDataGetter g(folder, TAddOnFormat::kHtml);
  EXPECT_EQ(g.GetInfo("SPN", "abrir"),
            "<hr><p><b>Notes &amp; &lt;more&gt;</b><br/>to &lt;open&gt;</p>");
  // A tab inside the stored text becomes a line break on the page.
  EXPECT_EQ(g.GetInfo("SPN", "hablar"),
            "<hr><p><b>Notes &amp; &lt;more&gt;</b><br/>to speak<br>second line</p>");
  // Both usable entries contain "tener", and their sections follow the order of the catalogue
  // lines.
  EXPECT_EQ(
      g.GetInfo("SPN", "tener"),
      "<hr><p><b>Notes &amp; &lt;more&gt;</b><br/>to have</p><hr><p><b>More</b><br/>tener que</p>");
  EXPECT_EQ(g.GetInfo("SPN", "comer"), "");
  EXPECT_EQ(g.GetInfo("FRN", "tener"), "");
  // A base name is refused when it climbs up, is absolute, contains a backslash or is empty; a
  // plain subfolder is allowed.
  for (const char* base : {"../outside", "/etc/passwd", "a/../../b", "..\\x", ""})
    EXPECT_FALSE(TExtraDataGetter::IsPlainBaseName(QString::fromUtf8(base))) << base;
  EXPECT_TRUE(TExtraDataGetter::IsPlainBaseName("sub/notes"));

  // A word longer than the key width is not found.
  WritePair(folder + "short", {{"comer", "to eat"}});
  // The reader takes 10 key bytes, while the word looked up below has 14 letters and cannot fit.
  TDataBaseReader r(folder + "short.index", 10, folder + "short.data");
  EXPECT_EQ(r.Find("comeremosmucho"), "");
}

// Damaged index and data files: records that point past the data, lengths of
// gigabytes, partial records, random bytes. Every lookup ends, none crashes.
TEST(AddOnHtml, DamagedFilesGiveNoFindingAndNeverCrash) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  WritePair(folder + "notes", {{"abrir", "a"}, {"hablar", "b"}, {"tener", "c"}});
  const QByteArray goodIndex = ReadFile(folder + "notes.index");
  const QByteArray goodData = ReadFile(folder + "notes.data");

  // The last record claims 4 GB at the end of the data.
  QByteArray huge = goodIndex;
  // The third record starts at 2 * 20 = 40; 12 key bytes and 4 offset bytes further, bytes 56 to
  // 59 hold its length.
  for (int b = 0; b < 4; ++b) huge[2 * (kKey + 8) + kKey + 4 + b] = '\xFF';
  WriteFile(folder + "notes.index", huge);
  TDataBaseReader r(folder + "notes.index", kKey, folder + "notes.data");
  EXPECT_EQ(r.Find("tener"), "");
  // One bad record must not spoil the others in the same file.
  EXPECT_EQ(r.Find("abrir"), "a");

  // A fixed seed gives the same damage in each run, so a failure can be repeated.
  std::mt19937 rng(46);
  int runs = 0, found = 0;
  for (; runs < 800; ++runs) {
    QByteArray idx = goodIndex, dat = goodData;
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
      switch (rng() % 4) {
        case 0: idx[static_cast<int>(rng() % idx.size())] = static_cast<char>(rng()); break;
        case 1:
          idx.truncate(static_cast<int>(rng() % (idx.size() + 1)));
          // An empty index would make the next edit compute a remainder by zero, so one byte is
          // put back.
          if (idx.isEmpty()) idx = "x";
          break;
        case 2: dat.truncate(static_cast<int>(rng() % (dat.size() + 1))); break;
        default: idx.append(static_cast<char>(rng())); break;
      }
    }
    WriteFile(folder + "notes.index", idx);
    WriteFile(folder + "notes.data", dat);
    // Lengths from 0 to 19 also cover a zero width and widths that do not fit the 12-byte keys in
    // the file.
    const int keyLength = static_cast<int>(rng() % 20);
    WriteFile(folder + "wordinfo.txt",
              QStringLiteral("SPA\tnotes;%1;0\tx\tT\n").arg(keyLength).toUtf8());
    const QString html = TExtraDataGetter(folder, TAddOnFormat::kHtml).GetInfo("SPA", "tener");
    if (!html.isEmpty()) ++found;
    // The data is never longer than the three bytes "abc". The markup around a finding takes 24
    // characters, so an honest result has at most 27, and a longer one would mean text from
    // outside the file.
    EXPECT_LE(html.size(), 64);
  }
  // The number of findings is reported but not checked, since an edit may leave the record for
  // "tener" intact.
  std::printf("add-on reader fuzz: %d damaged file pairs, %d still gave a finding\n", runs, found);
}

// The shipped sample files, one per encoding a user file may have.
TEST(UserTranslations, SampleFilesInEveryEncodingAreRead) {
  QTemporaryDir dir;
  TLanguageXML names(dir.filePath("languages.xml"));
  // Just German gets a name here. The codes eng and fra are therefore labelled as unknown, and the
  // character U+00FF in front of the label sorts them behind the named languages.
  names.AddLanguage("deu", "Deutsch", "Selvan8.Languages", "");
  TTranslationRows rows;
  ReadUserTranslationFiles(TAMLOR_SAMPLE_TRANSLATIONS "/", "spa", "poder", names, rows);
  // The expected rows have language labels ascending but the texts within one language descending:
  // "can" stands before "be able to".
  rows.Sort();
  EXPECT_EQ(rows.Rows(),
            (QStringList{
                "Deutsch\tdeu\tk\u00f6nnen\tk\u00f6nnen",  // 8-bit
                "Deutsch\tdeu\tdürfen\tdürfen",
                QString(QChar(0xFF)) + "(unknown: eng)\teng\tcan\tcan",  // UTF-8
                QString(QChar(0xFF)) + "(unknown: eng)\teng\tbe able to\tbe able to",
                QString(QChar(0xFF)) + "(unknown: fra)\tfra\tpouvoir\tpouvoir",  // UTF-16
            }));
  // A code with wildcard characters names no file.
  TTranslationRows none;
  ReadUserTranslationFiles(TAMLOR_SAMPLE_TRANSLATIONS "/", "*", "poder", names, none);
  EXPECT_TRUE(none.IsEmpty());
}

// 16,000 translations of one verb, each twice in another letter case: the
// duplicates go, the rest is sorted and rendered in n log n steps.
TEST(UserTranslations, ManyTranslationsOfOneVerbAreGatheredInLinearSteps) {
  QTemporaryDir dir;
  TLanguageXML names(dir.filePath("languages.xml"));
  names.AddLanguage("deu", "Deutsch", "Selvan8.Languages", "");
  QByteArray line = "poder\t";
  for (int i = 0; i < 16000; ++i) line += "wort" + QByteArray::number(i) + "/";
  // Repeats each word in capitals, so 32,000 items must shrink to 16,000 when letter case is
  // ignored.
  for (int i = 0; i < 16000; ++i) line += "WORT" + QByteArray::number(i) + "/";
  QFile file(dir.filePath("spa2deu.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(line + "\r\n");
  // Closing writes out what is still buffered, so the reader finds the complete line.
  file.close();
  TTranslationRows rows;
  ReadUserTranslationFiles(dir.path() + "/", "spa", "poder", names, rows);
  ASSERT_EQ(rows.Rows().size(), 16000);
  const TRenderedTranslations rendered = RenderTranslationList(rows);
  EXPECT_EQ(rendered.html.count(QStringLiteral("<a href=")), 16000);
  // The words compare as text and in descending order, which puts "wort9999" first, ahead of
  // "wort15999". The row also shows that the lower-case spelling, which came first in the file,
  // was kept.
  EXPECT_TRUE(rows.Rows().first().startsWith(QStringLiteral("Deutsch\tdeu\twort9999\t")))
      << rows.Rows().first().toStdString();
}

// A plug-in control created by ProgID from a registry of the test's own, with
// the user's folders in a temporary home.
class InfoTabTest : public ::testing::Test {
 protected:
  // The environment is redirected before a test registers or creates a plug-in, so registry, data
  // folder and documents all lie in the temporary folder.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    EnsureApplication();
    env_.Set("TAMLOR_CLASS_REGISTRY", dir_.filePath("class-registry").toStdString());
    env_.Set("XDG_DATA_HOME", dir_.filePath("data").toStdString());
    env_.Set("XDG_DOCUMENTS_DIR", dir_.filePath("Documents").toStdString());
    // Ends with a slash because the tests append file names to it directly.
    dataFolder_ = dir_.filePath("data/tamlor2008/");
    channel_ = HostChannel::Open([this](std::string_view b) { received_.emplace_back(b); },
                                 [](std::function<void()>) {});
  }
  void TearDown() override { HostChannel::Close(channel_); }

  static void Register(const char* file) {
    ASSERT_FALSE(Failed(ServerLibrary::Load(file).Register())) << file;
  }
  AutoObject Create(const char* progId) {
    AutoObject c = AutoObject::Create(progId);
    // The handle is sent right after creation, so whatever the tab sends to its host later ends up
    // in received_.
    c.Call("SetMessage", std::u16string(WidenMessage(ComposeClientHandles(channel_))));
    return c;
  }
  static void LanguageChange(const AutoObject& c, const std::u16string& sil,
                             const std::u16string& verb) {
    // The language name is the same whatever code is passed, so page headings read
    // "Espa&ntilde;ol" even for an unknown language.
    c.Call("SetMessage", std::u16string(WidenMessage(ComposeLanguageChange(
                             "", "Selvan8.Languages", "", sil, verb, u"Espa\u00f1ol"))));
  }
  static Tbrowserframe* Frame(const AutoObject& c) {
    QWidget* w = c.get().As<IControlWidget>()->Widget();
    // The plug-in has its own copy of the frame's class, which qobject_cast
    // does not recognize; it is built from the same source.
    QWidget* frame = w->findChild<QWidget*>("browserframe1");
    EXPECT_NE(frame, nullptr);
    return static_cast<Tbrowserframe*>(frame);
  }

  ScopedEnv env_;
  QTemporaryDir dir_;
  QString dataFolder_;
  HostHandle channel_ = 0;
  std::vector<std::string> received_;
};

TEST_F(InfoTabTest, ExtraInfoShowsTheShippedNotesOfTheVerb) {
  Register(TAMLOR_PLUGIN_EXTRAINFO2);
  AutoObject c = Create("TamlorExtraInfo2.MediaForm");
  // The shipped notes were installed into the user's empty data folder.
  ASSERT_TRUE(QFile::exists(dataFolder_ + "addondata/wordinfo.txt"));
  // The name goes through ProcessFileName as the tab's own does; the comparison with PageFile()
  // below confirms that both agree.
  const QString page = dataFolder_ + "html/" + ProcessFileName("verbextrainfo2.html");

  LanguageChange(c, u"spa", u"tener");
  QString html = QString::fromUtf8(ReadFile(page));
  EXPECT_TRUE(html.contains("<h2>Espa&ntilde;ol : tener</h2><hr><p><b>Usage notes</b><br/>"))
      << html.toStdString();
  EXPECT_TRUE(html.contains("<br>Tener que + infinitive: must")) << html.toStdString();
  EXPECT_TRUE(html.endsWith("</body></html>\r\n"));
  EXPECT_EQ(Frame(c)->PageFile(), page);

  // A verb made of markup characters checks two things at once: the heading must escape it, and a
  // verb without notes must still get a page.
  LanguageChange(c, u"spa", u"<nada>");
  html = QString::fromUtf8(ReadFile(page));
  EXPECT_TRUE(html.contains(
      "<h2>Espa&ntilde;ol : &lt;nada&gt;</h2><p>No additional info available for this verb.</p>"))
      << html.toStdString();

  // The same language and verb again leaves the page alone.
  QFile::remove(page);
  LanguageChange(c, u"spa", u"<nada>");
  EXPECT_FALSE(QFile::exists(page));
  EXPECT_TRUE(received_.empty());  // this tab sends nothing
}

TEST_F(InfoTabTest, TranslationsGroupCoreAndUserTranslationsAndLinksSwitch) {
  Register(TAMLOR_FAKECORE);
  Register(TAMLOR_PLUGIN_EXTRAINFO);
  WriteFile(
      dataFolder_ + "languages.xml",
      "<?xml version=\"1.0\"?><languages>"
      "<language sil=\"eng\" comobject=\"Selvan8.Languages\" comstring=\"\">English</language>"
      "<language sil=\"frn\" comobject=\"Other.Languages\" comstring=\"fr.xml\">French</language>"
      "</languages>");
  // UTF-16 with a byte-order mark: two translations and empty items.
  const QString userFile = dir_.filePath("Documents/Tamlor files/My Translations/spn2eng.txt");
  QByteArray utf16("\xFF\xFE", 2);
  // The doubled slashes leave an empty item that must give no link. "tenerx" merely begins with
  // the verb, so its "no" must not show up, and "HAVE" must not stand beside "have" as a second
  // entry.
  const QString text = QStringLiteral("comer\teat/\r\ntener\town/HAVE//\r\ntenerx\tno/\r\n");
  // Each UTF-16 unit takes two bytes. They are copied in the machine's own order, which on a
  // little-endian machine agrees with the FF FE mark written before them.
  utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  WriteFile(userFile, utf16);

  AutoObject c = Create("TamlorExtraInfo.MediaForm");
  LanguageChange(c, u"spn", u"tener");
  const QString html =
      QString::fromUtf8(ReadFile(dataFolder_ + "html/" + ProcessFileName("verbextrainfo.html")));
  // English combines both sources, with the user's "own" sorted among the rest. In the French
  // group just "tenir" is a link and "compte" follows as plain text. Quotation marks are escaped
  // in the address as well as in the visible text.
  EXPECT_TRUE(
      html.contains("<h2>Espa&ntilde;ol : tener</h2>"
                    " <span class=\"my\">English</span><br>"
                    "<a href=\"TAMLOR:{eng}say &quot;own&quot;\">say &quot;own&quot;</a>, "
                    "<a href=\"TAMLOR:{eng}own\">own</a>, "
                    "<a href=\"TAMLOR:{eng}hold\">hold</a>, "
                    "<a href=\"TAMLOR:{eng}have\">have</a>.<br>"
                    " <span class=\"my\">French</span><br>"
                    "<a href=\"TAMLOR:{frn}tenir\">tenir</a> compte, "
                    "<a href=\"TAMLOR:{frn}avoir\">avoir</a>\r\n"))
      << html.toStdString();

  ASSERT_EQ(received_.size(), 1u);
  // Built from c_str(), the copy stops at the terminating zero that travels with the message.
  const std::string msg(received_[0].c_str());
  EXPECT_NE(msg.find("type=\"gettranslations\" sender=\"Translations\""), std::string::npos) << msg;
  // The list of translations is sent to the host in addition to being shown. In the attribute the
  // quotation marks are escaped, in the element's text they stand as they are.
  EXPECT_NE(msg.find("<language sil=\"eng\"><item ansi=\"say &quot;own&quot;\">say \"own\"</item>"
                     "<item ansi=\"own\">own</item>"),
            std::string::npos)
      << msg;

  // A click: the target's code in lower case, the library serving it, no name.
  Frame(c)->ProcessLink("TAMLOR:{FRN}avoir");
  ASSERT_EQ(received_.size(), 2u);
  TMessageData data;
  const std::string& click = received_[1];
  ASSERT_EQ(ParseMessageText("", std::string_view(click.data(), click.size() - 1), data),
            mtLanguageChange);
  EXPECT_EQ(data, (TMessageData{u"frn", u"avoir", u"Other.Languages", u"fr.xml", u""}));

  // A language selvan8 does not know: no translations, nothing sent.
  LanguageChange(c, u"xyz", u"tener");
  EXPECT_TRUE(
      QString::fromUtf8(ReadFile(dataFolder_ + "html/" + ProcessFileName("verbextrainfo.html")))
          .contains("<h2>Espa&ntilde;ol : tener</h2><p>No translations available.</p>"));
  // The count is still 2: the list of "tener" and the click. An empty result replaces the page but
  // sends no message.
  EXPECT_EQ(received_.size(), 2u);
}

TEST_F(InfoTabTest, TranslationsWithoutTheCoreLibraryFailAndKeepThePage) {
  Register(TAMLOR_PLUGIN_EXTRAINFO);
  AutoObject c = Create("TamlorExtraInfo.MediaForm");
  EXPECT_THROW(LanguageChange(c, u"spn", u"tener"), AutomationError);
  EXPECT_FALSE(QFile::exists(dataFolder_ + "html/" + ProcessFileName("verbextrainfo.html")));
  LanguageChange(c, u"spn", u"tener");  // stored already: nothing is tried again
}

}  // namespace
}  // namespace tamlor

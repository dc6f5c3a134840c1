/*
 * Checks how configuration text becomes language options and how it is saved again. The fixture
 * supplies two temporary places, one for the shipped file and one for the per-user copy; a load
 * reads the per-user copy if there is one and otherwise the shipped file, then fills the option
 * structures that the whole process shares. Saving writes the per-user copy and puts its flags
 * into effect, while the shipped file stays untouched. Because the options are shared, each
 * fixture test starts by clearing them and ends by restoring the defaults. Further tests cover the
 * choice of the per-user folder from the environment and the INI reader on its own.
 */
#include "objectmodel/configuration.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "languages/other/finnish/options.h"
#include "languages/other/jiwarli/options.h"
#include "languages/romance/galician/options.h"
#include "languages/romance/latin/options.h"
#include "languages/romance/portuguese/options.h"
#include "languages/romance/spanish/options.h"
#include "objectmodel/readini.h"
#include "tests/common/test_files.h"

namespace tamlor {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

class Configuration : public ::testing::Test {
 protected:
  void SetUp() override { ClearOptions(); }
  void TearDown() override { ResetOptionsToDefaults(); }

  // The selvan8 folder below user_ is not created by the fixture, so the first save of a test has
  // to make it.
  ConfigurationLocation Where() const { return {data_.str(), user_.str() + "selvan8/"}; }
  // Loads the options from a shipped file with this text.
  void Load(const std::string& text) {
    // This replaces the shipped text of any earlier call. It decides the flags just as long as the
    // test has saved no per-user copy, which would be read instead.
    WriteFile(data_.file("configuration.ini"), text);
    LoadConfiguration(Where());
  }

  // GoogleTest builds a new fixture object for each test, so both folders start out fresh and no
  // saved copy carries over.
  TempDir data_;
  TempDir user_;
};

// Neither folder holds a file, yet the load reports success. The Finnish numbers are the stored
// values after conversion, not what one would write in the file.
TEST_F(Configuration, WithoutAFileEveryFlagHasItsDefault) {
  ASSERT_TRUE(LoadConfiguration(Where()));
  EXPECT_EQ(AllLanguagesOptions().showArchaic, 1);
  EXPECT_EQ(SpanishOptions().imperfectSubjunctive, 1);
  EXPECT_EQ(SpanishOptions().voseo, 0);
  EXPECT_EQ(SpanishOptions().archaicFutureSubjunctive, 1);
  EXPECT_EQ(PortugueseOptions().auxiliaryTer, 1);
  EXPECT_EQ(PortugueseOptions().orthography, 1);
  EXPECT_EQ(LatinOptions().showPronoun, 0);
  EXPECT_EQ(FinnishOptions().showPronoun, 1);
  EXPECT_EQ(FinnishOptions().secondInfinitive, 7);
  EXPECT_EQ(FinnishOptions().thirdInfinitive, 4);
  EXPECT_EQ(FinnishOptions().fourthInfinitive, 8);
  EXPECT_EQ(FinnishOptions().imperativeFirstPlural, 2);
  EXPECT_EQ(GalicianOptions().archaicPreteriteSecondSingular, 0);
  EXPECT_EQ(JiwarliOptions().suffix, 0);
  EXPECT_EQ(GetConfiguration(Where()), u"");
}

TEST_F(Configuration, VoseoLinesAsTheReaderSeesThem) {
  struct Case {
    const char* text;
    int voseo;
  };
  // An expected 0 is also the default, so it stands for a line that was not found as well as for a
  // number that was refused. In the row with 258, keeping one byte leaves 258 - 256 = 2. In the
  // last row the comment line opens the section, and the real header after it already ends the
  // search.
  const std::vector<Case> cases = {
      {"[Spanish]\r\nVoseo=1\r\n", 1},                     // case is ignored
      {"[spanish]\r\nvoseo = 1\r\nsubj.futuro=0\r\n", 0},  // no "voseo=" on the line
      {"[spanish]\r\nvoseo=1 \r\n", 0},                    // a blank after the number
      {"[spanish]\r\nvoseo=   2\r\n", 2},                  // leading blanks are skipped
      {"[spanish]\r\nvoseo=x\r\n", 0},
      {"[spanish]\r\nvoseo=\r\n", 0},
      {"[spanish]\r\n;voseo=1\r\nvoseo=2\r\n", 1},     // containment: the comment matches first
      {"[spanish]\r\nnovoseo=2\r\n", 2},               // so does a longer key
      {"[spanish]\r\n[portugues]\r\nvoseo=1\r\n", 0},  // the next section ends the search
      {"voseo=1\r\n[spanish]", 0},                     // a section header on the last line
      {"[spanish]\nvoseo=258\n", 2},                   // one byte is kept; LF line ends
      {"; see [spanish]\r[spanish]\rvoseo=1\r", 0},    // the first line holding it wins
  };
  // The cases share one file and one set of flags, so each load must also wipe the result before
  // it: the row giving 2 for leading blanks is followed by "x", which has to bring back 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SpanishOptions().voseo, c.voseo);
  }
}

TEST_F(Configuration, BooleansAndTheFinnishConversions) {
  Load(
      "[finnish]\r\nshow_pronoun=2\r\nInfinitiv.II=5\r\nInfinitiv.III=3\r\nImperativ.5=1\r\n"
      "[latin]\r\nshow_pronoun=2\r\n"
      "[Galego]\r\n2.Sg4=1\r\n3.Sg1=0\r\n"
      "[all languages]\r\nalltenses.showarcaic=0\r\n");
  EXPECT_EQ(FinnishOptions().showPronoun, 1);  // 2 is no Boolean: the default
  // The same refused value 2 gives 1 for Finnish and 0 for Latin, which shows that each flag falls
  // back to its own default.
  EXPECT_EQ(LatinOptions().showPronoun, 0);
  // The second and third infinitive are stored two higher than written: 5 becomes 7 and 3 becomes
  // 5. As 7 is also the default of the second, the load with zeros below is what proves that its
  // line is read.
  EXPECT_EQ(FinnishOptions().secondInfinitive, 7);
  EXPECT_EQ(FinnishOptions().thirdInfinitive, 5);
  EXPECT_EQ(FinnishOptions().fourthInfinitive, 8);  // missing: the default 1, stored as 8
  EXPECT_EQ(FinnishOptions().archaicImperativeSecondPlural, 1);
  EXPECT_EQ(GalicianOptions().archaicPreteriteSecondSingular, 1);
  EXPECT_EQ(GalicianOptions().archaicPreteriteThirdSingular, 0);
  EXPECT_EQ(AllLanguagesOptions().showArchaic, 0);

  // Zero is a valid choice here and not a missing value: the first two become 0 + 2 = 2, and the
  // fourth becomes 1, where a written 1 would be stored as 8.
  Load("[finnish]\r\nInfinitiv.II=0\r\nInfinitiv.III=0\r\nInfinitiv.IV=0\r\n");
  EXPECT_EQ(FinnishOptions().secondInfinitive, 2);
  EXPECT_EQ(FinnishOptions().thirdInfinitive, 2);
  EXPECT_EQ(FinnishOptions().fourthInfinitive, 1);
}

TEST_F(Configuration, SetThenGetKeepsEveryLineAndTakesEffect) {
  WriteFile(data_.file("configuration.ini"), "[spanish]\r\nvoseo=0\r\n");
  // The text mixes LF, CR LF and a lone CR and has no break after its last line. The expected text
  // has CR LF throughout, including one added at the end, and keeps the empty line, the comment
  // and the sections that hold no language options.
  const std::u16string text =
      u"[items]\n"
      u"Voseo\tSpanish\toff/vos/vos and vosotros\tspanish/voseo\n"
      u"\n"
      u"[spanish]\r\n"
      u"voseo=2\r\n"
      u"; a comment the library never reads\r"
      u"[tamlor program]\n"
      u"window=12,40 \u00E9\u20AC\n"
      u"[finnish]\n"
      u"Infinitiv.III=1";
  // No load follows, so the save itself must refresh the flags. The third infinitive comes from
  // the unterminated last line: 1 + 2 = 3.
  SetConfiguration(Where(), text);
  EXPECT_EQ(SpanishOptions().voseo, 2);
  EXPECT_EQ(FinnishOptions().thirdInfinitive, 3);
  const std::u16string expected =
      u"[items]\r\n"
      u"Voseo\tSpanish\toff/vos/vos and vosotros\tspanish/voseo\r\n"
      u"\r\n"
      u"[spanish]\r\n"
      u"voseo=2\r\n"
      u"; a comment the library never reads\r\n"
      u"[tamlor program]\r\n"
      u"window=12,40 \u00E9\u20AC\r\n"
      u"[finnish]\r\n"
      u"Infinitiv.III=1\r\n";
  // The euro sign survives the round trip because Windows-1252 has a byte for it, 0x80, which is
  // turned back into U+20AC on reading.
  EXPECT_EQ(GetConfiguration(Where()), expected);
  // Written to the per-user folder in Windows-1252; the shipped file stays.
  EXPECT_NE(ReadFile(user_.file("selvan8/configuration.ini")).find("\r\nwindow=12,40 \xE9\x80\r\n"),
            std::string::npos);
  EXPECT_EQ(ReadFile(data_.file("configuration.ini")), "[spanish]\r\nvoseo=0\r\n");
  EXPECT_EQ(ConfigurationFileName(Where()), user_.file("selvan8/configuration.ini"));

  // Reloading reads the per-user copy.
  ClearOptions();
  // The shipped file says voseo=0, so a 2 after clearing can come from nowhere but the per-user
  // copy.
  LoadConfiguration(Where());
  EXPECT_EQ(SpanishOptions().voseo, 2);

  // A character Windows-1252 cannot hold becomes "?".
  SetConfiguration(Where(), u"[x]\r\nname=\u0161\u03A9\r\n");
  // U+0161 has a place in Windows-1252 and comes back unchanged; the Greek letter has none.
  EXPECT_EQ(GetConfiguration(Where()), u"[x]\r\nname=\u0161?\r\n");
  // A save replaces the whole text and merges nothing: the new one has no [spanish] section, so
  // the earlier 2 gives way to the default.
  EXPECT_EQ(SpanishOptions().voseo, 0);
}

TEST_F(Configuration, AFailedSetKeepsTheFlagsAndTheFile) {
  Load("[spanish]\r\nvoseo=1\r\n");
  // The per-user folder cannot be made: a file stands where its parent should be.
  WriteFile(user_.file("blocked"), "x");
  const ConfigurationLocation where{data_.str(), user_.file("blocked") + "/selvan8/"};
  EXPECT_THROW(SetConfiguration(where, u"[spanish]\r\nvoseo=2\r\n"), std::runtime_error);
  // The flags may change only once the write has succeeded; otherwise the running program would
  // use settings that are gone after the next load.
  EXPECT_EQ(SpanishOptions().voseo, 1);
  // No per-user copy came into being, so the text still comes from the shipped file.
  EXPECT_EQ(GetConfiguration(where), u"[spanish]\r\nvoseo=1\r\n");
}

// A link (or a left-over file) at any temporary name is not followed, saves
// running at once all land whole, and no temporary file stays behind.
TEST_F(Configuration, SavesReplaceTheFileWholeWithoutFollowingLinks) {
  const std::string folder = user_.str() + "selvan8/";
  // The folder must exist before the first save, because the link is planted in it beforehand. A
  // save that opened that name and wrote through the link would overwrite the victim file.
  std::filesystem::create_directories(folder);
  WriteFile(data_.file("victim"), "untouched");
  std::filesystem::create_symlink(data_.file("victim"), folder + "configuration.ini.new");
  // Separate processes, as two programs saving at once would.
  std::vector<pid_t> savers;
  // Six processes save 20 times each, and i % 3 gives them the texts with voseo 0, 1 and 2, two
  // processes to a text.
  for (int i = 0; i < 6; ++i) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const std::u16string text =
          u"[spanish]\r\nvoseo=" + std::u16string(1, u'0' + i % 3) + u"\r\n";
      // The child must leave through _exit on both paths. That skips destructors and exit
      // handlers, so it neither cleans up the fixture it shares with the parent nor goes on to run
      // the remaining tests.
      try {
        for (int n = 0; n < 20; ++n) SetConfiguration(Where(), text);
      } catch (...) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    savers.push_back(pid);
  }
  // The folder is examined after every child has ended, since a save still under way could have a
  // temporary file there. A failed save shows up as exit status 1.
  for (pid_t pid : savers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(ReadFile(data_.file("victim")), "untouched");
  const std::string saved = ReadFile(folder + "configuration.ini");
  // Which process saves last is not fixed, so any of the three texts is right, but it has to be
  // complete.
  EXPECT_TRUE(saved == "[spanish]\r\nvoseo=0\r\n" || saved == "[spanish]\r\nvoseo=1\r\n" ||
              saved == "[spanish]\r\nvoseo=2\r\n")
      << saved;
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    ++files;
    EXPECT_TRUE(e.path().filename() == "configuration.ini" ||
                e.path().filename() == "configuration.ini.new")
        << e.path();
  }
  // The two entries are the saved file and the planted link, which the saves leave in place.
  EXPECT_EQ(files, 2);
}

// Without a per-user folder a save is refused; the shipped file stays as it is.
TEST_F(Configuration, NoUserFolderRefusesToSave) {
  WriteFile(data_.file("configuration.ini"), "[spanish]\r\nvoseo=1\r\n");
  const ConfigurationLocation where{data_.str(), ""};
  // An empty per-user folder hinders saving but not loading, which takes the shipped text.
  LoadConfiguration(where);
  EXPECT_THROW(SetConfiguration(where, u"[spanish]\r\nvoseo=2\r\n"), std::runtime_error);
  EXPECT_EQ(ReadFile(data_.file("configuration.ini")), "[spanish]\r\nvoseo=1\r\n");
  EXPECT_EQ(SpanishOptions().voseo, 1);

  const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
  const char* oldHome = std::getenv("HOME");
  // The values are copied because later setenv and unsetenv calls may invalidate what getenv
  // returned. Afterwards the old pointers serve merely to tell whether a variable was set at all.
  const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  EXPECT_EQ(DefaultConfigurationLocation(data_.str()).userFolder, "");
  // A relative HOME is no base for the folder and counts as if it were missing.
  setenv("HOME", "relative", 1);
  EXPECT_EQ(UserConfigurationFolder("selvan8"), "");
  setenv("XDG_CONFIG_HOME", user_.path().c_str(), 1);
  // A data folder named ".." (or ".") names the folder it stands for.
  std::filesystem::create_directories(data_.path() / "selvan8" / "sub");
  EXPECT_EQ(DefaultConfigurationLocation(data_.str() + "selvan8/sub/..").userFolder,
            user_.str() + "tamlor/selvan8/");
  EXPECT_EQ(DefaultConfigurationLocation(data_.str() + "selvan8/.").userFolder,
            user_.str() + "tamlor/selvan8/");
  // XDG_CONFIG_HOME is valid at this point, so the empty result is due to the name alone: it must
  // be a single real folder name.
  for (const char* bad : {"", ".", "..", "a/b"}) EXPECT_EQ(UserConfigurationFolder(bad), "") << bad;
  // A variable that was not set before is removed again, not left empty, so later tests in this
  // process find the environment as it was.
  if (oldXdg)
    setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  if (oldHome)
    setenv("HOME", savedHome.c_str(), 1);
  else
    unsetenv("HOME");
}

TEST_F(Configuration, PerUserFolderFollowsXdgConfigHome) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", user_.path().c_str(), 1);
  // The last folder of the data path, here selvan8, names the per-user folder below tamlor.
  EXPECT_EQ(DefaultConfigurationLocation("/opt/tamlor/selvan8/").userFolder,
            user_.str() + "tamlor/selvan8/");
  EXPECT_EQ(UserConfigurationFolder("selvan8xml"), user_.str() + "tamlor/selvan8xml/");
  setenv("XDG_CONFIG_HOME", "relative/path", 1);  // not absolute: ignored
  // What comes instead depends on the HOME of the machine running the test, so the check is just
  // that the relative path is not used.
  EXPECT_EQ(UserConfigurationFolder("selvan8").find("relative"), std::string::npos);
  if (old)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

TEST(ReadIniFile, OverridesAndValues) {
  TempDir dir;
  WriteFile(dir.file("a.ini"), "[s]\r\nk=  -12\r\nb=1\r\nt=a=b\r\n");
  // The second argument holds overrides written as section.key=value, each closed by "&". They win
  // over the file, so b reads as 0 although the file says 1, and they work for a section the file
  // lacks, such as other.
  TReadIniFile ini(dir.file("a.ini"), "s.b=0&other.k=7&");
  EXPECT_EQ(ini.ReadInteger("s", "k", 5), -12);
  EXPECT_FALSE(ini.ReadBool("s", "b", true));       // from the override text
  EXPECT_EQ(ini.ReadString("s", "t", "d"), "a=b");  // after the first "="
  EXPECT_EQ(ini.ReadString("s", "none", "d"), "d");
  EXPECT_EQ(ini.ReadInteger("other", "k", 0), 7);
  EXPECT_EQ(ExtractOverride("x", "x=1"), "");  // no "&" after it
  EXPECT_EQ(ExtractOverride("a.b", "c=2&a.b=3&"), "3");
  // A file that does not exist is no error: the reader has no lines and each read returns the
  // default passed to it.
  TReadIniFile none(dir.file("missing.ini"), "");
  EXPECT_TRUE(none.Lines().empty());
  EXPECT_EQ(none.ReadInteger("s", "k", 9), 9);
}

}  // namespace
}  // namespace tamlor

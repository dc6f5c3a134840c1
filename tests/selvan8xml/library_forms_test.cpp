// tamlor-forms --library: a core library driven late-bound from the shell.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/automation/automation.h"
#include "tests/common/scoped_env.h"
#include "tools/tamlor-forms/library_forms.h"

namespace tamlor {
namespace {

namespace fs = std::filesystem;

// Registers the server library once for the whole suite, in a class registry inside a folder of
// this process. The tests share that registration, while out_ and err_ belong to the single test
// and hold what its latest Run wrote.
class LibraryForms : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps two simultaneous runs of this test from sharing a folder; one left over
    // under the same id is removed before use.
    folder_ = fs::temp_directory_path() / ("library_forms_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The variable has to point into the new folder before Register is called, so that the class
    // is entered in this registry.
    env_.emplace();
    env_->Set("TAMLOR_CLASS_REGISTRY", (folder_ / "class-registry").string());
    ASSERT_TRUE(Succeeded(ServerLibrary::Load(SELVAN8XML_SERVER_FILE).Register()));
  }
  static void TearDownTestSuite() {
    // env_ is static and would otherwise hold its ScopedEnv until the process ends, past the
    // removal of the folder it names.
    env_.reset();
    fs::remove_all(folder_);
  }

  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    return RunLibraryForms(args, out_, err_);
  }
  static inline fs::path folder_;  // the class registry and its lock
  static inline std::optional<ScopedEnv> env_;
  std::ostringstream out_, err_;
};

TEST_F(LibraryForms, PrintsEveryTenseOfTheVerb) {
  const std::string file = std::string(TAMLOR_XML_EXAMPLES) + "/esperanto.xml";
  ASSERT_EQ(Run({"--library", "Selvan8xml.Languages", "--data", file, "epo", "mangxi"}), 0)
      << err_.str();
  const std::string text = out_.str();
  // Only the first line is compared whole. The literal is broken after \x9D because a following
  // "a" is a hexadecimal digit and would be read as part of the escape.
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "Indicative\tPresent\tmi man\xC4\x9D"
            "as / vi man\xC4\x9D"
            "as / li, \xC5\x9Di, \xC4\x9Di man\xC4\x9D"
            "as / ni man\xC4\x9D"
            "as / vi man\xC4\x9D"
            "as / ili man\xC4\x9D"
            "as");
  EXPECT_NE(text.find("Compound tenses\tPresent perfect\tmi estas man\xC4\x9Dinta / "),
            std::string::npos);
  EXPECT_NE(text.find("\tInfinitive\tinfinitive man\xC4\x9Di\n"), std::string::npos);
}

TEST_F(LibraryForms, ReportsWhatIsNotThere) {
  const std::string file = std::string(TAMLOR_XML_EXAMPLES) + "/japanese.xml";
  // Status 1 is for a word that is no verb of a known language; an unknown language, an unknown
  // library and a missing verb argument each give 2.
  EXPECT_EQ(Run({"--library", "Selvan8xml.Languages", "--data", file, "jpn", "hoge"}), 1);
  EXPECT_EQ(Run({"--library", "Selvan8xml.Languages", "--data", file, "xyz", "kaku"}), 2);
  EXPECT_EQ(Run({"--library", "No.Such", "jpn", "kaku"}), 2);
  EXPECT_EQ(Run({"--library", "Selvan8xml.Languages", "jpn"}), 2);
  // The language code is matched without regard to case, and "2@" picks the second homonym.
  EXPECT_EQ(Run({"--library", "Selvan8xml.Languages", "--data", file, "JPN", "2@kaeru"}), 0);
  EXPECT_NE(out_.str().find("\tNon-past negative\tplain kaeranai / polite kaerimasen\n"),
            std::string::npos)
      << out_.str();
}

// Esperanto typed with its letters is the x-system word of the file; a letter
// the file has no place for is refused.
TEST_F(LibraryForms, TakesTheLettersOfTheLanguage) {
  const std::string file = std::string(TAMLOR_XML_EXAMPLES) + "/esperanto.xml";
  ASSERT_EQ(Run({"--library", "Selvan8xml.Languages", "--data", file, "epo", "mangxi"}), 0);
  // Copied, because the next Run empties out_.
  const std::string notation = out_.str();
  ASSERT_EQ(Run({"--library", "Selvan8xml.Languages", "--data", file, "epo", "manĝi"}), 0)
      << err_.str();
  EXPECT_EQ(out_.str(), notation);
  EXPECT_EQ(Run({"--library", "Selvan8xml.Languages", "--data", file, "epo", "manжi"}), 2);
  EXPECT_NE(err_.str().find("\"ж\" is not a letter of Esperanto: Esperanto is typed in its "
                            "letters, or with cx for ĉ"),
            std::string::npos)
      << err_.str();
}

}  // namespace
}  // namespace tamlor

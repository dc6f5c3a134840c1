/*
 * Checks the command-line parser at two levels. The first tests run it in-process: Parse declares
 * one flag and one value option, feeds an argument list through them and returns the results and
 * both output streams in a Parsed for comparison. The last test starts the built executables
 * through the shell and reads their exit codes and captured output. At both levels help ends with
 * status 0 and bad usage with 2.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/cli/options.h"

namespace tamlor {
namespace {

namespace fs = std::filesystem;

struct Parsed {
  // Empty when the tool should carry on; otherwise the exit status, 0 after help and 2 after bad
  // usage.
  std::optional<int> status;
  bool flag = false;
  // Starts as a word rather than empty, so that "--value=", which sets an empty text, can be told
  // from an option that was not given.
  std::string value = "unset";
  std::vector<std::string> positional;
  std::string out, err;
};

Parsed Parse(const std::vector<std::string>& args) {
  Parsed p;
  ToolOptions options("tool", "usage: tool [-f] [--value TEXT] ARG...\n");
  // The options write through these pointers, so p must stay in place until Parse returns. "a
  // text" is the noun that ends the message "--value needs a text".
  options.Flag("flag", &p.flag, 'f').Value("value", &p.value, "a text", 'v');
  std::ostringstream out, err;
  p.status = options.Parse(args, p.positional, out, err);
  p.out = out.str();
  p.err = err.str();
  return p;
}

TEST(ToolOptions, ReadsFlagsValuesAndPositionalArguments) {
  struct Case {
    std::vector<std::string> args;
    bool flag;
    std::string value;
    std::vector<std::string> positional;
  };
  // Arguments after "--" are positional even when they look like options, and so are a lone "-"
  // and "-1".
  const std::vector<Case> cases = {
      {{}, false, "unset", {}},
      {{"a", "--flag", "b"}, true, "unset", {"a", "b"}},
      {{"-f", "--value", "x y"}, true, "x y", {}},
      {{"--value=", "a"}, false, "", {"a"}},
      {{"--value=a=b", "-v", "c"}, false, "c", {}},  // the last one counts
      {{"-", "-1", "-"}, false, "unset", {"-", "-1", "-"}},
      {{"--", "--flag", "-x", "--help"}, false, "unset", {"--flag", "-x", "--help"}},
  };
  for (const Case& c : cases) {
    const Parsed p = Parse(c.args);
    EXPECT_FALSE(p.status.has_value()) << p.err;
    EXPECT_EQ(p.flag, c.flag);
    EXPECT_EQ(p.value, c.value);
    EXPECT_EQ(p.positional, c.positional);
    EXPECT_EQ(p.out + p.err, "");
  }
}

TEST(ToolOptions, HelpPrintsTheUsageAndBadUsageExitsTwo) {
  for (const char* help : {"--help", "-h"}) {
    // Help wins although an unknown option follows it.
    const Parsed p = Parse({"a", help, "--bogus"});
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.out, "usage: tool [-f] [--value TEXT] ARG...\n");
    EXPECT_EQ(p.err, "");
  }
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Messages name the option as typed, -v or --value. "--flagged" shows that a long name must
  // match whole: the known "flag" is only its start.
  const std::vector<Case> cases = {
      {{"--bogus"}, "tool: unknown option --bogus\n"},
      {{"a", "-x"}, "tool: unknown option -x\n"},
      {{"--value"}, "tool: --value needs a text\n"},
      {{"-v"}, "tool: -v needs a text\n"},
      {{"--flag=1"}, "tool: --flag takes no value\n"},
      {{"--flagged"}, "tool: unknown option --flagged\n"},
  };
  for (const Case& c : cases) {
    const Parsed p = Parse(c.args);
    EXPECT_EQ(p.status, 2);
    EXPECT_EQ(p.err, c.message + "usage: tool [-f] [--value TEXT] ARG...\n");
    EXPECT_EQ(p.out, "");
  }
}

TEST(ToolOptions, ARepeatableOptionKeepsEveryValueInOrder) {
  std::vector<std::string> values, positional;
  std::string single = "unset";
  ToolOptions options("tool", "usage: tool [--set S]... [--one S]\n");
  // Values appends each occurrence to its list, Value overwrites: "--one p --one q" leaves q.
  options.Values("set", &values, "a setting", 's').Value("one", &single, "a text");
  std::ostringstream out, err;
  EXPECT_FALSE(options
                   .Parse({"--set", "a=1", "x", "--set=b=2", "-s", "c", "--one", "p", "--one", "q"},
                          positional, out, err)
                   .has_value());
  EXPECT_EQ(values, (std::vector<std::string>{"a=1", "b=2", "c"}));
  EXPECT_EQ(single, "q");
  EXPECT_EQ(positional, std::vector<std::string>{"x"});
  EXPECT_EQ(options.Parse({"--set"}, positional, out, err), 2);
  EXPECT_NE(err.str().find("tool: --set needs a setting"), std::string::npos);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every command-line tool of the build: --help prints the usage and touches
// nothing, an unknown option is bad usage.
TEST(ToolOptions, EveryToolAnswersHelpWithoutSideEffects) {
  const fs::path folder =
      fs::temp_directory_path() / ("tool_options_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  // "work" is the tools' current folder, while out and err are written beside it, so that the
  // captured output does not spoil the emptiness check.
  fs::create_directories(folder / "work");
  for (const char* tool :
       {"addonbuild", "lookupbuild", "pagebuild", "tamlor-forms", "tamlor-pagegen",
        "tamlor-paradigmpack", "tamlor-register", "tamlor-rulegen", "tamlor-verbdb"}) {
    const std::string exe = std::string(TAMLOR_OUT_DIR) + "/" + tool;
    ASSERT_TRUE(fs::exists(exe)) << exe;
    auto run = [&](const std::string& arg) {
      const std::string command = "cd '" + (folder / "work").string() + "' && '" + exe + "' " +
                                  arg + " >'" + (folder / "out").string() + "' 2>'" +
                                  (folder / "err").string() + "'";
      const int status = std::system(command.c_str());
      // -1 stands for a shell that did not exit normally; it matches neither expected code.
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("--help"), 0) << tool;
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(ReadFile(folder / "out").rfind(std::string("usage: ") + tool, 0), 0u) << tool;
    EXPECT_EQ(ReadFile(folder / "err"), "") << tool;
    EXPECT_TRUE(fs::is_empty(folder / "work")) << tool << " --help wrote into its working folder";
    EXPECT_EQ(run("--no-such-option"), 2) << tool;
    EXPECT_NE(ReadFile(folder / "err").find("unknown option --no-such-option"), std::string::npos)
        << tool;
    EXPECT_TRUE(fs::is_empty(folder / "work")) << tool;
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tamlor

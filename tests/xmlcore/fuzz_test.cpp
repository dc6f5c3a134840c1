// Seeded mutations of the fixtures and the shipped example files run through
// the loader, the compiler and the display tables: every input gives a clear
// error or a usable language, never a crash or a hang. TAMLOR_FUZZ_ITERATIONS
// and TAMLOR_FUZZ_SEED make longer or other runs (for the sanitizer build).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "kernel/tamlor_strings.h"
#include "xmlcore/tamlor_xmlverb.h"

namespace tamlor {
namespace {

namespace fs = std::filesystem;

// An unset or empty variable gives the fallback. Text that does not begin with a number reads as
// 0, not as the fallback.
long EnvNumber(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

// Binary mode keeps line ends and odd bytes as they are on disk. A file that cannot be opened
// gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Pieces that reach the format's corners: markup, code separators, escapes,
// macros and attributes with odd values.
const std::vector<std::string>& Tokens() {
  // Built once and then shared. Mutate picks by position, so adding, removing or moving a token
  // changes the inputs that a given random seed produces.
  static const std::vector<std::string> tokens = {"<",
                                                  ">",
                                                  "/",
                                                  "}",
                                                  "{",
                                                  "[",
                                                  "]",
                                                  "\\u",
                                                  "\\uD800",
                                                  "\\u12",
                                                  "%root[",
                                                  "%root[x]%",
                                                  "%verbs(",
                                                  "%tab%",
                                                  "#a",
                                                  " inherits=\"1\"",
                                                  " inherits=\"7\"",
                                                  " type=\"99999\"",
                                                  " type=\"-3\"",
                                                  " mask=\"\"",
                                                  " command=\"clear\"",
                                                  " command=\"roottransducer\"",
                                                  "<item>",
                                                  "</item>",
                                                  "<item type=\"1\">x</item>",
                                                  "&amp;",
                                                  "&#0;",
                                                  "\t",
                                                  "\r\n",
                                                  "\xFF",
                                                  "<!--x-->",
                                                  "<![CDATA[",
                                                  "]]>",
                                                  "*(",
                                                  "(a:b)",
                                                  "[(v)]",
                                                  "{e}",
                                                  " percentage=\"x\"",
                                                  "424D",
                                                  "format=\"bmp\"",
                                                  " type=\"flag\"",
                                                  "@",
                                                  ";",
                                                  "|"};
  return tokens;
}

// Works on its own copy and applies one to four edits. The loop ends early once an erase has
// emptied the text, because the position is taken modulo the size and a size of 0 would divide by
// zero.
std::string Mutate(std::string text, std::mt19937& random) {
  const int steps = 1 + static_cast<int>(random() % 4);
  for (int s = 0; s < steps && !text.empty(); ++s) {
    const size_t at = random() % text.size();
    // Between 1 and 64 bytes, cut to what is left: at position 7 of 10 the length is at most 3. It
    // is drawn for each step, also when the chosen edit does not use it.
    const size_t length = std::min<size_t>(text.size() - at, 1 + random() % 64);
    // Values 3 and 4 both fall to the default, so a token is inserted in about two of five steps
    // and the other edits take about one each.
    switch (random() % 5) {
      // The byte can take any value, including zero and bytes that break the UTF-8 encoding.
      case 0: text[at] = static_cast<char>(random() % 256); break;
      case 1: text.erase(at, length); break;
      // substr makes a copy first, so the text is not inserted from itself while it moves.
      case 2: text.insert(at, text.substr(at, length)); break;
      default: text.insert(at, Tokens()[random() % Tokens().size()]); break;
    }
  }
  return text;
}

// Everything a client does with a file, errors caught as clients catch them.
void Exercise(const fs::path& file) {
  // A new object for each input, so a failure depends on that one file and not on those loaded
  // before it.
  TXMLVerb verb;
  try {
    verb.OpenFile(file);
  } catch (const std::exception&) {
    // A refused file is one of the accepted outcomes, and there is nothing further to run on it.
    return;
  }
  // The loop runs over the object's own list, so it relies on SelectLanguage leaving FileLanguages
  // as it is.
  for (const Text& name : verb.FileLanguages) {
    try {
      verb.SelectLanguage(name, "verbs");
    } catch (const std::exception&) {
      // One language may fail while its neighbours load, so the rest are still tried.
      continue;
    }
    // "verbs" is tried whether or not the file publishes it; a published "verbs" is therefore run
    // a second time. The names are copied before any class is selected.
    std::vector<Text> classes = {"verbs"};
    for (const std::string& line : SplitLines(verb.Info.PublishedClasses))
      classes.push_back(FieldOf(0, "\t", line));
    for (const Text& c : classes) {
      // Stands outside any try block on purpose of the contract: a definition that does not
      // compile has to be reported through the object's error fields, and an exception here fails
      // the test.
      verb.SelectWordClass(c);
      // Each picture has its own try block, so a bad first one does not hide the others.
      for (const char* picture : {"0", "1", "flag"}) {
        try {
          verb.ReadPicture(picture);
        } catch (const std::exception&) {
        }
      }
      // Only TransliterationError is accepted here; another exception type fails the test. The
      // inputs carry an escape, a stray closing brace and a braced part. If the first call throws,
      // the second is skipped.
      try {
        verb.Ime.Convert("mangxi ab\\u0041 }x");
        verb.ImeNative.Convert("kaeru{e}");
      } catch (const TransliterationError&) {
      }
      // The bound is 1,048,576 and catches a mutated number that would blow up the command tables.
      EXPECT_LE(verb.MaxCommands, 1 << 20);
      // A few words through lookup, every tense and the display.
      std::vector<Text> words = {"x", "2@run"};
      // At most three rows of the list join the two fixed words, so a class costs five lookups at
      // the most.
      for (size_t w = 0; w < verb.WordList.size() && w < 3; ++w)
        words.push_back(FieldOf(0, "\t", verb.WordList[w]));
      for (const Text& word : words) {
        try {
          bool found = false;
          // Zero or less means there is no word to conjugate, which is a normal outcome for the
          // fixed words and damaged lists.
          if (verb.SetWord(word, -1, found) <= 0) continue;
          for (const Text& tense : verb.TenseLines) {
            // The tense number is field 1 of its line; a damaged number reads as 0, so tense 0 is
            // built instead.
            const Text forms = verb.ConjugateTense(
                static_cast<int32_t>(StrToIntDef(FieldOf(1, "\t", tense), 0)), "", false);
            // Eight forms are enough for the display code and keep a tense with a damaged number
            // of forms from taking over the run.
            for (int f = 1; f <= CountSlashItems(forms) && f <= 8; ++f) {
              // Both columns are formatted and the results dropped: what counts here is that the
              // calls return or throw.
              verb.FormatColumn(GetSlashItem(forms, f), 0);
              verb.FormatColumn(GetSlashItem(forms, f), 1);
            }
          }
          verb.ListTenses();
          verb.ListWords(0);
        } catch (const std::exception&) {
        }
      }
    }
  }
}

// The seeds are read into memory once. Each round then picks one, mutates it, writes it to disk
// and runs it through Exercise, so the loader reads a real file as it does for a client.
TEST(XmlFuzz, MutatedFilesNeverCrashOrHang) {
  std::vector<std::string> seeds;
  for (const char* folder : {TAMLOR_TEST_DATA_DIR, TAMLOR_XML_EXAMPLES})
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".xml") seeds.push_back(ReadFile(entry.path()));
  // Fails early when a folder is wrong or empty; the pick below also takes a modulus by this size,
  // which must not be 0.
  ASSERT_GE(seeds.size(), 8u);

  const long iterations = EnvNumber("TAMLOR_FUZZ_ITERATIONS", 600);
  // mt19937 gives the same sequence for the same number, so a run can be repeated as long as the
  // seeds are the same files in the same order.
  std::mt19937 random(static_cast<unsigned>(EnvNumber("TAMLOR_FUZZ_SEED", 20261217)));
  // The process id keeps test processes that run at the same time from writing over each other's
  // input.
  const fs::path file =
      fs::temp_directory_path() / ("tamlor_xml_fuzz_" + std::to_string(::getpid()) + ".xml");
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < iterations; ++i) {
    const std::string input = Mutate(seeds[random() % seeds.size()], random);
    {
      // The inner block closes the stream, which puts the whole input on disk before Exercise
      // opens it. trunc drops the rest of a longer earlier input.
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << input;
    }
    Exercise(file);
  }
  // Not reached when the process dies in Exercise, so the input that caused it is then still in
  // the temporary folder.
  fs::remove(file);
  const auto seconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count() /
                       1000.0;
  // The time is printed for information and not compared with a limit.
  std::printf("%ld mutated inputs in %.1f s\n", iterations, seconds);
}

}  // namespace
}  // namespace tamlor

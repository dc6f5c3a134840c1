// The lookup files built from data/ into the library's data folder, and the
// tool that builds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "kernel/code_pages.h"
#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "kernel/tamlor_strings.h"
#include "kernel/text.h"
#include "objectmodel/configuration.h"
#include "objectmodel/readini.h"
#include "selvan8/accentfinder.h"
#include "selvan8/extra_info.h"
#include "selvan8/tamlor_translationreader.h"
#include "tests/common/test_files.h"

namespace tamlor {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Checks two things: the lookup files already built in the output folder, and the lookupbuild tool
// that writes such files. The ShippedData tests open the built files through the library's own
// readers and compare the results with literal words, with the translation sources or with the
// options' defaults, so the build must have run first. The LookupBuild tests go through RunTool on
// small temporary folders and look at its status, its error text and the files it leaves. Sources
// are UTF-8, while the readers return Windows-1252, hence the single-byte escapes in the expected
// strings.
const std::string kDataFolder = std::string(TAMLOR_OUT_DIR) + "/selvan8/";

TEST(ShippedData, AccentsOfSeveralLanguages) {
  TAccentFinder finder(kDataFolder + "accent.db");
  // Stops here if the file is missing or nearly empty, because the loop below would then pass
  // without checking anything.
  ASSERT_GT(finder.RecordCount(), 100);
  EXPECT_EQ(finder.Lookup(1, "reir"), "re\xEDr");
  EXPECT_EQ(finder.Lookup(2, "por"), "p\xF4r");
  EXPECT_EQ(finder.Lookup(3, "etre"), "\xEAtre");
  // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
  // of "en" is one.
  EXPECT_EQ(finder.Lookup(22, "grussen"),
            "gr\xFC\xDF"
            "en");
  EXPECT_EQ(finder.Lookup(10, "hypata"), "hyp\xE4t\xE4");
  EXPECT_EQ(finder.Lookup(1, "hablar"), "");
  // Every record is found by its own key.
  for (int i = 0; i < finder.RecordCount(); ++i) {
    Text rec = finder.ReadRecord(i);
    // A record is four hex digits for the language, the unaccented key, ">" and the accented word.
    // In "0016grussen>..." the language is 22, gt is 11 and the key is the 7 characters from
    // position 4.
    size_t gt = rec.find('>');
    ASSERT_NE(gt, Text::npos);
    int id = static_cast<int>(std::strtol(rec.substr(0, 4).c_str(), nullptr, 16));
    EXPECT_EQ(finder.Lookup(id, rec.substr(4, gt - 4)), rec.substr(gt + 1)) << rec;
  }
}

TEST(ShippedData, SpanishTranslationsSynonymsAndAntonyms) {
  TTranslationReader reader(kDataFolder);
  ASSERT_TRUE(reader.Usable());
  std::vector<Text> list;
  reader.ListTranslations(1, "hablar", list);
  // The first byte of each item is the number of its target language: \x04 is Italian and \x14,
  // which is 20, is English.
  EXPECT_EQ(list, (std::vector<Text>{"\x04parlare", "\x14speak", "\x14talk"}));
  // The flag chooses synonyms when true and antonyms when false; either way a numbered title in
  // bold comes before the words of its meaning.
  reader.ListMeaningItems(1, "hablar", true, list);
  EXPECT_EQ(list, (std::vector<Text>{"<b>1. expresarse con palabras</b>", "decir", "conversar",
                                     "charlar"}));
  reader.ListMeaningItems(1, "abrir", false, list);
  EXPECT_EQ(list, (std::vector<Text>{"<b>1. separar lo que est\xE1 cerrado</b>", "cerrar", "tapar",
                                     "<b>2. empezar una actividad</b>", "clausurar"}));
  reader.ListTranslations(1, "re\xEDr", list);
  EXPECT_EQ(list, (std::vector<Text>{"\x04ridere", "\x14laugh"}));
  EXPECT_EQ(reader.GetTranslationRecord(1, "comer"), "comer\r\nITN:mangiare\r\nENG:eat\r\n");

  // The dictionary import adds the verbs the hand-written list lacks.
  reader.ListTranslations(1, "abolir", list);
  EXPECT_EQ(list, (std::vector<Text>{"\x04"
                                     "abolire",
                                     "\x14"
                                     "abolish"}));

  // ListWords fills the list that Words and IndexOfWord use, so it has to run before them.
  const int count = reader.ListWords(1);
  EXPECT_GE(count, 1000);
  const std::vector<Text>& words = reader.Words();
  EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
  // A set drops duplicates, so equal sizes show that each word is listed once, however many
  // records it has.
  EXPECT_EQ(std::set<Text>(words.begin(), words.end()).size(), words.size());
  EXPECT_EQ(words[static_cast<size_t>(reader.IndexOfWord("vivir"))], "vivir");
}

TEST(ShippedData, ItalianTranslationsBothWays) {
  TTranslationReader reader(kDataFolder);
  ASSERT_TRUE(reader.Usable());
  std::vector<Text> list;
  reader.ListTranslations(4, "parlare", list);
  EXPECT_EQ(list, (std::vector<Text>{"\x01hablar", "\x14speak", "\x14talk"}));
  reader.ListTranslations(1, "comer", list);
  EXPECT_NE(std::find(list.begin(), list.end(), "\x04mangiare"), list.end());
  reader.ListTranslations(20, "eat", list);
  EXPECT_EQ(list, (std::vector<Text>{"\x04mangiare"}));
  for (int language : {4, 20}) EXPECT_GE(reader.ListWords(language), 1000) << language;
}

// Every line of every translation source reads back from the built files as
// it was written: the word of its source language, for its target, gives
// exactly its translations.
TEST(ShippedData, EveryTranslationSourceLineReadsBack) {
  TTranslationReader reader(kDataFolder);
  ASSERT_TRUE(reader.Usable());
  int lines = 0;
  for (const auto& file : std::filesystem::directory_iterator(TAMLOR_TRANSLATION_SOURCES)) {
    if (file.path().extension() != ".txt") continue;
    // Reset for each file, so a file without its own directives can't inherit the languages of the
    // one before; the directory order is unspecified.
    int source = 0, target = 0;
    for (const std::string& line : SplitLines(ReadFile(file.path().string()))) {
      if (line.empty() || line[0] == '#') continue;
      // "@source " and "@target " are both 8 characters long, so the number starts at position 8.
      if (line.rfind("@source ", 0) == 0) source = std::stoi(line.substr(8));
      if (line.rfind("@target ", 0) == 0) target = std::stoi(line.substr(8));
      if (line[0] == '@') continue;
      const Text word = Utf8ToWin1252(FieldOf(0, "\t", line));
      const Text translations = Utf8ToWin1252(FieldOf(1, "\t", line));
      // With true, the records of one target are joined, so a line that was split over several
      // records still compares whole.
      ASSERT_EQ(reader.FindEntry(source, target, true, word), translations)
          << file.path() << ": " << line;
      ++lines;
    }
  }
  EXPECT_GE(lines, 7000);
}

TEST(ShippedData, ExtraInformation) {
  const Text info = ReadExtraInfo(kDataFolder, 3002);
  EXPECT_NE(info.find("<b>appeler</b>"), Text::npos);
  EXPECT_NE(info.find("\xE8"), Text::npos);  // è in Windows-1252
  // Longer than one piece: the pieces join up again.
  EXPECT_GT(info.size(), 255u);
  // A piece is stored behind a single length byte and so holds at most 255 characters; the closing
  // tag shows that the last piece arrived too.
  EXPECT_EQ(info.substr(info.size() - 4), "</p>");
  EXPECT_EQ(ReadExtraInfo(kDataFolder, 9999), "");
}

TEST(ShippedData, TheOptionsFileGivesTheDefaultsAndDescribesEveryOptionTheDialogShows) {
  const ConfigurationLocation where{kDataFolder, ""};
  LoadConfiguration(where);
  std::vector<uint8_t> shipped;
  // The loaded values are copied out before the reset, since both calls write to the same option
  // variables. Without the copy, the defaults would be compared with themselves.
  for (const OptionSection* section : OptionSections())
    for (const OptionDefinition& option : section->options) shipped.push_back(*option.value);
  ResetOptionsToDefaults();
  size_t n = 0;
  for (const OptionSection* section : OptionSections())
    for (const OptionDefinition& option : section->options)
      EXPECT_EQ(shipped[n++], *option.value) << section->name << "/" << option.key;

  // [items]: caption, category, choices, section/key of each option with a
  // caption, in the order of the sections; every key it names is in the
  // file, with a value inside its choices.
  std::vector<Text> expected;
  for (const OptionSection* section : OptionSections())
    for (const OptionDefinition& option : section->options)
      if (option.caption)
        expected.push_back(Text(option.caption) + "\t" + section->category + "\t" + option.choices +
                           "\t" + section->name + "/" + option.key);
  const TReadIniFile ini(ConfigurationFileName(where), "");
  const std::vector<Text>& lines = ini.Lines();
  auto it = std::find(lines.begin(), lines.end(), "[items]");
  ASSERT_NE(it, lines.end());
  std::vector<Text> items;
  // The section ends at an empty line, at the next section header or at the end of the file.
  for (++it; it != lines.end() && !it->empty() && (*it)[0] != '['; ++it) {
    items.push_back(*it);
    std::vector<Text> f;
    for (int k = 0; k < 4; ++k) f.push_back(FieldOf(k, "\t", *it));
    ASSERT_FALSE(f[3].empty()) << *it;
    const Text section = FieldOf(0, "/", f[3]), key = FieldOf(1, "/", f[3]);
    // Choices are separated by "/", so "No/Yes" has one slash and two choices, and the value must
    // be 0 or 1.
    const int choices = static_cast<int>(std::count(f[2].begin(), f[2].end(), '/')) + 1;
    // The default of -1 makes a key that is absent from the file fail the check for a value of at
    // least 0.
    const int value = ini.ReadInteger(section, key, -1);
    EXPECT_GE(value, 0) << f[3];
    EXPECT_LT(value, choices) << f[3];
  }
  EXPECT_EQ(items, expected);
  // Both lists could shrink together unnoticed, so the count is fixed here and changes whenever an
  // option gains or loses a caption.
  EXPECT_EQ(items.size(), 23u);
}

// Runs the tool on a data folder; its exit status and error output.
int RunTool(const TempDir& data, const TempDir& out, std::string& errors) {
  const std::string log = out.file("errors.log");
  const std::string cmd =
      std::string(TAMLOR_OUT_DIR) + "/lookupbuild " + data.str() + " " + out.str() + " 2> " + log;
  // Waits for the tool to finish, so the log is complete when read. The result is the platform's
  // status value, which callers only compare with 0.
  int status = std::system(cmd.c_str());
  errors = ReadFile(log);
  return status;
}

TEST(LookupBuild, LongMeaningsAreSplitAndReadBackWhole) {
  TempDir data, out;
  std::filesystem::create_directories(data.path() / "translations");
  Text meanings;
  // Thirty meanings of one synonym each come to 670 characters in Windows-1252, more than two
  // records of 255 can hold. Read back, they give 30 titles and 30 synonyms, the 60 lines expected
  // below.
  for (int i = 0; i < 30; ++i)
    meanings += "sentido " + IntToStr(i) + "\\+sin\xC3\xB3nimo" + IntToStr(i) + "/";
  // The third field holds the meanings and may be left out, as for alfa. The words are out of
  // alphabetical order here.
  WriteFile(data.file("translations/t.txt"),
            "@source 1\n@target 20\nzeta\tz/\t" + meanings + "\nalfa\ta/b/\n");
  std::string errors;
  ASSERT_EQ(RunTool(data, out, errors), 0) << errors;
  // The options file comes from the languages' option sections, not from the
  // data folder.
  const std::string options = ReadFile(out.file("configuration.ini"));
  // rfind with position 0 matches only at the start of the text, so [items] must be the first
  // section.
  EXPECT_EQ(options.rfind("[items]\r\nShow archaic forms\tAll languages\tNo/Yes\t", 0), 0u)
      << options;
  EXPECT_NE(options.find("\r\n\r\n[spanish]\r\nsubj.imperfecto=1\r\nvoseo=0\r\n"),
            std::string::npos)
      << options;
  TTranslationReader reader(out.str());
  std::vector<Text> list;
  reader.ListMeaningItems(1, "zeta", true, list);
  ASSERT_EQ(list.size(), 60u);
  EXPECT_EQ(list[59],
            "sin\xF3nimo"
            "29");
  EXPECT_EQ(reader.FindEntry(1, 20, false, "alfa"), "a/b/");
  // zeta has several records but counts as one word.
  EXPECT_EQ(reader.ListWords(1), 2);
}

TEST(LookupBuild, BadSourcesAreReportedWithTheirLine) {
  struct Case {
    const char* file;
    std::string text;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"accents/a.txt", "# c\n1\treir\n", "a.txt:2:"},
      {"accents/a.txt", "1\treir\tre\xC3\xADr\n1\treir\tre\xC3\xADr\n", "listed twice"},
      {"accents/a.txt", "500\treir\tre\xC3\xADr\n", "a.txt:1:"},
      {"accents/a.txt", "1\treir\tr\xE2\x82\n", "a.txt:1:"},  // not UTF-8
      {"translations/t.txt", "hablar\tspeak/\n", "@source"},
      {"translations/t.txt", "@source 1\n@target 20\nhablar\tspeak\n", "t.txt:3:"},
      {"extra/e.txt", "<p>orphan</p>\n", "e.txt:1:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // New folders for each case, so a bad source from an earlier one can't cause the failure.
    TempDir data, out;
    std::filesystem::create_directories((data.path() / c.file).parent_path());
    WriteFile(data.file(c.file), c.text);
    std::string errors;
    EXPECT_NE(RunTool(data, out, errors), 0);
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
  }
}

}  // namespace
}  // namespace tamlor

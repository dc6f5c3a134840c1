// The paradigm compiler: running numbers, inheritance, the tables it builds
// and where it stops on a bad element.
#include <gtest/gtest.h>

#include <string>

#include "xmlcore/tamlor_xmlverb.h"

namespace tamlor {
namespace {

// Each test picks a language of compiler.xml by name, and that language holds the case to compile.
// One verb_ can compile several languages in turn, and some tests rely on what an earlier one left
// behind.
class Compiler : public ::testing::Test {
 protected:
  void SetUp() override { verb_.OpenFile(std::string(TAMLOR_TEST_DATA_DIR) + "/compiler.xml"); }
  // The language has to be selected before its word class. The tests read the compiled tables and
  // CompileError after both calls.
  void Compile(const Text& language) {
    verb_.SelectLanguage(language, "");
    verb_.SelectWordClass("verbs");
  }
  TXMLVerb verb_;
};

TEST_F(Compiler, NumbersTheCommandsOfEachTense) {
  Compile("Runs");
  EXPECT_EQ(verb_.CompileError, "");
  ASSERT_EQ(verb_.Paradigms.size(), 2u);
  EXPECT_EQ(verb_.Paradigms[0], "");
  // An entry is the tense, a command letter, "!" with the running number, a mask in brackets and
  // the text in braces. "0R!003[010000]{a>e}" is the third command of tense 0, with the second of
  // six mask positions set, "a" before the ">" and "e" after it. Numbers run on across command
  // letters and start again with each tense.
  EXPECT_EQ(verb_.Paradigms[1],
            "0A!001[]{>%root%}/0A!002[100000]{>o}/0R!003[010000]{a>e}/"
            "1T!001[]{%root%*(a:i)}/1C!002[11]{>x}/");
  // The largest number of commands in one tense: tense 0 has three and tense 1 has two.
  EXPECT_EQ(verb_.MaxCommands, 3);
  EXPECT_EQ(verb_.TenseLines, (std::vector<Text>{"Present\t0\t6\t0\t0", "Past\t1\t6\t0\t0"}));
  EXPECT_EQ(verb_.WordList, (std::vector<Text>{"parlar\t1\t/\t\t\t0\t\t"}));
  EXPECT_DOUBLE_EQ(verb_.Info.StatusPercentage, 1.0);
}

TEST_F(Compiler, ARunSplitByAnotherTenseGoesOnCounting) {
  Compile("Split runs");
  ASSERT_EQ(verb_.Paradigms.size(), 2u);
  EXPECT_EQ(verb_.Paradigms[1], "1A!001[]{>a}/2A!001[]{>b}/1A!002[]{>c}/");
  // Tense 1 has two commands although the entry of tense 2 stands between them; the count is not
  // the three entries of the paradigm.
  EXPECT_EQ(verb_.MaxCommands, 2);
  Text mask, before, after;
  ASSERT_TRUE(TXMLVerb::FindEntry("1A!002", verb_.Paradigms[1], mask, before, after));
  EXPECT_EQ(after, "c");
}

TEST_F(Compiler, TypesWithoutCodeGetEmptyLines) {
  Compile("Type two");
  EXPECT_EQ(verb_.Paradigms, (std::vector<Text>{"", "", "0A!001[]{>x}/"}));
}

TEST_F(Compiler, StopsAtAMissingMaskKeepingTheLaterTables) {
  // Compiled first only to leave classes and display tables in verb_, which the failing
  // compilation below must not clear.
  Compile("Tables");
  ASSERT_EQ(verb_.Transducer.ClassList.size(), 2u);
  Compile("No mask");
  EXPECT_EQ(verb_.CompileError,
            "compiler.xml:40: <item>: Could not convert variant of type (Null) into type (String)");
  EXPECT_EQ(verb_.Info.StatusPercentage, 0);
  EXPECT_EQ(verb_.TenseLines.size(), 1u);
  ASSERT_EQ(verb_.WordList.size(), 2u);
  EXPECT_EQ(verb_.WordList[0].substr(0, 6), "alpha\t");  // sorted
  ASSERT_EQ(verb_.Paradigms.size(), 2u);
  // The command compiled before the bad element is kept, so a failed compilation leaves a partial
  // table and CompileError has to be checked.
  EXPECT_EQ(verb_.Paradigms[1], "0A!001[]{>a}/");
  // The classes and display tables are still those of "Tables".
  EXPECT_EQ(verb_.Transducer.ClassList[0], "[v]\ta,e,i");
  EXPECT_EQ(verb_.Ime.Processor(), "pinyin");
}

TEST_F(Compiler, MergesInheritedCode) {
  Compile("Inherit");
  EXPECT_EQ(verb_.CompileError, "");
  ASSERT_EQ(verb_.Paradigms.size(), 5u);
  // "clear": the parent's commands, then the own ones; an own clear drops the parent's.
  EXPECT_EQ(verb_.Paradigms[2],
            "0A!001[]{>%root%}/0A!002[100000]{>o}/0A!003[000001]{>n}/5C!001[]{>%root%ebbe}/");
  // "add": the own commands follow the parent's, clear or not.
  EXPECT_EQ(verb_.Paradigms[3],
            "0A!001[]{>%root%}/0A!002[100000]{>o}/5A!001[]{>%root%}/5A!002[]{>ai}/5C!003[]{>z}/");
  // Any other command: inheriting does nothing.
  EXPECT_EQ(verb_.Paradigms[4], "0A!001[]{>q}/");
  EXPECT_EQ(verb_.MaxCommands, 3);
}

TEST_F(Compiler, BuildsClassesDisplayTablesAndPreprocessing) {
  Compile("Tables");
  EXPECT_EQ(verb_.CompileError, "");
  // A class line is the name in brackets, a tab and the members; a class of pairs keeps each pair
  // joined by a colon.
  EXPECT_EQ(verb_.Transducer.ClassList, (std::vector<Text>{"[v]\ta,e,i", "[(p)]\ta:e,o:u"}));
  EXPECT_EQ(verb_.Ime.EntryCount(), 3);
  EXPECT_EQ(verb_.Ime.Convert("abc"), u"abc");
  EXPECT_EQ(verb_.Ime.Convert("smile"), u"\U0001F600");
  // A bad display entry is reported here and left out, while CompileError stays empty and the good
  // entries still work. Each escape needs exactly four hexadecimal digits, and a surrogate needs
  // its partner.
  EXPECT_EQ(
      verb_.TableErrors,
      (std::vector<Text>{
          "ime: Entry \"short\" has the value \"\\u61\": \"61\" is not four hexadecimal digits",
          "ime: Entry \"nonhex\" has the value \"\\u00G1\": \"00G1\" is not four hexadecimal "
          "digits",
          "ime: Entry \"lone\" has the value \"\\uD800\": a lone surrogate",
          "ime: Entry \"long\" has the value \"\\u12345\": \"12345\" is not four hexadecimal "
          "digits"}));
  EXPECT_EQ(verb_.ImeNative.Processor(), "hangul");
  EXPECT_EQ(verb_.ImeNative.Convert("g"), u"\u1100");
  EXPECT_EQ(verb_.PreprocessTable, (std::vector<Text>{" \t_", "x\tsh"}));
}

TEST_F(Compiler, RejectsCommandsThatWouldCutTheCode) {
  // "/" closes an entry and "}" closes its text, so a command containing either would be cut short
  // when the paradigm is read back.
  Compile("Slash");
  EXPECT_EQ(verb_.CompileError,
            "compiler.xml:94: <item>: The command text \"a/b\" must not contain \"/\" or \"}\"");
  ASSERT_EQ(verb_.Paradigms.size(), 2u);
  EXPECT_EQ(verb_.Paradigms[1], "0A!001[]{>good}/");
  Compile("Brace");
  EXPECT_NE(verb_.CompileError.find("The command text \"a>b}c\""), Text::npos)
      << verb_.CompileError;
  Compile("Bad parent");
  EXPECT_EQ(verb_.CompileError,
            "compiler.xml: Paradigm type 2 inherits from type 9, which has no code");
  // The type is the index into Paradigms, so a negative one has no line to go to.
  Compile("Negative type");
  EXPECT_NE(verb_.CompileError.find("The paradigm type -1 is outside"), Text::npos)
      << verb_.CompileError;
}

TEST_F(Compiler, UnknownCommandsAreKeptButNeverMerged) {
  Compile("Unknown command");
  ASSERT_EQ(verb_.Paradigms.size(), 2u);
  // Both commands keep their own entry and number under the letter "?".
  EXPECT_EQ(verb_.Paradigms[1], "0?!001[]{a}/0?!002[]{b}/");
}

TEST(CompilerEntries, FindsEntriesByTheirWholeKey) {
  // The first entry contains "0A!001" inside "10A!001", and "1A!00" is the start of a real key;
  // neither may match. The second entry has no mask and two ">" signs, so its mask is empty and
  // the after text ends at the second sign.
  const Text code = "10A!001[1]{>x}/1A!001{a>b>c}/1T!002[]{*(a:e)}/";
  Text mask, before, after;
  ASSERT_TRUE(TXMLVerb::FindEntry("1A!001", code, mask, before, after));
  EXPECT_EQ(mask, "");
  EXPECT_EQ(before, "a");
  EXPECT_EQ(after, "b");
  ASSERT_TRUE(TXMLVerb::FindEntry("1T!002", code, mask, before, after));
  // Without a ">" the whole text counts as the before part.
  EXPECT_EQ(before, "*(a:e)");
  EXPECT_FALSE(TXMLVerb::FindEntry("0A!001", code, mask, before, after));
  EXPECT_FALSE(TXMLVerb::FindEntry("1A!00", code, mask, before, after));
  EXPECT_EQ(TXMLVerb::EntryNumber(7), "!007");
  // Numbers are padded to three digits but not cut, so 1000 keeps all four.
  EXPECT_EQ(TXMLVerb::EntryNumber(1000), "!1000");
  EXPECT_EQ(TXMLVerb::HexToEscapes("00610062"), "\\u0061\\u0062");
  EXPECT_EQ(TXMLVerb::HexToEscapes(""), "");
}

}  // namespace
}  // namespace tamlor

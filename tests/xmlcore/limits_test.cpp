// Hostile definition files: each one ends in an error that names what was
// too large, within moments and without holding more than the limit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "xmlcore/tamlor_transliterator.h"
#include "xmlcore/tamlor_xmlverb.h"

namespace tamlor {
namespace {

namespace fs = std::filesystem;

// Each test gets its own object and with it an empty verb_. The folder, named after the process
// id, is made before the test and removed with its contents afterwards.
class HostileFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tamlor-xmllimits-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A one-language file with the given tenses, code and items of the class
  // "verbs", and a native display table.
  fs::path Write(const std::string& tenses, const std::string& code, const std::string& items,
                 const std::string& table = "") {
    // The name is fixed, so a second Write within a test replaces the first file.
    const fs::path file = dir_ / "hostile.xml";
    std::ofstream out(file, std::ios::binary);
    // The frame carries the information a language needs to load, such as the status percentage,
    // so that the parts passed in are the only reason for an error.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><languages><language><info><name>H</name>"
           "<code>hhh</code><family>F</family><status percentage=\"1\">x</status>"
           "<parser><name>TamlorXML</name><version><major>1</major><minor>0</minor><sub>0</sub>"
           "</version></parser></info><words><verbs published=\"yes\" id=\"0\"><tenses>"
        << tenses
        << "</tenses><rules><check><rule id=\"1\" resulttype=\"1\" replace=\"1\">"
           "*{a:}</rule></check></rules><code>"
        << code << "</code><items>" << items << "</items></verbs></words><imenative>" << table
        << "</imenative></language></languages>";
    // The stream is closed when the function returns, so the file is complete before Open reads
    // it.
    return file;
  }
  // Runs the three steps in the order they depend on each other. What the compiler refuses is
  // found in CompileError afterwards.
  void Open(const fs::path& file) {
    verb_.OpenFile(file.string());
    verb_.SelectLanguage("H", "");
    verb_.SelectWordClass("verbs");
  }

  fs::path dir_;
  TXMLVerb verb_;
};

// The masks give each command one of the two forms: "10" the growing variable, "01" the root plus
// o. Even from a single character, 15 doublings pass 16384, which is 2 to the 14th.
TEST_F(HostileFile, AVariableThatDoublesItselfStopsAtTheLengthLimit) {
  // The whole file is some 800 bytes; unchecked, the form doubles 64 times.
  Open(Write("<item id=\"0\" forms=\"2\">Present</item>",
             "<item type=\"1\" tense=\"0\" mask=\"10\" command=\"add\">#a</item>"
             "<item type=\"1\" tense=\"0\" mask=\"01\" command=\"add\">%root%o</item>",
             "<item type=\"1\" setvariable=\"#a&gt;#a#a\">aa</item>"));
  // The definition itself is valid; the growth shows only once a word is conjugated.
  ASSERT_EQ(verb_.CompileError, "");
  bool found = false;
  ASSERT_EQ(verb_.SetWord("aa", -1, found), 1);
  const Text forms = verb_.ConjugateTense(0, "", false);
  ASSERT_EQ(verb_.ConjugationErrors.size(), 1u);
  EXPECT_NE(verb_.ConjugationErrors[0].find("grows beyond 16384 characters"), Text::npos);
  // The other form is built as usual.
  EXPECT_EQ(forms.substr(forms.size() - 4), "/ao/");
  // The form that failed must not come back at the length it had reached, so the result stays
  // short.
  EXPECT_LT(forms.size(), 200u);
}

TEST_F(HostileFile, LongInheritanceChainsAreRefused) {
  // 1,600 types, each inheriting from the one before.
  std::string code = "<item type=\"1\" tense=\"0\" mask=\"\" command=\"add\">x</item>";
  // Type t has t - 1 levels above it, so type 17 still fits with 16 and type 18 is the first to be
  // refused, which is the number in the message. The only word uses type 1, so types without words
  // are checked as well.
  for (int t = 2; t <= 1600; ++t)
    code += "<item type=\"" + std::to_string(t) + "\" inherits=\"" + std::to_string(t - 1) +
            "\" command=\"add\"/><item type=\"" + std::to_string(t) +
            "\" tense=\"0\" mask=\"\" command=\"add\">y</item>";
  Open(Write("<item id=\"0\" forms=\"1\">Present</item>", code, "<item type=\"1\">aa</item>"));
  EXPECT_NE(verb_.CompileError.find("Paradigm type 18 inherits through more than 16 levels"),
            Text::npos)
      << verb_.CompileError;
}

TEST_F(HostileFile, TooManyCommandsAreRefused) {
  // Each case aims at one limit. 100 commands for a tense break the limit of 64 at tense 0, before
  // the total matters. 20 tenses with 60 commands stay below 64 but add up to 1200, above 1024.
  struct Case {
    int tenses, commands;
    const char* error;
  } cases[] = {{100, 100, "Paradigm type 1 has more than 64 commands for tense 0"},
               {20, 60, "Paradigm type 1 has more than 1024 commands"}};
  for (const Case& c : cases) {
    std::string tenses, code;
    for (int t = 0; t < c.tenses; ++t) {
      tenses += "<item id=\"" + std::to_string(t) + "\" forms=\"1\">T</item>";
      for (int k = 0; k < c.commands; ++k)
        code += "<item type=\"1\" tense=\"" + std::to_string(t) +
                "\" mask=\"\" command=\"add\">x</item>";
    }
    Open(Write(tenses, code, "<item type=\"1\">aa</item>"));
    EXPECT_NE(verb_.CompileError.find(c.error), Text::npos) << verb_.CompileError;
  }
}

// Both entries read "a", the first only before a context of 102,400 characters. That entry is
// dropped with one error while the rest of the table goes on working, so "aa" becomes "BB".
TEST_F(HostileFile, LongTransliterationContextsAreLeftOut) {
  const std::string context(100 * 1024, 'b');
  Open(Write("<item id=\"0\" forms=\"1\">Present</item>",
             "<item type=\"1\" tense=\"0\" mask=\"\" command=\"add\">%root%</item>",
             "<item type=\"1\">aa</item>",
             "<item value=\"0041\">a{" + context + "}</item><item value=\"0042\">a</item>"));
  ASSERT_EQ(verb_.TableErrors.size(), 1u);
  EXPECT_NE(verb_.TableErrors[0].find("is longer than 256 characters"), Text::npos);
  EXPECT_EQ(verb_.ImeNative.Convert("aa"), u"BB");
}

TEST_F(HostileFile, FilesAboveTheSizeLimitAreNotRead) {
  const fs::path file = dir_ / "large.xml";
  {
    std::ofstream out(file, std::ios::binary);
    out << "<languages>";
    // Comments are valid XML and carry no data, so the size is the only thing wrong with the file.
    // Seventeen of them, each just over 1 MB, pass the limit of 16 MB by about one.
    const std::string comment = "<!--" + std::string(1024 * 1024, 'x') + "-->";
    for (int i = 0; i < 17; ++i) out << comment;
    out << "</languages>";
  }
  try {
    verb_.OpenFile(file.string());
    // Reached only when OpenFile returns normally; FAIL then leaves the test.
    FAIL() << "a file of 17 MB was read";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("large.xml: the file is larger than 16 MB"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace tamlor

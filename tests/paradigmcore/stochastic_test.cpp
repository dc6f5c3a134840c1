// The paradigm-class engine on small in-memory languages: the pattern
// notation, forms, reverse lookup and loading (also of damaged resources).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zlib.h>

#include "kernel/code_pages.h"
#include "paradigmcore/paradigm_resource.h"
#include "paradigmcore/stochastic.h"
#include "tests/paradigmcore/fake_resources.h"

namespace tamlor {
namespace {

std::u16string U(const char* utf8) { return Utf8ToUtf16(utf8); }

// Packs raw bytes as a valid zlib stream without the text encoding, so a test can put malformed
// text behind an intact container.
std::string Compress(const std::string& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  // compress2 reads size as the buffer's capacity and writes the packed length back into it, so
  // the buffer starts at the worst-case bound and is cut down afterwards.
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
            static_cast<uLong>(raw.size()), 9);
  out.resize(size);
  return out;
}

// Polish-like data: class 0 "robić", class 1 "czytać" with perfective
// prefixes, class 2 a single empty field, class 3 the verb itself only.
const std::vector<std::string> kVerbs = {"robić\t0", "czytać\t1", "móc\t2", "zaćki\t3", "rob\t3"};
// The position of a row is its class number. Tabs part the fields of a row and each form pattern
// in a field ends with a slash, so class 0 has four fields, the third of them without a slash.
const std::vector<std::string> kClasses = {
    "*{ić:ię}/*{ić:isz}/*{ić:i}/\t{:będę }*/_/\tnoslash\t{z:}*{ić:ił}/",
    "*{ać:am}/{:po}*{ać:am}/{:pob}*{ać:ałem}/",
    "",
    "*/",
};

class StochasticTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resources_.AddLanguage("pql", kVerbs, kClasses);
    // Another language with the same verb text in another class.
    resources_.AddLanguage("oth", {"robić\t0"}, {"*{ić:iti}/"});
    // The resources must be in place before this call, which reads them through the lookup handed
    // to the engine.
    engine_.LoadLanguage("pql");
  }
  // Must stay declared before engine_, whose initializer calls resources_.Lookup(); members are
  // constructed in declaration order.
  FakeResources resources_;
  TStochasticConjugator engine_{resources_.Lookup()};
};

TEST(StochasticPatternTest, ApplyPatternCases) {
  // A group {old:new} before the star works on the beginning of the verb, one after it on the
  // ending. "{z:}*{ić:ił}" takes "z" off "zrobić" and turns "robić" into "robił". The first colon
  // splits a group, so "{ić:ił;ić:iła}" replaces "ić" by all of "ił;ić:iła". A pattern with
  // neither star nor underscore gives an empty form, and so does a group whose old text does not
  // match.
  const struct {
    const char* verb;
    const char* pattern;
    const char* form;
  } cases[] = {
      {"robić", "*", "robić"},
      {"robić", "_", "_"},
      {"robić", "", ""},
      {"robić", "robię", ""},
      {"robić", "*{ić:ię}", "robię"},
      {"robić", "*{:x}", "robićx"},
      {"robić", "{:będę }*", "będę robić"},
      {"zrobić", "{z:}*{ić:ił}", "robił"},
      {"robić", "{:nie }*{ić:ił;ić:iła}", "nie robił;ić:iła"},
      {"robić", "*{ać:am}", ""},       // ending does not match
      {"robić", "{z:}*{ić:ił}", ""},   // beginning does not match
      {"robić", "{:po}*{ać:am}", ""},  // new prefix built, ending fails
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TStochasticConjugator::ApplyPattern(U(c.verb), U(c.pattern)), U(c.form))
        << c.verb << " " << c.pattern;
  }
}

// The inverted rule holds the beginning group, a tab, the ending group and a tab, each group as
// new:old. A missing group leaves its place empty, so "*{ić:ię}" starts with a tab and "{:będę }*"
// ends with two.
TEST(StochasticPatternTest, InvertPatternSwapsTheGroups) {
  EXPECT_EQ(TStochasticConjugator::InvertPattern(U("*{ić:ię}")), U("\tię:ić\t"));
  EXPECT_EQ(TStochasticConjugator::InvertPattern(U("{:będę }*")), U("będę :\t\t"));
  EXPECT_EQ(TStochasticConjugator::InvertPattern(U("{z:}*{ić:ił}")), U(":z\tił:ić\t"));
}

TEST(StochasticPatternTest, TextHelpers) {
  EXPECT_EQ(CountWideChar(u'/', u"a/b/"), 2);
  EXPECT_EQ(CountWideChar(u'/', u""), 0);
  EXPECT_EQ(WideReplaceCharBySlash(u';', u"a;b;c/"), u"a/b/c/");
  // Just the last "/" with a semicolon before it is replaced; the earlier one stays. Text without
  // a match comes back unchanged.
  EXPECT_EQ(WideReplaceLast(u"a;/b;/", u";/", u"/"), u"a;/b/");
  EXPECT_EQ(WideReplaceLast(u"abc", u"x", u"y"), u"abc");
}

// The resource lists its verbs unsorted; the engine's order is czytać, móc, rob, robić, zaćki, so
// index 3 is "robić" of class 0. Lookups need the whole word: "robi" begins a listed verb and is
// still unknown.
TEST_F(StochasticTest, VerbListIsSortedAndAnswersClasses) {
  ASSERT_EQ(engine_.VerbCount(), 5);
  EXPECT_EQ(engine_.VerbAt(0), U("czytać"));
  EXPECT_EQ(engine_.VerbAt(1), U("móc"));
  EXPECT_EQ(engine_.VerbAt(2), U("rob"));  // before "robić", which it begins
  EXPECT_EQ(engine_.ClassOfVerbAt(3), 0);
  EXPECT_EQ(engine_.ClassOfVerbAt(0), 1);
  EXPECT_EQ(engine_.VerbAt(-1), u"");
  EXPECT_EQ(engine_.VerbAt(5), u"");
  // An index out of range answers 0, which is also a real class, so the result alone does not tell
  // a bad index; ClassOf answers -1 for an unknown verb.
  EXPECT_EQ(engine_.ClassOfVerbAt(99), 0);
  EXPECT_TRUE(engine_.IsKnownVerb(U("rob")));
  EXPECT_FALSE(engine_.IsKnownVerb(U("robi")));
  EXPECT_EQ(engine_.ClassOf(U("czytać")), 1);
  EXPECT_EQ(engine_.ClassOf(U("pisać")), -1);
  EXPECT_EQ(engine_.FormCount(U("robić")), 4);
  EXPECT_EQ(engine_.FormCount(U("pisać")), 0);
  // ClassField counts fields from 0 while GetForm counts them from 1: this field is number 3
  // there.
  EXPECT_EQ(engine_.ClassField(0, 2), U("noslash"));
  EXPECT_EQ(engine_.ClassField(4, 0), u"");
  EXPECT_EQ(engine_.ClassField(-1, 0), u"");
}

TEST_F(StochasticTest, GetFormAppliesEveryPersonPattern) {
  EXPECT_EQ(engine_.GetForm(1, U("robić")), U("robię/robisz/robi/"));
  EXPECT_EQ(engine_.GetForm(2, U("robić")), U("będę robić/_/"));
  // Field 4 wants a leading "z", which "robić" lacks. The slash is kept for the failed form, so
  // later forms in a field would hold their positions.
  EXPECT_EQ(engine_.GetForm(4, U("robić")), U("/"));  // mismatch: an empty form
  EXPECT_EQ(engine_.GetForm(5, U("robić")), u"");     // past the row
  EXPECT_EQ(engine_.GetForm(0, U("robić")), u"");
  EXPECT_EQ(engine_.GetForm(1, U("pisać")), u"");  // not listed
  // A row of one empty field has one field and no forms; never a read past it.
  EXPECT_EQ(engine_.FormCount(U("móc")), 1);
  EXPECT_EQ(engine_.GetForm(1, U("móc")), u"");
  EXPECT_EQ(engine_.GetForm(7, U("móc")), u"");
}

TEST_F(StochasticTest, FieldWithoutSlashLeavesTheCache) {
  EXPECT_EQ(engine_.GetForm(1, U("robić")), U("robię/robisz/robi/"));
  EXPECT_EQ(engine_.GetForm(3, U("robić")), u"");
  // The empty answer for field 3 must not replace what field 1 gives when it is asked for again.
  EXPECT_EQ(engine_.GetForm(1, U("robić")), U("robię/robisz/robi/"));
}

// Verb and field number are the same in both languages, so a result remembered by these two alone
// would survive the switch. The reverse rules have to change as well: with "oth" loaded, "robię"
// leads nowhere and "robiti" leads to "robić".
TEST_F(StochasticTest, SwitchingLanguageRecomputes) {
  EXPECT_EQ(engine_.GetForm(1, U("robić")), U("robię/robisz/robi/"));
  EXPECT_EQ(engine_.Lemmatize(U("robię")), U("robić/"));
  engine_.LoadLanguage("oth");
  EXPECT_EQ(engine_.GetForm(1, U("robić")), U("robiti/"));
  EXPECT_EQ(engine_.Lemmatize(U("robię")), u"");
  EXPECT_EQ(engine_.Lemmatize(U("robiti")), U("robić/"));
}

TEST_F(StochasticTest, LemmatizeLeadsFormsBackToTheirVerb) {
  // Rules are undone at both ends and the result must be a listed verb: "poczytam" loses "po",
  // then "am" becomes "ać", giving "czytać". "zaćki" is listed so that replacing "am" in the
  // middle of "zamki" would show up as a false hit.
  const struct {
    const char* form;
    const char* guess;
  } cases[] = {
      {"robić", "robić/"},       // listed verb as typed
      {"robisz", "robić/"},      // suffix rule
      {"będę robić", "robić/"},  // prefix rule without suffix
      {"czytam", "czytać/"},
      {"poczytam", "czytać/"},  // "pob" sorts between "po" and the form
      {"pobczytałem", "czytać/"},
      {"zamki", ""},  // "am" is not the form's ending: no "zaćki"
      {"xyz", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(engine_.Lemmatize(U(c.form)), U(c.guess)) << c.form;
}

TEST_F(StochasticTest, LemmatizeWithoutRulesGivesNothing) {
  resources_.AddLanguage("nil", {"a\t0"}, {"*/"});
  engine_.LoadLanguage("nil");
  // The pattern "*" has no group to invert, so this language has no reverse rules, and then even a
  // listed verb typed as it stands gives nothing.
  EXPECT_EQ(engine_.Lemmatize(U("a")), u"");
}

TEST_F(StochasticTest, FailedLoadKeepsThePreviousLanguageWhole) {
  resources_.Add("verb_half", EncodeParadigmText({"x\t0"}));  // no class table
  resources_.Add("verb_bad", "\x78\xDA garbage");
  resources_.Add("code_bad", EncodeParadigmText({"*/"}));
  // "none" has no resources at all, "half" lacks its class table, and "bad" has a sound class
  // table but a verb list that does not unpack. Each failure must leave both the verbs and the
  // forms of "pql" in use.
  for (const char* code : {"none", "half", "bad"}) {
    EXPECT_THROW(engine_.LoadLanguage(code), ParadigmResourceError) << code;
    EXPECT_EQ(engine_.VerbCount(), 5);
    EXPECT_EQ(engine_.GetForm(1, U("robić")), U("robię/robisz/robi/"));
  }
}

TEST(ParadigmResourceTest, RoundTripAndHeader) {
  const std::string bytes = EncodeParadigmText({"robić\t0", "", "ω\t1"});
  ASSERT_GE(bytes.size(), 2u);
  // These two bytes are the zlib header for the highest compression level.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x78);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xDA);
  EXPECT_EQ(DecodeParadigmText(bytes, "x"),
            (std::vector<std::u16string>{U("robić\t0"), u"", U("ω\t1")}));
}

TEST(ParadigmResourceTest, DamagedResourcesFailWithTheirName) {
  const std::string good = EncodeParadigmText({"abc\t0"});
  // The first four cases break the zlib container, the last two are intact streams with bad text
  // inside. Explicit lengths keep the embedded zeros, and the split literal stops "a" from being
  // read as another hex digit of \xFE.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"bad header", "PK\x03\x04" + good.substr(4)},
      {"empty", ""},
      {"truncated", good.substr(0, good.size() - 6)},
      {"damaged", good.substr(0, 2) + std::string(good.size() - 2, '\xFF')},
      {"odd length", Compress(std::string("\xFF\xFE"
                                          "a\0b",
                                          5))},
      {"no byte-order mark", Compress(std::string("a\0b\0", 4))},
  };
  for (const auto& c : cases) {
    try {
      DecodeParadigmText(c.bytes, "verb_tst");
      // Reached when the call returns normally, which would otherwise let the case pass unnoticed.
      ADD_FAILURE() << c.what << " decoded";
    } catch (const ParadigmResourceError& e) {
      EXPECT_NE(std::string(e.what()).find("verb_tst"), std::string::npos) << c.what;
    }
  }
}

}  // namespace
}  // namespace tamlor

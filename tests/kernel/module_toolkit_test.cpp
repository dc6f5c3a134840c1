/*
 * Exercises the text helpers that build and mark verb forms. Forms travel as one string in which
 * each person ends in "/", alternatives of a person are separated by ";", and a leading character
 * marks a form, "\xBD" as archaic and "_" as unused. BuildCompoundTense joins an auxiliary string
 * of this kind with a participle, by rules chosen through the language id. Some results depend on
 * process-wide options, so the tests of archaic forms and compound tenses use the fixture that
 * resets them, while those of plain text and masks do not.
 */
#include "kernel/module_toolkit.h"
#include "kernel/language_options.h"
#include "languages/romance/portuguese/options.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace tamlor {
namespace {

// Options are process-wide: every test that reads them starts from the
// defaults and leaves the defaults behind.
class ConTriv : public ::testing::Test {
 protected:
  void SetUp() override { ResetOptionsToDefaults(); }
  // Runs even when a test body ends early on a fatal assertion, so a changed showArchaic or
  // archaicVos cannot leak into the next test.
  void TearDown() override { ResetOptionsToDefaults(); }
};

const char* const kArch = "\xBD";

TEST(ConTrivText, VowelTableHelpers) {
  EXPECT_EQ(kVowelTable.size(), 29u);
  // The pairs form a chain: "@" gives "a", "a" gives "\xE1", and that gives "\xE0". "\xEF" gives
  // empty text, while a text that is no vowel, or is empty, gives "@". An empty result therefore
  // does not mean "not a vowel".
  const std::vector<std::pair<std::string, std::string>> accent = {
      {"a", "\xE1"}, {"e", "\xE9"}, {"y", "\xFF"}, {"@", "a"}, {"\xE1", "\xE0"},
      {"\xE4", "o"}, {"\xFF", "e"}, {"\xEF", ""},  {"q", "@"}, {"", "@"},
  };
  for (const auto& [in, out] : accent) EXPECT_EQ(AccentVowel(in), out) << in;

  EXPECT_TRUE(IsVowel("a"));
  EXPECT_TRUE(IsVowel("@"));
  EXPECT_TRUE(IsVowel("a\xE1"));  // a run of table characters
  // A plain substring search finds the empty text in any string, so this case needs a refusal of
  // its own.
  EXPECT_FALSE(IsVowel(""));
  EXPECT_FALSE(IsVowel("q"));
  EXPECT_FALSE(IsVowel("ao"));  // not a run of the table
  EXPECT_FALSE(IsVowel("A"));   // capitals are not in it
  EXPECT_TRUE(IsVowel('\xFF'));
  EXPECT_FALSE(IsVowel('\0'));

  // Only lower-case accented vowels lose their accent. A capital such as \xC1 stays, and so do
  // \xE5, \xE7 and \xF1, which count here as letters of their own.
  const std::vector<std::pair<char, char>> base = {
      {'\xC1', '\xC1'}, {'\xE3', 'a'}, {'\xE5', '\xE5'}, {'\xE7', '\xE7'},
      {'\xF1', '\xF1'}, {'\xE8', 'e'}, {'\xEF', 'i'},    {'\xF6', 'o'},
      {'\xFC', 'u'},    {'\xFF', 'y'}, {'\xFD', 'y'},    {'\xFE', '\xFE'},
  };
  // The cast makes a failure print the byte as a number from 0 to 255; a plain char could come out
  // negative or unreadable.
  for (const auto& [in, out] : base)
    EXPECT_EQ(RemoveAccent(in), out) << int(static_cast<unsigned char>(in));
}

TEST(ConTrivText, SmallHelpers) {
  EXPECT_EQ(TwoDigitText(0), "00");
  EXPECT_EQ(TwoDigitText(5), "05");
  EXPECT_EQ(TwoDigitText(20), "20");
  // Two digits are the minimum width, not a limit: a longer number is not cut.
  EXPECT_EQ(TwoDigitText(255), "255");
  EXPECT_EQ(LeftChars("hablar", 4), "habl");
  EXPECT_EQ(LeftChars("ab", 9), "ab");
  // Fields count from 0, so 1 picks "b", and 3 is already past the end of a three-field text and
  // gives empty text. GetSlashItem, used further down, counts from 1.
  EXPECT_EQ(GetField(1, ",", "a,b,c"), "b");
  EXPECT_EQ(GetField(3, ',', "a,b,c"), "");
  // Markers go wherever they stand, not just at the start of a form, while the ";" between
  // alternatives stays.
  EXPECT_EQ(StripFormMarkers("*ha+b_l\xBDo;+x"), "hablo;x");
  EXPECT_EQ(StripFormMarkers(""), "");
  EXPECT_EQ(StripFormMarkers(std::string(300, '*') + "a"), "a");

  EXPECT_EQ(ReplaceFirst("abab", "ab", "X"), "Xab");
  // An empty search text appends the replacement at the end instead of changing nothing.
  EXPECT_EQ(ReplaceFirst("abc", "", "d"), "abcd");
  EXPECT_EQ(ReplaceFirst("abc", "q", "d"), "abc");
  // The last match in each alternative is replaced, not the first: "cantat" keeps its inner "t"
  // and becomes "cantad".
  EXPECT_EQ(ReplaceInAlternatives("cantat;chantat", "t", "d"), "cantad;chantad");
  EXPECT_EQ(ReplaceInAlternatives("abc", "c", ""), "ab");
}

TEST(ConTrivText, PrefixAlternatives) {
  EXPECT_EQ(PrefixAlternatives("", "_"), "");
  EXPECT_EQ(PrefixAlternatives("vo;tu", "_"), "_vo;_tu");
  // Two leading backslashes stay in front, and the mark goes between them and the form.
  EXPECT_EQ(PrefixAlternatives("\\\\ab;cd", "_"), "\\\\_ab;_cd");
  EXPECT_EQ(PrefixAlternatives("x", "\xBD"), "\xBDx");
}

TEST_F(ConTriv, DropArchaicAlternatives) {
  EXPECT_EQ(DropArchaicAlternatives("a;\xBD"
                                    "b/"),
            "a/");
  // Takes a single person and never empties it: with nothing but archaic alternatives it keeps
  // them. FilterArchaicForms differs here and leaves such a person empty.
  EXPECT_EQ(DropArchaicAlternatives("\xBD"
                                    "a;\xBD"
                                    "b/"),
            "\xBD"
            "a;\xBD"
            "b/");  // all archaic: kept
  EXPECT_EQ(DropArchaicAlternatives("\xBD"
                                    "a/"),
            "\xBD"
            "a/");
  EXPECT_EQ(DropArchaicAlternatives("/"), "/");
  EXPECT_EQ(DropArchaicAlternatives("a;b"), "a;b/");  // handed in without its "/"
}

TEST_F(ConTriv, FilterAndMarkArchaicForms) {
  const std::string forms = std::string("a/") + kArch + "b/c;" + kArch + "d/";
  AllLanguagesOptions().showArchaic = 0;
  // The second person has only an archaic form and becomes empty, but its "/" stays. Without it
  // "c" would move up from third to second person.
  EXPECT_EQ(FilterArchaicForms(forms), "a//c/");
  AllLanguagesOptions().showArchaic = 1;
  EXPECT_EQ(FilterArchaicForms(forms), forms);
  EXPECT_EQ(FilterArchaicForms("a//b/"), "a//b/");
  // A trailing text without "/" is no person, with or without archaic forms.
  for (const uint8_t show : {0, 1}) {
    AllLanguagesOptions().showArchaic = show;
    EXPECT_EQ(FilterArchaicForms("a;;b/c"), "a;;b/") << int(show);
    EXPECT_EQ(FilterArchaicForms(std::string("a/") + kArch + "c"), "a/") << int(show);
    EXPECT_EQ(FilterArchaicForms("abc"), "") << int(show);
    EXPECT_EQ(FilterArchaicForms(""), "") << int(show);
  }

  // An empty person receives the mark too, so the result has as many persons as the input, but an
  // empty string stays empty.
  EXPECT_EQ(MarkFormsArchaic("a;b//c/"),
            "\xBD"
            "a;\xBD"
            "b/\xBD/\xBD"
            "c/");
  EXPECT_EQ(MarkFormsArchaic(""), "");
}

TEST_F(ConTriv, CompoundTenseSpanishKeepsOnlyTheFirstParticipleExceptFour) {
  const std::string aux = "he/has/ha/hemos/hab\xE9is/han/";
  // "*hecho;hechizo/" loses its marker and its second participle, and what is left follows each of
  // the six auxiliary forms.
  EXPECT_EQ(BuildCompoundTense(aux, "", "*hecho;hechizo/", 1, 1, 0),
            "he hecho/has hecho/ha hecho/hemos hecho/hab\xE9is hecho/han hecho/");
  const std::vector<std::string> keepAll = {
      "fre\xED"
      "do",
      "imprimido", "prendido",
      "prove\xED"
      "do"};
  for (const std::string& first : keepAll) {
    std::string result = BuildCompoundTense("he/", "", first + ";x/", 1, 1, 0);
    EXPECT_EQ(result, "he " + first + ";he x/");  // each participle its own auxiliary
  }
  // Archaic participles go, markers go.
  EXPECT_EQ(BuildCompoundTense("*he/", "", "hablado;\xBDhabido/", 1, 1, 0), "he hablado/");
}

TEST_F(ConTriv, CompoundTenseFrenchAgreement) {
  const std::string etre = "suis/es/est/sommes/\xEAtes/sont/";
  // In these calls a fifth argument of 2 brings agreement and 1 leaves the participle alone.
  // "all\xE9" gains "(e)" in persons 1 to 3, "(e)s" in 4 and 6, and "(e)(s)" in 5, whose pronoun
  // can address one or several.
  EXPECT_EQ(BuildCompoundTense(etre, "", "all\xE9/", 3, 2, 0),
            "suis all\xE9(e)/es all\xE9(e)/est all\xE9(e)/sommes all\xE9(e)s/"
            "\xEAtes all\xE9(e)(s)/sont all\xE9(e)s/");
  // A participle that already ends in "s" takes no second one, so the plural is "pris(es)" and not
  // "pris(e)s".
  EXPECT_EQ(BuildCompoundTense(etre, "", "pris/", 3, 2, 0),
            "suis pris(e)/es pris(e)/est pris(e)/sommes pris(es)/\xEAtes pris(es)/sont pris(es)/");
  EXPECT_EQ(BuildCompoundTense("ai/as/a/avons/avez/ont/", "", "eu/", 3, 1, 0),
            "ai eu/as eu/a eu/avons eu/avez eu/ont eu/");
  // A second forms string joins each person as an alternative, plural with "s".
  EXPECT_EQ(BuildCompoundTense("ai/as/a/avons/avez/ont/", "x1/x2/x3/x4/x5/x6/", "eu/", 3, 1, 0),
            "ai eu;x1/as eu;x2/a eu;x3/avons eu;x4s/avez eu;x5s/ont eu;x6s/");
}

TEST_F(ConTriv, CompoundTenseItalianAndOccitanPlurals) {
  EXPECT_EQ(BuildCompoundTense("sono/sei/\xE8/siamo/siete/sono/", "", "andato/", 4, 2, 0),
            "sono andato/sei andato/\xE8 andato/siamo andati/siete andati/sono andati/");
  EXPECT_EQ(BuildCompoundTense("ho/hai/ha/abbiamo/avete/hanno/", "", "parlato/", 4, 1, 0),
            "ho parlato/hai parlato/ha parlato/abbiamo parlato/avete parlato/hanno parlato/");
  // The two sources change separately. With 1 the participle stays "anato" in person 4, yet "e4"
  // still becomes "ei", its last character being replaced. With 2 the participle changes as well
  // and gives "anati;ei".
  EXPECT_EQ(BuildCompoundTense("a/b/c/d/", "e1/e2/e3/e4/", "anato/", 4, 1, 0),
            "a anato;e1/b anato;e2/c anato;e3/d anato;ei/");
  EXPECT_EQ(BuildCompoundTense("a/b/c/d/", "e1/e2/e3/e4/", "anato/", 4, 2, 0),
            "a anato;e1/b anato;e2/c anato;e3/d anati;ei/");
  // Language 8 adds "s" from person 4 on instead of changing the ending. Four persons go in and
  // four come out; nothing is padded to six.
  EXPECT_EQ(BuildCompoundTense("soi/s\xE8s/es/s\xE8m/", "", "anat/", 8, 2, 0),
            "soi anat/s\xE8s anat/es anat/s\xE8m anats/");
}

TEST_F(ConTriv, CompoundTensePortugueseArchaicSecondPlural) {
  const std::string aux = "tenho/tens/tem/temos/tendes/t\xEAm/";
  PortugueseOptions().archaicVos = 1;
  EXPECT_EQ(BuildCompoundTense(aux, "", "falado/", 2, 1, 0),
            "tenho falado/tens falado/tem falado/temos falado/\xBDtendes falado/t\xEAm falado/");
  PortugueseOptions().archaicVos = 0;
  EXPECT_EQ(BuildCompoundTense(aux, "", "falado/", 2, 1, 0).find('\xBD'), std::string::npos);
}

// An auxiliary person with alternatives: each one gets the participle and the
// archaic mark, none is left bare.
TEST_F(ConTriv, CompoundTenseJoinsEveryAlternativeOfTheAuxiliary) {
  PortugueseOptions().archaicVos = 1;
  EXPECT_EQ(BuildCompoundTense("hei/h\xE1s/h\xE1/hemos;havemos/heis;haveis/h\xE3o/", "", "falado/",
                               2, 1, 0),
            "hei falado/h\xE1s falado/h\xE1 falado/hemos falado;havemos falado/"
            "\xBDheis falado;\xBDhaveis falado/h\xE3o falado/");
  PortugueseOptions().archaicVos = 0;
}

TEST_F(ConTriv, CompoundTenseGermanicMovesTheAuxiliaryBehindTheParticiple) {
  // Here "x" is a switch, not a string of forms. The auxiliary is split at its blank and the
  // participle goes in between: "werde sein" becomes "werde gegangen sein". Another text in that
  // place, as in the last call, has no effect.
  EXPECT_EQ(BuildCompoundTense("werde sein/wirst sein/", "x", "gegangen/", 22, 2, 0),
            "werde gegangen sein/wirst gegangen sein/");
  EXPECT_EQ(BuildCompoundTense("werde haben/wirst haben/", "x", "gemacht/", 22, 1, 0),
            "werde gemacht haben/wirst gemacht haben/");
  EXPECT_EQ(BuildCompoundTense("zal zijn/zult zijn/", "x", "gegaan/", 24, 2, 0),
            "zal gegaan zijn/zult gegaan zijn/");
  EXPECT_EQ(BuildCompoundTense("sal h\xEA/", "x", "gedoen/", 67, 1, 0), "sal gedoen h\xEA/");
  // Without "x" nothing follows the participle: no blank before its "/".
  EXPECT_EQ(BuildCompoundTense("habe/hast/", "", "gemacht/", 22, 1, 0),
            "habe gemacht/hast gemacht/");
  EXPECT_EQ(BuildCompoundTense("habe/", "other", "gemacht/", 22, 1, 0), "habe gemacht/");
}

TEST_F(ConTriv, CompoundTenseFinnishPluralMoodAndPersonFilter) {
  const std::string aux = "olen/olet/on/olemme/olette/ovat/";
  EXPECT_EQ(BuildCompoundTense(aux, "", "puhunut/", 10, 1, 0),
            "olen puhunut/olet puhunut/on puhunut/olemme puhuneet/olette puhuneet/ovat puhuneet/");
  // The plural puts "ee" in place of the next-to-last character, whatever it is: "ollut" gives
  // "olleet" and "olltu" gives "olleeu". Each alternative is changed, but the auxiliary is written
  // once.
  EXPECT_EQ(GetSlashItem(BuildCompoundTense(aux, "", "ollut;olltu/", 10, 1, 0), 4),
            "olemme olleet;olleeu");
  // A last argument of 1 keeps persons 1 and 2. The other four stay as empty places, so the result
  // still has six persons.
  EXPECT_EQ(BuildCompoundTense(aux, "", "puhunut/", 10, 1, 1), "olen puhunut/olet puhunut/////");
  // For this language the second argument lists the persons to keep as digits: "36" leaves the
  // third and the sixth.
  EXPECT_EQ(BuildCompoundTense(aux, "36", "puhunut/", 10, 1, 0), "//on puhunut///ovat puhuneet/");
}

TEST_F(ConTriv, CompoundTenseLanguageWithoutBuilderIsEmpty) {
  EXPECT_EQ(BuildCompoundTense("am/ai/", "", "cantat/", 5, 1, 0), "");
  EXPECT_EQ(BuildCompoundTense("", "", "x/", 1, 1, 0), "");
}

TEST(ConTrivMasks, MarkUnusedPersons) {
  const std::string forms = "a/b/c;c2/d/e/f/";
  // "U" leaves persons 3 and 6 unmarked, and "I" leaves only person 3. The letter may stand in
  // either rule text; with neither letter present the forms come back unchanged.
  EXPECT_EQ(MarkUnusedPersons("1a2/U/", "", forms), "_a/_b/c;c2/_d/_e/f/");
  EXPECT_EQ(MarkUnusedPersons("", "I", forms), "_a/_b/c;c2/_d/_e/_f/");
  EXPECT_EQ(MarkUnusedPersons("I", "U/", forms), "_a/_b/c;c2/_d/_e/f/");  // "U" wins
  EXPECT_EQ(MarkUnusedPersons("1c7/", "2b4/", forms), forms);
  EXPECT_EQ(MarkUnusedPersons("U", "", "x;y/"), "_x;_y/");
}

TEST(ConTrivMasks, ApplyDefectiveMask) {
  const std::string forms = "a/b/c/d;d2/e/f/";
  // "y09" marks the whole of tense 9, while "Y09" spares tense 9 and marks the others tried here.
  // "z01{>110011}" works by person in tense 1: a 0 marks the person at that place, here 3 and 4,
  // with every alternative of that person.
  const std::vector<std::tuple<std::string, int, std::string, std::string>> cases = {
      // verb rule, tense, forms, result
      {"1c7/y09/", 9, forms, "_a/_b/_c/_d;_d2/_e/_f/"},
      {"y09", 8, forms, forms},
      {"y22", 22, "ido/", "_ido/"},
      {"Y/Y09/", 9, forms, forms},
      {"Y/Y09/", 1, forms, "_a/_b/_c/_d;_d2/_e/_f/"},
      {"Y05", 22, "x/", "_x/"},
      {"z01{>110011}/", 1, forms, "a/b/_c/_d;_d2/e/f/"},
      {"z01{>10}/", 1, forms, "a/_b/c/d;d2/e/f/"},  // persons past a short mask stay
      {"z01{>110011}/", 2, forms, forms},
      {"y09", 9, "", ""},
      {"y09", 9, "a/b/", "_a/_b/////"},  // always six persons up to tense 20
      {"y22", 22, "a/b/", "_a/"},        // one above
  };
  for (const auto& [rule, tense, in, out] : cases)
    EXPECT_EQ(ApplyDefectiveMask(rule, tense, in), out) << rule << " " << tense;

  // The returned forms are ignored on purpose. What counts is the side effect: the digits between
  // "{>" and "}" are left in RuleTo, outside the function.
  ApplyDefectiveMask("z03{>000111}", 3, forms);
  EXPECT_EQ(RuleTo, "000111");
  // The rule may be the text the mask is read into.
  RuleTo = "z03{>011111}";
  // The first digit of the mask is 0, so only "a" is marked. Clearing RuleTo before the rule has
  // been read would lose the mask.
  EXPECT_EQ(ApplyDefectiveMask(RuleTo, 3, forms), "_a/b/c/d;d2/e/f/");
}

}  // namespace
}  // namespace tamlor

// Russian beyond the golden table: the class table and its rewriting items,
// the analysis, the aspect items, the stress and reflexive helpers, the
// reference paradigms of the grammars, and the verb list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "kernel/code_pages.h"
#include "kernel/cyrillic_transliteration.h"
#include "kernel/engine.h"
#include "kernel/module_toolkit.h"
#include "kernel/tamlor_unicode.h"
#include "kernel/verb_db.h"
#include "languages/other/russian/conj_rus.h"
#include "languages/other/russian/taiv_rus.h"
#include "tests/common/language_folder.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"

namespace tamlor {
namespace {

class RussianTest : public LanguageFormsTest<60, &Taiv_rus::AnalyseVerb> {};

// Every field n of a class's forms part, through GetSlashItem.
Text Field(int cls, int n) { return GetSlashItem(Conj_rus::GetClassForms(cls), n); }

TEST(ConjRus, TableShape) {
  std::map<char, int> types;
  int classes = 0;
  for (int n = 0; n < 256; ++n) {
    const Text pattern = Conj_rus::GetClassPattern(n);
    const bool key = (n >= 1 && n <= 9) || (n >= 61 && n <= 170);
    if (!key) {
      EXPECT_TRUE(pattern.empty()) << n;
      EXPECT_TRUE(Conj_rus::GetClassRule(n).empty()) << n;
      for (int field = 1; field <= 16; ++field) EXPECT_TRUE(Field(n, field).empty()) << n;
      continue;
    }
    ++classes;
    ASSERT_FALSE(pattern.empty()) << n;
    ++types[pattern[0]];
    // Sixteen "/"-terminated fields, then the class rule after "|".
    EXPECT_EQ(CountSlashItems(Conj_rus::GetClassForms(n)), 16) << n;
    EXPECT_EQ(Conj_rus::GetClassForms(n) +
                  (Conj_rus::GetClassRule(n).empty() ? "" : "|" + Conj_rus::GetClassRule(n)),
              pattern)
        << n;
  }
  EXPECT_EQ(classes, 119);
  EXPECT_EQ(types['-'], 63);
  EXPECT_EQ(types['s'], 34);
  EXPECT_EQ(types['m'], 22);
  EXPECT_EQ(U(Conj_rus::GetClassRule(143)), "2b{\"g>gl}/2c{´g>gl}/0a{e>e´}/0a{ch>´ch}/0b1");
  EXPECT_EQ(U(Conj_rus::GetClassRule(62)), "");
}

TEST(ConjRus, ApplyPattern) {
  struct {
    int cls;
    int field;
    const char* stem;
    const char* form;
  } cases[] = {
      {62, 2, "dela", "delaju"},
      {62, 3, "dela", "delajesh'"},
      {62, 4, "dela", "delajet"},
      {62, 5, "dela", "delajem"},
      {62, 6, "dela", "delajetje"},
      {62, 7, "dela", "delajut"},
      {62, 8, "dela", "delal"},
      {62, 16, "dela", "delannyj"},
      // The first alternative that consumes the whole stem.
      {5, 2, "lovi", "lovlju"},
      {5, 2, "kupi", "kuplju"},
      {5, 2, "dela", ""},
      {5, 9, "lovi", "lovi"},
      // Without a leading "*" the item matches from the stem's first letter.
      {121, 11, "pisa", ""},
      {121, 11, "sla", "shlja"},
      // "*" needs at least one letter.
      {62, 2, "a", ""},
      // Pairs that only write or only read, and a mark in the written text.
      {76, 8, "sokhnu", "sokh"},
      {1, 2, "spa", "splju´"},
      {143, 8, "bjerje", "bjerje\"g"},
      {122, 2, "bra", "bjeru´"},
      {122, 2, "sobra", "sobjeru´"},
      {157, 2, "khotje", "khochu´"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(U(Conj_rus::ApplyPattern(W(c.stem), Field(c.cls, c.field))), c.form)
        << c.cls << "/" << c.field << " " << c.stem;
  for (const char* item : {"", "   ", "-", " - "})
    EXPECT_EQ(Conj_rus::ApplyPattern("dela", item), "") << item;
  for (int cls : {0, 10, 60})
    for (int field = 2; field <= 16; ++field)
      EXPECT_EQ(Conj_rus::ApplyPattern("dela", Field(cls, field)), "");
}

TEST_F(RussianTest, ClassItemsReadOnceRewriteAsTheTransducer) {
  // Every field of every class, on the stems of the listed verbs of that
  // class and on stems made for the alternatives, stars and pairs.
  std::map<int, std::vector<Text>> stems;
  for (int i = 1; i <= VerbCount(60); ++i) {
    const TVerbRecord rec = Analyse(U(GetVerbName(60, i)).c_str());
    stems[rec.Model].push_back(rec.Stem);
  }
  const std::vector<Text> made = {"",    "a",     "dela",   "lovi",   "kupi",   "sla",      "pisa",
                                  "bra", "sobra", "bjerje", "khotje", "sokhnu", "njest",    "pje",
                                  "zt",  "st",    "jest",   "ezdi",   "vyrost", W("zhje\"")};
  int compared = 0;
  for (int cls = 0; cls <= 171; ++cls) {
    std::vector<Text> tried = made;
    for (const Text& stem : stems[cls]) tried.push_back(stem);
    for (int field = 1; field <= 16; ++field) {
      for (const Text& stem : tried) {
        ASSERT_EQ(Conj_rus::ApplyClassItem(stem, cls, field),
                  Conj_rus::ApplyPattern(stem, Field(cls, field)))
            << cls << "/" << field << " " << U(stem);
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 50000);
  EXPECT_EQ(Conj_rus::ApplyClassItem("dela", 62, 0), "");
  EXPECT_EQ(Conj_rus::ApplyClassItem("dela", 62, 17), "");
  EXPECT_EQ(Conj_rus::ApplyClassItem("dela", -1, 2), "");
}

TEST_F(RussianTest, AnalyseVerb) {
  struct {
    const char* verb;
    const char* stem;
    int reflexive;
    int cls;
  } cases[] = {{"djelat'", "djela", 0, 62},   {"uchit'sja", "uchi", 1, 98},
               {"njestis'", "njest", 1, 132}, {"pjech'", "pje", 0, 139},
               {"njesti", "njest", 0, 132},   {"xyzt'", "xyz", 0, 0}};
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
    EXPECT_EQ(rec.Model, c.cls) << c.verb;
    EXPECT_EQ(rec.FoundInDatabase, c.cls ? 1 : 0) << c.verb;
  }
  // The ending "ch'" is tested before "t'", and "i" comes back with "s'".
  EXPECT_EQ(Forms("pjech'", 20), "pje´ch'/");
  EXPECT_EQ(Forms("njestis'", 20), "njesti´s'/");
}

TEST(UtilsRus, FindAspectRule) {
  struct {
    const char* tag;
    const char* rule;
    bool result;
    const char* from;
    const char* to;
    bool both;
  } cases[] = {
      {"p", "i/p{>s}/0a3", true, "", "s", false},
      {"i", "p/i{s>}/0a4", true, "s", "", false},
      // Items without "*" are taken first, in sorted order.
      {"p", "i/p{*>skazat'}/p{>po}", true, "", "po", false},
      {"p", "i/p{*>skazat'}", true, "*", "skazat'", false},
      // A biaspectual verb without a partner item is its own partner...
      {"p", "i/p/0a3", true, "", "", true},
      // ...but a starred partner is only used when there is no such verb.
      {"i", "p/i/i{*>x}", true, "", "", true},
      {"p", "i/0a3", false, "", "", false},
      // The aspect items are read exactly: "I" is no imperfective item.
      {"i", "p/I", false, "", "", false},
  };
  for (const auto& c : cases) {
    Text from = "old", to = "old";
    bool both = !c.both;
    EXPECT_EQ(uUtilsRus::FindAspectRule(c.tag, c.rule, from, both, to), c.result)
        << c.tag << " " << c.rule;
    EXPECT_EQ(both, c.both) << c.rule;
    if (c.result) {
      EXPECT_EQ(from, c.from) << c.rule;
      EXPECT_EQ(to, c.to) << c.rule;
    }
  }
  EXPECT_TRUE(Taiv_rus::IsPerfective("p/I"));
  EXPECT_FALSE(Taiv_rus::IsImperfective("p/I"));
  EXPECT_FALSE(Taiv_rus::IsPerfective("i/p{>s}"));
}

TEST(TaivRus, StressAndReflexiveHelpers) {
  struct {
    const char* form;
    int n;
    const char* moved;
  } moves[] = {{"vypil", 3, "vy´pil"},
               {"vypi´l", 3, "vy´pil"},
               {"vypil", 0, "vypil"},
               {"vypil", 1, "vypil"},
               {"", 5, ""},
               {"shla", 999, "shla´"},
               {"vyje\"l", 3, "vy´jel"}};
  for (const auto& c : moves) EXPECT_EQ(U(Taiv_rus::MoveStress(W(c.form), c.n)), c.moved) << c.form;
  struct {
    const char* form;
    const char* reflexive;
  } reflexives[] = {{"uchu", "uchus'"},
                    {"uchish'", "uchish'sja"},
                    {"uchi´", "uchi´s'"},
                    {"boro´", "boro´sja"},
                    {"nje\"", "nje\"s'"},
                    {"uchil", "uchilsja"},
                    {"uchitje", "uchitjes'"},
                    {"´", "´"},
                    {"", ""},
                    {" - ", " - "}};
  for (const auto& c : reflexives)
    EXPECT_EQ(U(Taiv_rus::AddReflexive(W(c.form))), c.reflexive) << c.form;
  // A stress position is not placed in a word with ё, nor in a word that has one.
  TVerbRecord rec;
  rec.Model = 62;
  rec.Rule = "i/0a3";
  EXPECT_EQ(U(Taiv_rus::AddStress(rec, "djelaju")), "dje´laju");
  EXPECT_EQ(U(Taiv_rus::AddStress(rec, "zhje\"lka")), "zhje\"lka");
  EXPECT_EQ(U(Taiv_rus::AddStress(rec, W("dje´laju"))), "dje´laju");
  rec.Model = 61;  // end stress: the items carry their own marks
  EXPECT_EQ(U(Taiv_rus::AddStress(rec, "chitaju")), "chitaju");
}

TEST(TaivRus, StressHelpersAgreeWithTheCyrillicRoundTrip) {
  // Forms pieced from spellings that overlap ("shh", "sh", "s"; "je\"", "je",
  // "jo"), marks, letters without a Cyrillic twin and bytes 0x80-0x9F.
  const char* pieces[] = {"a",    "je",   "je\"", "jo", "shh", "sh",   "s",    "h",
                          "\xB4", "e",    "'",    "`",  "y",   "j",    "ju",   "ja",
                          "z",    "zh",   "kh",   "c",  "ch",  "\xE9", "X",    "\x81",
                          "\x80", "\x9D", "?",    " ",  "\"",  "t",    "\x01", "\xFF"};
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  TVerbRecord rec;
  rec.Model = 62;  // stem stress: the rule's "0a" item gives the position
  for (int round = 0; round < 3000; ++round) {
    std::string form;
    const uint32_t length = next(8);
    for (uint32_t i = 0; i < length; ++i) form += pieces[next(std::size(pieces))];
    for (int n : {0, 1, 2, 3, 5, 9, 999}) {
      Text expected = form;
      if (!form.empty() && n >= 2) {
        const std::u16string bare = RemoveStressMarks(LatinToCyrillic(form));
        expected = CyrillicToLatin(
            InsertStressMark(bare, std::min<int>(n, static_cast<int>(bare.size()) + 1)), false);
      }
      ASSERT_EQ(Taiv_rus::MoveStress(form, n), expected) << form << " " << n;
      rec.Rule = "i/0a" + std::to_string(n);
      const Text stressed =
          form.empty() || form.find('\xB4') != std::string::npos || n < 1
              ? form
              : CyrillicToLatin(InsertStressMark(LatinToCyrillic(form), n), false);
      ASSERT_EQ(Taiv_rus::AddStress(rec, form), stressed) << form << " " << n;
    }
  }
}

TEST(TaivRus, ClassWithoutPatternKeepsTheSeparators) {
  // A class the table lacks gives empty items; the past stays empty instead
  // of showing its bare endings.
  TVerbRecord rec;
  rec.Model = 10;
  rec.Rule = "i";
  rec.Stem = "djela";
  EXPECT_EQ(Taiv_rus::Present(rec), "//////");
  EXPECT_EQ(Taiv_rus::Past(rec), "////");
  EXPECT_EQ(Taiv_rus::Imperative(rec), "//");
  rec.Compound = 1;
  EXPECT_EQ(Taiv_rus::Past(rec), "\\\\/\\\\/\\\\/\\\\/");
  // A verb whose rule names only "p" and a stray "I" has no imperfective.
  rec.Compound = 0;
  rec.Model = 62;
  rec.Rule = "p/I";
  rec.SubClass = 0;
  Taiv_rus::SetGivenInfinitive("djelat'");
  EXPECT_EQ(Taiv_rus::Present(rec), "");
  EXPECT_EQ(Taiv_rus::Future(rec), "");
  rec.SubClass = 1;
  EXPECT_EQ(U(Taiv_rus::Present(rec)), "djelaju/djelajesh'/djelajet/djelajem/djelajetje/djelajut/");
}

TEST_F(RussianTest, AspectColumns) {
  // A biaspectual verb fills both columns alike; a perfective-only verb
  // without a partner leaves the imperfective column and the future empty.
  const std::string both = Forms("organizovat'", 0);
  EXPECT_FALSE(both.empty());
  EXPECT_EQ(Forms("organizovat'", 1), both);
  EXPECT_EQ(Forms("vyrasti", 0), "");
  EXPECT_EQ(Forms("vyrasti", 4), "");
  EXPECT_NE(Forms("vyrasti", 1), "");
  // The Cyrillic twin differs from the Latin form only by its prefix, and the
  // future and the conditional use the bare forms.
  const std::string latin = Forms("sdjelat'", 1);
  std::string twin;
  for (size_t start = 0; start < latin.size();) {
    const size_t slash = latin.find('/', start);
    twin += "\\\\" + latin.substr(start, slash - start) + "/";
    start = slash + 1;
  }
  EXPECT_EQ(Forms("sdjelat'", 11), twin);
  EXPECT_EQ(Forms("djelat'", 14).find("\\\\bu´du dje´lat'/"), 0u);
  EXPECT_EQ(Forms("djelat'", 16).find("\\\\dje´lal by/"), 0u);
}

TEST_F(RussianTest, OneRequestGivesTheFormsOfSeparateCalls) {
  // Aspect pairs, a biaspectual verb, reflexives, a verb of one aspect only
  // and an unlisted word, every code, alone and inside one request that
  // analyses each verb first, as the tools do.
  const std::vector<Text> verbs = {"djelat'",  "sdjelat'", "organizovat'", "uchit'sja", "vyrasti",
                                   "njestis'", "pjech'",   "vypit'",       "xyzt'",     "djelat'"};
  std::vector<Text> alone;
  for (const Text& verb : verbs)
    for (int code = 0; code < kFirstUnusedTenseCode; ++code) {
      uint8_t found = 0;
      alone.push_back(GetTenseForms(60, code, verb, false, found) + char('0' + found));
    }
  RequestScope scope;
  size_t i = 0;
  for (const Text& verb : verbs) {
    AnalyseVerb(60, verb);
    for (int code = 0; code < kFirstUnusedTenseCode; ++code) {
      uint8_t found = 0;
      ASSERT_EQ(GetTenseForms(60, code, verb, false, found) + char('0' + found), alone[i++])
          << U(verb) << " " << code;
    }
  }
  // The partner is derived from the verb asked for, whatever infinitive was
  // set in between.
  AnalyseVerb(60, "sdjelat'");
  AnalyseVerb(60, "djelat'");
  for (int code = 0; code < 32; ++code) {
    Taiv_rus::SetGivenInfinitive("xyzt'");
    uint8_t found = 0;
    EXPECT_EQ(GetTenseForms(60, code, "djelat'", false, found) + char('0' + found), alone[code])
        << code;
  }
  // Within the request, verb.db opened again is read again.
  uint8_t found = 0;
  EXPECT_EQ(GetTenseForms(60, 0, "djelat'", false, found), alone[0].substr(0, alone[0].size() - 1));
  EXPECT_NE(OpenVerbDatabase(TAMLOR_OUT_DIR "/selvan8/no-such-verb.db"), 0);
  EXPECT_EQ(GetTenseForms(60, 0, "djelat'", false, found), "");
  EXPECT_EQ(found, 0);
  ASSERT_EQ(OpenVerbDatabase(TAMLOR_OUT_DIR "/selvan8/verb.db"), 0);
  EXPECT_EQ(GetTenseForms(60, 0, "djelat'", false, found), alone[0].substr(0, alone[0].size() - 1));
  EXPECT_EQ(found, 1);
}

// The reference paradigms: Cyrillic with "´" after the stressed vowel,
// written from the grammars; our Latin forms are compared in Cyrillic.
std::string CyrillicForms(const std::string& latinForms) {
  std::string out;
  for (size_t start = 0; start < latinForms.size();) {
    size_t slash = latinForms.find('/', start);
    if (slash == std::string::npos) slash = latinForms.size();
    std::string utf8 =
        Utf16ToUtf8(LatinToCyrillic(W(latinForms.substr(start, slash - start).c_str())));
    // The combining acute (U+0301) written as the grammars' "´".
    for (size_t at = utf8.find("\xCC\x81"); at != std::string::npos; at = utf8.find("\xCC\x81", at))
      utf8.replace(at, 2, "\xC2\xB4");
    out += utf8 + "/";
    start = slash + 1;
  }
  return out;
}

TEST_F(RussianTest, ReferenceParadigms) {
  const int rows = CompareWithReferenceTable(
      LanguageFolderFile("other/russian", "reference.tsv").string(),
      [](const std::string& verb, int code) { return CyrillicForms(Forms(verb, code)); });
  EXPECT_GT(rows, 200);
}

TEST_F(RussianTest, EveryListedVerbConjugates) {
  // Each listed infinitive is written in the transcription (Cyrillic and back
  // gives it unchanged), names a class, and has a present or future form in
  // its own aspect.
  int verbs = 0;
  for (int i = 1; i <= VerbCount(60); ++i) {
    const Text verb = GetVerbName(60, i);
    ++verbs;
    EXPECT_EQ(CyrillicToLatin(LatinToCyrillic(verb), false), verb) << U(verb);
    EXPECT_FALSE(Conj_rus::GetClassPattern(std::abs(GetVerbModel(60, i))).empty()) << U(verb);
    uint8_t found = 0;
    const Text own =
        GetTenseForms(60, 0, verb, false, found) + GetTenseForms(60, 1, verb, false, found);
    EXPECT_NE(own.find_first_not_of('/'), Text::npos) << U(verb);
  }
  EXPECT_GE(verbs, 3000);
}

}  // namespace
}  // namespace tamlor

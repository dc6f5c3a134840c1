/*
 * Checks the verb database reader, the tamlor-verbdb builder and the model rule tables against
 * small inputs with known answers. Tests of the file layout write raw records with RawDb, while
 * tests of searching mostly let the tool build a file from text sources; both then go through
 * OpenVerbDatabase and ask the lookup functions. The opened database belongs to no test object, so
 * it must be cleared after a test and replaced completely by the next opening. Many output
 * variables start with a wrong value, so that an answer left unwritten shows up as a failure. The
 * rule table test at the end needs no database.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "kernel/engine.h"
#include "kernel/language_registry.h"
#include "kernel/module_toolkit.h"
#include "kernel/prefix.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/germanic/prefix_rules.h"
#include "tests/common/scoped_language.h"
#include "tests/kernel/verb_db_test_util.h"

namespace tamlor {
namespace {

using testing_verbdb::Quote;
using testing_verbdb::RawDb;
using testing_verbdb::RunVerbDbTool;
using testing_verbdb::TempDir;

// GoogleTest creates a new fixture object for each test, so each one gets its own folder and file
// names such as "verb.db" can be reused without clashes.
class VerbDb : public ::testing::Test {
 protected:
  // The index is state of the whole process and outlives the fixture. Without this call the lists
  // opened by one test would still answer in the next.
  void TearDown() override { ClearVerbDbIndex(); }

  // Builds a database from text sources with the tool and opens it.
  void BuildAndOpen(const std::vector<std::pair<std::string, std::string>>& sources,
                    const std::string& options = "") {
    // The options go before the source files, for example --output 'DIR/verb.db' --width 8
    // 'DIR/cat.txt'. Names and contents are written to the folder first, in the order given.
    std::string args = "--output " + Quote(dir_.File("verb.db")) + " " + options;
    for (const auto& [name, content] : sources) args += " " + Quote(dir_.Write(name, content));
    auto result = RunVerbDbTool(args);
    // A failed ASSERT returns from this helper only, not from the calling test, and that form of
    // assertion needs a function returning void. The tool's own output is printed as the reason.
    ASSERT_EQ(result.status, 0) << result.output;
    ASSERT_EQ(OpenVerbDatabase(dir_.File("verb.db")), 0) << VerbDbOpenError();
  }

  // Verb positions count from 1 up to and including VerbCount, so the result keeps the order of
  // the list in the file. An absent language gives an empty vector.
  std::vector<std::string> Names(int language) {
    std::vector<std::string> names;
    for (int i = 1; i <= VerbCount(language); ++i) names.push_back(GetVerbName(language, i));
    return names;
  }

  TempDir dir_;
};

TEST_F(VerbDb, HeaderByteSixGivesTheTextWidthAndRecordLength) {
  // Byte 6 = 80: L = 30, records of 43 bytes; the index record and the verbs
  // are found only at multiples of 43.
  RawDb db(30);
  EXPECT_EQ(static_cast<unsigned char>(db.Bytes()[6]), 80);
  // The third argument is the first verb's record number counted from 0: the header is 0, this
  // index record 1, the end of the index 2, so "amar" is 3. With two verbs that makes the five
  // records checked below.
  db.Index(1, 2, 3);
  db.EndOfIndex();
  db.Verb("amar", 4);
  db.Verb("temer", 5);
  ASSERT_EQ(db.Bytes().size(), 5u * 43);
  ASSERT_EQ(OpenVerbDatabase(db.Save(dir_, "l30.db")), 0);
  EXPECT_EQ(VerbCount(1), 2);
  EXPECT_EQ(Names(1), (std::vector<std::string>{"amar", "temer"}));
  EXPECT_EQ(GetVerbModel(1, 2), 5);

  // Another width reads as well.
  RawDb narrow(8);
  // With L = 8 a record takes 8 + 13 = 21 bytes, so a reader that assumed 43 would miss the index.
  narrow.Index(2, 1, 3);
  narrow.EndOfIndex();
  narrow.Verb("partir", -3);
  ASSERT_EQ(OpenVerbDatabase(narrow.Save(dir_, "l8.db")), 0);
  // Language 1 was listed in the file opened just before. A count of 0 shows that an opening
  // replaces the old lists instead of adding to them.
  EXPECT_EQ(VerbCount(1), 0);
  EXPECT_EQ(GetVerbName(2, 1), "partir");
  // GetVerbModel hands out the stored number with its sign, unlike LookUpVerb, which gives the
  // absolute value.
  EXPECT_EQ(GetVerbModel(2, 1), -3);
}

TEST_F(VerbDb, AliasIndexRecordSharesAnotherLanguagesList) {
  RawDb db;
  // A negative pointer names another language instead of a record: -21 means "use the list of
  // language 21". The target's index record comes later in the file, so aliases can't be settled
  // while reading in a single forward step.
  db.Index(19, 7, -21);  // its own count is not used
  db.Index(21, 2, 4);
  db.EndOfIndex();
  db.Verb("bada", 1);
  db.Verb("leka", 2);
  ASSERT_EQ(OpenVerbDatabase(db.Save(dir_, "alias.db")), 0);
  EXPECT_EQ(VerbCount(19), 2);
  EXPECT_EQ(Names(19), Names(21));
  EXPECT_TRUE(VerbExists(19, "leka"));
}

TEST_F(VerbDb, TheFileIsReadWholeAtOpening) {
  // Lookups answer from memory: the file may go (or change) after opening.
  RawDb db;
  db.Index(1, 3, 3);
  db.EndOfIndex();
  db.Verb("amar", 4);
  const int withRule = db.Verb("comer", 5);
  db.Verb("vivir", 6);
  // Rule pointers count records from 1, while Piece returns a number counted from 0, hence the +
  // 1. Here the piece is record 6 and the stored pointer is 7.
  db.SetPointer(withRule, db.Piece("1a{>x}", false) + 1);
  const std::string file = db.Save(dir_, "gone.db");
  ASSERT_EQ(OpenVerbDatabase(file), 0);
  std::filesystem::remove(file);
  EXPECT_EQ(Names(1), (std::vector<std::string>{"amar", "comer", "vivir"}));
  bool found = false;
  Text rule;
  EXPECT_EQ(LookUpVerb(1, "comer", "se", found, rule), 5);
  EXPECT_TRUE(found);
  EXPECT_EQ(rule, "1a{>x}");
  // "b" is not in the list; the answer is the first entry that does not sort before it, after
  // "amar" and before "vivir".
  EXPECT_EQ(FindNearestVerb(1, "b"), "comer");
  EXPECT_FALSE(VerbExists(1, "beber"));
}

TEST_F(VerbDb, RememberedAnswersFollowTheDatabaseAndTheLanguages) {
  RawDb first;
  first.Index(1, 2, 3);
  first.EndOfIndex();
  first.Verb("amar", 4);
  first.Verb("zampar", 5);
  RawDb second;
  second.Index(1, 1, 3);
  second.EndOfIndex();
  second.Verb("amar", 9);
  // Both files list "amar" for the same language but with models 4 and 9, so the number returned
  // tells which database answered.
  const std::string firstFile = first.Save(dir_, "first.db"),
                    secondFile = second.Save(dir_, "second.db");

  bool found = false;
  Text rule;
  ASSERT_EQ(OpenVerbDatabase(firstFile), 0);
  EXPECT_EQ(LookUpVerb(1, "amar", "se", found, rule), 4);
  // The same question is asked twice so that an answer remembered from the first call is in use
  // before the database changes. The 9 expected below fails if that memory survives the opening.
  EXPECT_EQ(LookUpVerb(1, "amar", "se", found, rule), 4);
  ASSERT_EQ(OpenVerbDatabase(secondFile), 0);
  EXPECT_EQ(LookUpVerb(1, "amar", "se", found, rule), 9);

  // A language registered anew: its guess answers for the unlisted verbs.
  const int guessed = LookUpVerb(1, "zzzar", "se", found, rule);
  EXPECT_FALSE(found);
  LanguageDescriptor own = *FindLanguageDescriptor(1);
  // The replaced guess returns a fixed 42, and "zzzar" is in no list, so the result can come only
  // from this function or from an outdated remembered answer.
  own.guessModel = [](const Text&) { return 42; };
  {
    ScopedLanguage swap(own);
    EXPECT_EQ(LookUpVerb(1, "zzzar", "se", found, rule), 42);
  }
  // Once the scoped language is gone the first guess must be back, so remembered guesses have to
  // be dropped on the way out as well as on the way in.
  EXPECT_EQ(LookUpVerb(1, "zzzar", "se", found, rule), guessed);

  // The entry points inside one request see the database opened last.
  RequestScope scope;
  // Both openings happen while the same RequestScope is alive. "zampar" is listed in the first
  // file only, so the listed flag must go from 1 to 0 although the request has not ended.
  ASSERT_EQ(OpenVerbDatabase(firstFile), 0);
  uint8_t listed = 0;
  const Text forms = GetTenseForms(1, 0, "zampar", false, listed);
  EXPECT_EQ(listed, 1);
  EXPECT_FALSE(forms.empty());
  ASSERT_EQ(OpenVerbDatabase(secondFile), 0);
  GetTenseForms(1, 0, "zampar", false, listed);
  EXPECT_EQ(listed, 0);
}

TEST_F(VerbDb, RulePointersAndContinuationRecords) {
  RawDb db;
  db.Index(1, 3, 3);
  db.EndOfIndex();
  // A pointer above 1000000 is not a record number but a short rule: 1000012 reads as "F12". A
  // pointer of 0, as for "beber", means no rule.
  db.Verb("abrir", 1, 1000012);
  db.Verb("beber", 2, 0);
  int withChain = db.Verb("comer", 3);
  // The chain is joined in file order for as long as a piece is marked as having more: 30 + 30 + 3
  // = 63 characters. The piece "ccc" is not marked, so the record after it must stay out of the
  // rule.
  int first = db.Piece(std::string(30, 'a'), true);
  db.Piece(std::string(30, 'b'), true);
  db.Piece("ccc", false);
  db.Piece("not read", false);
  db.SetPointer(withChain, first + 1);
  ASSERT_EQ(OpenVerbDatabase(db.Save(dir_, "rules.db")), 0);

  // The old text must be overwritten by the first call, and the "F12" it leaves must be emptied by
  // the second, since "beber" has no rule.
  Text rule = "old";
  int32_t model = -1;
  EXPECT_EQ(GetVerbEntry(1, 1, rule, model), "abrir");
  EXPECT_EQ(rule, "F12");
  EXPECT_EQ(model, 1);
  EXPECT_EQ(GetVerbEntry(1, 2, rule, model), "beber");
  EXPECT_EQ(rule, "");
  EXPECT_EQ(GetVerbEntry(1, 3, rule, model), "comer");
  EXPECT_EQ(rule, std::string(30, 'a') + std::string(30, 'b') + "ccc");

  // Outside the list: empty name, Rule and Model untouched.
  rule = "kept";
  model = 77;
  // The four calls step just outside the valid ranges: positions 0 and 4 of a list of three, and
  // languages 0 and 121, where the valid numbers are 1 to 120.
  EXPECT_EQ(GetVerbEntry(1, 0, rule, model), "");
  EXPECT_EQ(GetVerbEntry(1, 4, rule, model), "");
  EXPECT_EQ(GetVerbEntry(0, 1, rule, model), "");
  EXPECT_EQ(GetVerbEntry(121, 1, rule, model), "");
  EXPECT_EQ(rule, "kept");
  EXPECT_EQ(model, 77);
  // Without an entry there is no model to give, and the answer is 0, the same number that a listed
  // verb without a model has.
  EXPECT_EQ(GetVerbModel(1, 9), 0);
}

TEST_F(VerbDb, LongRulesAreCutTo255WhenReadAnd240WhenHandedOut) {
  RawDb db(30);
  db.Index(1, 1, 3);
  db.EndOfIndex();
  int verb = db.Verb("amar", 1);
  int first = db.Count();
  // Ten pieces of 30 make 300 characters, more than both limits. A different letter in each piece
  // shows where a cut falls: 255 ends 15 characters into the ninth piece, 240 exactly after the
  // eighth. The last piece (i = 9) is the one without the "more" mark.
  for (int i = 0; i < 10; ++i) db.Piece(std::string(30, static_cast<char>('a' + i)), i < 9);
  db.SetPointer(verb, first + 1);
  ASSERT_EQ(OpenVerbDatabase(db.Save(dir_, "long.db")), 0);
  TVerbDbEntry entry;
  ASSERT_TRUE(ReadVerbDbRecord(VerbCount(1), 4, 1, entry));  // record 3, counted from 1
  EXPECT_EQ(entry.Rule.size(), 255u);
  // The record keeps the pointer as stored in the file, counted from 1, next to the rule text
  // already joined from it.
  EXPECT_EQ(entry.RulePointer, first + 1);
  Text rule;
  int32_t model = 0;
  GetVerbEntry(1, 1, rule, model);
  EXPECT_EQ(rule, entry.Rule.substr(0, 240));
}

TEST_F(VerbDb, MissingFileLeavesEveryListEmpty) {
  EXPECT_EQ(OpenVerbDatabase(dir_.File("none.db")), -1);
  // The message must hold the file name, so a user can tell which path failed.
  EXPECT_NE(VerbDbOpenError().find("none.db"), std::string::npos);
  EXPECT_EQ(VerbCount(1), 0);
  // Both start with values that the call has to replace: even with no database the flag must
  // become false and the rule must be set.
  bool found = true;
  Text rule = "x";
  int model = LookUpVerb(22, "aufmachen", "", found, rule);
  EXPECT_FALSE(found);
  // For German the rule is not simply empty when the verb is missing: the part for the separable
  // prefix is worked out from the infinitive alone, without the list.
  EXPECT_EQ(rule, GetGermanPrefixRule(0, "aufmachen"));
  EXPECT_EQ(model, GuessModel(22, "aufmachen"));
}

// A Spanish-like list in which a search for "lavar" by probes alone never
// meets "lavarse".
const char* const kSpanishList =
    "@language 1\n"
    "abrir\t1\namar\t2\nbailar\t3\nbeber\t4\ncantar\t5\ncomer\t6\ndormir\t7\n"
    "lavara\t8\nlavarropas\t9\nlavarse\t10\tR1\nleer\t11\nmirar\t12\npartir\t13\n"
    "vivir\t14\nzurcir\t15\n"
    "xyzar\t0\tF3\n"
    "tener\t-4\n"
    "quererse\t20\tRq\nquerer\t21\tRp\n"
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk\t16\n";

TEST_F(VerbDb, LookUpVerbSearchesEachReflexiveSpelling) {
  BuildAndOpen({{"esp.txt", kSpanishList}});
  bool found = false;
  Text rule;
  // "lavar" itself is not listed. The search goes on with the particle added, "lavarse", and
  // returns that entry's model and rule.
  EXPECT_EQ(LookUpVerb(1, "lavar", "se", found, rule), 10);
  EXPECT_TRUE(found);
  EXPECT_EQ(rule, "R1");
  EXPECT_EQ(CurrentLanguage, 1);

  // The plain infinitive comes before its reflexive spelling.
  EXPECT_EQ(LookUpVerb(1, "querer", "se", found, rule), 21);
  EXPECT_EQ(rule, "Rp");

  // A negative model gives its absolute value.
  EXPECT_EQ(LookUpVerb(1, "tener", "se", found, rule), 4);
  EXPECT_TRUE(found);

  // Texts longer than 30 characters are cut before the search.
  EXPECT_EQ(LookUpVerb(1, std::string(30, 'k') + "extra", "se", found, rule), 16);
  EXPECT_TRUE(found);
}

TEST_F(VerbDb, ListedWithoutModelOrUnlistedGetsTheGuessedModel) {
  BuildAndOpen({{"esp.txt", kSpanishList}});
  bool found = false;
  Text rule;
  // "xyzar" is listed with model 0, which stands for "no model given". The model then comes from
  // GuessModel, while the flag and the rule still come from the entry.
  EXPECT_EQ(LookUpVerb(1, "xyzar", "se", found, rule), GuessModel(1, "xyzar"));
  EXPECT_TRUE(found);
  EXPECT_EQ(rule, "F3");

  // An unlisted verb must clear the rule of the previous lookup, or the caller would apply it to
  // the wrong verb.
  rule = "stale";
  EXPECT_EQ(LookUpVerb(1, "zampar", "se", found, rule), GuessModel(1, "zampar"));
  EXPECT_FALSE(found);
  EXPECT_EQ(rule, "");
}

TEST_F(VerbDb, EmptyListsAndEmptyInfinitivesFindNothing) {
  BuildAndOpen({{"esp.txt", kSpanishList}});
  bool found = true;
  Text rule;
  // Latin has no list here and no second spelling.
  LookUpVerb(9, "amare", "", found, rule);
  EXPECT_FALSE(found);
  // Set back to true because the lookup before has just cleared it; otherwise the next check would
  // pass even if the flag were left alone.
  found = true;
  LookUpVerb(1, "", "se", found, rule);
  EXPECT_FALSE(found);
  EXPECT_FALSE(VerbExists(1, ""));
  EXPECT_FALSE(VerbExists(9, ""));
  EXPECT_EQ(FindNearestVerb(9, "amare"), "");
}

TEST_F(VerbDb, ReflexiveSpellingsOfEachLanguage) {
  struct Case {
    int language;
    const char* infinitive;
    const char* particle;
    const char* listed;
  };
  // The particle is joined in different ways: added at the end ("lavar-se", "tvattas"), put in
  // front with a blank ("se laver"), or added after dropping the final e ("lavare" + "si" gives
  // "lavarsi"). Language 5 gets its blank although the particle has none, and an empty particle in
  // 8 and 55 leads to the form with "s'".
  const Case cases[] = {
      {2, "lavar", "-se", "lavar-se"}, {3, "laver", "se ", "se laver"},
      {4, "lavare", "si", "lavarsi"},  {5, "spala", "se", "se spala"},
      {8, "lavar", "se ", "se lavar"}, {8, "amusar", "", "s'amusar"},
      {55, "amusar", "", "s'amusar"},  {21, "tvatta", "s", "tvattas"},
  };
  // One list per language; fillers keep the listed spelling off the first probe.
  std::map<int, std::string> lists;
  // Language 8 has two cases, and the tool refuses a second list for a language, so their entries
  // are collected under one heading. The heading and the fillers are added when the list is still
  // empty.
  for (const Case& c : cases) {
    std::string& list = lists[c.language];
    if (list.empty())
      list = "@language " + std::to_string(c.language) + "\na\t1\nb\t1\nx\t1\nzz\t1\n";
    list += std::string(c.listed) + "\t9\tok\n";
  }
  std::vector<std::pair<std::string, std::string>> sources;
  // A source file may hold a single "@language" line, so each list goes into a file of its own.
  for (const auto& [id, list] : lists) sources.push_back({"l" + std::to_string(id) + ".txt", list});
  BuildAndOpen(sources);
  for (const Case& c : cases) {
    bool found = false;
    Text rule;
    EXPECT_EQ(LookUpVerb(c.language, c.infinitive, c.particle, found, rule), 9) << c.listed;
    EXPECT_TRUE(found) << c.listed;
    EXPECT_EQ(rule, "ok") << c.listed;
  }
  // Spanish has no "s'" spelling.
  bool found = true;
  Text rule;
  LookUpVerb(1, "amusar", "", found, rule);
  EXPECT_FALSE(found);
}

TEST_F(VerbDb, GermanSeparablePrefixes) {
  BuildAndOpen({{"ger.txt",
                 "@language 22\n"
                 "anfangen\t5\t0c{>an}\n"
                 "abholen\t6\n"
                 "machen\t3\n"
                 "nehmen\t8\tN\n"}});
  bool found = false;
  Text rule;
  // The entry already carries its prefix part, "0c{>an}", and must come back as it is, without a
  // second one. "nehmen" has no separable prefix, so its rule stays "N".
  LookUpVerb(22, "anfangen", "", found, rule);
  EXPECT_TRUE(found);
  EXPECT_EQ(rule, "0c{>an}");
  LookUpVerb(22, "nehmen", "", found, rule);
  EXPECT_EQ(rule, "N");
  // "abholen" is listed without a rule; the prefix part is made from the infinitive and added with
  // a leading slash, the separator between rule parts.
  LookUpVerb(22, "abholen", "", found, rule);
  EXPECT_TRUE(found);
  EXPECT_EQ(rule, "/0c{>ab}");
  // The list holds "machen" but not "aufmachen". The verb counts as unlisted and its model is
  // guessed, yet the rule still gets the part for "auf".
  EXPECT_EQ(LookUpVerb(22, "aufmachen", "", found, rule), GuessModel(22, "aufmachen"));
  EXPECT_FALSE(found);
  EXPECT_EQ(rule, "/0c{>auf}");
}

TEST_F(VerbDb, FindNearestVerbAndVerbExists) {
  BuildAndOpen({{"esp.txt", kSpanishList}});
  struct Case {
    const char* name;
    const char* nearest;
  };
  // The answer is the first entry in sort order that is not smaller than the name: "abrira" lies
  // just past "abrir" and gives "amar", while "zz" is greater than "zurcir" and gives nothing.
  const Case cases[] = {
      {"aaa", "abrir"},  // before the first entry
      {"", "abrir"},       {"abrir", "abrir"},   {"abrira", "amar"},
      {"lavar", "lavara"}, {"zurcir", "zurcir"}, {"zz", ""},  // after the last entry
  };
  for (const Case& c : cases) EXPECT_EQ(FindNearestVerb(1, c.name), c.nearest) << c.name;
  EXPECT_TRUE(VerbExists(1, "lavarse"));
  // VerbExists compares the whole spelling: it tries no reflexive form, unlike LookUpVerb, and a
  // capital letter makes a different name.
  EXPECT_FALSE(VerbExists(1, "lavar"));
  EXPECT_FALSE(VerbExists(1, "Abrir"));
}

TEST_F(VerbDb, BuilderRoundTrip) {
  // Sources in UTF-8, unsorted, with every kind of rule text.
  const std::string longRule =
      "1s{>*a/*b/*c/*d/*e/*f/}/1t{>*\xC3\xA9/*\xC3\xA1/*\xC3\xAD/*\xC3\xB3/*\xC3\xBA/}/" +
      std::string(60, 'r') + "/end";
  // Covers a comment line, a blank line, a CRLF ending and verbs out of order. The literal
  // "abra\xC3\xA7" is split from "ar" because a hex escape would take the following "a" as another
  // digit.
  const std::string list =
      "# a test list\n"
      "@language 7\n"
      "\n"
      "cantar\t5\n"
      "abra\xC3\xA7"
      "ar\t-12\t1a{>*}\n"
      "zzz\t0\tF42\n"
      "yyy\t3\tF007\n"
      "\xE2\x82\xAC"
      "uro\t1\r\n"
      "xx\t2\t" +
      longRule +
      "\n"
      "w240\t2\t" +
      std::string(240, 'q') + "\n";
  struct Expect {
    std::string name;
    int32_t model;
    std::string rule;
  };
  // The tool stores text in Windows-1252, one byte per letter, so the expected rule needs the same
  // change: the two bytes C3 A9 become the single byte E9. In this form the rule has 109
  // characters and fills four pieces at width 30.
  std::string longRule1252 = longRule;
  for (auto [from, to] : {std::pair<std::string, std::string>{"\xC3\xA9", "\xE9"},
                          {"\xC3\xA1", "\xE1"},
                          {"\xC3\xAD", "\xED"},
                          {"\xC3\xB3", "\xF3"},
                          {"\xC3\xBA", "\xFA"}})
    longRule1252 = ReplaceAll(longRule1252, from, to);
  // The order is by unsigned byte value: the euro sign is 0x80 in the database and so comes after
  // "zzz". "F007" must keep its zeros, which a plain number in the pointer could not hold, unlike
  // "F42".
  const std::vector<Expect> expected = {
      {"abra\xE7"
       "ar",
       -12, "1a{>*}"},
      {"cantar", 5, ""},
      {"w240", 2, std::string(240, 'q')},
      {"xx", 2, longRule1252},
      {"yyy", 3, "F007"},
      {"zzz", 0, "F42"},
      {"\x80"
       "uro",
       1, ""},
  };
  // Width 8 still holds the longest name here, seven letters, but splits a 240-character rule into
  // at least 30 pieces, a far longer chain than the 8 needed at the default width 30.
  for (const char* width : {"", "--width 8"}) {
    SCOPED_TRACE(width);
    // Language 9 points to 8 and 8 to 7, so an alias may lead to another alias, and may be given
    // before the one it depends on. A source may also consist of aliases alone.
    BuildAndOpen({{"cat.txt", list}, {"aliases.txt", "@alias 9 8\n@alias 8 7\n"}}, width);
    ASSERT_EQ(VerbCount(7), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
      Text rule = "?";
      int32_t model = -99;
      EXPECT_EQ(GetVerbEntry(7, static_cast<int>(i) + 1, rule, model), expected[i].name);
      EXPECT_EQ(model, expected[i].model) << expected[i].name;
      EXPECT_EQ(rule, expected[i].rule) << expected[i].name;
    }
    EXPECT_EQ(Names(8), Names(7));
    EXPECT_EQ(Names(9), Names(7));
    // Dropped between the rounds, so that the second width can't be answered from lists read with
    // the first.
    ClearVerbDbIndex();
  }
  // The pointer form, seen in the file itself: record of "zzz" with P = 1000042.
  BuildAndOpen({{"cat.txt", list}});
  std::ifstream in(dir_.File("verb.db"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 'P' is 80, that is L = 30, which fixes the record size of 43 used in the loop below.
  ASSERT_EQ(bytes[6], 'P');
  ASSERT_EQ(bytes.size() % 43, 0u);
  bool seen = false;
  for (size_t at = 0; at < bytes.size(); at += 43) {
    // A record starts with its length byte, so the four bytes compared are the length 3 and the
    // name. Stepping by whole records keeps the match from landing inside some other field.
    if (bytes.compare(at, 4, "\x03zzz") == 0) {
      // The pointer field starts at L + 9 = 39. It is read through unsigned char, since a negative
      // char would spread its sign over the higher bytes, and put together lowest byte first.
      const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at + 39);
      EXPECT_EQ(p[0] | (p[1] << 8) | (p[2] << 16) | (p[3] << 24), 1000042);
      seen = true;
    }
  }
  // Without this check the test would pass silently if the loop met no matching record.
  EXPECT_TRUE(seen);
}

TEST_F(VerbDb, BuilderRejectsBadSources) {
  struct Case {
    std::string content;
    std::string where;    // file:line of the message
    std::string message;  // part of the message
  };
  // One character over the limit of 30; the rule of 241 characters in the cases does the same for
  // the limit of 240.
  const std::string tooLong(31, 'a');
  const std::vector<Case> cases = {
      {"@language 1\nhablar\t1\nhablar\t2\n",
       "bad.txt:3:", "duplicate verb \"hablar\" (also on line 2)"},
      {"@language 1\n\xCE\xA9mega\t1\n", "bad.txt:2:", "U+03A9"},
      {"@language 1\nab\xFF\t1\n", "bad.txt:2:", "invalid UTF-8"},
      {"@language 1\nab\xC3\t1\n", "bad.txt:2:", "invalid UTF-8"},
      {"@language 1\nhablar\tx1\n", "bad.txt:2:", "model \"x1\""},
      {"@language 1\nhablar\t40000\n", "bad.txt:2:", "-32768 to 32767"},
      {"@language 1\n" + tooLong + "\t1\n", "bad.txt:2:", "longer than 30"},
      {"@language 1\nhablar\t1\t" + std::string(241, 'r') + "\n", "bad.txt:2:", "longer than 240"},
      {"@language 1\nhablar\n", "bad.txt:2:", "found 1 field"},
      {"@language 1\nhablar\t1\tr\tx\n", "bad.txt:2:", "found 4 field"},
      {"@language 1\n hablar\t1\n", "bad.txt:2:", "blank"},
      {"@language 1\n<svg onload=x>ar\t1\n", "bad.txt:2:", "holds one of < > & \""},
      {"@language 1\n\"><img src=x>ar\t1\n", "bad.txt:2:", "holds one of"},
      {"@language 1\nab&cd\t1\n", "bad.txt:2:", "holds one of"},
      {"hablar\t1\n", "bad.txt:1:", "before the \"@language"},
      {"@language 121\n", "bad.txt:1:", "1 to 120"},
      {"@language 1\n@language 2\n", "bad.txt:2:", "only once"},
      {"@languages 1\n", "bad.txt:1:", "unknown directive"},
      {"# nothing\n", "bad.txt", "no \"@language"},
      {"@alias 3 5\n", "bad.txt:1:", "no verb list"},
      {"@alias 3 4\n@alias 4 3\n", "bad.txt:1:", "cycle"},
      {"@alias 2 2\n", "bad.txt:1:", "has a verb list of its own"},
  };
  // A valid source goes along in each run, so a bad one must stop the whole build. It also gives
  // language 2 a list, which the "@alias 2 2" case needs to get its message.
  const std::string good = dir_.Write("good.txt", "@language 2\namar\t1\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    const std::string out = dir_.File("out.db");
    auto result = RunVerbDbTool("--output " + Quote(out) + " " + Quote(good) + " " +
                                Quote(dir_.Write("bad.txt", c.content)));
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find(c.where), std::string::npos) << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    // A failed build must leave no output behind. As no case creates the file, the check stays
    // meaningful for the next one.
    EXPECT_FALSE(std::filesystem::exists(out));
  }
  // Each source is valid by itself; the error arises only from both giving a list for language 2.
  auto twice = RunVerbDbTool("--output " + Quote(dir_.File("out.db")) + " " + Quote(good) + " " +
                             Quote(dir_.Write("again.txt", "@language 2\nser\t1\n")));
  EXPECT_EQ(twice.status, 1);
  EXPECT_NE(twice.output.find("already has a verb list in"), std::string::npos) << twice.output;
  // Without --output the command line itself is wrong, which has its own exit status, 2, apart
  // from the 1 for bad sources.
  EXPECT_EQ(RunVerbDbTool(Quote(good)).status, 2);
}

TEST_F(VerbDb, ShippedDatabaseOpens) {
  const std::string shipped = std::string(TAMLOR_OUT_DIR) + "/selvan8/verb.db";
  // Checked first, so that a build that did not write the file is reported as such and not as a
  // failed opening.
  ASSERT_TRUE(std::filesystem::exists(shipped)) << "the build writes " << shipped;
  EXPECT_EQ(OpenVerbDatabase(shipped), 0) << VerbDbOpenError();
}

TEST(RuleTables, GetModelRuleAnswersFromEachTable) {
  struct Case {
    int language;
    int model;
    const char* rule;
  };
  // Besides real rules the rows hold the ways to get an empty text: a model without a rule, a
  // number past the table, model 0 or -1, a language without a table (19, 60) and a language
  // number out of range (0, 121).
  const Case cases[] = {
      {12, 1, "6m{a>e}"},
      {12, 10,
       "1s{>*ppo/*s/*t/*mus/*zis/*nt/}/1t{>*ppe/*ppes/*ppet/*ppemus/*ppezis/*ppent/}/"
       "2a{>*pp}/6m{a>*app}/4a{>*ppidu}"},
      {12, 5, ""},
      {16, 3, "7b{e>i}/7c{s>i}"},
      {32, 12, "0c2/3f{r>is*}/3g{>ia*}"},
      {32, 18, ""},
      {33, 1, "0c1"},
      {33, 2, ""},
      {34, 2, "1a{>*}/3a{>t\xE9*}"},
      {37, 3, "1a{>*}"},
      {38, 1, ""},
      {39, 14, "3a{i>*e}/6a{>*m}"},
      {39, 11, ""},
      {40, 1, "0c1"},
      {41, 1, "0c1"},
      {44, 5, "1p4/1q8/1b{>esc}/1c{>esc}/3p11/3q14/2p20/6p24/6q28/5p32"},
      {44, 6, ""},
      {55, 3,
       "0a{a>\xE1}/2f{\xE9>"
       "e}"},
      {55, 76, "a"},
      {55, 77, ""},
      {55, 143, ""},
      {55, 148, "creire/1d{i>z*}/1i{i>z*}/3a{i>*s}/2a{i>*d}/5a{>r}"},
      {55, 149, ""},
      {56, 55, "[2]/1e{ei>*e}/1f{ei>*e}/1p1/1q4/3p7/3q14/6p10/6q12/7a{>end}/4a{>iu}"},
      {56, 60, "[1]/1d{ur>*ru}/1b{ur>*ru}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
      {56, 61, ""},
      {86, 1, "0c1"},
      {86, 2, ""},
      {12, 0, ""},
      {12, -1, ""},
      {19, 1, ""},
      {60, 1, ""},
      {0, 1, ""},
      {121, 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetModelRule(c.language, static_cast<int16_t>(c.model)), c.rule)
        << c.language << "/" << c.model;
  // Languages 35 and 36 must give the same rules, from model 0 up to 4.
  for (int16_t model = 0; model <= 4; ++model)
    EXPECT_EQ(GetModelRule(36, model), GetModelRule(35, model)) << model;
  EXPECT_EQ(FindRuleTable(19), nullptr);
  EXPECT_EQ(FindRuleTable(60), nullptr);

  // The rules read are remembered only until a language is registered.
  const Text before = GetModelRule(12, 1);
  LanguageDescriptor other = *FindLanguageDescriptor(12);
  // The replacement knows model 1 only. Model 10 was already read in the loop above, so its empty
  // answer below shows that remembered rules are dropped for the whole table, not just for the
  // model asked first.
  other.ruleTable = [](int model) { return model == 1 ? Text("9z") : Text(); };
  {
    ScopedLanguage swap(other);
    EXPECT_EQ(GetModelRule(12, 1), "9z");
    EXPECT_EQ(GetModelRule(12, 10), "");
  }
  EXPECT_EQ(GetModelRule(12, 1), before);
}

}  // namespace
}  // namespace tamlor

/*
 * Drives the command line of tamlor-forms in process: each test passes arguments and an input
 * stream to RunFormsTool and checks the status, the output and the messages. The FormsTool tests
 * replace Spanish by a small fake module, so the expected forms follow from the word alone; the
 * display test does the same for Romanian. The guessing and typing tests install no fake and
 * depend on the real language modules. Status 0 means success, 1 a single word that is no verb,
 * and 2 input that was refused.
 */
#include "tools/tamlor-forms/forms_cli.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kernel/language_registry.h"
#include "tests/common/scoped_module.h"
#include "tools/cli/terminal_text.h"

namespace tamlor {
namespace {

// A Spanish stand-in: every word not starting with "x" is a verb with a
// present indicative (markers and an 8-bit letter included) and an
// infinitive.
void Analyse(int, const Text& word, TVerbRecord& rec) {
  // Model 0 is what makes a word "not a verb"; 7 merely has to differ from 0. The test for an
  // empty word comes first, so word[0] is read only when there is a character. The stem is the
  // whole word, ending included.
  rec.Model = word.empty() || word[0] == 'x' ? 0 : 7;
  rec.SetStem(word);
}
// Answers only for the simple tenses of mood 0, so the other codes stay empty. "hablar" gives
// "*hablaró/b;½c/" in 8-bit letters: two persons, the second with an alternative after ";". The
// literal is split before "c", which would otherwise extend the escape \xBD.
Text Present(const TVerbRecord& rec, int) {
  return rec.Compound || rec.Mood ? Text()
                                  : "*" + rec.Stem +
                                        "\xF3/b;\xBD"
                                        "c/";
}
// Does not look at the mood, unlike Present: "hablar" gives "hablar/" for a tense that is not
// compound.
Text Infinitive(const TVerbRecord& rec, int) { return rec.Compound ? Text() : rec.Stem + "/"; }

// GoogleTest builds a new fixture for each test, so the fake module is installed afresh and the
// streams start empty.
class FormsTool : public ::testing::Test {
 protected:
  static FakeModule FakeSpanish() {
    FakeModule m;
    m.analyse = &Analyse;
    m.routines = {{"Present", &Present}, {"Infinitive", &Infinitive}};
    return m;
  }

  // The folder "/nonexistent" makes the default database path one that cannot be opened, so a run
  // that is to conjugate must name db_ with --db. The streams are emptied first, and the checks
  // after a call see that run alone.
  int Run(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    out_.str("");
    err_.str("");
    return RunFormsTool(args, "/nonexistent", "", in, out_, err_);
  }

  const std::string db_ = TAMLOR_OUT_DIR "/selvan8/verb.db";
  std::ostringstream out_, err_;
  // Takes the place of language 1, which the tests address as "spa", "esp" or "1", for as long as
  // the fixture lives.
  ScopedModule module_{1, FakeSpanish()};
};

TEST_F(FormsTool, BadInputGivesAMessageAndAFailingStatus) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The order of the checks is covered too: the cases with a bad language, an empty verb or a bad
  // tense code name no database, yet must report their own fault and not the database that cannot
  // be opened. Only the plain "spa hablar" gets as far as that message.
  const std::vector<Case> cases = {
      {{}, "usage"},
      {{"spa"}, "usage"},
      {{"klingon", "hablar"}, "unknown language \"klingon\""},
      {{"13", "hablar"}, "unknown language"},
      {{"spa", ""}, "the verb is empty"},
      {{"spa", "hablar", "245"}, "tense code \"245\""},
      {{"spa", "hablar", "-1"}, "tense code \"-1\""},
      {{"spa", "hablar", "x"}, "tense code \"x\""},
      {{"--db"}, "--db needs a file name"},
      {{"--frobnicate", "spa", "hablar"}, "unknown option --frobnicate"},
      {{"--db", "/nonexistent/verb.db", "spa", "hablar"},
       "cannot open the verb database /nonexistent/verb.db"},
      {{"spa", "hablar"}, "cannot open the verb database /nonexistent/selvan8/verb.db"},
      // Words no verb can be: refused by the engine before any conjugation.
      {{"--db", db_, "spa", "a/b/ar"}, "\"a/b/ar\" is refused: the word holds \"/\""},
      {{"--db", db_, "spa", "*+_ar"}, "the word holds \"*\""},
      {{"--db", db_, "spa", "habl;ar"}, "the word holds \";\""},
      {{"--db", db_, "spa",
        "\xC2\xBD"
        "ar"},
       "the word holds \"\xC2\xBD\""},
      {{"--db", db_, "--display", "spa", "\\\\ar"}, "starts with \"\\\\\""},
      {{"--db", db_, "spa", "ha\tblar"}, "control character"},
      {{"--db", db_, "spa", std::string(500000, 'a') + "r"}, "longer than 255 characters"},
      // Options of the configuration, checked before anything is conjugated.
      {{"--option"}, "--option needs SECTION/KEY=VALUE"},
      {{"--db", db_, "--option", "voseo=1", "spa", "hablar"}, "written SECTION/KEY=VALUE"},
      {{"--db", db_, "--option", "spanish/voseo", "spa", "hablar"}, "written SECTION/KEY=VALUE"},
      {{"--db", db_, "--option", "/voseo=1", "spa", "hablar"}, "written SECTION/KEY=VALUE"},
      {{"--db", db_, "--option", "spanish/nokey=1", "spa", "hablar"},
       "no option \"nokey\" in section \"spanish\""},
      {{"--db", db_, "--option", "nosection/voseo=1", "spa", "hablar"}, "in section \"nosection\""},
      {{"--db", db_, "--option", "spanish/voseo=yes", "spa", "hablar"}, "not a whole number"},
      {{"--db", db_, "--option", "spanish/voseo=", "spa", "hablar"}, "not a whole number"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), 2) << c.message;
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    // A refused run must leave standard output empty, so that a caller reading it never takes a
    // message for forms.
    EXPECT_EQ(out_.str(), "");
  }
}

TEST_F(FormsTool, PrintsFormsStringsAsUtf8WithMarkersKept) {
  // A code asked for by number gets its line even without forms, here "1" with nothing after the
  // tab. The run below names no code and lists just the two that have forms, 0 and 20.
  EXPECT_EQ(Run({"--db", db_, "spa", "habl\xC3\xA1r", "0", "20", "1"}), 0) << err_.str();
  EXPECT_EQ(out_.str(),
            "0\t*habl\xC3\xA1r\xC3\xB3/b;\xC2\xBD"
            "c/\n20\thabl\xC3\xA1r/\n1\t\n");

  // Every code that yields forms, and the pronoun column.
  EXPECT_EQ(Run({"--db=" + db_, "1", "hablar"}), 0) << err_.str();
  EXPECT_EQ(out_.str(),
            "0\t*hablar\xC3\xB3/b;\xC2\xBD"
            "c/\n20\thablar/\n");
  EXPECT_EQ(Run({"--pronouns", "--db", db_, "esp", "hablar", "0"}), 0);
  EXPECT_EQ(out_.str(), "0\tyo/t\xC3\xBA/\n");  // the configuration defaults show pronouns

  // A well-formed word that the module does not know gives 1. The word below gives 2 because it
  // cannot be encoded at all: the euro sign exists in Windows-1252, but U+4E00 does not.
  EXPECT_EQ(Run({"--db", db_, "spa", "xyz"}), 1);
  EXPECT_NE(err_.str().find("\"xyz\" is not a verb of"), std::string::npos);
  EXPECT_EQ(Run({"--db", db_, "spa", "\xE2\x82\xAC\xE4\xB8\x80"}), 2);  // not Windows-1252
}

// A refused line (here a NUL byte, a slash) gets its message and status 2;
// the other lines are printed.
TEST_F(FormsTool, OptionsSetKeysOfTheConfigurationForOneRun) {
  // The archaic alternative "½c" is shown by default and hidden with the
  // key off; the last value given for a key counts, and the next run
  // starts from the defaults again.
  const std::string shown =
      "0\t*hablar\xC3\xB3/b;\xC2\xBD"
      "c/\n";
  // The separator goes with the alternative: "b;½c" becomes "b", not "b;".
  const std::string hidden = "0\t*hablar\xC3\xB3/b/\n";
  // The section name holds a space and the key a dot; the slash divides the two.
  const std::string key = "all languages/alltenses.showarcaic";
  EXPECT_EQ(Run({"--db", db_, "--option", key + "=0", "spa", "hablar", "0"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), hidden);
  EXPECT_EQ(
      Run({"--db", db_, "--option=" + key + "=0", "--option", key + "=1", "spa", "hablar", "0"}),
      0);
  EXPECT_EQ(out_.str(), shown);
  // An option for another key must not undo the first one.
  EXPECT_EQ(Run({"--db", db_, "--option", key + "=0", "--option", "spanish/voseo=1", "spa",
                 "hablar", "0"}),
            0);
  EXPECT_EQ(out_.str(), hidden);
  EXPECT_EQ(Run({"--db", db_, "spa", "hablar", "0"}), 0);
  EXPECT_EQ(out_.str(), shown);
}

TEST_F(FormsTool, RefusedWordsFromStandardInput) {
  // The length 19 is given because the literal holds a NUL, at which a string built from the
  // pointer alone would end: 8 bytes for the first line, 4 for "a/b" and 7 for "hablar", line ends
  // included.
  EXPECT_EQ(Run({"--db", db_, "spa", "-", "0"}, std::string("hab\0lar\na/b\nhablar\n", 19)), 2);
  EXPECT_EQ(out_.str(),
            "hablar\t0\t*hablar\xC3\xB3/b;\xC2\xBD"
            "c/\n");
  EXPECT_NE(err_.str().find("control character"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("\"a/b\" is refused"), std::string::npos) << err_.str();
  // Up to 255 characters the word is taken (and cut to the stem length).
  EXPECT_EQ(Run({"--db", db_, "spa", std::string(254, 'a') + "r", "0"}), 0) << err_.str();
}

// Runs from several threads at once print what one run at a time prints.
TEST_F(FormsTool, RunsFromThreadsMatchOneAtATime) {
  // "xno" is no verb of the fake module, so the threads also go through the path that reports a
  // word and carries on.
  const std::string input = "hablar\ncomer\nvivir\nxno\ntener\n";
  ASSERT_EQ(Run({"--db", db_, "--pronouns", "spa", "-"}, input), 0);
  const std::string expected = out_.str();
  ASSERT_FALSE(expected.empty());
  // Sized before the threads start and never resized: each thread writes only its own element, so
  // no lock is needed.
  std::vector<std::string> got(6);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < got.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int n = 0; n < 10; ++n) {
        std::istringstream in(input);
        std::ostringstream out, err;
        RunFormsTool({"--db", db_, "--pronouns", "spa", "-"}, "/nonexistent", "", in, out, err);
        // Keeps the first output and after that only one that differs. A later correct run
        // therefore cannot cover up a wrong one.
        if (n == 0 || out.str() != expected) got[t] = out.str();
      }
    });
  }
  // The results may be read only after all threads have ended.
  for (std::thread& t : threads) t.join();
  for (const std::string& g : got) EXPECT_EQ(g, expected);
}

// --guess over the real Spanish module and the built-in rules.
TEST(FormsToolGuess, PrintsTheGuessesWithTheNearestVerbLast) {
  // A plain TEST does not construct the FormsTool fixture, so language 1 is not replaced by the
  // fake here.
  const std::string db = TAMLOR_OUT_DIR "/selvan8/verb.db";
  std::ostringstream out, err;
  std::istringstream none;
  ASSERT_EQ(RunFormsTool({"--guess", "--db", db, "spa", "tuvieron"}, "", "", none, out, err), 0)
      << err.str();
  EXPECT_EQ(out.str(), "tener\t4.6\t100%\nubicar\tnext word\n");
  out.str("");
  // Read from standard input, each row starts with the form it answers, and both verbs that share
  // the best value are listed. The empty second line is answered too, with an empty first column;
  // the conjugating mode skips such lines.
  std::istringstream in("fuimos\n\n");
  ASSERT_EQ(RunFormsTool({"--guess", "--db", db, "spa", "-"}, "", "", in, out, err), 0);
  EXPECT_EQ(out.str(),
            "fuimos\tir\t4.4\t100%\nfuimos\tser\t4.4\t100%\nfuimos\tfulminar\tnext word\n"
            "\tabalanzar\tnext word\n");
  EXPECT_EQ(RunFormsTool({"--guess", "--db", db, "spa", "a", "4"}, "", "", none, out, err), 2);
}

// What came from the input is echoed with its control characters escaped;
// a line longer than the limit is skipped without being held.
TEST(FormsToolInput, EchoesControlCharactersEscapedAndSkipsOverlongLines) {
  const std::string db = TAMLOR_OUT_DIR "/selvan8/verb.db";
  std::ostringstream out, err;
  // Four lines: one of 1 MiB, one with ESC and BEL, one with a NUL and the two bytes of U+009B,
  // and a clean one. The length 6 keeps the NUL inside the third. The last must still be answered,
  // though the run ends with status 2.
  std::istringstream in(std::string(1024 * 1024, 'a') + "\ntu\x1B]0;x\x07vieron\n" +
                        std::string("t\0uv\xC2\x9B", 6) + "\ntuvieron\n");
  EXPECT_EQ(RunFormsTool({"--guess", "--db", db, "spa", "-"}, "", "", in, out, err), 2);
  const std::string printed = out.str() + err.str();
  // The cast matters where char is signed: the bytes of UTF-8 letters would be negative and fail
  // the comparison with 0x20.
  for (char c : printed)
    EXPECT_TRUE(c == '\n' || c == '\t' || static_cast<unsigned char>(c) >= 0x20) << int(c);
  EXPECT_NE(out.str().find("tu\\x1B]0;x\\x07vieron\t"), std::string::npos) << out.str();
  EXPECT_NE(printed.find("t\\x00uv\\u009B"), std::string::npos) << printed;
  EXPECT_NE(out.str().find("tuvieron\ttener\t4.6\t100%\n"), std::string::npos);
  // Position 0 requires the message to come first, and the text after it shows that the skipped
  // line is still counted.
  EXPECT_EQ(err.str().find("tamlor-forms: line 1 is longer than 4096 bytes; it is skipped\n"), 0u);
  // Here a tab is escaped as well, and so are DEL and the byte FF, which is not valid UTF-8; the
  // whole sequences for "ñ" and "…" pass unchanged.
  EXPECT_EQ(EscapeControls("a\tb\x7F\xFF\xC3\xB1\xE2\x80\xA6"),
            "a\\x09b\\x7F\\xFF\xC3\xB1\xE2\x80\xA6");
  std::istringstream none;
  err.str("");
  EXPECT_EQ(
      RunFormsTool({"--guess", "--db", db, "spa", std::string(5000, 'a')}, "", "", none, out, err),
      2);
  EXPECT_EQ(err.str(), "tamlor-forms: the form is longer than 4096 bytes\n");
}

TEST_F(FormsTool, ReadsVerbsFromStandardInput) {
  // The carriage return is not part of the verb and the blank line gives no output. "xyz" is
  // reported but the status stays 0, whereas the same word given as the argument ends with 1.
  EXPECT_EQ(Run({"--db", db_, "spa", "-", "20"}, "hablar\r\n\nxyz\ncomer\n"), 0);
  EXPECT_EQ(out_.str(), "hablar\t20\thablar/\ncomer\t20\tcomer/\n");
  EXPECT_NE(err_.str().find("\"xyz\""), std::string::npos);
}

}  // namespace
}  // namespace tamlor

namespace tamlor {
namespace {

// The byte E5 is "å" in the notation: "lucr" gives "*lucreazå/".
Text RomanianPresent(const TVerbRecord& rec, int) {
  return rec.Compound || rec.Mood ? Text() : "*" + rec.Stem + "eaz\xE5/";
}

TEST(FormsToolDisplay, ShowsTheLanguagesOwnLettersWithMarkersKept) {
  FakeModule m;
  m.analyse = &Analyse;
  m.routines = {{"Present", &RomanianPresent}};
  ScopedModule romanian(5, m);
  std::istringstream in;
  std::ostringstream out, err;
  const std::string db = TAMLOR_OUT_DIR "/selvan8/verb.db";
  EXPECT_EQ(RunFormsTool({"--display", "--db", db, "ron", "lucr", "0"}, "", "", in, out, err), 0)
      << err.str();
  EXPECT_EQ(out.str(), "0\t*lucreaz\xC4\x83/\n");  // "å" is shown as "ă"
  std::ostringstream raw;
  // Without --display the letter is only converted to UTF-8, so E5 comes out as C3 A5, still "å".
  EXPECT_EQ(RunFormsTool({"--db", db, "ron", "lucr", "0"}, "", "", in, raw, err), 0);
  EXPECT_EQ(raw.str(), "0\t*lucreaz\xC3\xA5/\n");
}

// A verb typed in the language's own letters or script gives exactly what its
// notation gives; a letter the notation has no place for is refused with
// status 2 and the way the language is typed.
TEST(FormsToolTyping, TheAlphabetGivesWhatTheNotationGives) {
  const std::string db = TAMLOR_OUT_DIR "/selvan8/verb.db";
  // Uses its own streams for each call and overwrites out and err, so nothing carries over from
  // one case to the next.
  auto run = [&db](const std::string& language, const std::string& verb, std::string& out,
                   std::string& err) {
    std::istringstream in;
    std::ostringstream o, e;
    const int status = RunFormsTool({"--display", "--db", db, language, verb}, "", "", in, o, e);
    out = o.str();
    err = e.str();
    return status;
  };
  struct Case {
    const char* language;
    const char* typed;
    const char* notation;
  };
  const Case cases[] = {{"rom", "spăla", "spåla"},    {"tur", "çalışmak", "çalISmak"},
                        {"rus", "читать", "chitat'"}, {"hin", "करना", "karnaa"},
                        {"yid", "מאַכן", "machn"},     {"rom", "se spăla", "se spåla"}};
  for (const Case& c : cases) {
    std::string typed, notation, err;
    EXPECT_EQ(run(c.language, c.typed, typed, err), 0) << c.typed << ": " << err;
    EXPECT_EQ(run(c.language, c.notation, notation, err), 0) << c.notation << ": " << err;
    // Two empty or very short outputs would also be equal; the size shows that the notation really
    // was conjugated.
    EXPECT_GT(notation.size(), 100u) << c.notation;
    EXPECT_EQ(typed, notation) << c.typed;
  }
  std::string out, err;
  EXPECT_EQ(run("rus", "читаĝ", out, err), 2);
  EXPECT_EQ(out, "");
  EXPECT_NE(err.find("\"ĝ\" is not a letter of Russian: Russian is typed in Latin transcription "
                     "or Cyrillic: \"chitat'\" or \"читать\""),
            std::string::npos)
      << err;
  // "ă" is a letter of the language and passes; the message has to name "ł", the first that is
  // not.
  EXPECT_EQ(run("rom", "spăłą", out, err), 2);
  EXPECT_NE(err.find("\"ł\""), std::string::npos) << err;
}

}  // namespace
}  // namespace tamlor

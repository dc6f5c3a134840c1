// The example language files shipped with the library load whole: their
// languages list with codes, families, dates, books and flags, and their
// word classes compile without an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kernel/tamlor_strings.h"
#include "xmlcore/tamlor_xmlhelpers.h"
#include "xmlcore/tamlor_xmlverb.h"

namespace tamlor {
namespace {

// One row of expected facts for a shipped file. The first test compares them with what the loader
// reports; dates stay as day.month.year text and go through ParseDmyDate before the comparison.
struct Example {
  const char* file;
  const char* language;
  const char* code;
  const char* family;
  const char* created;
  size_t books;
  // A lower bound, checked with EXPECT_GE, so a word list may grow without an edit here. The
  // number of books must match exactly.
  size_t minimumWords;
};

TEST(XmlExamples, EveryShippedFileLoadsAndCompiles) {
  const Example examples[] = {
      {"esperanto.xml", "Esperanto", "epo", "Constructed language", "12.12.2026", 3, 300},
      {"japanese.xml", "Japanese (romanised)", "jpn", "Japonic", "14.12.2026", 2, 300},
  };
  // The folder is counted on its own, so a file added there without a row in the table fails the
  // test instead of going unread. Both the table and the literal 2 need the change.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TAMLOR_XML_EXAMPLES))
    if (entry.path().extension() == ".xml") ++files;
  EXPECT_EQ(files, 2) << "a new example file needs its line here";
  for (const Example& e : examples) {
    SCOPED_TRACE(e.file);
    TXMLVerb verb;
    verb.OpenFile(std::string(TAMLOR_XML_EXAMPLES) + "/" + e.file);
    // LanguageNames joins the names with a carriage return, so equality with a single name also
    // proves that the file lists just one language. The selection below depends on it, hence
    // ASSERT.
    ASSERT_EQ(verb.LanguageNames(), e.language);
    verb.SelectLanguage(e.language, "");
    EXPECT_EQ(verb.Info.Code, e.code);
    // The number has to follow from the code by the base-27 rule: "epo" is 5*729 + 16*27 + 15 =
    // 4092.
    EXPECT_EQ(verb.Info.CodeNumber, LanguageCodeNumber(e.code));
    EXPECT_EQ(verb.Info.Family, e.family);
    double created = 0;
    ASSERT_TRUE(ParseDmyDate(e.created, created));
    EXPECT_EQ(verb.Info.Created, created);
    EXPECT_GE(verb.Info.Modified, verb.Info.Created);
    EXPECT_EQ(verb.Info.BookLines.size(), e.books);
    // Rows start with the class name and a tab. Comparing six characters, tab included, requires
    // the first published class to be exactly "verbs" and not a longer name.
    EXPECT_EQ(verb.Info.PublishedClasses.substr(0, 6), "verbs\t");
    // The tab after the word tells the entry's label from the same word inside running text.
    EXPECT_NE(verb.Info.ExtraInfo.find("Summary\t"), Text::npos);
    // The flag is a 30 by 20 bitmap and the page has no other picture.
    EXPECT_EQ(verb.Image.Picture.Width, 30);
    EXPECT_EQ(verb.Image.Picture.Height, 20);
    EXPECT_EQ(verb.Info.PictureCount, 0);

    // Problems found while compiling do not arrive as an exception: they are left in CompileError
    // and TableErrors, so both must be looked at after this call.
    verb.SelectWordClass("verbs");
    EXPECT_EQ(verb.CompileError, "");
    EXPECT_TRUE(verb.TableErrors.empty());
    EXPECT_GE(verb.WordList.size(), e.minimumWords);
    EXPECT_GT(verb.MaxCommands, 0);
    EXPECT_FALSE(verb.TenseLines.empty());
  }
}

TEST(XmlExamples, EsperantoShowsItsLettersAndJapaneseItsHomonyms) {
  TXMLVerb verb;
  verb.OpenFile(std::string(TAMLOR_XML_EXAMPLES) + "/esperanto.xml");
  verb.SelectLanguage("Esperanto", "");
  verb.SelectWordClass("verbs");
  EXPECT_EQ(verb.Ime.Convert("mangxi"), u"man\u011Di");
  // Covers a capital digraph at the start and a second word: Sx becomes U+015C and ux becomes
  // U+016D, while the space passes through.
  EXPECT_EQ(verb.Ime.Convert("Sxi auxdas"), u"\u015Ci a\u016Ddas");

  // The same object takes a second file, so language and word class have to be selected again
  // before its words and paradigms can be read.
  verb.OpenFile(std::string(TAMLOR_XML_EXAMPLES) + "/japanese.xml");
  verb.SelectLanguage("Japanese (romanised)", "");
  verb.SelectWordClass("verbs");
  // Rows are matched on the word plus its tab at position 0, so a longer word that merely begins
  // with kaeru is not counted.
  int kaeru = 0;
  for (const Text& line : verb.WordList)
    if (line.rfind("kaeru\t", 0) == 0) ++kaeru;
  EXPECT_EQ(kaeru, 2);
  // Type 5 takes over the godan code and replaces its past tense.
  ASSERT_GE(verb.Paradigms.size(), 8u);
  Text mask, before, after;
  // FindEntry fills mask, before and after through references; the second call below overwrites
  // what this one left. The pair (iku:itta) is what later gives iku its plain form "itta*" for
  // tense 2.
  ASSERT_TRUE(TXMLVerb::FindEntry("2T!002", verb.Paradigms[5], mask, before, after));
  EXPECT_EQ(before, "%root%*(iku:itta)|(iku:itta)");
  ASSERT_TRUE(TXMLVerb::FindEntry("0T!003", verb.Paradigms[5], mask, before, after));
  EXPECT_EQ(mask, "01");
}

}  // namespace
}  // namespace tamlor

namespace tamlor {
namespace {

// Selects the only language of a shipped file and its verbs.
void OpenExample(TXMLVerb& verb, const char* file) {
  verb.OpenFile(std::string(TAMLOR_XML_EXAMPLES) + "/" + file);
  // at(0) throws when the file lists no language, so the test fails there instead of reading past
  // an empty vector.
  verb.SelectLanguage(verb.FileLanguages.at(0), "");
  verb.SelectWordClass("verbs");
}

// Walks the whole word list of both files and builds the tenses that ListTenses offers for the
// word just set. It checks only that forms exist and are fully expanded; their spelling is
// compared with the reference forms further down.
TEST(XmlExamples, EveryVerbConjugatesInEveryTense) {
  for (const char* file : {"esperanto.xml", "japanese.xml"}) {
    SCOPED_TRACE(file);
    TXMLVerb verb;
    OpenExample(verb, file);
    int tensesBuilt = 0;
    for (size_t i = 0; i < verb.WordList.size(); ++i) {
      const Text word = FieldOf(0, "\t", verb.WordList[i]);
      bool found = false;
      // The row index goes along with the name because a name need not be unique: kaeru stands
      // twice in the Japanese list, and with -1 the bare name takes the first.
      ASSERT_GT(verb.SetWord(word, static_cast<int>(i), found), 0) << word;
      for (const std::string& line : SplitLines(verb.ListTenses())) {
        // The tense number stands in the last parentheses of a line. For "Present passive(13)" the
        // bracket is at 15 and the size is 19, so the substring starts at 16 and takes 19 - 15 - 2
        // = 2 characters, "13".
        const size_t open = line.rfind('(');
        if (open == std::string::npos) continue;  // a heading
        const int tense =
            static_cast<int>(StrToIntDef(line.substr(open + 1, line.size() - open - 2), -1));
        const Text forms = verb.ConjugateTense(tense, "", false);
        // The streamed message is evaluated only when the check fails, and the vector has an
        // element then, so index 0 exists.
        EXPECT_TRUE(verb.ConjugationErrors.empty())
            << word << " " << tense << ": " << verb.ConjugationErrors[0];
        // Without this, an empty result would skip the loop below and count as a tense built.
        ASSERT_GT(CountSlashItems(forms), 0) << word << " " << tense;
        // Items are separated by slashes and numbered from 1, so the loop includes the count
        // itself.
        for (int f = 1; f <= CountSlashItems(forms); ++f) {
          const Text form = GetSlashItem(forms, f);
          // Field 0 is the label, such as "mi" or "plain", and field 1 the form, which must not be
          // empty.
          EXPECT_NE(FieldOf(1, "\t", form), "")
              << word << " " << tense << " form " << f << ": " << forms;
          // A percent sign left in the output means that a macro such as %root% was not replaced.
          EXPECT_EQ(form.find('%'), Text::npos) << word << " " << tense << ": " << forms;
        }
        ++tensesBuilt;
      }
    }
    // Counted per file, and guards against a list of headings alone, which would pass all checks
    // above. With 300 words the bound asks for more than ten tenses a word.
    EXPECT_GT(tensesBuilt, 3000);
  }
}

// Reference forms written from the grammars (x-system and Hepburn romanisation).
struct Reference {
  // The forms are compared as one exact string, so labels, tabs, asterisks and the closing slash
  // belong to the expected text.
  const char* word;
  int tense;
  const char* forms;
};

// One loaded file serves all its references, since SetWord replaces the current word. A failed
// ASSERT leaves only this helper; the calling test goes on after it.
void ExpectReferences(const char* file, const std::vector<Reference>& references) {
  TXMLVerb verb;
  OpenExample(verb, file);
  for (const Reference& r : references) {
    bool found = false;
    ASSERT_GT(verb.SetWord(r.word, -1, found), 0) << r.word;
    // Checked apart from the result above, so that a positive result alone does not pass for a
    // word that is in the list.
    EXPECT_TRUE(found) << r.word;
    EXPECT_EQ(verb.ConjugateTense(r.tense, "", false), r.forms) << r.word << " " << r.tense;
  }
}

// Forms stay in the x-system, as in mangxis; ConjugateTense does not put them through the letter
// table. "vi" stands twice, as singular and as plural, which shows at tense 10: "estas mangxinta"
// first, "estas mangxintaj" later.
TEST(XmlExamples, EsperantoMatchesItsGrammar) {
  ExpectReferences(
      "esperanto.xml",
      {
          {"ami", 0, "mi\tamas/vi\tamas/li, sxi, gxi\tamas/ni\tamas/vi\tamas/ili\tamas/"},
          {"ami", 3, "mi\tamus/vi\tamus/li, sxi, gxi\tamus/ni\tamus/vi\tamus/ili\tamus/"},
          {"ami", 7, "present\tamata/past\tamita/future\tamota/"},
          {"mangxi", 1,
           "mi\tmangxis/vi\tmangxis/li, sxi, gxi\tmangxis/ni\tmangxis/vi\tmangxis/ili\tmangxis/"},
          {"mangxi", 10,
           "mi\testas mangxinta/vi\testas mangxinta/li, sxi, gxi\testas mangxinta/"
           "ni\testas mangxintaj/vi\testas mangxintaj/ili\testas mangxintaj/"},
          {"mangxi", 8, "present\tmangxante/past\tmangxinte/future\tmangxonte/"},
          {"iri", 2, "mi\tiros/vi\tiros/li, sxi, gxi\tiros/ni\tiros/vi\tiros/ili\tiros/"},
          {"iri", 4, "mi\tiru/vi\tiru/li, sxi, gxi\tiru/ni\tiru/vi\tiru/ili\tiru/"},
          {"iri", 6, "present\tiranta/past\tirinta/future\tironta/"},
          {"iri", 5, "infinitive\tiri/"},
      });
  // Intransitive verbs have no passive.
  TXMLVerb verb;
  OpenExample(verb, "esperanto.xml");
  bool found = false;
  // ListTenses answers for the word set last, so SetWord has to come before each of the two
  // queries.
  verb.SetWord("iri", -1, found);
  EXPECT_EQ(verb.ListTenses().find("passive"), Text::npos);
  verb.SetWord("ami", -1, found);
  // The counterpart to the check on iri: it proves that the passive is listed under this wording,
  // so its absence above means something.
  EXPECT_NE(verb.ListTenses().find("Present passive(13)"), Text::npos);
}

// The verbs are chosen for their differing stems: kaku gives kaite, matsu matta, yomu yonda and
// kau kawanai. Asterisks belong to single forms, not to the verb: iku has "itta*" but a bare
// "ikimashita". In "motte kuru" only the last word changes.
TEST(XmlExamples, JapaneseMatchesItsGrammar) {
  ExpectReferences("japanese.xml",
                   {
                       {"taberu", 0, "plain\ttaberu/polite\ttabemasu/"},
                       {"taberu", 1, "plain\ttabenai/polite\ttabemasen/"},
                       {"taberu", 2, "plain\ttabeta/polite\ttabemashita/"},
                       {"taberu", 4, "plain\ttabete/"},
                       {"taberu", 9, "plain\ttaberareru/polite\ttaberaremasu/"},
                       {"kaku", 0, "plain\tkaku/polite\tkakimasu/"},
                       {"kaku", 3, "plain\tkakanakatta/polite\tkakimasen deshita/"},
                       {"kaku", 4, "plain\tkaite/"},
                       {"kaku", 5, "plain\tkakou/polite\tkakimashou/"},
                       {"kaku", 7, "plain\tkakeba/"},
                       {"kaku", 11, "plain\tkakaseru/polite\tkakasemasu/"},
                       {"kuru", 1, "plain\tkonai*/polite\tkimasen*/"},
                       {"kuru", 2, "plain\tkita*/polite\tkimashita*/"},
                       {"kuru", 6, "plain\tkoi*/polite\tkite kudasai*/"},
                       {"motte kuru", 4, "plain\tmotte kite*/"},
                       {"iku", 2, "plain\titta*/polite\tikimashita/"},
                       {"iku", 1, "plain\tikanai/polite\tikimasen/"},
                       {"aru", 1, "plain\t*nai/polite\tarimasen/"},
                       {"kudasaru", 0, "plain\tkudasaru/polite\tkudasaimasu*/"},
                       {"kudasaru", 6, "plain\tkudasai*/polite\tkudasatte kudasai/"},
                       {"matsu", 2, "plain\tmatta/polite\tmachimashita/"},
                       {"hanasu", 4, "plain\thanashite/"},
                       {"yomu", 2, "plain\tyonda/polite\tyomimashita/"},
                       {"kau", 1, "plain\tkawanai/polite\tkaimasen/"},
                       {"benkyou suru", 0, "plain\tbenkyou suru*/polite\tbenkyou shimasu*/"},
                   });
  // Homonyms of different types: kaeru "to change" (ichidan) and "to return" (godan).
  TXMLVerb verb;
  OpenExample(verb, "japanese.xml");
  bool found = false;
  verb.SetWord("kaeru", -1, found);  // no chooser: the first
  // The negative is used because it tells the two apart, kaenai against kaeranai, whereas the
  // dictionary form is kaeru for both.
  const Text first = verb.ConjugateTense(1, "", false);
  verb.SetWord("2@kaeru", -1, found);
  const Text second = verb.ConjugateTense(1, "", false);
  // Comparing both at once shows the pair in a failure, so swapped homonyms are easy to see. The
  // extra parentheses keep the macro from splitting its arguments at the commas inside the braces.
  EXPECT_EQ((std::vector<Text>{first, second}),
            (std::vector<Text>{"plain\tkaenai/polite\tkaemasen/",
                               "plain\tkaeranai/polite\tkaerimasen/"}));
}

}  // namespace
}  // namespace tamlor

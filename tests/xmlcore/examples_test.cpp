// The example language files shipped with the library load whole: their
// languages list with codes, families, dates, books and flags, and their
// word classes compile without an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "xmlcore/tamlor_xmlhelpers.h"
#include "xmlcore/tamlor_xmlverb.h"

namespace tamlor {
namespace {

struct Example {
  const char* file;
  const char* language;
  const char* code;
  const char* family;
  const char* created;
  size_t books;
  size_t minimumWords;
};

TEST(XmlExamples, EveryShippedFileLoadsAndCompiles) {
  const Example examples[] = {
      {"esperanto.xml", "Esperanto", "epo", "Constructed language", "12.12.2026", 3, 300},
      {"japanese.xml", "Japanese (romanised)", "jpn", "Japonic", "14.12.2026", 2, 300},
  };
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TAMLOR_XML_EXAMPLES))
    if (entry.path().extension() == ".xml") ++files;
  EXPECT_EQ(files, 2) << "a new example file needs its line here";
  for (const Example& e : examples) {
    SCOPED_TRACE(e.file);
    TXMLVerb verb;
    verb.OpenFile(std::string(TAMLOR_XML_EXAMPLES) + "/" + e.file);
    ASSERT_EQ(verb.LanguageNames(), e.language);
    verb.SelectLanguage(e.language, "");
    EXPECT_EQ(verb.Info.Code, e.code);
    EXPECT_EQ(verb.Info.CodeNumber, LanguageCodeNumber(e.code));
    EXPECT_EQ(verb.Info.Family, e.family);
    double created = 0;
    ASSERT_TRUE(ParseDmyDate(e.created, created));
    EXPECT_EQ(verb.Info.Created, created);
    EXPECT_GE(verb.Info.Modified, verb.Info.Created);
    EXPECT_EQ(verb.Info.BookLines.size(), e.books);
    EXPECT_EQ(verb.Info.PublishedClasses.substr(0, 6), "verbs\t");
    EXPECT_NE(verb.Info.ExtraInfo.find("Summary\t"), Text::npos);
    // The flag is a 30 by 20 bitmap and the page has no other picture.
    EXPECT_EQ(verb.Image.Picture.Width, 30);
    EXPECT_EQ(verb.Image.Picture.Height, 20);
    EXPECT_EQ(verb.Info.PictureCount, 0);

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
  EXPECT_EQ(verb.Ime.Convert("Sxi auxdas"), u"\u015Ci a\u016Ddas");

  verb.OpenFile(std::string(TAMLOR_XML_EXAMPLES) + "/japanese.xml");
  verb.SelectLanguage("Japanese (romanised)", "");
  verb.SelectWordClass("verbs");
  int kaeru = 0;
  for (const Text& line : verb.WordList)
    if (line.rfind("kaeru\t", 0) == 0) ++kaeru;
  EXPECT_EQ(kaeru, 2);
  // Type 5 takes over the godan code and replaces its past tense.
  ASSERT_GE(verb.Paradigms.size(), 8u);
  Text mask, before, after;
  ASSERT_TRUE(TXMLVerb::FindEntry("2T!002", verb.Paradigms[5], mask, before, after));
  EXPECT_EQ(before, "%root%*(iku:itta)|(iku:itta)");
  ASSERT_TRUE(TXMLVerb::FindEntry("0T!003", verb.Paradigms[5], mask, before, after));
  EXPECT_EQ(mask, "01");
}

}  // namespace
}  // namespace tamlor

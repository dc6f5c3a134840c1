// Opening definition files and selecting their languages: the file facts,
// the information block, pictures, books, word classes, and the files and
// languages that fail.
#include <gtest/gtest.h>

#include <string>

#include "xmlcore/tamlor_xmlhelpers.h"
#include "xmlcore/tamlor_xmlverb.h"

namespace tamlor {
namespace {

std::string Fixture(const std::string& name) {
  return std::string(TAMLOR_TEST_DATA_DIR) + "/" + name;
}

// Uses EXPECT because ASSERT needs a function that returns void. Text that does not parse is
// reported and gives 0.
double Date(const char* text) {
  double date = 0;
  EXPECT_TRUE(ParseDmyDate(text, date)) << text;
  return date;
}

// Turns the outcome into text, so that a selection that wrongly succeeds shows up as "no error" in
// the comparison. In that case the language stays selected.
std::string ErrorOf(TXMLVerb& verb, const Text& language) {
  try {
    verb.SelectLanguage(language, "");
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

TEST(XmlLoading, ListsLanguagesWithAName) {
  TXMLVerb verb;
  verb.OpenFile(Fixture("loading.xml"));
  // The names are joined with a carriage return. Languages that cannot be selected are listed too:
  // their faults come to light in SelectLanguage, not when the file is opened.
  EXPECT_EQ(verb.LanguageNames(), "Testish\rNo percentage\rBad flag\rBad book\rOdd format");
  EXPECT_EQ(verb.FileInfo.Created, "1.2.2006");
  EXPECT_EQ(verb.FileInfo.Modified, "3.4.2008");
  EXPECT_EQ(verb.FileInfo.Description, "Fixture of the loader");
  EXPECT_EQ(verb.FileInfo.FirstName + " " + verb.FileInfo.LastName, "Ada Lind");
  EXPECT_EQ(verb.FileInfo.Email, "ada@example.org");
  EXPECT_EQ(verb.FileInfo.Web, "https://example.org/");
  EXPECT_FALSE(verb.LanguageSelected());
}

TEST(XmlLoading, ReadsTheInformationBlock) {
  TXMLVerb verb;
  verb.OpenFile(Fixture("loading.xml"));
  verb.SelectLanguage("Testish", "");
  const TLanguageInfo& info = verb.Info;
  EXPECT_EQ(info.Name, "Testish");
  EXPECT_EQ(info.Code, "tst");
  // The letters t, s, t are 20, 19 and 20, which makes 14580 + 513 + 20 = 15113.
  EXPECT_EQ(info.CodeNumber, 20 * 729 + 19 * 27 + 20);
  EXPECT_EQ(info.Family, "Constructed");
  EXPECT_EQ(info.Status, "Half done");
  EXPECT_DOUBLE_EQ(info.StatusPercentage, 0.5);
  EXPECT_EQ(info.Created, Date("31.12.2007"));
  EXPECT_EQ(info.Modified, Date("3.4.2008"));
  EXPECT_EQ(info.WhereSpoken, "Aland\r\nBorduria\r\nSyldavia");
  EXPECT_EQ(info.Speakers, 1200);
  EXPECT_EQ(info.TypedSpeakers, 300);
  ASSERT_EQ(info.BookLines.size(), 2u);
  EXPECT_EQ(info.BookLines[0], "A. Writer\tA Grammar\tPress\t2\tTown\t1999\tGrammars\t111");
  // Packs the three parts into one number for a single comparison: version 1.0.1 gives 101.
  EXPECT_EQ(info.ParserVersion.Major * 100 + info.ParserVersion.Minor * 10 + info.ParserVersion.Sub,
            101);
  EXPECT_EQ(info.ExtraInfo, "Comments\tSome comments\r\nSummary\tA summary\r\n");
  // Three tab-separated fields per row, the middle one being 1 for the class that is also in
  // PublishedClasses. A class without a title keeps its tab, so the number of fields stays the
  // same.
  EXPECT_EQ(info.AllClasses, "verbs\t1\tVerbs\r\nnouns\t0\tNouns\r\ngroups\t0\t\r\n");
  EXPECT_EQ(info.PublishedClasses, "verbs\t1\tVerbs\r\n");
  // Three classes exist but only one is published.
  EXPECT_FALSE(info.SeveralClasses);
  EXPECT_TRUE(info.HasWords && info.HasGroups && info.HasPicture && info.HasBooks);
  EXPECT_FALSE(info.HasIme || info.HasPreprocess);
  EXPECT_FALSE(verb.HeuristicAllowed("verbs"));
  EXPECT_TRUE(verb.HeuristicAllowed("nouns"));
  // The flag is read with the language and is a bitmap.
  EXPECT_EQ(verb.Image.Kind, "flag");
  EXPECT_EQ(verb.Image.Picture.Width, 2);
  EXPECT_EQ(verb.Image.Picture.Height, 2);
  EXPECT_EQ(verb.Image.Format, "bmp");
}

TEST(XmlLoading, NumbersPicturesAfterTheFlag) {
  TXMLVerb verb;
  verb.OpenFile(Fixture("loading.xml"));
  verb.SelectLanguage("Testish", "");
  // The flag is not counted, so "0" and "1" are the valid numbers and "2" below is the first one
  // past the end.
  EXPECT_EQ(verb.Info.PictureCount, 2);
  verb.ReadPicture("0");
  EXPECT_EQ(verb.Image.Kind, "map");
  EXPECT_EQ(verb.Image.Format, "gif");          // lower-cased, kept undecoded
  EXPECT_EQ(verb.Image.Picture.Bytes, "GIF8");  // the odd last digit is ignored
  // Empty despite the bytes above: it speaks of decoded pixels, and a gif is only stored.
  EXPECT_TRUE(verb.Image.Picture.Empty());
  verb.ReadPicture("1");
  EXPECT_EQ(verb.Image.Kind, "photo");
  EXPECT_EQ(verb.Image.Description, "A photo");
  verb.ReadPicture("2");
  EXPECT_EQ(verb.Image.Kind, "photo");  // nothing matched: the last picture stays, without data
  EXPECT_TRUE(verb.Image.Data.empty());
  verb.ReadPicture("flag");
  EXPECT_EQ(verb.Image.Kind, "flag");

  verb.OpenFile(Fixture("pictures.xml"));
  verb.SelectLanguage("Map first", "");
  EXPECT_EQ(verb.Info.PictureCount, 2);
  verb.ReadPicture("0");
  // Number 0 gave the map in the other file and gives the flag here, so a caller cannot take it
  // for a picture other than the flag.
  EXPECT_EQ(verb.Image.Kind, "flag");  // the later match at number 0
  verb.ReadPicture("1");
  EXPECT_EQ(verb.Image.Kind, "photo");
}

// The three failures come one after another on the same object, and Testish must survive them all.
// SelectLanguage may therefore replace Info only when the new language has been read to its end.
TEST(XmlLoading, ABadLanguageFailsAloneAndKeepsTheSelection) {
  TXMLVerb verb;
  verb.OpenFile(Fixture("loading.xml"));
  verb.SelectLanguage("Testish", "");
  EXPECT_EQ(ErrorOf(verb, "No percentage"),
            "Could not convert variant of type (Null) into type (Integer)");
  EXPECT_EQ(ErrorOf(verb, "Bad flag"), "Bitmap image is not valid");
  EXPECT_EQ(ErrorOf(verb, "Bad book"),
            "Could not convert variant of type (Null) into type (String)");
  EXPECT_EQ(verb.Info.Name, "Testish");
  EXPECT_EQ(verb.Info.PictureCount, 2);
  EXPECT_TRUE(verb.LanguageSelected());
  // A picture format that could not be a file extension gives no picture.
  verb.SelectLanguage("Odd format", "");
  verb.ReadPicture("0");
  EXPECT_TRUE(verb.Image.Data.empty());
  verb.SelectLanguage("Testish", "");
  EXPECT_EQ(verb.Info.Code, "tst");
  // A name no language has: nothing selected, the information stays.
  verb.SelectLanguage("Nobody", "");
  // Unlike a language that fails to load, an unknown name throws nothing and clears the selection.
  // Info still holds the old data, so callers have to ask LanguageSelected.
  EXPECT_FALSE(verb.LanguageSelected());
  EXPECT_EQ(verb.Info.Code, "tst");
}

TEST(XmlLoading, DatesFallBackToTheFileBlock) {
  TXMLVerb verb;
  verb.OpenFile(Fixture("dates.xml"));
  EXPECT_EQ(verb.FileInfo.Modified, TodayDmy());
  verb.SelectLanguage("Created only", "");
  EXPECT_EQ(verb.Info.Created, Date("31.12.2007"));
  // The language has no date of its own here and the file block gives today, so that is what
  // arrives.
  EXPECT_EQ(verb.Info.Modified, Date(TodayDmy().c_str()));
  verb.SelectLanguage("Wrong date", "");
  // A date that does not parse is no error: the date of the file block takes its place.
  EXPECT_EQ(verb.Info.Created, Date("5.6.2004"));
  EXPECT_EQ(verb.Info.Modified, Date(TodayDmy().c_str()));
  verb.SelectLanguage("Plain where", "");
  EXPECT_EQ(verb.Info.WhereSpoken, "Everywhere");
  EXPECT_FALSE(verb.Info.HasWords);
  // The class name is set to "verbs" even for a language without words.
  EXPECT_EQ(verb.WordClass, "verbs");
  EXPECT_EQ(verb.Info.PictureCount, 0);
}

TEST(XmlLoading, FilesThatDoNotReadKeepThePreviousFile) {
  TXMLVerb verb;
  verb.OpenFile(Fixture("dates.xml"));
  // Three ways to fail, in markup, encoding and access. All must arrive as XmlDefinitionError with
  // the file name in the message, and the three languages of the earlier file must remain.
  for (const char* name : {"not_wellformed.xml", "bad_utf8.xml", "missing.xml"}) {
    try {
      verb.OpenFile(Fixture(name));
      // ADD_FAILURE records the failure and goes on, so the other names are still tried.
      ADD_FAILURE() << name << " opened";
    } catch (const XmlDefinitionError& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
    EXPECT_EQ(verb.FileLanguages.size(), 3u);
  }
  try {
    verb.OpenFile(Fixture("not_wellformed.xml"));
  } catch (const XmlDefinitionError& e) {
    EXPECT_NE(std::string(e.what()).find("not_wellformed.xml:4:"), std::string::npos) << e.what();
  }
}

TEST(XmlLoading, ReadsWindows1252Files) {
  TXMLVerb verb;
  verb.OpenFile(Fixture("windows1252.xml"));
  // Names keep their single bytes, \xE7 and \xE9, and are not turned into UTF-8. The literals are
  // split because \x takes as many hex digits as follow, and the a of "ais" and the letters of
  // "bec" are such digits.
  EXPECT_EQ(verb.LanguageNames(),
            "Fran\xE7"
            "ais du Qu\xE9"
            "bec");
  EXPECT_EQ(verb.FileInfo.FirstName, "Ren\xE9");
  verb.SelectLanguage(
      "Fran\xE7"
      "ais du Qu\xE9"
      "bec",
      "");
  EXPECT_EQ(verb.Info.Code, "frq");
}

TEST(XmlLoading, ElementContentWhereTextIsExpectedFails) {
  // Comments are kept as nodes only with parse_comments; the default drops them, and b would then
  // hold plain text and not throw.
  pugi::xml_document doc;
  doc.load_string("<a><b>x<!--c--></b><c><d/></c><e/><f><![CDATA[y<z]]></f></a>",
                  pugi::parse_default | pugi::parse_comments);
  const pugi::xml_node a = doc.child("a");
  EXPECT_THROW(NodeText(a.child("b")), XmlDefinitionError);
  EXPECT_THROW(NodeText(a.child("c")), XmlDefinitionError);
  EXPECT_EQ(NodeText(a.child("e")), "");
  // The content of a CDATA section is taken literally, so its angle bracket does not start an
  // element.
  EXPECT_EQ(NodeText(a.child("f")), "y<z");
  // Takes any callable and returns the error text, or "no error" when nothing was thrown, so one
  // line can check both the failure and its wording.
  auto messageOf = [](auto read) -> std::string {
    try {
      read();
    } catch (const XmlDefinitionError& e) {
      return e.what();
    }
    return "no error";
  };
  EXPECT_EQ(messageOf([&] { ChildNode(a, "rules"); }), "Node \"rules\" not found");
  pugi::xml_node g = doc.append_child("g");
  g.append_attribute("n").set_value("1x");
  g.append_attribute("m").set_value(" -12 ");
  // The same value "1x" gives different messages in the two readers: this one quotes the value,
  // the required one names the types.
  EXPECT_EQ(messageOf([&] { ReadIntAttribute(g, "n"); }), "'1x' is not a valid integer value");
  EXPECT_EQ(messageOf([&] { RequiredIntAttribute(g, "n"); }),
            "Could not convert variant of type (String) into type (Integer)");
  EXPECT_EQ(messageOf([&] { RequiredAttribute(g, "x"); }),
            "Could not convert variant of type (Null) into type (String)");
  // Spaces around the number are accepted.
  EXPECT_EQ(ReadIntAttribute(g, "m"), -12);
  // A missing attribute reads as 0 here, while RequiredAttribute throws for it.
  EXPECT_EQ(ReadIntAttribute(g, "x"), 0);
}

}  // namespace
}  // namespace tamlor

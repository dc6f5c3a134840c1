#include "app/morphologyframe.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/pagewriter.h"

namespace tamlor {
namespace {

// A library that knows a few forms; every form asked for is noted.
struct FakeGuesser {
  std::map<QString, std::vector<TGuess>> known;
  std::vector<QString> asked;
  std::vector<TGuess> operator()(const QString& form) {
    asked.push_back(form);
    const auto it = known.find(form);
    return it == known.end() ? std::vector<TGuess>{} : it->second;
  }
};

std::vector<QString> Names(const std::vector<TGuess>& guesses) {
  std::vector<QString> names;
  for (const TGuess& g : guesses) names.push_back(g.name + " " + g.info + " " + g.dropped);
  return names;
}

// How a typed form is tried: as typed, then lower-cased, then without the
// words in front, then without a pronoun glued to its end; certain guesses
// first, invented ones left out once a certain one is found.
TEST(MorphologyGuesses, FormsAreTriedAsAUserMeansThem) {
  FakeGuesser lib;
  lib.known["Tengo"] = {{"Tengar", "0.1", 55, {}}, {"Tenguir", "0.1", 0, {}}};
  lib.known["tengo"] = {{"tener", "0.1", 100, {}}};
  lib.known["me lavo"] = {{"me lavar", "0.1", 56, {}}};
  lib.known["lavo"] = {{"lavar", "0.1", 100, {}}};
  lib.known["lava"] = {{"lavar", "0.3", 100, {}}, {"lavar", "8.2", 100, {}}};
  lib.known["hablaste"] = {{"hablar", "1.2", 100, {}}};
  lib.known["habla"] = {{"hablar", "0.3", 100, {}}};
  lib.known["xyz"] = {{"xyzar", "0.1", 40, {}}, {"xyzir", "0.1", 100, {}}};
  const auto guess = [&lib](const QString& f) { return lib(f); };

  EXPECT_EQ(Names(TMorphology::GuessesFor("Tengo", guess)), (std::vector<QString>{"tener 0.1 "}));
  EXPECT_EQ(Names(TMorphology::GuessesFor("me lavo", guess)),
            (std::vector<QString>{"lavar 0.1 me"}));
  EXPECT_EQ(Names(TMorphology::GuessesFor(QString::fromUtf8("lávate"), guess)),
            (std::vector<QString>{"lavar 0.3 te", "lavar 8.2 te"}));
  // A form with a certain guess of its own is not cut ("hablas-te" is no verb).
  lib.asked.clear();
  EXPECT_EQ(Names(TMorphology::GuessesFor("hablaste", guess)),
            (std::vector<QString>{"hablar 1.2 "}));
  EXPECT_EQ(lib.asked, (std::vector<QString>{"hablaste"}));
  // Certain guesses first, the others after them in the library's order.
  EXPECT_EQ(Names(TMorphology::GuessesFor("xyz", guess)),
            (std::vector<QString>{"xyzir 0.1 ", "xyzar 0.1 "}));
  // Nothing known: the lower-cased form's guesses, none.
  EXPECT_TRUE(TMorphology::GuessesFor("Qqq", guess).empty());
}

TEST(MorphologyGuesses, TheTypedFormIsMarkedInThePage) {
  const QString html = QString::fromUtf8(
      "<td class=\"form\"><p><span class=irregular>tuvieron</span>&nbsp;</p></td>"
      "<a href=\"tuvieron\">tuvieronx</a> Tuvieron");
  const QString marked = HighlightForm(html, "tuvieron");
  const QString span = "<span class=\"found\" style=\"background-color:#ffff66\">";
  EXPECT_EQ(marked.count(span), 2) << marked.toStdString();  // not in the tag, not in a longer word
  EXPECT_TRUE(marked.contains(span + "tuvieron</span></span>"));
  EXPECT_TRUE(marked.contains(span + "Tuvieron</span>"));
  EXPECT_TRUE(marked.contains("href=\"tuvieron\""));
  // A form of several words the page shows in two cells: its last word.
  EXPECT_EQ(HighlightForm("<td>me</td><td>lavo</td>", "me lavo"),
            "<td>me</td><td>" + span + "lavo</span></td>");
  EXPECT_EQ(HighlightForm(html, ""), html);
}

// A tense of a library page becomes one row per person, the cells named for
// the style sheet; a tense whose columns differ in length stays.
TEST(PageRows, EachPersonGetsARow) {
  const QString tense =
      "<h3>Presente</h3>\r\n<table border=0><tr><td><p>yo<br>t\u00fa<br></p></td>"
      "<td><p><span class=irregular>tengo</span><br>tienes<br></p></td></tr></table></td>";
  EXPECT_EQ(
      RowsPerPerson(tense),
      "<h3>Presente</h3>\r\n<table border=0>"
      "<tr><td class=\"pronoun\"><p>yo</p></td><td class=\"form\"><p><span "
      "class=irregular>tengo</span></p></td></tr>"
      "<tr><td class=\"pronoun\"><p>t\u00fa</p></td><td class=\"form\"><p>tienes</p></td></tr>"
      "</table></td>");
  const QString uneven =
      "<table border=0><tr><td><p>yo<br></p></td><td><p>a<br>b<br></p></td></tr></table>";
  EXPECT_EQ(RowsPerPerson(uneven), uneven);
  EXPECT_EQ(RowsPerPerson("<p>no tense</p>"), "<p>no tense</p>");
  // A tense in a script written right to left keeps its direction.
  EXPECT_EQ(RowsPerPerson("<table border=0 dir=rtl><tr><td><p>میں<br></p></td>"
                          "<td><p>ہوں<br></p></td></tr></table>"),
            "<table border=0 dir=rtl><tr><td class=\"pronoun\"><p>میں</p></td>"
            "<td class=\"form\"><p>ہوں</p></td></tr></table>");
}

}  // namespace
}  // namespace tamlor

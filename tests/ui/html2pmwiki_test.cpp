#include "ui/html2pmwiki.h"

#include <gtest/gtest.h>

#include "ui/simplehtmlparser.h"

namespace tamlor {
namespace {

TEST(Html2PmWiki, Conversions) {
  struct Case {
    const char* html;
    const char* wiki;
  };
  // Each new line trims what came before, so the line break that the table's
  // first line got on an empty result does not survive.
  const Case cases[] = {
      {"<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>",
       "(:table border=1 cellpadding=5 cellspacing=0:)"
       "\r\n(:cellnr:) a\r\n(:cell:) b\r\n(:cellnr:) c\r\n(:cell:) d\r\n(:tableend:)\r\n"},
      // a break inside a cell, then another cell: the backslashes go again
      {"<table><tr><td>a<br>b</td><td>c<br></td></tr></table>",
       "(:table border=1 cellpadding=5 cellspacing=0:)"
       "\r\n(:cellnr:) a\\\\\r\nb\r\n(:cell:) c\r\n(:tableend:)\r\n"},
      {"<p>one <b>bold</b> word</p>", "one'''bold'''word\r\n"},
      // a heading ends its line
      {"lead<h2>Title</h2>tail", "!!Title\r\n"},
      {"<h3>Infinito presente</h3><p>avere</p><p>", "!!!Infinito presente\r\navere\r\n"},
      // a table inside a cell becomes lines of that cell
      {"<table><tr><td><h3>Pres</h3><table><tr><td><p>yo</p></td><td><p>tengo</p></td></tr>"
       "<tr><td>t\xfa</td><td>tienes</td></tr></table></td><td>x</td></tr></table>",
       "(:table border=1 cellpadding=5 cellspacing=0:)\r\n(:cellnr:)\r\n!!!Pres\r\n"
       "yo tengo\\\\\r\nt\xfa tienes\r\n(:cell:) x\r\n(:tableend:)\r\n"},
      {"", ""},
      {"no tags at all", ""},
      {"<!-- c --><p>x</p>", "x\r\n"},
      // one pass over pairs of blanks: three blanks become two
      {"<p>a\r\n  b</p>", "a  b\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(THTML2PMWiki(c.html).Result(), c.wiki) << c.html;
}

TEST(SimpleHtmlParser, ReportsChunksAndNames) {
  std::string seen;
  TSimpleHTMLParser p;
  p.OnTag = [&](std::string& chunk, const TSimpleTag& tag) {
    seen += std::to_string(tag.kind) + (tag.closing ? "/" : "") + tag.name + "[" + chunk + "]";
  };
  p.Parse("x<TD class=\"a>b\">t</td ><br/><!x>rest");
  EXPECT_EQ(seen, "2TD[<TD class=\"a>]1[b\">t]2/td[</td >]1[]2br[<br/>]1[]2[<!x>]");
  EXPECT_TRUE(MatchAt("hablar", "bla", 3));
  EXPECT_FALSE(MatchAt("hablar", "", 1));
  EXPECT_FALSE(MatchAt("hablar", "ar", 6));
}

}  // namespace
}  // namespace tamlor

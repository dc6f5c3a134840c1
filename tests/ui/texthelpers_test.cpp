/*
 * Checks the text helpers on accented letters, surrogates, embedded nulls, markup and locale-aware
 * comparison.
 */
#include "ui/texthelpers.h"

#include <gtest/gtest.h>

namespace tamlor {
namespace {

TEST(TextHelpers, WideToHtmlAsciiWritesOnlyAscii) {
  struct Case {
    QString in;
    std::string out;
  };
  // U+10330 is held as the pair D800 DF30 and must give one reference, 66352. A D800 with no low
  // half after it is written as its own value, 55296.
  const Case cases[] = {
      {QStringLiteral("caf\u00e9"), "caf&eacute;"},
      {QStringLiteral("\u00c9"), "&#201;"},  // capitals are numeric
      {QStringLiteral("\u20ac"), "&#8364;"},
      {QStringLiteral("\u00df\u00ff"), "&szlig;&yuml;"},
      {QString::fromUcs4(U"\U00010330"), "&#66352;"},               // Gothic letter, one reference
      {QString(QChar(0xD800)) + QStringLiteral("a"), "&#55296;a"},  // lone surrogate
      {QString(QChar(0x80)), "&#128;"},
  };
  for (const auto& c : cases) EXPECT_EQ(WideToHtmlAscii(c.in), c.out) << c.out;
  QString withNul = QStringLiteral("ab");
  // The output ends at an embedded null, so "cd" is dropped.
  withNul += QChar(0);
  withNul += QStringLiteral("cd");
  EXPECT_EQ(WideToHtmlAscii(withNul), "ab");
}

TEST(TextHelpers, HtmlEscapeEscapesMarkupAndQuotes) {
  EXPECT_EQ(HtmlEscape(QStringLiteral("\"tener\" & <b>")),
            QStringLiteral("&quot;tener&quot; &amp; &lt;b&gt;"));
  EXPECT_EQ(HtmlEscape(std::string("a&b")), "a&amp;b");
}

TEST(TextHelpers, LocaleComparisonIgnoresCase) {
  const QLocale es(QLocale::Spanish);
  EXPECT_EQ(CompareTextWideLocale(QStringLiteral("\u00c1rbol"), QStringLiteral("\u00e1rbol"), es),
            0);
  // By plain character codes "a" (97) would sort after "A" (65); -1 comes from c before d once
  // case is ignored.
  EXPECT_EQ(CompareTextWideLocale(QStringLiteral("abc"), QStringLiteral("ABD"), es), -1);
  EXPECT_EQ(CompareTextWideLocale(QStringLiteral("b"), QStringLiteral("A"), QLocale::c()), 1);
  // 0xD800 adds nothing and 0xDF30 adds 0x330 to the base 0x10000.
  EXPECT_EQ(SurrogatePairToCodePoint(0xD800, 0xDF30), 0x10330);
}

}  // namespace
}  // namespace tamlor

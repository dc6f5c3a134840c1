// The transliterator: table keys with and without context groups, escapes in
// the input and in table values, and the Hangul and pinyin passes.
#include <gtest/gtest.h>

#include "xmlcore/tamlor_transliterator.h"

namespace tamlor {
namespace {

TEST(Transliterator, EmptyTableReadsBytesAsLatin1) {
  TTransliterator t;
  EXPECT_EQ(t.Convert("ab\xE9"), u"ab\u00E9");
  // A "}" makes the text up to it disappear.
  EXPECT_EQ(t.Convert("x}yz"), u"yz");
  EXPECT_EQ(t.Convert("a\\u00C9b"), u"a\u00C9b");
  t.PassThrough = false;
  EXPECT_EQ(t.Convert("ab"), u"??");
}

TEST(Transliterator, LongestKeyWins) {
  TTransliterator t("s\t\\u0073\r\nsh\t\\u0283\r\nignored line\n", "");
  // Only two of the three rows count, as the last has no TAB. In "shsh" both "s" and "sh" match,
  // and the longer is taken each time.
  EXPECT_EQ(t.EntryCount(), 2);
  EXPECT_EQ(t.Convert("shsh"), u"\u0283\u0283");
  EXPECT_EQ(t.Convert("ss"), u"ss");
}

// Braces at the end of a key name a context left for the next match, and braces in front name one
// that must be waiting. In "na", "n{x}" leaves x and "{x}a" takes it up. In "ne" nothing takes x
// with e, so plain "n" applies and e passes through.
TEST(Transliterator, ContextGroupIsUsedOnlyWhenSomethingContinuesIt) {
  TTransliterator t("n\t\\u006E\nn{x}\t\\u014B\n{x}a\t\\u0061\\u0301\n", "");
  EXPECT_EQ(t.Convert("na"), u"\u014Ba\u0301");
  EXPECT_EQ(t.Convert("ne"), u"ne");
}

TEST(Transliterator, EndEntriesApplyAtTheEndOnly) {
  TTransliterator t("a{e}\t\\u00E4\n", "");
  EXPECT_EQ(t.Convert("ba"), u"b\u00E4");
  EXPECT_EQ(t.Convert("ab"), u"ab");
}

TEST(Transliterator, BadValuesFailTheirEntryOnly) {
  TTransliterator t(
      "a\t\\u0061\n"
      "short\t\\u61\n"
      "nonhex\t\\u00G1\n"
      "lone\t\\uD800\n"
      "pair\t\\uDE00\\uD83D\n"
      "long\t\\u12345\n"
      "smile\t\\uD83D\\uDE00\t1\n"
      "none\t\n",
      "");
  // The entries kept are a, smile and none: a surrogate pair in the right order is one character,
  // a further field does no harm, and an empty value outputs nothing.
  EXPECT_EQ(t.EntryCount(), 3);
  ASSERT_EQ(t.Errors().size(), 5u);
  EXPECT_EQ(t.Errors()[0],
            "Entry \"short\" has the value \"\\u61\": \"61\" is not four hexadecimal digits");
  EXPECT_EQ(t.Errors()[2], "Entry \"lone\" has the value \"\\uD800\": a lone surrogate");
  EXPECT_EQ(t.Convert("smile"), u"\U0001F600");
  EXPECT_EQ(t.Convert("nonea"), u"a");
  EXPECT_EQ(t.Convert("short"), u"short");
}

TEST(Transliterator, ContextsThatKeepGrowingAreStopped) {
  // The second key takes the context y and leaves yy, so after x the context would grow without
  // using up input.
  TTransliterator t("x{y}\t\n{y{yy}\t\n", "");
  EXPECT_THROW(t.Convert("x"), TransliterationError);
}

TEST(Transliterator, HangulComposesSyllables) {
  EXPECT_EQ(HangulCompose(u"\u1100\u1161\u11A8"), u"\uAC01");
  EXPECT_EQ(HangulCompose(u"\u1161"), u"\u1161");
  EXPECT_EQ(HangulCompose(u"\uAC00\u11A7"), u"\u11A7");  // a syllable is not jamo: dropped
  // U+11A7 lies just below the first trailing consonant, U+11A8, so it stays separate.
  EXPECT_EQ(HangulCompose(u"\u1100\u1161\u11A7"), u"\uAC00\u11A7");
  EXPECT_EQ(HangulCompose(u"\u1100\u1161 x\u11A8"), u"\uAC01");
  TTransliterator t("g\t1100\nk\t11A8\n", "hangul");
  EXPECT_EQ(t.Convert("g\\u1161k"), u"\uAC01");
}

TEST(Transliterator, PinyinPutsToneMarks) {
  EXPECT_EQ(PinyinToneMark("hao", 3), u"ha\u030Co");
  EXPECT_EQ(PinyinToneMark("hao", 5), u"hao");
  EXPECT_EQ(PinyinToneMark("n\xFC", 4), u"n\u00FC\u0300");
  EXPECT_EQ(PinyinToneMark("xyz", 1), u"xyz");
  TTransliterator t("", "pinyin");
  // A tone digit ends its syllable and is not output.
  EXPECT_EQ(t.Convert("ni3hao3"), u"ni\u030Cha\u030Co");
  EXPECT_EQ(t.Convert("hao"), u"hao");
  EXPECT_EQ(t.Convert("Ma1"), u"Ma\u0304");
}

}  // namespace
}  // namespace tamlor

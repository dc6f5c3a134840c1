// How Yiddish is typed: Hebrew letters (with or without points), or the
// German-style transcription of the verb list (sch, z for ts, s for z, w for
// v, ch, ei, oi).
#include <string_view>

#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {

constexpr TypedSpelling kRows[] = {
    {"בֿ", "w"}, {"ב", "b"},   {"ג", "g"},  {"ד", "d"},  {"ה", "h"},   {"וּ", "u"},
    {"ו", "u"}, {"װ", "w"},   {"וו", "w"}, {"ױ", "oi"}, {"וי", "oi"}, {"ז", "\u00B4"_cp},
    {"ט", "t"}, {"יִ", "i"},   {"ײַ", "ai"}, {"ײ", "ei"}, {"יי", "ei"}, {"י", "i"},
    {"כּ", "k"}, {"כ", "ch"},  {"ך", "ch"}, {"ל", "l"},  {"מ", "m"},   {"ם", "m"},
    {"נ", "n"}, {"ן", "n"},   {"ס", "s"},  {"ע", "e"},  {"פּ", "p"},   {"פֿ", "f"},
    {"פ", "p"}, {"ף", "f"},   {"צ", "z"},  {"ץ", "z"},  {"ק", "k"},   {"ר", "r"},
    {"שׂ", "s"}, {"ש", "sch"}, {"תּ", "t"},  {"ת", "s"},  {"ח", "ch"},
};

bool VowelLetter(char16_t c) {
  return c == u'\u05D5' || c == u'\u05D9' || c == u'\u05F0' || c == u'\u05F1' || c == u'\u05F2';
}

// Alef: silent in front of a vowel letter, a with pasekh, o with komets
// (and o or a without points, as the page writes them).
size_t Alef(std::u16string_view rest, Text& out) {
  if (rest[0] != u'\u05D0') return 0;
  const char16_t n = rest.size() > 1 ? rest[1] : 0;
  if (VowelLetter(n)) return 1;
  if (n == u'\u05B8') {
    out += 'o';
    return 2;
  }
  out += 'a';
  return n == u'\u05B7' ? 2 : 1;
}

}  // namespace

const TypingTable kYiddish{kRows, "Hebrew letters or its transcription: \"מאַכן\" or \"machn\"",
                           &Alef};

}  // namespace tamlor::typing

/*
 * Checks how 8-bit transcriptions, in which a language number decides what a byte means, become
 * UTF-16 and then HTML spans or UTF-8 display text. A language number can have two converters, one
 * for a Latin orthography and one for a script of its own; the form functions take the second when
 * a form starts with two backslashes. Marker characters in a form set its class and are not
 * converted as letters. SetTranscribers changes converters for later calls too, so the test that
 * uses it clears its entry again. The last tests cover the helpers beneath: word replacement,
 * surrogate pairs, locale comparison and code pages.
 */
#include "kernel/tamlor_unicode.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/code_pages.h"
#include "kernel/transcribers.h"

namespace tamlor {
namespace {

// One table row for either converter. The input is raw bytes, so the same byte can give different
// letters: 0xE5 is "ă" for language 5 but "å" for language 1.
struct Conversion {
  int language;
  const char* input;  // 8-bit transcription
  std::u16string expected;
};

// Makes UTF-16 readable in a failure message. Utf16ToUtf8 throws on a lone surrogate, and a wrong
// conversion may well contain one, so the catch keeps the mismatch report from being replaced by
// an exception.
std::string Show(const std::u16string& s) {
  try {
    return Utf16ToUtf8(s);
  } catch (const EncodingError&) {
    return "(not UTF-16)";
  }
}

// A mark typed before a letter has to end up behind it, because combining characters follow their
// base. For language 9 the quote in front of 0xE4 gives "ā" and then U+0301, while a quote at the
// end of the text is converted where it stands.
TEST(TranscriptionToUnicode, LatinOrthographies) {
  // Several inputs are split into adjacent literals because a hex escape takes in every hex digit
  // that follows: "\xE4bam" would read the "ba" as part of the escape.
  const Conversion cases[] = {
      {5, "lucreaz\xE5", u"lucrează"},
      {5, "Sti T\xE5ran", u"şti ţăran"},
      {9,
       "am\"\xE4"
       "bam",
       u"amā\u0301bam"},
      {9,
       "l\xFC"
       "x \"\xEF",
       u"lūx ī\u0301"},
      {9, "ama\"", u"ama\u0301"},  // a final mark has nothing to move behind
      {18, "h\"\xF6gher", u"hō\u0301gher"},
      {23, "h:\xE6l", u"hǣl"},
      {23,
       ":\xE6"
       "ht:",
       u"ǣht:"},
      {11, "?\xEF\xEA\xFB\xFF", u"ʔǐěǔǚ"},
      {15, "hvas", u"ƕas"},
      {15, "h", u"h"},
      {17, "Orn \xD3", u"ǫrn ǫ\u0301"},
      {29, "gw^r", u"gŵr"},
      {29, "ty^", u"tŷ"},
      {29, "a^", u"a^"},
      {31, "daGI S", u"dağı ş"},
      {47, "kaam haiN", u"kām hai\u0303"},
      {47, "Tiikw", u"thīk\u0323"},
      {47, "Twaa Kaa pRwaa S", u"t\u0323hā khā pr\u0323hā s\u0323"},
      {50, "naan2 pooc", u"nāṉ pōç"},
      {50, "Ladz ngnj", u"l\u0323ad\u0323z\u0323 ṅñ"},
      {65, "pa~s e~o~x~", u"păs ĕŏx~"},
      {65, "c\xB4s\xB4Z\xB4z\xB4 a\xB4", u"ćśȥź a´"},
      {65, "Dad D", u"Θad Θ"},
      {83, "a~i~u~", u"ă\u0304ĭ\u0304u~"},
      {83, "\xE2\xEA\xEE\xF4\xFB", u"āēīōū"},
      {87, "\xE4\xEB\xEF\xF6\xFC", u"āēīōū"},
      {96,
       "\xB4\xB4"
       "a\xB4",
       u"saz"},
      {97, "h2", u"h₂"},
      {97, "2", u"2"},
      {97, "h1eh3 a2", u"h₁eh₃ a2"},
      {97, "gwhEr:D", u"gʷhēr-dʰ"},
      {99,
       "\xE0\xE0"
       "baa",
       u"ā\u0300bā"},
      {99, "\xE0\xE0\xE0", u"àā\u0300"} /* the last pair first */,
      {99, "BaDaKi", u"ɓaɗaƙi"},
      {108, "EO\xD6", u"ɛɔɔ\u030C"},
      {110, "u(h)a(", u"u\u032Fh\u032Ea("},
      {110, "S\xE4u", u"šāu"},
      {1, "a\xF1o", u"año"},
      {60, "pisa\xB4t'", u"pisa´t'"},
  };
  // The streamed text is evaluated only when the comparison fails, so the second conversion costs
  // nothing in a passing run.
  for (const Conversion& c : cases)
    EXPECT_EQ(TranscriptionToUnicode(c.language, c.input), c.expected)
        << "language " << c.language << ": got "
        << Show(TranscriptionToUnicode(c.language, c.input));
}

// Bytes 0x80-0x9F are the Windows-1252 letters and signs in every branch,
// not C1 control characters.
TEST(TranscriptionToUnicode, HighBytesAreWindows1252InEveryBranch) {
  const std::u16string expected = u"’“”–—œŠ€…";
  const char* high = "\x92\x93\x94\x96\x97\x9C\x8A\x80\x85";
  for (int language :
       {1, 5, 9, 11, 15, 17, 18, 23, 29, 31, 47, 49, 50, 65, 83, 87, 96, 97, 99, 108, 110})
    EXPECT_EQ(TranscriptionToUnicode(language, high), expected) << "language " << language;
  // Language 50 is not in this list: its script converter leaves out what is no letter of the
  // script, as the hyphen in "paNam-s" shows in the OwnScripts table.
  for (int language : {1, 15, 47, 60, 83, 87, 96})
    EXPECT_EQ(TranscriptionToUnicodeAlt(language, high), expected) << "language " << language;
}

// The long text gives one UTF-16 unit per byte, 100000 plus 1. The odd letter stands last, so both
// a cut and a lost tail would show.
TEST(TranscriptionToUnicode, EmptyTextAndLongText) {
  for (int language : {1, 5, 9, 47, 50, 60, 96, 110}) {
    EXPECT_EQ(TranscriptionToUnicode(language, ""), u"");
    EXPECT_EQ(TranscriptionToUnicodeAlt(language, ""), u"");
  }
  // Extra information can run to many pages; nothing is cut.
  std::string longText(100000, 'a');
  longText += "\xE5";
  std::u16string converted = TranscriptionToUnicode(1, longText);
  ASSERT_EQ(converted.size(), 100001u);
  EXPECT_EQ(converted.back(), u'å');
  EXPECT_EQ(TranscriptionToUnicode(5, longText).back(), u'ă');
}

// The order of steps matters: first the Windows-1252 result an unregistered id gives, then the two
// converters set for it, then the same default again after they are cleared.
TEST(TranscriptionToUnicode, FollowsTheConvertersSetForAnId) {
  constexpr int kFreeId = 200;  // no language has it
  EXPECT_EQ(TranscriptionToUnicode(kFreeId, "S\xE5"), u"S\u00E5");
  // The prefixes "L:" and "S:" tell which of the two converters ran, since both would otherwise
  // return the same text.
  SetTranscribers(
      kFreeId,
      [](std::string_view text) { return u"L:" + AnsiToUnicode(kAnsiCodePageIndex, text); },
      [](std::string_view text) { return u"S:" + AnsiToUnicode(kAnsiCodePageIndex, text); });
  EXPECT_EQ(TranscriptionToUnicode(kFreeId, "ab"), u"L:ab");
  EXPECT_EQ(TranscriptionToUnicodeAlt(kFreeId, "ab"), u"S:ab");
  // The converter would return "L:" here, so the empty result shows that empty text does not take
  // the converter's output.
  EXPECT_EQ(TranscriptionToUnicode(kFreeId, ""), u"");
  // Null converters bring back the default for this id. Without this step the entry would stay set
  // for whatever runs later in the same process.
  SetTranscribers(kFreeId, nullptr, nullptr);
  EXPECT_EQ(TranscriptionToUnicodeAlt(kFreeId, "ab"), u"ab");
  // The ids -1 and 256 lie just outside the range on either side; the calls must return without
  // touching an entry, which the next check samples with language 5.
  SetTranscribers(-1, nullptr, nullptr);  // out of range: ignored
  SetTranscribers(256, nullptr, nullptr);
  EXPECT_EQ(TranscriptionToUnicode(5, "T"), u"\u0163");  // a registered language keeps its own
}

TEST(TranscriptionToUnicodeAlt, OwnScripts) {
  const Conversion cases[] = {
      // Devanagari: vowel signs after consonants, no virama in clusters.
      {47, "kiyA", u"किया"},
      {47, "kt", u"कत"},
      {47, "S", u"ष"},
      {47, "aN kaaN", u"अं कां"},
      {47, "twDw nwrw", u"टढ ण\u0921\u093C"},
      // The flaps, the palatal sibilant and the letters with the nukta.
      {47, "paRwnaa larwtaa", u"प\u0922\u093Cना ल\u0921\u093Cता"},
      {47, "shaadii", u"शादी"},
      // Doubled e and o are the vowels e and o, not ai and au.
      {47, "hootaa hoveeN", u"होता होवें"},
      {47, "guzarnaa farq xatm", u"गुज\u093Cरना फ\u093Cर\u0915\u093C \u0916\u093Cतम"},
      {47, "hai kauaa", u"है कौआ"},
      // Tamil script: final and cluster consonants carry the virama; what is
      // no letter of the script is left out.
      {50, "kal kal", u"கல்கல்"},
      {50, "naan", u"நாந்"},
      {50, "paNam-s", u"பணம்"},
      // Hebrew letters with final forms.
      {96, "man", u"מאן"},
      {96, "mame", u"מאמע"},
      {96, "ich", u"איך"},
      {96, "schwer", u"שװער"},
      {96, "zogn", u"צאגן"},
      {96, "gefinen", u"געפ\u05BFינען"},
      // Gothic letters lie outside the Basic Multilingual Plane.
      {15, "gasts", u"\U00010332\U00010330\U00010343\U00010344\U00010343"},
      {15, "\xF0iuda~", u"\U00010338\U00010339\U0001033F\U00010333\U00010330"},
      {15, "ng", u"ᛝ"},
      // Runes.
      {83,
       "fu\xFE"
       "ark",
       u"ᚠᚢᚦᚫᚱᚲ"},
      {87, "ingwaR~", u"ᛁᛝᚹᚫᛉ"},
      {60, "pisa\xB4t'", u"писа\u0301ть"},
      {1, "a\xF1o", u"año"},
      {49, "ab", u"اب"},
      // Every word of a Yiddish form ends in its final letter; k is qof.
      {96, "ich machn kumen", u"איך מאכן קומען"},
  };
  for (const Conversion& c : cases)
    EXPECT_EQ(TranscriptionToUnicodeAlt(c.language, c.input), c.expected)
        << "language " << c.language << " '" << c.input << "': got "
        << Show(TranscriptionToUnicodeAlt(c.language, c.input));

  // U+10330 is stored as a surrogate pair. Less 0x10000 it is 0x330, whose upper ten bits are 0,
  // giving 0xD800, and whose lower ten bits give 0xDC00 + 0x330 = 0xDF30.
  std::u16string gothic = TranscriptionToUnicodeAlt(15, "a");
  ASSERT_EQ(gothic.size(), 2u);
  EXPECT_EQ(gothic[0], 0xD800);
  EXPECT_EQ(gothic[1], 0xDF30);
}

// The classes rank from normal through orto, irregular and archaic to notused, and the highest one
// present wins wherever its marker stands: "*t\xBDu+" is archaic and leaves "tu". The text is
// edited in place, which also puts a space after the ";" between alternatives.
TEST(ClassifyFormMarkers, StrongestMarkerWinsAndAllAreRemoved) {
  struct Case {
    std::string in;
    int formClass;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"fui", fcNormal, "fui"},      {"*fui", fcIrregular, "fui"}, {"fu*i*", fcIrregular, "fui"},
      {"+fo", fcOrto, "fo"},         {"fo+*", fcIrregular, "fo"},  {"\xBDtu", fcArchaic, "tu"},
      {"*t\xBDu+", fcArchaic, "tu"}, {"_*x", fcNotUsed, "x"},      {"x\xBD_", fcNotUsed, "x"},
      {"a;b", fcNormal, "a; b"},     {"", fcNormal, ""},
  };
  for (Case c : cases) {
    // The call rewrites its argument, so it gets a copy and c.in stays intact for the messages.
    std::string text = c.in;
    EXPECT_EQ(ClassifyFormMarkers(text), c.formClass) << c.in;
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST(ClassifyFormMarkers, RefusesAnAlternativeBeyond255Characters) {
  std::string fits(255, 'a');
  EXPECT_EQ(ClassifyFormMarkers(fits), fcNormal);
  // The marker counts toward the limit: one "*" and 255 letters make 256 characters, although only
  // 255 would remain after removal. The size check afterwards shows that the refused text has kept
  // its marker.
  std::string tooLong = "*" + std::string(255, 'a');
  EXPECT_THROW(ClassifyFormMarkers(tooLong), std::out_of_range);
  EXPECT_EQ(tooLong.size(), 256u);
}

// A verb typed with markup stays text in both page modes' spans.
TEST(FormsToHtmlSpans, LettersAreEscaped) {
  EXPECT_EQ(FormsToHtmlSpans(1, "<svg onload=alert(1)>ar"),
            u"<span class=normal>&lt;svg onload=alert(1)&gt;ar</span>");
  // Alternatives have to be separated before the letters are escaped, because the entities contain
  // semicolons themselves and would be taken for separators.
  EXPECT_EQ(FormsToHtmlSpans(1, "*\"><img src=x onerror=y>ar;a&b"),
            u"<span class=irregular>&quot;&gt;&lt;img src=x onerror=y&gt;ar</span>; "
            u"<span class=normal>a&amp;b</span>");
  EXPECT_EQ(HtmlEscapeWide(u"<a href=\"x\">&</a>"), u"&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;");
}

// Each alternative is classified on its own, and the "; " stands between the spans. An empty form
// still gives one empty span of class normal.
TEST(FormsToHtmlSpans, OneSpanPerAlternative) {
  EXPECT_EQ(FormsToHtmlSpans(1, "*fui;+fo"),
            u"<span class=irregular>fui</span>; <span class=orto>fo</span>");
  EXPECT_EQ(FormsToHtmlSpans(1, "_*x"), u"<span class=notused>x</span>");
  EXPECT_EQ(FormsToHtmlSpans(1, ""), u"<span class=normal></span>");
  EXPECT_EQ(FormsToHtmlSpans(5, "lucreaz\xE5;\xBDlucrare"),
            u"<span class=normal>lucrează</span>; <span class=archaic>lucrare</span>");
  EXPECT_EQ(FormsToHtmlSpans(47, "\\\\*kiyA"), u"<span class=irregular>किया</span>");
  // The pair of backslashes at the start holds for the alternatives after it too: "+p" has none of
  // its own and still comes out in Cyrillic.
  EXPECT_EQ(FormsToHtmlSpans(60, "\\\\pisa\xB4t';+p"),
            u"<span class=normal>писа\u0301ть</span>; <span class=orto>п</span>");
  // Without the leading pair of backslashes the Latin orthography is used.
  EXPECT_EQ(FormsToHtmlSpans(60, "\\pisat'"), u"<span class=normal>\\pisat'</span>");
}

// Every combination of markers, placed in front, inside or behind the form
// and written once or twice, gives the class of the strongest one.
TEST(FormsToHtmlSpans, StrongestMarkerDecidesWhereverItStands) {
  const char markers[] = {'+', '*', '\xBD', '_'};  // weakest first
  const char16_t* names[] = {u"normal", u"orto", u"irregular", u"archaic", u"notused"};
  // Each bit of set switches one marker on, so 0 to 15 covers every combination. With set 5, "+"
  // and "\xBD" are present, strongest ends as 3 and the expected class is archaic.
  for (int set = 0; set < 16; ++set) {
    int strongest = 0;
    for (int m = 0; m < 4; ++m)
      if (set & (1 << m)) strongest = m + 1;
    for (int place = 0; place < 3; ++place) {
      for (int times = 1; times <= 2; ++times) {
        std::string form = "fo";
        // Inserting from strongest to weakest puts the weakest first in front of or inside the
        // form, and the strongest first behind it. Set 5 in front gives "+\xBDfo", so taking just
        // the first marker would fail.
        for (int m = 3; m >= 0; --m) {
          if (!(set & (1 << m))) continue;
          std::string mark(static_cast<size_t>(times), markers[m]);
          form.insert(place == 0 ? 0 : place == 1 ? 1 : form.size(), mark);
        }
        std::u16string expected =
            std::u16string(u"<span class=") + names[strongest] + u">fo</span>";
        // The unmarked "ja" in front must stay normal, which shows that a marker does not affect
        // the neighbouring alternative.
        EXPECT_EQ(FormsToHtmlSpans(1, "ja;" + form), u"<span class=normal>ja</span>; " + expected)
            << form;
      }
    }
  }
}

// The result is UTF-8. Markers move to the front of their form, so "lucr*ez/" becomes "*lucrez/".
// The backslash pair reaches across ";" but not across "/": "pal" is converted along with "kal",
// while "_ja" and the second rune item stay Latin.
TEST(DisplayForms, ConvertsEachFormAndKeepsMarkersAndSeparators) {
  EXPECT_EQ(DisplayForms(5, "*lucreaz\xE5/+lucrezi;lucreaz\xE5/"), "*lucrează/+lucrezi;lucrează/");
  EXPECT_EQ(DisplayForms(5, "lucr*ez/"), "*lucrez/");
  EXPECT_EQ(DisplayForms(60, "\\\\pisa\xB4t'/_ja/"), "писа\xCC\x81ть/_ja/");
  EXPECT_EQ(DisplayForms(50, "\\\\*kal;pal/"), "*கல்;பல்/");
  EXPECT_EQ(DisplayForms(83,
                         "\\\\a~/fu\xFE"
                         "ark"),
            "ᚫ/fuþark");
  EXPECT_EQ(DisplayForms(1, ""), "");
}

// A whole-word match needs a separator or an end of the text on both sides, so "in" inside
// "within" is passed over. An empty pattern returns the source unchanged, and ignoring case covers
// letters outside ASCII.
TEST(WideStringReplace, WholeWordsCaseAndCount) {
  struct Case {
    std::u16string source, oldPattern, newPattern;
    int flags;
    bool wholeWord;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"in within", u"in", u"out", rfReplaceAll, true, u"out within"},
      {u"in within", u"in", u"out", rfReplaceAll, false, u"out without"},
      {u"In within IN", u"in", u"out", rfReplaceAll | rfIgnoreCase, true, u"out within out"},
      {u"In within", u"in", u"out", rfReplaceAll, true, u"In within"},
      // Without replace-all only the first occurrence that counts is replaced;
      // one inside a word is passed over.
      {u"a a a", u"a", u"b", 0, false, u"b a a"},
      {u"xin in in", u"in", u"out", 0, true, u"xin out in"},
      {u"(in).", u"in", u"out", 0, true, u"(out)."},
      {u"in", u"", u"out", rfReplaceAll, false, u"in"},
      {u"", u"in", u"out", rfReplaceAll, false, u""},
      {u"Ärger ärger", u"ÄRGER", u"x", rfReplaceAll | rfIgnoreCase, true, u"x x"},
      {u"pic.gif xpic.gif", u"pic.gif", u"p.png", rfReplaceAll, true, u"p.png xpic.gif"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WideStringReplace(c.source, c.oldPattern, c.newPattern, c.flags, c.wholeWord),
              c.expected)
        << Show(c.source) << " / " << Show(c.oldPattern);
}

TEST(IsWordSeparator, SpacePunctuationAndSymbols) {
  for (char16_t c : std::u16string(u" \t\r\n.,;:!?()[]{}\"'-_$+<=>^~|`@#%&*/\\\u00A0«»€©"))
    EXPECT_TRUE(IsWordSeparator(c)) << static_cast<int>(c);
  // Zero is tested apart because a string built from a literal ends at the first zero and could
  // not carry it into the loop.
  EXPECT_TRUE(IsWordSeparator(0));
  // The combining accent U+0301 counts as part of a word; otherwise a whole-word match could end
  // between a letter and its accent.
  for (char16_t c : std::u16string(u"aZ09éşжא\u0301"))
    EXPECT_FALSE(IsWordSeparator(c)) << static_cast<int>(c);
}

TEST(CodePointToUtf16, BmpAndSurrogatePairs) {
  EXPECT_EQ(CodePointToUtf16(0x41), u"A");
  EXPECT_EQ(CodePointToUtf16(0xFFFF), std::u16string(1, 0xFFFF));
  EXPECT_EQ(CodePointToUtf16(0x10000), (std::u16string{0xD800, 0xDC00}));
  EXPECT_EQ(CodePointToUtf16(0x10349), (std::u16string{0xD800, 0xDF49}));
  // The highest code point fills both halves: 0x10FFFF less 0x10000 is 0xFFFFF, so each surrogate
  // carries 0x3FF. One step higher gives the replacement character instead of a pair.
  EXPECT_EQ(CodePointToUtf16(0x10FFFF), (std::u16string{0xDBFF, 0xDFFF}));
  EXPECT_EQ(CodePointToUtf16(0x110000), u"\uFFFD");
}

TEST(CompareTextLocale, IgnoresCaseAndFollowsTheLocale) {
  EXPECT_EQ(CompareTextLocale(u"Hablar", u"hABLAR"), 0);
  EXPECT_EQ(CompareTextLocale(u"abc", u"abd"), -1);
  EXPECT_EQ(CompareTextLocale(u"b", u"A"), 1);
  // Swedish sorts "ö" after "z", German beside "o".
  EXPECT_EQ(CompareTextLocale(u"öl", u"zebra", 0x041D), 1);
  EXPECT_EQ(CompareTextLocale(u"öl", u"zebra", 0x0407), -1);
}

TEST(CodePages, Windows1252AndTheOtherTables) {
  EXPECT_EQ(CodePages[kAnsiCodePageIndex], 1252);
  // AnsiToUnicode takes an index into CodePages, AnsiToUnicodeCP the page number itself. Byte 0x81
  // has no letter in Windows-1252 and passes through as U+0081.
  EXPECT_EQ(AnsiToUnicode(kAnsiCodePageIndex, "\x80\x8A\x9F\x81 \xE9\xFF"), u"€ŠŸ\u0081 éÿ");
  EXPECT_EQ(AnsiToUnicodeCP(1251, "\xE0\xE1"), u"аб");
  EXPECT_EQ(AnsiToUnicode(6, "\xBA"), u"ş");  // 1250
  EXPECT_EQ(AnsiToUnicodeCP(1200, "ab"), u"");
  EXPECT_EQ(AnsiToUnicode(15, "ab"), u"");
  std::string longText(70000, '\x96');
  EXPECT_EQ(AnsiToUnicode(kAnsiCodePageIndex, longText), std::u16string(70000, u'–'));
  // This direction writes "?" for what the page lacks, one for a whole surrogate pair, where
  // Utf16ToWin1252 throws instead.
  EXPECT_EQ(UnicodeToAnsi(u"año €\U00010330ж"), "a\xF1o \x80??");
}

TEST(CodePages, Utf8Converters) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  // The round trip must also hold for bytes without a Windows-1252 letter, such as 0x81, or stored
  // text would change when converted and back.
  EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(all)), all);
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Win1252ToUtf8(one),
              Utf16ToUtf8(std::u16string(1, Win1252ToChar(static_cast<unsigned char>(b)))))
        << b;
  }
  EXPECT_EQ(Win1252ToUtf8("caf\xE9 \x80"), "café €");
  // ASCII runs are copied several bytes at a time: a letter outside ASCII at
  // every place of a long text, and two of them, come out where they stand.
  for (size_t at = 0; at < 20; ++at) {
    // With 19 letters there are 20 places to insert, from before the first to after the last. The
    // same index serves the UTF-8 text because only one-byte letters stand before it.
    std::string text(19, 'a');
    text.insert(at, "\xE9");
    std::string utf8(19, 'a');
    utf8.insert(at, "é");
    EXPECT_EQ(Win1252ToUtf8(text), utf8) << at;
    text.push_back('\x80');
    utf8 += "€";
    EXPECT_EQ(Win1252ToUtf8(text), utf8) << at;
    // The text already in the target must survive, and the new text is written behind it.
    std::string appended = "x";
    AppendWin1252AsUtf8(appended, text);
    EXPECT_EQ(appended, "x" + utf8) << at;
  }
  EXPECT_EQ(Utf16ToWin1252(u"œuvre"), "\x9Cuvre");
  EXPECT_EQ(Utf8ToUtf16("ă𐌰"), u"ă\U00010330");
  EXPECT_EQ(Utf16ToUtf8(u"ă\U00010330"), "ă𐌰");

  // A plain EXPECT_THROW could not look at the message, which must name the offending code point:
  // "ă" is U+0103.
  try {
    Utf8ToWin1252("lucrează");
    ADD_FAILURE() << "no error for a character outside Windows-1252";
  } catch (const EncodingError& e) {
    EXPECT_NE(std::string(e.what()).find("U+0103"), std::string::npos) << e.what();
  }
  EXPECT_THROW(Utf16ToWin1252(u"ş"), EncodingError);
  EXPECT_THROW(Utf8ToUtf16("a\xC3"), EncodingError);         // cut short
  EXPECT_THROW(Utf8ToUtf16("\xC0\xAF"), EncodingError);      // overlong
  EXPECT_THROW(Utf8ToUtf16("\xED\xA0\x80"), EncodingError);  // encoded surrogate
  EXPECT_THROW(Utf8ToWin1252("\xFF"), EncodingError);
  // A lone surrogate cannot be written as an escape in a literal, so the string is built from the
  // number.
  EXPECT_THROW(Utf16ToUtf8(std::u16string(1, 0xD800)), EncodingError);
}

}  // namespace
}  // namespace tamlor

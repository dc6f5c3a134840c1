// The display converters of the languages' 8-bit transcriptions: each
// language's descriptor names the one of its Latin orthography and the one of
// its own script (SetTranscribers of kernel/transcribers.h).
#include "languages/transcriptions.h"

#include <initializer_list>

#include "kernel/tamlor_strings.h"
#include "kernel/text.h"
#include "languages/common/code_page.h"

namespace tamlor::transcription {

// Byte values of the transcription letters outside ASCII.
constexpr unsigned char kCapAGrave = 0xC0, kCapEGrave = 0xC8, kCapIGrave = 0xCC, kCapOGrave = 0xD2,
                        kCapUGrave = 0xD9;
constexpr unsigned char kAUml = 0xE4, kEUml = 0xEB, kIUml = 0xEF, kOUml = 0xF6, kUUml = 0xFC,
                        kYUml = 0xFF, kCapOUml = 0xD6;
constexpr unsigned char kACirc = 0xE2, kECirc = 0xEA, kICirc = 0xEE, kOCirc = 0xF4, kUCirc = 0xFB;
constexpr unsigned char kOSlash = 0xF8;
constexpr unsigned char kARing = 0xE5, kAe = 0xE6, kCapAe = 0xC6, kEth = 0xF0, kThorn = 0xFE;
constexpr unsigned char kEAcute = 0xE9, kOAcute = 0xF3, kCapOAcute = 0xD3, kNTilde = 0xF1;
constexpr unsigned char kAcute = 0xB4, kHalf = 0xBD;

// Drop the byte instead of writing anything.
constexpr char32_t kDrop = 0xFFFFFFFF;

// One byte of a transcription and what it becomes (one or two code points).
struct ByteMap {
  unsigned char byte;
  char32_t first;
  // Mostly a mark or letter written after first, 0 for none. The Devanagari and Tamil tables use
  // the field as the vowel sign, the form before w, or the nukta.
  char32_t second = 0;
};

// Appends one code point as UTF-16 and skips 0. That lets an empty second field pass through
// PutMapped, and lets the inherent vowel a, whose sign is 0, be consumed in the Indic scripts
// without output.
void Put(WideText& out, char32_t cp) {
  if (cp == 0) return;
  out += CodePointToUtf16(static_cast<uint32_t>(cp));
}

// Bytes without a rule are written as Windows-1252 characters.
void PutByte(WideText& out, unsigned char b) { out.push_back(Win1252ToChar(b)); }

// Writes b through the table; false when the table has no row for it.
bool PutMapped(WideText& out, unsigned char b, std::initializer_list<ByteMap> table) {
  for (const ByteMap& m : table) {
    if (m.byte != b) continue;
    // A dropped byte still returns true below; with false, MapBytes would fall back to PutByte and
    // the byte would show.
    if (m.first != kDrop) {
      Put(out, m.first);
      Put(out, m.second);
    }
    return true;
  }
  return false;
}

// Converts byte by byte with no view of the neighbours, so callers whose transcription has
// digraphs fold them to single bytes first. Table rows win over the Windows-1252 fallback; with an
// empty table each byte takes the fallback.
WideText MapBytes(std::string_view s, std::initializer_list<ByteMap> table) {
  WideText out;
  out.reserve(s.size());
  for (char c : s) {
    auto b = static_cast<unsigned char>(c);
    if (!PutMapped(out, b, table)) PutByte(out, b);
  }
  return out;
}

// ---------------------------------------------------------------------------
// Latin orthography

// Latin, Old Swedish, Old English: the accent mark (a double quote) moves
// behind the vowel it stands in front of, and ":æ" becomes the long "Æ".
void MoveAccentMarks(Text& s) {
  // Positions count from 1 and stop before the last character, because both tests read i + 1. A
  // mark at the very end stays where it is.
  for (int i = 1; i < Length(s); ++i) {
    if (CharAt(s, i) == '"') {
      SetCharAt(s, i, CharAt(s, i + 1));
      SetCharAt(s, i + 1, '"');
      // Steps over the mark just moved. Otherwise the next pass would find it again and carry it
      // on, letter by letter, to the end of the text.
      ++i;
    }
    if (CharAt(s, i) == ':' && ByteAt(s, i + 1) == kAe) {
      Delete(s, i, 2);
      Insert(std::string(1, static_cast<char>(kCapAe)), s, i);
    }
  }
}

constexpr std::initializer_list<ByteMap> kMacronVowels = {
    {kAUml, 0x0101}, {kEUml, 0x0113}, {kIUml, 0x012B}, {kOUml, 0x014D}, {kUUml, 0x016B}};

// MoveAccentMarks has to run first, because the quote becomes U+0301, a combining acute that
// attaches to the character before it. Example: "ä turns into ä", then into ā followed by U+0301.
WideText ClassicalLatin(std::string_view text) {
  Text s(text);
  MoveAccentMarks(s);
  return MapBytes(s, {{kAUml, 0x0101},
                      {kEUml, 0x0113},
                      {kIUml, 0x012B},
                      {kOUml, 0x014D},
                      {kUUml, 0x016B},
                      {kCapAe, 0x01E3},
                      {'"', 0x0301}});
}

// Branches that look at the character after the current one: rule(c, next)
// writes the pair and returns true when it consumed next, false when it
// consumed only c; it returns false without writing when c has no rule.
template <typename Rule>
WideText ScanPairs(std::string_view s, Rule rule) {
  WideText out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    unsigned char next = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
    // A rule returns false both when it wrote c alone and when it had nothing for c. The length of
    // out tells the two apart, and only the second case gets the Windows-1252 fallback.
    size_t before = out.size();
    if (rule(out, c, next)) {
      ++i;
    } else if (out.size() == before) {
      PutByte(out, c);
    }
  }
  return out;
}

// w^ and y^ become ŵ and ŷ, so gw^r is written gŵr. A ^ behind another letter has no rule and
// stays visible.
WideText Welsh(std::string_view s) {
  return ScanPairs(s, [](WideText& out, unsigned char c, unsigned char next) {
    if (next == '^' && (c == 'w' || c == 'y')) {
      Put(out, c == 'w' ? 0x0175 : 0x0177);
      return true;
    }
    return false;
  });
}

WideText Gothic(std::string_view s) {
  return ScanPairs(s, [](WideText& out, unsigned char c, unsigned char next) {
    if (c == 'h' && next == 'v') {
      Put(out, 0x0195);
      return true;
    }
    return false;
  });
}

WideText Romany(std::string_view s) {
  return ScanPairs(s, [](WideText& out, unsigned char c, unsigned char next) {
    if (next == '~' && PutMapped(out, c, {{'a', 0x0103}, {'e', 0x0115}, {'o', 0x014F}}))
      return true;
    if (next == kAcute &&
        PutMapped(out, c, {{'Z', 0x0225}, {'c', 0x0107}, {'s', 0x015B}, {'z', 0x017A}}))
      return true;
    // Writes without consuming next: the false return together with the longer out tells ScanPairs
    // that c alone is done.
    if (c == 'D') Put(out, 0x0398);
    return false;
  });
}

WideText ProtoNorse(std::string_view s) {
  return ScanPairs(s, [](WideText& out, unsigned char c, unsigned char next) {
    if (next == '~' && PutMapped(out, c, {{'a', 0x0103, 0x0304}, {'i', 0x012D, 0x0304}}))
      return true;
    PutMapped(
        out, c,
        {{kACirc, 0x0101}, {kECirc, 0x0113}, {kICirc, 0x012B}, {kOCirc, 0x014D}, {kUCirc, 0x016B}});
    return false;
  });
}

WideText Hittite(std::string_view s) {
  return ScanPairs(s, [](WideText& out, unsigned char c, unsigned char next) {
    // The bracket stands for a mark below the letter: u( gives u with U+032F. The base goes first
    // because a combining mark belongs to the character before it.
    if (c == 'u' && next == '(') {
      Put(out, 'u');
      Put(out, 0x032F);
      return true;
    }
    if (c == 'h' && next == ')') {
      Put(out, 'h');
      Put(out, 0x032E);
      return true;
    }
    if (c == 'S') {
      Put(out, 0x0161);
    } else {
      PutMapped(out, c, kMacronVowels);
    }
    return false;
  });
}

WideText ProtoIndoEuropean(std::string_view s) {
  WideText out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    // A digit 1 to 3 becomes a subscript only right behind an h, which has already been written:
    // h2 gives h and 0x2081 + 1 = U+2082. Other digits stay plain.
    if (c >= '1' && c <= '3' && i > 0 && s[i - 1] == 'h') {
      Put(out, 0x2081 + (c - '1'));
      continue;
    }
    if (!PutMapped(out, c, {{':', '-'}, {'D', 'd', 0x02B0}, {'E', 0x0113}, {'w', 0x02B7}}))
      PutByte(out, c);
  }
  return out;
}

// ---------------------------------------------------------------------------
// Own scripts

// The Gothic module writes thorn as "v" in its script code; q, z and thorn
// have Gothic letters of their own.
WideText GothicScript(std::string_view text) {
  // ng is folded to N before the table is applied, since MapBytes sees one byte at a time;
  // otherwise n and g would come out as two letters.
  Text s = ApplyGlobalSubstitutions(text, "v{ng>N}/");
  return MapBytes(s, {{'a', 0x10330},  {kACirc, 0x10330}, {'b', 0x10331},    {'g', 0x10332},
                      {'d', 0x10333},  {'e', 0x10334},    {kECirc, 0x10334}, {'h', 0x10337},
                      {kEth, 0x10338}, {'i', 0x10339},    {kICirc, 0x10339}, {kIUml, 0x10339},
                      {'k', 0x1033A},  {'l', 0x1033B},    {'m', 0x1033C},    {'n', 0x1033D},
                      {'j', 0x1033E},  {'u', 0x1033F},    {kUCirc, 0x1033F}, {'p', 0x10340},
                      {'r', 0x10342},  {'s', 0x10343},    {'t', 0x10344},    {'w', 0x10345},
                      {'f', 0x10346},  {'x', 0x10348},    {'o', 0x10349},    {kOCirc, 0x10349},
                      {'q', 0x10335},  {'z', 0x10336},    {'v', 0x10338},    {kThorn, 0x10338},
                      {'E', 0x16C7},   {'N', 0x16DD},     {'R', 0x16C9},     {'~', kDrop}});
}

// Several bytes share a rune, so the conversion cannot be reversed: u, v, y and ø all give U+16A2.
// As in GothicScript, ng is first folded to N, here the rune U+16DD.
WideText Runes(std::string_view text) {
  Text s = ApplyGlobalSubstitutions(text, "v{ng>N}/");
  return MapBytes(
      s, {{'f', 0x16A0},    {'u', 0x16A2},   {'v', 0x16A2}, {kUCirc, 0x16A2}, {kUUml, 0x16A2},
          {kThorn, 0x16A6}, {kEth, 0x16A6},  {'a', 0x16AB}, {kACirc, 0x16AB}, {kAUml, 0x16AB},
          {kAe, 0x16AB},    {'r', 0x16B1},   {'k', 0x16B2}, {'g', 0x16B7},    {'w', 0x16B9},
          {'h', 0x16BA},    {'n', 0x16BE},   {'i', 0x16C1}, {kICirc, 0x16C1}, {kIUml, 0x16C1},
          {'E', 0x16C7},    {'R', 0x16C9},   {'s', 0x16CA}, {'j', 0x16CB},    {'t', 0x16CF},
          {'b', 0x16D2},    {'p', 0x16D5},   {'e', 0x16D6}, {kECirc, 0x16D6}, {kEUml, 0x16D6},
          {'m', 0x16D7},    {'l', 0x16DA},   {'N', 0x16DD}, {'d', 0x16DE},    {'o', 0x16DF},
          {kOCirc, 0x16DF}, {kOUml, 0x16DF}, {'y', 0x16A2}, {kYUml, 0x16A2},  {kOSlash, 0x16A2},
          {kARing, 0x16AC}, {'~', kDrop}});
}

// The order of the rule items matters: sei comes before ei, sch before ch, and ch becomes C before
// C# turns it into the final K. The rule literal is split after \xB4 because a following e would
// be read as another hex digit. Example: schein goes through %schein#, %schEn# and %SEn# to %SEN,
// which gives shin, double yod and final nun.
WideText HebrewLetters(std::string_view text) {
  // "%" marks the start of each word and "#" its end, so the last items write
  // the final letters.
  const std::string rule = std::string("v{\xB4\xB4>\xB4}/v{%i>Ai}/v{sei>\xB4") +
                           "ei}/v{ei>E}/v{ie>I}/v{oi>O}/v{sch>S}/v{ch>C}/v{C#>K}/v{m#>M}/"
                           "v{n#>N}/v{f#>P}/v{p#>P}/v{z#>Z}/";
  Text marked = "%";
  // A space closes one word and opens the next, and itself survives into the output. An empty text
  // gives just the two marks, which the table drops.
  for (char c : text) marked += c == ' ' ? Text("# %") : Text(1, c);
  Text s = ApplyGlobalSubstitutions(marked + "#", rule);
  return MapBytes(
      s, {{'#', kDrop},     {'%', kDrop},          {'A', 0x05D0}, {'a', 0x05D0}, {'o', 0x05D0},
          {'b', 0x05D1},    {'g', 0x05D2},         {'d', 0x05D3}, {'h', 0x05D4}, {'u', 0x05D5},
          {kAcute, 0x05D6}, {'t', 0x05D8},         {'I', 0x05D9}, {'i', 0x05D9}, {'K', 0x05DA},
          {'C', 0x05DB},    {'k', 0x05E7},         {'l', 0x05DC}, {'M', 0x05DD}, {'m', 0x05DE},
          {'N', 0x05DF},    {'n', 0x05E0},         {'s', 0x05E1}, {'e', 0x05E2}, {'P', 0x05E3},
          {'p', 0x05E4},    {'f', 0x05E4, 0x05BF}, {'Z', 0x05E5}, {'z', 0x05E6}, {'r', 0x05E8},
          {'S', 0x05E9},    {'w', 0x05F0},         {'O', 0x05F1}, {'E', 0x05F2}});
}

// Devanagari: a vowel letter at the current position is written as an
// independent vowel, after a consonant as a vowel sign ("a" is the inherent
// vowel). Clusters are written without a virama. "rw" and "Rw" are the flaps
// (with the nukta), "sh" the palatal sibilant.
WideText Devanagari(std::string_view text) {
  constexpr char32_t kNukta = 0x093C;
  // "ee" and "oo" are the long e and o (the plain e and o are long too).
  constexpr std::string_view rule =
      "v{aa>A}/v{ee>e}/v{ii>I}/v{oo>o}/v{uu>U}/v{E>é"
      "}/v{ai>é}/v{au>ó}/"_cp;
  // Folds each digraph to one byte, so that one character of lookahead is enough below; é and ó
  // are internal codes for the diphthongs. Example: kitaab becomes kitAb, then U+0915 U+093F,
  // U+0924 U+093E, U+092C.
  Text s = ApplyGlobalSubstitutions(text, rule);
  // Rows: letter, independent vowel, vowel sign (0: none).
  static constexpr ByteMap kVowels[] = {{'a', 0x0905, 0},      {'A', 0x0906, 0x093E},
                                        {'i', 0x0907, 0x093F}, {'I', 0x0908, 0x0940},
                                        {'u', 0x0909, 0x0941}, {'U', 0x090A, 0x0942},
                                        {'e', 0x090F, 0x0947}, {kEAcute, 0x0910, 0x0948},
                                        {'o', 0x0913, 0x094B}, {kOAcute, 0x0914, 0x094C}};
  // Rows: letter, consonant, consonant with a following "w" (0: no such form).
  static constexpr ByteMap kConsonants[] = {{'t', 0x0924, 0x091F},
                                            {'T', 0x0925, 0x0920},
                                            {'d', 0x0926, 0x0921},
                                            {'D', 0x0927, 0x0922},
                                            {'n', 0x0928, 0x0923},
                                            {'r', 0x0930, 0x0919},
                                            {'k', 0x0915, 0},
                                            {'K', 0x0916, 0},
                                            {'g', 0x0917, 0},
                                            {'G', 0x0918, 0},
                                            {'c', 0x091A, 0},
                                            {'C', 0x091B, 0},
                                            {'j', 0x091C, 0},
                                            {'J', 0x091D, 0},
                                            {kNTilde, 0x091E, 0},
                                            {'p', 0x092A, 0},
                                            {'P', 0x092B, 0},
                                            {'b', 0x092C, 0},
                                            {'B', 0x092D, 0},
                                            {'m', 0x092E, 0},
                                            {'y', 0x092F, 0},
                                            {'l', 0x0932, 0},
                                            {'v', 0x0935, 0},
                                            {'S', 0x0937, 0},
                                            {'s', 0x0938, 0},
                                            {'h', 0x0939, 0},
                                            // The letters of Persian and Arabic words carry the
                                            // nukta; R is the aspirated flap, always followed by w.
                                            {'z', 0x091C, kNukta},
                                            {'f', 0x092B, kNukta},
                                            {'q', 0x0915, kNukta},
                                            {'x', 0x0916, kNukta},
                                            {'R', 0x0922, kNukta}};
  auto find = [](const auto& table, unsigned char b) -> const ByteMap* {
    for (const ByteMap& m : table)
      if (m.byte == b) return &m;
    return nullptr;
  };
  WideText out;
  out.reserve(s.size());
  auto at = [&s](size_t i) -> unsigned char {
    // Past the end a blank is returned. It has no table row and is none of the followers tested
    // below, so the loop needs no further bounds checks.
    return i < s.size() ? static_cast<unsigned char>(s[i]) : ' ';
  };
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = at(i);
    if (const ByteMap* v = find(kVowels, c)) {
      Put(out, v->first);
      // N behind a vowel is the nasal sign U+0902 and is consumed here; elsewhere it has no row
      // and goes to PutByte.
      if (at(i + 1) == 'N') Put(out, 0x0902), ++i;
    } else if (const ByteMap* k = find(kConsonants, c)) {
      // The flap needs two code points, more than the second field can hold, so it is tested
      // before the general w case. Example: larwkaa gives U+0932, U+0921 U+093C, U+0915 U+093E.
      if (c == 'r' && at(i + 1) == 'w') {
        Put(out, 0x0921), Put(out, kNukta), ++i;  // the retroflex flap
      } else if (c == 's' && at(i + 1) == 'h') {
        Put(out, 0x0936), ++i;
      } else if (k->second == kNukta) {
        // This case has to precede the one for w: the second field is a mark here, not a letter,
        // and would otherwise be written without its base.
        Put(out, k->first), Put(out, kNukta);
        if (c == 'R' && at(i + 1) == 'w') ++i;
      } else if (k->second != 0 && at(i + 1) == 'w') {
        Put(out, k->second), ++i;
      } else {
        Put(out, k->first);
      }
      // i now stands on the last byte of the consonant. For a the sign is 0 and Put writes
      // nothing, but the letter must still be consumed, or the next turn would write it as an
      // independent vowel.
      if (const ByteMap* sign = find(kVowels, at(i + 1))) {
        Put(out, sign->second), ++i;
        if (at(i + 1) == 'N') Put(out, 0x0902), ++i;
      }
    } else {
      PutByte(out, c);
    }
  }
  return out;
}

// Tamil script: a consonant without a following vowel letter carries the
// virama; anything that is not a letter of the script is left out.
WideText TamilScript(std::string_view text) {
  constexpr std::string_view rule =
      "v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/v{ng>G}/"
      "v{nj>ñ}/v{n2>2}/v{ai>é}/v{au>ó}/"_cp;
  // After this each digraph is one byte, with 2 as the code for n2. Example: tamiz gives U+0BA4,
  // U+0BAE U+0BBF, U+0BB4 U+0BCD.
  Text s = ApplyGlobalSubstitutions(text, rule);
  static constexpr ByteMap kVowels[] = {
      {'a', 0x0B85, 0},      {'A', 0x0B86, 0x0BBE}, {'i', 0x0B87, 0x0BBF},
      {'I', 0x0B88, 0x0BC0}, {'u', 0x0B89, 0x0BC1}, {'U', 0x0B8A, 0x0BC2},
      {'e', 0x0B8E, 0x0BC6}, {'E', 0x0B8F, 0x0BC7}, {kEAcute, 0x0B90, 0x0BC8},
      {'o', 0x0B92, 0x0BCA}, {'O', 0x0B93, 0x0BCB}, {kOAcute, 0x0B94, 0x0BCC}};
  static constexpr ByteMap kConsonants[] = {
      {'k', 0x0B95}, {'G', 0x0B99}, {'c', 0x0B9A}, {kNTilde, 0x0B9E}, {'d', 0x0B9F}, {'N', 0x0BA3},
      {'t', 0x0BA4}, {'n', 0x0BA8}, {'2', 0x0BA9}, {'p', 0x0BAA},     {'m', 0x0BAE}, {'y', 0x0BAF},
      {'r', 0x0BB0}, {'R', 0x0BB1}, {'l', 0x0BB2}, {'L', 0x0BB3},     {'z', 0x0BB4}, {'v', 0x0BB5}};
  auto find = [](const auto& table, unsigned char b) -> const ByteMap* {
    for (const ByteMap& m : table)
      if (m.byte == b) return &m;
    return nullptr;
  };
  constexpr char32_t kVirama = 0x0BCD;
  WideText out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (const ByteMap* v = find(kVowels, c)) {
      Put(out, v->first);
    } else if (const ByteMap* k = find(kConsonants, c)) {
      Put(out, k->first);
      const ByteMap* sign =
          i + 1 < s.size() ? find(kVowels, static_cast<unsigned char>(s[i + 1])) : nullptr;
      if (sign) {
        // An a has the sign 0: nothing is written, yet the virama is avoided, which leaves the
        // consonant its inherent vowel.
        Put(out, sign->second), ++i;
      } else {
        Put(out, kVirama);
      }
    }
  }
  return out;
}

// S, T and å stand for ş, ţ and ă, which Windows-1252 lacks; â and î are in that page and pass
// through the fallback.
WideText Romanian(std::string_view text) {
  return MapBytes(text, {{'S', 0x015F}, {'T', 0x0163}, {kARing, 0x0103}});
}

// The mark on the byte is not the one shown: a diaeresis or circumflex turns into a caron, ï into
// ǐ and ÿ into ǚ. The question mark becomes the glottal stop.
WideText Setu(std::string_view text) {
  return MapBytes(
      text, {{kIUml, 0x01D0}, {'?', 0x0294}, {kECirc, 0x011B}, {kUCirc, 0x01D4}, {kYUml, 0x01DA}});
}

// Unicode has no single character for ǫ with an acute, so Ó is written as U+01EB and the combining
// U+0301.
WideText OldNorse(std::string_view text) {
  return MapBytes(text, {{'O', 0x01EB}, {kCapOAcute, 0x01EB, 0x0301}});
}

WideText Turkish(std::string_view text) {
  return MapBytes(text, {{'G', 0x011F}, {'I', 0x0131}, {'S', 0x015F}});
}

// Hindi and Urdu in the transcription of the grammars: long vowels with a
// macron, the aspirates with h, the retroflex letters with a dot below, the
// nasal vowels with a tilde.
WideText Hindi(std::string_view text) {
  // Example: Twiik becomes TwIk and is written ṭhīk; haaN becomes hAN and is written h, ā and a
  // combining tilde.
  const Text s = ApplyGlobalSubstitutions(text, "v{aa>A}/v{ee>E}/v{ii>I}/v{uu>U}/");
  constexpr char32_t kDotBelow = 0x0323;
  WideText out;
  out.reserve(s.size() + 8);
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const bool retroflex = i + 1 < s.size() && s[i + 1] == 'w';
    switch (c) {
      case 'K':
      case 'G':
      case 'C':
      case 'J':
      case 'P':
      case 'B':
        Put(out, static_cast<char32_t>(c - 'A' + 'a'));
        Put(out, 'h');
        break;
      case 'T':
      case 'D':
      case 'R':
        Put(out, static_cast<char32_t>(c - 'A' + 'a'));
        // The dot goes before the h and the w is consumed here; in the other order the dot would
        // attach to the h.
        if (retroflex) Put(out, kDotBelow), ++i;
        Put(out, 'h');
        break;
      case 'S': Put(out, 's'), Put(out, kDotBelow); break;
      // Reached after letters that did not consume their w, such as t, d or n: the dot attaches to
      // the letter already written.
      case 'w': Put(out, kDotBelow); break;
      default:
        if (!PutMapped(out, c,
                       {{'A', 0x0101}, {'E', 0x0113}, {'I', 0x012B}, {'U', 0x016B}, {'N', 0x0303}}))
          PutByte(out, c);
    }
  }
  return out;
}

WideText Tamil(std::string_view text) {
  constexpr std::string_view rule =
      "v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/v{ng>G}/"
      "v{nj>ñ}/v{n2>2}/"_cp;
  // d, z, L and N are written as two code points, a base letter and the combining dot below, while
  // G and 2 give the single characters ṅ and ṉ.
  return MapBytes(ApplyGlobalSubstitutions(text, rule), {{'A', 0x0101},
                                                         {'E', 0x0113},
                                                         {'I', 0x012B},
                                                         {'O', 0x014D},
                                                         {'U', 0x016B},
                                                         {'G', 0x1E45},
                                                         {kNTilde, 0x00F1},
                                                         {'2', 0x1E49},
                                                         {'c', 0x00E7},
                                                         {'d', 'd', 0x0323},
                                                         {'z', 'z', 0x0323},
                                                         {'L', 'l', 0x0323},
                                                         {'N', 'n', 0x0323}});
}

WideText RunicSwedish(std::string_view text) { return MapBytes(text, kMacronVowels); }

WideText Yiddish(std::string_view text) {
  // The doubled acute must be replaced before the single one, or it would turn into zz instead of
  // s. The empty table leaves the remaining bytes to the fallback.
  return MapBytes(ApplyGlobalSubstitutions(text, "v{\xB4\xB4>s}/v{\xB4>z}/"), {});
}

WideText Hausa(std::string_view text) {
  constexpr std::string_view rule =
      "v{àà>À}/v{èè>È}/v{ìì>Ì}/v{òò>Ò}/"
      "v{ùù>Ù}/v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/"_cp;
  // Long vowels with a grave need two code points: àà folds to À, then gives ā and U+0300. A
  // single à has no row and passes through. B, D and K give the hooked ɓ, ɗ and ƙ.
  return MapBytes(ApplyGlobalSubstitutions(text, rule), {{'A', 0x0101},
                                                         {'E', 0x0113},
                                                         {'I', 0x012B},
                                                         {'O', 0x014D},
                                                         {'U', 0x016B},
                                                         {kCapAGrave, 0x0101, 0x0300},
                                                         {kCapEGrave, 0x0113, 0x0300},
                                                         {kCapIGrave, 0x012B, 0x0300},
                                                         {kCapOGrave, 0x014D, 0x0300},
                                                         {kCapUGrave, 0x016B, 0x0300},
                                                         {'B', 0x0253},
                                                         {'D', 0x0257},
                                                         {'K', 0x0199}});
}

// E and O are codes for the open vowels ɛ and ɔ; Ö gives ɔ with a combining caron, U+0254 and
// U+030C.
WideText Lingala(std::string_view text) {
  return MapBytes(text, {{'E', 0x025B}, {'O', 0x0254}, {kCapOUml, 0x0254, 0x030C}});
}

}  // namespace tamlor::transcription

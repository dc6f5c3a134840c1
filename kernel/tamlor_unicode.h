// Display of the engine's 8-bit text: each language's transcription turned
// into UTF-16 in its Latin orthography or in its own script, the markers of a
// person form decoded into a form class, one person form rendered as HTML
// spans, and the wide-text helpers that go with them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/code_pages.h"
#include "kernel/text.h"

namespace tamlor {

// Class of one alternative of a person form, from its strongest marker.
enum FormClass : int {
  fcNormal = 0,     // no marker
  fcOrto = 1,       // "+" orthographic change
  fcIrregular = 2,  // "*" irregular
  fcArchaic = 3,    // "½" archaic
  fcNotUsed = 4,    // "_" not used
};
// "normal", "orto", "irregular", "archaic", "notused"; "normal" for any other value.
const char* FormClassName(int formClass);

// The longest alternative ClassifyFormMarkers takes.
inline constexpr int kMaxAlternativeLen = 255;

// A language's 8-bit transcription in its Latin orthography. Languages
// without a table of their own go through Windows-1252.
WideText TranscriptionToUnicode(int languageId, std::string_view text);
// The same text in the language's own script (Cyrillic, Gothic letters,
// runes, Hebrew letters, Devanagari, Tamil script); Windows-1252 for the rest.
WideText TranscriptionToUnicodeAlt(int languageId, std::string_view text);

// Removes every "*", "+", "_" and "½" from one alternative, wherever it
// stands, and writes each ";" as "; ". Returns the class of the strongest
// marker seen ("_" over "½" over "*" over "+"). An alternative longer than
// kMaxAlternativeLen characters raises std::out_of_range and stays untouched.
int ClassifyFormMarkers(Text& alternative);

// Text for HTML: "&", "<", ">" and '"' as character references.
WideText HtmlEscapeWide(std::u16string_view text);

// One person form as HTML: every alternative as
// "<span class=" + class + ">" + text + "</span>" (the text escaped), joined
// by "; ". A leading
// "\\" (two backslashes) selects the own-script converter for the whole form.
WideText FormsToHtmlSpans(int languageId, std::string_view form);

// A forms string ("/"-separated person forms with ";" alternatives and form
// markers) as the page shows it, in UTF-8: each alternative through the
// language's converter (a person form that starts with "\\" through the
// own-script one, the backslashes dropped). Separators are kept, and the
// markers of each alternative are kept in front of its converted text.
std::string DisplayForms(int languageId, const Text& forms);

// True when the first letter of the text with a direction of its own is
// written right to left (Hebrew, Arabic, Urdu ...).
bool IsRightToLeftText(std::u16string_view text);

// True for character 0, white space, punctuation and symbols.
bool IsWordSeparator(char16_t c);

// Flags of WideStringReplace.
enum ReplaceFlags : int {
  rfReplaceAll = 1,
  rfIgnoreCase = 2,
};
// Replaces oldPattern by newPattern in source: the first occurrence, or every
// one with rfReplaceAll; rfIgnoreCase compares upper-cased texts. With
// wholeWord an occurrence counts only where both neighbours are word
// separators (or the ends of the text). An empty oldPattern never matches.
WideText WideStringReplace(std::u16string_view source, std::u16string_view oldPattern,
                           std::u16string_view newPattern, int flags, bool wholeWord);

// One code point as one UTF-16 unit, or as a surrogate pair above U+FFFF.
// A value beyond U+10FFFF gives U+FFFD.
WideText CodePointToUtf16(uint32_t codePoint);

// Case-insensitive, locale-aware comparison: -1, 0 or 1. localeId is a
// Windows locale id; 0 takes the user's default locale.
int CompareTextLocale(std::u16string_view a, std::u16string_view b, uint32_t localeId = 0);

}  // namespace tamlor

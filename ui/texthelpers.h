// Text helpers of the main program: HTML escaping, the ASCII-with-entities form
// in which every generated page line is written, and locale-aware comparisons
// (stateless: the verb search thread calls them too).
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <string>

namespace tamlor {

// A text file's contents: UTF-16 (either byte order) or UTF-8 when it starts
// with the byte-order mark (which is dropped), else 8-bit text in the system
// code page (Windows-1252).
QString DecodeBomText(const QByteArray& bytes);
// The lines of such a file (CR LF, CR or LF end a line); false when the file
// cannot be read.
bool ReadTextFileLines(const QString& fileName, QStringList* lines);

// "&" -> "&amp;", "<" -> "&lt;", ">" -> "&gt;", '"' -> "&quot;".
QString HtmlEscape(const QString& text);
std::string HtmlEscape(const std::string& text);

// UTF-16 text up to its first NUL as ASCII: 1..127 as the byte (U+0080 as a
// reference, so the result stays valid UTF-8), ß and à..ÿ as
// named entities, everything else as decimal references; a surrogate pair as
// one reference of its code point, a lone surrogate as a reference of its unit.
std::string WideToHtmlAscii(const QString& text);

int SurrogatePairToCodePoint(char16_t high, char16_t low);

// How deep the elements of an HTML text nest (end tags that close nothing
// open, comments and elements without content are not counted). Counting
// stops above limit, so a hostile text costs one pass.
int HtmlNestingDepth(const QByteArray& html, int limit);

// The 8-bit code page of a locale; Windows-1252 here.
int GetLocaleAnsiCodePage(const QLocale& locale);

// Case-insensitive comparison under the locale: -1, 0 or 1.
int CompareTextWideLocale(const QString& a, const QString& b, const QLocale& locale);
// The same comparison; kept for callers that choose between the two.
int CompareTextAnsiLocale(const QString& a, const QString& b, const QLocale& locale);

}  // namespace tamlor

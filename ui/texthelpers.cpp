/*
 * Text helpers around HTML and encodings: escaping, conversion to plain ASCII, comparison by
 * locale, decoding of text files and a measure of how deeply tags are nested. The functions share
 * no changing state. ReadTextFileLines builds on DecodeBomText, and WideToHtmlAscii on the entity
 * table and the surrogate arithmetic.
 */
#include "ui/texthelpers.h"

#include <QCollator>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>

#include "kernel/code_pages.h"
#include "kernel/text.h"

namespace tamlor {
namespace {

// Indexed by character minus 0xE0, so the order must not change: 0xE9 is entry 9, "eacute".
const char* const kLatin1Entities[] = {
    // 0xE0 .. 0xFF
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig", "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc", "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",  "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn", "yuml"};

void AppendRef(std::string& out, long value) {
  out += "&#";
  out += std::to_string(value);
  out += ';';
}

}  // namespace

QString HtmlEscape(const QString& text) {
  QString r = text;
  // The ampersand must go first, or the "&" of "&lt;" would be escaped again to "&amp;lt;".
  r.replace(QLatin1Char('&'), QLatin1String("&amp;"));
  r.replace(QLatin1Char('<'), QLatin1String("&lt;"));
  r.replace(QLatin1Char('>'), QLatin1String("&gt;"));
  r.replace(QLatin1Char('"'), QLatin1String("&quot;"));
  return r;
}

// Works byte by byte; UTF-8 sequences pass unharmed, because none of their bytes equals one of
// these ASCII characters.
std::string HtmlEscape(const std::string& text) {
  std::string r;
  r.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  }
  return r;
}

// The caller must have checked both ranges. For 0xD83D and 0xDE00: 61 * 1024 + 512 + 65536 =
// 128512, which is U+1F600.
int SurrogatePairToCodePoint(char16_t high, char16_t low) {
  return (high - 0xD800) * 1024 + (low - 0xDC00) + 0x10000;
}

// Output is pure ASCII and ends at the first null character. "&" and "<" are copied unchanged, so
// this does not replace HtmlEscape.
std::string WideToHtmlAscii(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  const int n = static_cast<int>(text.size());
  for (int i = 0; i < n; ++i) {
    const char16_t u = text[i].unicode();
    if (u == 0) break;
    if (u < 128) {
      out += static_cast<char>(u);
    } else if (u == 0xDF) {
      out += "&szlig;";
    } else if (u >= 0xE0 && u <= 0xFF) {
      out += '&';
      out += kLatin1Entities[u - 0xE0];
      out += ';';
    } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && text[i + 1].unicode() >= 0xDC00 &&
               text[i + 1].unicode() <= 0xDFFF) {
      AppendRef(out, SurrogatePairToCodePoint(u, text[i + 1].unicode()));
      // Skips the low half, which the reference just written already covers.
      ++i;
    } else {
      // Everything else, a lone surrogate included, as the unit's own value.
      AppendRef(out, u);
    }
  }
  return out;
}

int GetLocaleAnsiCodePage(const QLocale&) { return 1252; }

int CompareTextWideLocale(const QString& a, const QString& b, const QLocale& locale) {
  QCollator collator(locale);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  const int r = collator.compare(a, b);
  // The collator promises only a sign, so the result is brought to -1, 0 or 1; texts differing
  // only in case give 0.
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CompareTextAnsiLocale(const QString& a, const QString& b, const QLocale& locale) {
  return CompareTextWideLocale(a, b, locale);
}

QString DecodeBomText(const QByteArray& bytes) {
  if (auto enc = QStringConverter::encodingForData(bytes)) {
    // With this flag the decoder passes the byte order mark on as U+FEFF, which is then removed so
    // that it does not stick to the first line.
    QStringDecoder dec(*enc, QStringDecoder::Flag::ConvertInitialBom);
    QString s = dec.decode(bytes);
    if (!s.isEmpty() && s[0] == QChar(0xFEFF)) s.remove(0, 1);
    return s;
  }
  // No byte order mark: the bytes are read as code page 1252, even if they are UTF-8.
  const WideText w =
      AnsiToUnicodeCP(1252, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  return QString::fromStdU16String(w);
}

// The list is cleared before opening, so a failure leaves it empty rather than holding old lines.
bool ReadTextFileLines(const QString& fileName, QStringList* lines) {
  lines->clear();
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QString text = DecodeBomText(f.readAll());
  for (const std::u16string& line : SplitLines(std::u16string_view(
           reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()))))
    lines->append(QString::fromStdU16String(line));
  return true;
}

namespace {

// These elements have no end tag; counting them would raise the depth without ever lowering it.
// The name must be in lower case.
bool IsVoidElement(const QByteArray& name) {
  static const QByteArrayList kVoid = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                       "input", "link", "meta", "param", "source", "track", "wbr"};
  return kVoid.contains(name);
}

}  // namespace

// Counts open tags without matching names. "<div><p>a<br></p></div>" gives 2: div 1, p 2, br not
// counted. Counting stops once the limit is passed, so a result above limit means "too deep", not
// the full depth.
int HtmlNestingDepth(const QByteArray& html, int limit) {
  int depth = 0, deepest = 0;
  const qsizetype n = html.size();
  for (qsizetype i = html.indexOf('<'); i >= 0 && i < n; i = html.indexOf('<', i + 1)) {
    if (html.mid(i, 4) == "<!--") {
      const qsizetype end = html.indexOf("-->", i + 4);
      if (end < 0) break;
      // Moves to the ">" of "-->", so tags inside a comment are not counted; an unclosed comment
      // ends the scan.
      i = end + 2;
      continue;
    }
    const bool closing = i + 1 < n && html[i + 1] == '/';
    qsizetype j = i + (closing ? 2 : 1);
    const qsizetype start = j;
    while (j < n && (std::isalnum(static_cast<unsigned char>(html[j])) != 0)) ++j;
    // No name follows, as in "<!DOCTYPE" or "a < b"; the search goes on at the next "<".
    if (j == start) continue;
    const QByteArray name = html.mid(start, j - start).toLower();
    const qsizetype close = html.indexOf('>', j);
    if (close < 0) break;
    if (closing) {
      // Stray end tags must not take the depth below zero, or later nesting would be counted too
      // low.
      if (depth > 0) --depth;
    } else if (!IsVoidElement(name) && html[close - 1] != '/') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    }
    // Continues behind the tag, so that a "<" within its attributes is not taken for another tag.
    i = close;
  }
  return deepest;
}

}  // namespace tamlor

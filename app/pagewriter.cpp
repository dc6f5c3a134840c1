/*
 * Builds the HTML pages that show a word's conjugation, plus two fixed pages, and saves them as
 * files. The path is SetWord, which takes the language object and the texts belonging to the word,
 * then WriteTenses or AddCorePage, which fill body_ and selection_, then WritePage, which puts
 * head, body and word lists together and hands the lines to SaveLines. WritePage has the word
 * lists built when they are not there yet. Library HTML read from a file goes through a filter of
 * allowed tags and attributes, and link addresses through a test of their scheme, before they
 * reach a page.
 */
#include "app/pagewriter.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <utility>

#include "app/settings.h"
#include "platform/versioninfo/version.h"
#include "ui/prompter.h"
#include "ui/texthelpers.h"

namespace tamlor {
namespace {

// SaveLines writes this after each line and expects 2 bytes written, so its length and that count
// belong together.
const char* const kCrLf = "\r\n";

QString Str(const Variant& v) { return QString::fromStdU16String(v.AsString()); }

// <meta> and <link> of every page's head (the built-in viewer loads a style
// sheet only when the link names its type).
const char* const kHeadElements =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
    "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\">";

// A link to the word or address; a link the viewer could run as script is
// written as plain text.
QString Anchor(const QString& href, const QString& text) {
  // The test gets the raw address; escaping comes after it.
  if (!IsSafeLink(href)) return HtmlEscape(text);
  // Both texts go in with one arg call. With two chained calls a "%2F" in the address would be
  // taken for the second placeholder and replaced by the word.
  return QStringLiteral("<a href=\"%1\">%2</a>").arg(HtmlEscape(href), HtmlEscape(text));
}

// The character a reference at s[i] ("&#106;", "&#x6A", "&colon;") stands
// for, with its length; a null character when it is none the scheme test
// knows. A missing ";" is allowed, as viewers allow it.
std::pair<char32_t, int> CharacterReference(const QString& s, int i) {
  // s[i] must be the "&". The returned length counts from it, through the ";" if there is one, so
  // the caller can step over the whole reference.
  const int n = static_cast<int>(s.size());
  int j = i + 1;
  if (j < n && s[j] == QLatin1Char('#')) {
    ++j;
    const bool hex = j < n && (s[j] == QLatin1Char('x') || s[j] == QLatin1Char('X'));
    if (hex) ++j;
    const int start = j;
    char32_t value = 0;
    while (j < n) {
      const char16_t d = s[j].unicode();
      int digit = -1;
      if (d >= u'0' && d <= u'9')
        digit = d - u'0';
      else if (hex && d >= u'a' && d <= u'f')
        digit = d - u'a' + 10;
      else if (hex && d >= u'A' && d <= u'F')
        digit = d - u'A' + 10;
      if (digit < 0) break;
      // The cap is one past the last Unicode code point. It keeps a long run of digits from
      // overflowing: even 0x110000 * 16 + 15 fits in 32 bits. For "&#x6A;" the value goes 6, then
      // 6 * 16 + 10 = 106, with length 6.
      value = std::min<char32_t>(value * (hex ? 16 : 10) + static_cast<char32_t>(digit), 0x110000);
      ++j;
    }
    // "&#" or "&#x" with no digit after it is no reference; length 0 tells the caller so.
    if (j == start) return {0, 0};
    if (j < n && s[j] == QLatin1Char(';')) ++j;
    return {value, j - i};
  }
  // The names are in lower case because the name read from the text is lowered before the
  // comparison.
  static const std::pair<const char*, char32_t> kNamed[] = {
      {"colon", ':'}, {"tab", '\t'}, {"newline", '\n'}, {"amp", '&'},  {"sol", '/'},
      {"quest", '?'}, {"num", '#'},  {"period", '.'},   {"nbsp", 0xA0}};
  // The whole run of ASCII letters and digits is the name, up to 32 of them. "&colon;" gives
  // "colon" and length 7, while "&colonx" gives "colonx", which matches nothing.
  const int start = j;
  while (j < n && j - start < 32 && s[j].isLetterOrNumber() && s[j].unicode() < 128) ++j;
  const QString name = s.mid(start, j - start).toLower();
  for (const auto& [known, c] : kNamed) {
    if (name == QLatin1String(known)) {
      if (j < n && s[j] == QLatin1Char(';')) ++j;
      return {c, j - i};
    }
  }
  return {0, 0};
}

// ASCII only, and used for tag and attribute names alike. Any other character ends the name: in
// "size:1" the name is "size", and the ":" then starts no attribute, so SafeAttributes refuses the
// tag.
bool IsNameChar(QChar c) {
  return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
         (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
         (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
}

// Parses the attributes of a tag (the text after its name, up to the ">");
// false when one is not on the list or its value could run script.
bool SafeAttributes(const QString& tagName, QStringView rest) {
  // What is missing here costs the tag its markup: an event handler such as onclick, but also
  // style and src. href is absent because it is allowed on "a" alone and tested separately below.
  static const QSet<QString> kAttributes = {
      QStringLiteral("size"),        QStringLiteral("width"),       QStringLiteral("height"),
      QStringLiteral("align"),       QStringLiteral("valign"),      QStringLiteral("class"),
      QStringLiteral("colspan"),     QStringLiteral("rowspan"),     QStringLiteral("border"),
      QStringLiteral("cellpadding"), QStringLiteral("cellspacing"), QStringLiteral("color"),
      QStringLiteral("face"),        QStringLiteral("noshade"),     QStringLiteral("title"),
      QStringLiteral("dir")};
  int i = 0;
  const int n = static_cast<int>(rest.size());
  while (i < n) {
    while (i < n && (rest[i].isSpace() || rest[i] == QLatin1Char('/'))) ++i;
    // Reached when spaces or a slash end the tag, as in "<br />".
    if (i >= n) break;
    const int start = i;
    while (i < n && IsNameChar(rest[i])) ++i;
    if (i == start) return false;
    const QString name = rest.mid(start, i - start).toString().toLower();
    // Stays empty for an attribute without "=", such as noshade.
    QString value;
    while (i < n && rest[i].isSpace()) ++i;
    if (i < n && rest[i] == QLatin1Char('=')) {
      ++i;
      while (i < n && rest[i].isSpace()) ++i;
      if (i < n && (rest[i] == QLatin1Char('"') || rest[i] == QLatin1Char('\''))) {
        const QChar quote = rest[i++];
        // Only the same kind of quote closes the value, so a title in double quotes may hold an
        // apostrophe. A value left open refuses the whole tag.
        const int close = static_cast<int>(rest.indexOf(quote, i));
        if (close < 0) return false;
        value = rest.mid(i, close - i).toString();
        i = close + 1;
      } else {
        // An unquoted value runs to the next white space, so a slash directly after it belongs to
        // the value.
        const int vstart = i;
        while (i < n && !rest[i].isSpace()) ++i;
        value = rest.mid(vstart, i - vstart).toString();
      }
    }
    // href on any other tag falls through to the list, which lacks it, and is refused.
    if (name == QLatin1String("href") && tagName == QLatin1String("a")) {
      if (!IsSafeLink(value)) return false;
    } else if (!kAttributes.contains(name)) {
      return false;
    }
    // MarkWord takes the first ">" as the end of a tag, without regard to quotes; a ">" kept
    // inside a value would make it mark words in the rest of the tag.
    if (value.contains(QLatin1Char('<')) || value.contains(QLatin1Char('>'))) return false;
  }
  return true;
}

// Decides whether a tag, given with its "<" and ">", may stay as markup. The name must be on the
// list and every attribute must pass SafeAttributes. A comment or doctype starts with "!", which
// gives an empty name, so it is refused as well.
bool SafeTag(QStringView tag) {
  static const QSet<QString> kTags = {
      "a",  "b",     "i",     "u",     "em",         "strong", "small", "big",    "sub", "sup",
      "br", "hr",    "p",     "div",   "span",       "ul",     "ol",    "li",     "dl",  "dt",
      "dd", "table", "thead", "tbody", "tr",         "td",     "th",    "h1",     "h2",  "h3",
      "h4", "h5",    "h6",    "font",  "blockquote", "pre",    "code",  "center", "tt",  "nobr"};
  QStringView inner = tag.mid(1, tag.size() - 2).trimmed();
  // A closing tag is checked like an opening one: "</b>" becomes "b".
  if (inner.startsWith(QLatin1Char('/'))) inner = inner.mid(1);
  int i = 0;
  while (i < inner.size() && IsNameChar(inner[i])) ++i;
  const QString name = inner.left(i).toString().toLower();
  if (name.isEmpty() || !kTags.contains(name)) return false;
  return SafeAttributes(name, inner.mid(i));
}

// True when a complete reference with its ";" stands at s[i]. "&amp;" passes and "&copy" without
// the ";" does not. The form is what counts, not whether the name exists: "&foo;" passes too.
bool EntityAt(const QString& s, int i) {
  static const QRegularExpression kEntity(
      QStringLiteral("\\G&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});"));
  // The match is tied to offset i; otherwise the search would run on and find a later reference in
  // the text.
  return kEntity
      .match(s, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
      .hasMatch();
}

}  // namespace

// True when the address has no scheme or one on the list below. References are decoded first, so
// "java&#115;cript:x" is read as "javascript" up to the ":" and refused. "mailto:a" is accepted,
// "/x" is accepted at its first character, and an empty address counts as having no scheme.
bool IsSafeLink(const QString& href) {
  // The address as the viewer sees it, up to the end of a possible scheme.
  QString seen;
  const int n = static_cast<int>(href.size());
  for (int i = 0; i < n;) {
    char32_t c = href[i].unicode();
    int length = 1;
    if (href[i] == QLatin1Char('&')) {
      const auto [decoded, used] = CharacterReference(href, i);
      // An unknown reference could stand for anything, a ":" too.
      if (used == 0) return false;
      c = decoded;
      length = used;
    }
    i += length;
    const QString ch = QString::fromUcs4(&c, 1);
    if (c < 0x21 || c == 0x7F || (c >= 0x80 && c < 0xA0) || ch.isEmpty() || ch[0].isSpace() ||
        ch[0].category() == QChar::Other_Format)
      continue;                                         // dropped by the viewer
    // Returning here also keeps the reference test away from a query: "word?a=1&b=2" is accepted
    // at the "?", before its "&" is read.
    if (c == '/' || c == '?' || c == '#') return true;  // a path before any scheme
    if (c == ':') {
      static const QSet<QString> kSchemes = {QStringLiteral("http"), QStringLiteral("https"),
                                             QStringLiteral("mailto"), QStringLiteral("help"),
                                             QStringLiteral("tamlor")};
      // The comparison ignores case. An address that starts with ":" has an empty scheme and is
      // refused.
      return kSchemes.contains(seen.toLower());
    }
    seen += ch;
  }
  return true;  // no scheme: a word or a relative file
}

// Returns the HTML with the tags SafeTag accepts unchanged and the others turned into visible
// text; nothing is dropped. In "a < b & <i>c</i>" the lone "<" becomes "&lt;", the lone "&"
// becomes "&amp;", and the two i tags stay.
QString SafeLibraryHtml(const QString& html) {
  QString out;
  out.reserve(html.size());
  const int n = static_cast<int>(html.size());
  int i = 0;
  while (i < n) {
    const QChar c = html[i];
    // The null character at the end of the text fails all three tests below, so a final "<" is
    // written as text.
    const QChar next = i + 1 < n ? html[i + 1] : QChar();
    if (c == QLatin1Char('<') &&
        (next.isLetter() || next == QLatin1Char('/') || next == QLatin1Char('!'))) {
      // The tag runs to the first ">" outside quotes.
      int j = i + 1;
      // Null means outside quotes. In title="a>b" the first ">" does not end the tag, so the tag
      // reaches SafeTag whole and is refused whole.
      QChar quote;
      while (j < n) {
        const QChar d = html[j];
        if (!quote.isNull()) {
          if (d == quote) quote = QChar();
        } else if (d == QLatin1Char('"') || d == QLatin1Char('\'')) {
          quote = d;
        } else if (d == QLatin1Char('>') || d == QLatin1Char('<')) {
          // A "<" ends the search too: in "<b <i>x" the first "<" becomes text and "<i>" is then
          // judged by itself.
          break;
        }
        ++j;
      }
      if (j < n && html[j] == QLatin1Char('>')) {
        const QString tag = html.mid(i, j - i + 1);
        out += SafeTag(tag) ? tag : HtmlEscape(tag);
        i = j + 1;
      } else {
        // With no closing ">" only this one character is used up; the scan goes on right after it,
        // so tags further on are still examined.
        out += QLatin1String("&lt;");
        ++i;
      }
    } else if (c == QLatin1Char('<')) {
      out += QLatin1String("&lt;");
      ++i;
    } else if (c == QLatin1Char('&')) {
      // Only the "&" is written here; the rest of the reference follows as ordinary characters in
      // the next rounds.
      out += EntityAt(html, i) ? QStringLiteral("&") : QStringLiteral("&amp;");
      ++i;
    } else if (c == QLatin1Char('>')) {
      out += QLatin1String("&gt;");
      ++i;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

namespace {

// Marks the occurrences of word in the text between tags.
QString MarkWord(const QString& html, const QString& word, bool* marked) {
  // ColourLegendHtml shows its "marked" sample with the same class and colour, so the two must
  // change together.
  static const QString kOpen =
      QStringLiteral("<span class=\"found\" style=\"background-color:#ffff66\">");
  QString out;
  out.reserve(html.size() + 64);
  const qsizetype n = html.size();
  qsizetype i = 0;
  while (i < n) {
    // Tags are copied as they are, so a word inside an attribute, such as a link's address, gets
    // no mark. A tag without ">" takes the rest of the text.
    if (html[i] == QLatin1Char('<')) {
      const qsizetype close = html.indexOf(QLatin1Char('>'), i);
      const qsizetype end = close < 0 ? n : close + 1;
      out += html.mid(i, end - i);
      i = end;
      continue;
    }
    const qsizetype tag = html.indexOf(QLatin1Char('<'), i);
    const qsizetype end = tag < 0 ? n : tag;
    const QString text = html.mid(i, end - i);
    // word must not be empty: an empty match would leave from where it is and the loop would not
    // end. HighlightForm sees to that.
    qsizetype from = 0;
    for (;;) {
      const qsizetype at = text.indexOf(word, from, Qt::CaseInsensitive);
      if (at < 0) break;
      const qsizetype after = at + word.size();
      // Only whole words count. For the word "a" in "a la" the match at 0 is marked; the one at 3
      // follows the letter "l", so " la" is copied unmarked. The ends of the text between two tags
      // count as word ends.
      const bool startOk = at == 0 || !text[at - 1].isLetterOrNumber();
      const bool endOk = after >= text.size() || !text[after].isLetterOrNumber();
      if (startOk && endOk) {
        // The found text is taken from the page, not from word, so its upper and lower case stay
        // as they were.
        out += text.mid(from, at - from) + kOpen + text.mid(at, word.size()) +
               QStringLiteral("</span>");
        *marked = true;
      } else {
        out += text.mid(from, after - from);
      }
      from = after;
    }
    out += text.mid(from);
    i = end;
  }
  return out;
}

}  // namespace

// A table with one row for each kind of form and a last row for the mark of HighlightForm. With
// settings each sample carries the user's font as an inline style; with a null pointer it has just
// its class, and the look is left to the style sheet the page links to.
QString ColourLegendHtml(const TTamlorSettings* settings) {
  struct Kind {
    const char* css;
    int font;  // index of its font in the settings
    const char* sample;
    const char* meaning;
  };
  static const Kind kKinds[] = {
      {"normal", 0, "regular", "a regular form"},
      {"irregular", 1, "irregular", "an irregular form"},
      {"orto", 2, "spelling", "a form with a change of spelling or sound"},
      {"archaic", 3, "archaic", "an archaic or dialectal form"},
      {"notused", 4, "not used", "a form that is not used"},
  };
  QString html = QStringLiteral("<table cellspacing=0 cellpadding=2>");
  for (const Kind& k : kKinds) {
    QString style;
    if (settings) {
      style = QString::fromStdString(FontTextToCssOrEmpty(settings->fonts[k.font]));
      // The CSS text goes into a single style attribute, so tabs are removed and line breaks
      // become spaces. The escaping after it keeps a double quote, as around a font name, from
      // ending the attribute early.
      style.replace(QLatin1Char('\t'), QString())
          .replace(QStringLiteral("\r\n"), QStringLiteral(" "));
      style = QStringLiteral(" style=\"%1\"").arg(style.toHtmlEscaped());
    }
    html +=
        QStringLiteral("<tr><td><span class=\"%1\"%2>%3</span></td><td>%4</td></tr>")
            .arg(QLatin1String(k.css), style, QLatin1String(k.sample), QLatin1String(k.meaning));
  }
  html += QStringLiteral(
      "<tr><td><span class=\"found\" style=\"background-color:#ffff66\">marked</span></td>"
      "<td>the form typed into &quot;Enter any inflected form&quot;</td></tr></table>");
  return html;
}

// A fragment without head or body, meant to be set inside a page as WriteSelectWordPage does. The
// settings are just passed on to the legend and may be null.
QString StartHelpHtml(const TTamlorSettings* settings) {
  return QStringLiteral(
             "<h2>How to start</h2><ol>"
             "<li>Choose a language in the list at the top (or type the first letters of its "
             "name there).</li>"
             "<li>Type a verb into the box <b>Enter verb</b> and press Enter, or pick a verb "
             "from the list below the box.</li>"
             "<li>To find the verb of any inflected form (&quot;tengo&quot;), type the form "
             "into <b>Enter any inflected form</b>: the verbs it may belong to are listed "
             "with the tense and person; Enter conjugates the first.</li></ol>"
             "<p>Click a word of a page to conjugate it. <b>Help &gt; Contents</b> explains "
             "every part of the program.</p>"
             "<h3>What the colours of a page mean</h3>") +
         ColourLegendHtml(settings);
}

// Gives the first cell of a row the class "pronoun" and the cells after it "form", so the style
// sheet can tell them apart. It matches exact text: a cell that already has attributes, or white
// space between the tags, is left alone.
QString MarkTenseCells(const QString& html) {
  QString out = html;
  out.replace(QLatin1String("<tr><td>"), QLatin1String("<tr><td class=\"pronoun\">"));
  out.replace(QLatin1String("</td><td>"), QLatin1String("</td><td class=\"form\">"));
  return out;
}

// Turns a table with all pronouns in one cell and all forms in another into one row per person.
// "yo<br>tú<br>" beside "tengo<br>tienes<br>" becomes two rows, yo with tengo and tú with tienes.
// The pattern is literal, so tables written in another way pass through unchanged.
QString RowsPerPerson(const QString& html) {
  static const QRegularExpression kTense(QStringLiteral(
      "<table border=0( dir=rtl)?><tr><td><p>(.*?)</p></td><td><p>(.*?)</p></td></tr></table>"));
  QString out;
  qsizetype at = 0;
  for (QRegularExpressionMatchIterator it = kTense.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // at is the end of the last table handled; the text between two tables is copied from there,
    // and the text after the last one when the loop is done.
    out += html.mid(at, m.capturedStart() - at);
    at = m.capturedEnd();
    QStringList pronouns = m.captured(2).split(QStringLiteral("<br>"));
    QStringList forms = m.captured(3).split(QStringLiteral("<br>"));
    // A "<br>" after the last entry leaves an empty piece, which would otherwise count as a
    // person.
    if (!pronouns.isEmpty() && pronouns.last().isEmpty()) pronouns.removeLast();
    if (!forms.isEmpty() && forms.last().isEmpty()) forms.removeLast();
    // With unequal counts no pronoun can be paired with its form, so the table is kept as it was.
    if (pronouns.size() != forms.size() || forms.isEmpty()) {
      out += m.captured();
      continue;
    }
    // The captured " dir=rtl" keeps a right-to-left table right-to-left; it is empty for others.
    out += QStringLiteral("<table border=0%1>").arg(m.captured(1));
    for (qsizetype i = 0; i < forms.size(); ++i)
      out += QStringLiteral(
                 "<tr><td class=\"pronoun\"><p>%1</p></td><td class=\"form\"><p>%2</p></td></tr>")
                 .arg(pronouns[i], forms[i]);
    out += QStringLiteral("</table>");
  }
  out += html.mid(at);
  return out;
}

// Marks the form in a piece of page HTML. The form is escaped first because the page text is too:
// an "&" in it stands there as "&amp;". A blank form returns the HTML unchanged.
QString HighlightForm(const QString& html, const QString& form) {
  const QString word = HtmlEscape(form.trimmed());
  if (word.isEmpty()) return html;
  bool marked = false;
  QString out = MarkWord(html, word, &marked);
  // When the whole phrase is not found, its last word is tried: for "yo tengo" a page with the two
  // in separate cells still gets "tengo" marked. WritePage calls this line by line, so the choice
  // is made for each line separately.
  if (!marked && word.contains(QLatin1Char(' ')))
    out = MarkWord(html, word.section(QLatin1Char(' '), -1), &marked);
  return out;
}

TPageWriter::TPageWriter(const TProgramState& state)
    : settings_(state.settings), addOnReader_(state.folders.addOn) {}

// Must come before the calls that write tenses or a page, as they read the language kept here. A
// variant that holds no object leaves the language null, which WritePage tests. The two texts are
// read in separate try blocks, so a failure in one leaves just that text empty.
void TPageWriter::SetWord(const QString& verb, const Variant& language) {
  language_ = AutoObject(language.Target().IsObject() ? language.Target().AsDispatch()
                                                      : ComPtr<IDispatch>());
  verb_ = verb;
  addOnData_.clear();
  extraInfo_.clear();
  try {
    extraInfo_ = Str(ActiveWord().Get("extrainfo"));
  } catch (const std::exception&) {
    extraInfo_.clear();
  }
  try {
    const QString sil = Str(language_.Get("silcode"));
    addOnData_ = addOnReader_.GetInfo(sil, verb, 2);
  } catch (const std::exception&) {
    addOnData_.clear();
  }
}

QString TPageWriter::GetExtraData(const QString& sil, const QString& word) const {
  return addOnReader_.GetInfo(sil, word, 1);
}

// Asked of the language object at each call and not stored, so the result follows the language's
// current word.
AutoObject TPageWriter::ActiveWord() const { return language_.Obj("Activeword"); }

// Fills body_ with all tense groups when first is below pageMode, else with the single group first
// - pageMode. If pageMode is 1 and count is 4, first 0 writes groups 0 to 2 and first 3 writes
// group 2. first -1 leaves the body empty.
void TPageWriter::WriteTenses(int first, int count) {
  body_.clear();
  // WritePage uses this to decide whether the word lists follow the tenses.
  selection_ = first;
  if (first == -1) return;
  const AutoObject groups = ActiveWord().Obj("tensenames");
  const int groupCount = groups.Get("count").AsInt32();
  if (first < pageMode) {
    for (int i = 0; i <= count - pageMode - 1; ++i) WriteGroup(groups, groupCount, i);
  } else {
    WriteGroup(groups, groupCount, first - pageMode);
  }
}

// Adds one group: its heading, its tenses in a grid, and a rule. An index outside the groups is
// ignored, so WriteTenses need not check its range.
void TPageWriter::WriteGroup(const AutoObject& groups, int groupCount, int i) {
  if (i < 0 || i > groupCount - 1) return;
  const AutoObject group = groups.Obj("Item", int32_t(i));
  const AutoObject tenses = group.Obj("tenses");
  const int n = tenses.Get("count").AsInt32();
  // h1 is taken by the word itself in WritePage, so a group with indent 0 starts at h2.
  const int level = group.Get("indent").AsInt32() + 2;
  body_ << QStringLiteral("<h%1>%2</h%1>").arg(level).arg(HtmlEscape(Str(group.Get("name"))));
  if (n <= 0) return;
  // Three or more tenses get four columns, one or two get two.
  const int columns = n >= 3 ? 4 : 2;
  // A lone tense gets a table of one cell too: a cell outside a table would
  // swallow the rest of the page in the built-in viewer.
  QString line = QStringLiteral("<table width=100%>");
  for (int j = 0; j < n; ++j) {
    line += j % columns == 0 ? QLatin1String("<tr><td width=25% valign=top>")
                             : QLatin1String("<td width=25% valign=top>");
    const AutoObject tense = tenses.Obj("Item", int32_t(j));
    // A tense without forms keeps an empty cell, so the tenses after it stay in their columns.
    if (tense.Get("count").AsInt32() > 0) line += MarkTenseCells(Str(tense.Get("HTML")));
    line += j % columns == columns - 1 ? QLatin1String("</td></tr>") : QLatin1String("</td>");
  }
  if (n == 1) {
    line += QLatin1String("</tr>");
  } else if (n % columns != 0) {
    // Fills up the last row: 5 tenses in 4 columns leave 5 % 4 = 1 in it, so 3 empty cells follow.
    // A full row was already closed in the loop above.
    for (int k = 0; k < columns - n % columns; ++k) line += QLatin1String("<td></td>");
    line += QLatin1String("</tr>");
  }
  line += QLatin1String("</table>");
  body_ << line << QStringLiteral("<hr size=1>");
}

// Takes a ready page as the body in place of WriteTenses. Text from a file is filtered first; the
// filter leaves the table tags RowsPerPerson looks for as they are, so its pattern still matches.
void TPageWriter::AddCorePage(const QString& html, bool fromFile) {
  selection_ = 0;
  // "\r\n" comes first in the pattern; otherwise the pair would count as two breaks and give an
  // empty line between.
  body_ = RowsPerPerson(fromFile ? SafeLibraryHtml(html) : html)
              .split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  // A trailing line break ends the last line; it does not start another.
  if (!body_.isEmpty() && body_.last().isEmpty()) body_.removeLast();
}

// Collects the related words of one type as links, grouped by meaning. Words a and b of one
// meaning and c of another give a bold heading, "a,", "b.", a second heading and "c". Words of the
// same meaning must follow each other in the source, or their heading is repeated.
void TPageWriter::BuildRelated(int wordType, QStringList* lines) {
  lines->clear();
  try {
    const AutoObject related = ActiveWord().Obj("relatedword");
    const int n = related.Get("count").AsInt32();
    QString meaning;
    for (int i = 0; i < n; ++i) {
      const AutoObject item = related.Obj("Item", int32_t(i));
      // Skipped before the meanings are compared, so a word of the other type in between does not
      // split a group.
      if (item.Get("WordType").AsInt32() != wordType) continue;
      const QString m = Str(item.Get("meaningW"));
      if (m != meaning) {
        meaning = m;
        if (!lines->isEmpty()) lines->last() += QLatin1Char('.');
        *lines << QStringLiteral(" <b>%1</b>: ").arg(HtmlEscape(meaning));
      } else if (!lines->isEmpty()) {
        lines->last() += QLatin1Char(',');
      }
      *lines << Anchor(Str(item.Get("Name")), Str(item.Get("NameW")));
    }
  } catch (const std::exception&) {
    // A failure halfway drops the part already built; WritePage then leaves the whole section out.
    lines->clear();
  }
}

// Links to the words inflected alike, separated by commas, with a full stop after the last. A
// samecount of 0 or less means no limit.
void TPageWriter::BuildSameType() {
  sameType_.clear();
  try {
    const AutoObject same = ActiveWord().Obj("sametype");
    const int n = same.Get("count").AsInt32();
    const int limit = settings_.samecount;
    for (int i = 0; i < n; ++i) {
      const AutoObject item = same.Obj("Item", int32_t(i));
      sameType_ << Anchor(Str(item.Get("Name")), Str(item.Get("NameW"))) +
                       (i != n - 1 ? QStringLiteral(", ") : QStringLiteral("."));
      // The note appears only when words are left over: with a limit of 3 and 5 words it follows
      // the third, with exactly 3 words it does not appear.
      if (limit > 0 && i >= limit - 1 && i != n - 1) {
        sameType_ << QStringLiteral("<b>%1 first words shown as defined in Tamlor options.</b>")
                         .arg(limit);
        break;
      }
    }
  } catch (const std::exception&) {
    sameType_.clear();
  }
}

// Turns the add-on text into list items, one per line. A line starting with the marker closes the
// list, writes its remaining text as a heading and opens a new list.
void TPageWriter::BuildAddOnLines() {
  addOnLines_.clear();
  const QString marker = QStringLiteral("#SEPARATOR#");
  QStringList lines = addOnData_.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (const QString& line : lines) {
    if (line.startsWith(marker)) {
      addOnLines_ << QStringLiteral("</ul>")
                  << QStringLiteral("<span class=my>%1</span>")
                         .arg(HtmlEscape(QString(line).remove(marker)))
                  << QStringLiteral("<ul>");
    } else {
      addOnLines_ << QStringLiteral("<li>%1</li>").arg(HtmlEscape(line));
    }
  }
  addOnLines_ << QStringLiteral("</ul>");
  // When the text starts with a marker line there is no list to close yet, so the first "</ul>"
  // goes. Empty text gives just the final "</ul>", and removing it leaves no lines at all.
  if (addOnLines_.first() == QLatin1String("</ul>")) addOnLines_.removeFirst();
}

void TPageWriter::BuildLists() {
  BuildRelated(1, &synonyms_);
  BuildRelated(-1, &antonyms_);
  BuildSameType();
  BuildAddOnLines();
  listsBuilt = true;
}

// Writes the lines through QSaveFile, which replaces the old file at commit; if any write fails
// there is no commit and the old file stays. A failure is shown to the user here, so callers need
// not report it again.
bool TPageWriter::SaveLines(const QString& fileName, const std::vector<std::string>& lines) {
  QSaveFile file(fileName);
  bool ok = file.open(QIODevice::WriteOnly);
  for (const std::string& line : lines) {
    if (!ok) break;
    ok = file.write(line.data(), static_cast<qint64>(line.size())) ==
             static_cast<qint64>(line.size()) &&
         file.write(kCrLf, 2) == 2;
  }
  if (ok) ok = file.commit();
  if (!ok) {
    Prompt p;
    p.kind = PromptKind::Information;
    p.buttons = PromptButtons::Ok;
    p.caption = QStringLiteral("Tamlor");
    p.text = QStringLiteral("Can't write file %1").arg(fileName);
    Ask(nullptr, p);
  }
  return ok;
}

// Puts the page together from what SetWord and WriteTenses or AddCorePage left behind. Without a
// language it writes an empty file, so no earlier page remains under that name.
void TPageWriter::WritePage(const QString& fileName) {
  pageFile_ = fileName;
  std::vector<std::string> out;
  if (!language_) {
    SaveLines(fileName, out);
    return;
  }
  // Page text goes through this conversion; the fixed tags pushed straight into out are plain
  // ASCII and do not need it.
  auto add = [&out](const QString& wide) { out.push_back(WideToHtmlAscii(wide)); };
  auto addLines = [&add](const QStringList& lines) {
    for (const QString& l : lines) add(l);
  };
  out.push_back(rightToLeft ? "<html  dir=rtl>" : "<html>");
  add(QStringLiteral("<head>") + QLatin1String(kHeadElements) +
      QStringLiteral("<title>%1: %2: %3</title>")
          .arg(HtmlEscape(languageName_), HtmlEscape(partOfSpeechName_), HtmlEscape(verb_)) +
      QStringLiteral("</head><body>"));
  add(QStringLiteral("<h1>") + HtmlEscape(Str(ActiveWord().Get("nameW"))) +
      QStringLiteral("</h1>"));
  // Only the body is searched for the form; the heading and the word lists stay unmarked.
  for (const QString& line : body_) add(HighlightForm(line, highlight));
  const bool sections = (pageMode == kLibraryPage && (selection_ == 0 || selection_ == 1)) ||
                        (pageMode == kTablePage && selection_ == 0);
  if (sections) {
    // Built here at the first need; BuildLists sets the flag, so writing the page again does not
    // ask the language object for the lists a second time.
    if (!listsBuilt) BuildLists();
    if (!extraInfo_.isEmpty()) {
      add(QStringLiteral("<h2>Info</h2>"));
      add(SafeLibraryHtml(extraInfo_));
    }
    auto section = [&](const char* heading, const QStringList& lines) {
      // An empty list leaves out its heading and rule as well.
      if (lines.isEmpty()) return;
      add(QStringLiteral("<h2>%1</h2>").arg(QLatin1String(heading)));
      out.push_back("<p>");
      addLines(lines);
      out.push_back("</p>");
      add(QStringLiteral("<hr size=1>"));
    };
    section("Words inflected in the same way", sameType_);
    section("Synonyms", synonyms_);
    section("Antonyms", antonyms_);
  }
  add(QStringLiteral("</body></html>"));
  SaveLines(fileName, out);
}

// Needs no language or word: the page is fixed text with the start help inside. It goes out as a
// single entry that holds its own line break, and SaveLines adds the last one.
void TPageWriter::WriteSelectWordPage(const QString& fileName) {
  pageFile_ = fileName;
  const QString page = QStringLiteral("<html><head>") + QLatin1String(kHeadElements) +
                       QStringLiteral(
                           "<title>Select word</title></head>\r\n"
                           "<body><p>Select the word to conjugate from the list, or write it in "
                           "the box above the list.</p>") +
                       StartHelpHtml() + QStringLiteral("</body></html>");
  SaveLines(fileName, {WideToHtmlAscii(page)});
}

// Like the page above it is independent of the word set. Its link uses the help scheme, which
// IsSafeLink also accepts.
void TPageWriter::WriteNoInflectionsPage(const QString& fileName) {
  pageFile_ = fileName;
  const QString page = QStringLiteral("<html><head>") + QLatin1String(kHeadElements) +
                       QStringLiteral(
                           "<title>Select word</title></head>\r\n"
                           "<body><h1>This language doesn't support inflections.</h1>"
                           "<p><b>Related help topic:</b> "
                           "<a href=\"help:2001\">How to filter language list</a></p>"
                           "</body></html>");
  SaveLines(fileName, {WideToHtmlAscii(page)});
}

}  // namespace tamlor

#include "selvan8/verb_page.h"

#include <exception>

#include "kernel/code_pages.h"
#include "kernel/tamlor_unicode.h"
#include "objectmodel/readini.h"
#include "selvan8/page_templates.h"

namespace tamlor {

namespace {

const std::u16string kMarker = u"<!--CONJUGUE=";
const std::u16string kMarkerEnd = u"-->";
const std::u16string kCrLf = u"\r\n";

char16_t UpperAscii16(char16_t c) { return (c >= u'a' && c <= u'z') ? c - u'a' + u'A' : c; }

std::u16string UpperAscii16(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t& c : out) c = UpperAscii16(c);
  return out;
}

// The tense code a marker names, or false for any name that is not a number
// (and for -1 and -2).
bool MarkerTenseCode(std::u16string_view name, int& code) {
  Text narrow;
  for (char16_t c : name) {
    if (c > 0x7F) return false;
    narrow += static_cast<char>(c);
  }
  bool ok = false;
  long long v = ValPrefix(narrow, &ok);
  if (!ok || v == -1 || v == -2 || v < INT32_MIN || v > INT32_MAX) return false;
  code = static_cast<int>(v);
  return true;
}

// Each "/"-terminated item of a forms string as HTML followed by "<br>".
std::u16string ItemsHtml(int languageId, const Text& forms, const PageSources& sources) {
  std::u16string out;
  size_t start = 0;
  for (size_t slash = forms.find('/'); slash != Text::npos;
       start = slash + 1, slash = forms.find('/', start)) {
    const Text item = forms.substr(start, slash - start);
    out += sources.html ? sources.html(languageId, item) : FormsToHtmlSpans(languageId, item);
    out += u"<br>";
  }
  return out;
}

// True when no person of a forms string has a form (every item empty, or
// the empty pair of a two-script language).
bool WithoutForms(const Text& forms) {
  size_t start = 0;
  for (size_t slash = forms.find('/'); slash != Text::npos;
       start = slash + 1, slash = forms.find('/', start)) {
    const std::string_view item = std::string_view(forms).substr(start, slash - start);
    if (!item.empty() && item != "\\\\") return false;
  }
  return true;
}

// Whether the text of an HTML fragment (tags and entities aside) starts in a
// script written right to left.
bool ReadsRightToLeft(std::u16string_view html) {
  std::u16string text;
  for (size_t i = 0; i < html.size(); ++i) {
    const char16_t c = html[i];
    if (c == u'<' || c == u'&') {
      const size_t end = html.find(c == u'<' ? u'>' : u';', i);
      if (end == std::u16string_view::npos) break;
      i = end;
      continue;
    }
    text += c;
  }
  return IsRightToLeftText(text);
}

// A cell whose tense has no forms stays empty: the heading the template put
// in it before the marker goes too. result ends where the marker stood.
void DropCellHeading(std::u16string& result) {
  const size_t cell = result.rfind(u"<td");
  if (cell == std::u16string::npos) return;
  const size_t open = result.find(u'>', cell);
  if (open == std::u16string::npos) return;
  const std::u16string_view inside = std::u16string_view(result).substr(open + 1);
  const size_t first = inside.find_first_not_of(u" \t\r\n");
  const size_t last = inside.find_last_not_of(u" \t\r\n");
  if (first == std::u16string_view::npos) return;
  const std::u16string_view heading = inside.substr(first, last - first + 1);
  // One heading element <hN>...</hN> and nothing else.
  if (heading.size() < 9 || heading[0] != u'<' || (heading[1] != u'h' && heading[1] != u'H') ||
      heading[2] < u'1' || heading[2] > u'6' || heading[3] != u'>')
    return;
  const std::u16string_view close = heading.substr(heading.size() - 5);
  if (close[0] != u'<' || close[1] != u'/' || close[3] != heading[2] || close[4] != u'>' ||
      heading.find(u'<', 4) != heading.size() - 5)
    return;
  result.erase(open + 1);
}

std::u16string JoinLines16(const std::vector<std::u16string>& lines) {
  std::u16string out;
  for (const std::u16string& l : lines) out += l + kCrLf;
  return out;
}

}  // namespace

std::u16string TenseTableHtml(int languageId, int tenseCode, const Text& verb,
                              const PageSources& sources) {
  if (!sources.forms) return {};
  const Text forms = sources.forms(languageId, tenseCode, verb, false);
  if (WithoutForms(forms)) return {};
  const Text pronouns = sources.forms(languageId, tenseCode, verb, true);
  const bool withPronouns = Pos('/', pronouns) > 0 && pronouns != "/";
  const std::u16string formsHtml = ItemsHtml(languageId, forms, sources);
  if (!withPronouns) return formsHtml;
  // Forms in a script written right to left read from the right: pronoun,
  // then form.
  std::u16string out = ReadsRightToLeft(formsHtml) ? u"<table border=0 dir=rtl><tr><td><p>"
                                                   : u"<table border=0><tr><td><p>";
  out += ItemsHtml(languageId, pronouns, sources);
  out += u"</p></td><td><p>";
  out += formsHtml;
  out += u"</p></td></tr></table>";
  return out;
}

std::u16string FillPageTemplate(int languageId, const Text& verb, std::vector<std::u16string> lines,
                                const PageSources& sources) {
  std::u16string result;
  for (const std::u16string& line : lines) {
    // One pass over the line: markers are found from pos on, never by
    // cutting the line.
    const std::u16string upper = UpperAscii16(line);
    size_t pos = 0;
    for (;;) {
      const size_t at = upper.find(kMarker, pos);
      if (at == std::u16string::npos) {
        result += kCrLf;
        result.append(line, pos, std::u16string::npos);
        break;
      }
      result.append(line, pos, at - pos);
      const size_t nameStart = at + kMarker.size();
      const size_t end = line.find(kMarkerEnd, nameStart);
      if (end == std::u16string::npos) {
        // An unterminated marker: it and the rest of the line are dropped.
        result += kCrLf;
        break;
      }
      const std::u16string_view name =
          std::u16string_view(upper).substr(nameStart, end - nameStart);
      pos = end + kMarkerEnd.size();
      int code = 0;
      if (!MarkerTenseCode(name, code)) continue;
      try {
        const std::u16string table = TenseTableHtml(languageId, code, verb, sources);
        if (table.empty())
          DropCellHeading(result);
        else
          result += table;
      } catch (const std::exception&) {
        // A tense that fails to build leaves its marker without a table.
      }
    }
  }
  return result;
}

void RemoveAddThisBlock(std::vector<Text>& lines) {
  size_t begin = lines.size(), end = lines.size();
  for (size_t i = 0; i < lines.size() && begin == lines.size(); ++i)
    if (Pos("<!-- AddThis Button BEGIN -->", lines[i]) > 0) begin = i;
  for (size_t i = 0; i < lines.size() && end == lines.size(); ++i)
    if (Pos("<!-- AddThis Button END -->", lines[i]) > 0) end = i;
  if (begin == lines.size() || end == lines.size() || end < begin) return;
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(begin),
              lines.begin() + static_cast<std::ptrdiff_t>(end) + 1);
}

std::vector<std::u16string> TemplateConjugationArea(std::string_view templateBytes) {
  std::vector<Text> lines8 = SplitLines(templateBytes);
  RemoveAddThisBlock(lines8);
  Text joined;
  for (const Text& l : lines8) joined += l + "\r\n";
  std::u16string text;
  try {
    text = Utf8ToUtf16(joined);
  } catch (const EncodingError&) {
    return {};
  }
  const size_t area = text.find(u"Full_width_text");
  if (area != std::u16string::npos) text.erase(0, area + 1);
  std::vector<std::u16string> lines = SplitLines(text);
  if (!lines.empty()) lines.erase(lines.begin());
  text = JoinLines16(lines);
  const size_t end = text.find(u"<!-- #EndEditable -->");
  if (end == std::u16string::npos) return {};
  return SplitLines(std::u16string_view(text).substr(0, end));
}

std::string_view FindPageTemplate(int languageId) {
  for (size_t i = 0; i < kEmbeddedPageTemplateCount; ++i)
    if (kEmbeddedPageTemplates[i].languageId == languageId)
      return {reinterpret_cast<const char*>(kEmbeddedPageTemplates[i].data),
              kEmbeddedPageTemplates[i].size};
  return {};
}

bool PageTemplateExists(int languageId) { return !FindPageTemplate(languageId).empty(); }

std::u16string FillTemplatePage(int languageId, const Text& verb, const PageSources& sources) {
  std::string_view bytes = FindPageTemplate(languageId);
  if (bytes.empty()) return {};
  return FillPageTemplate(languageId, verb, TemplateConjugationArea(bytes), sources);
}

}  // namespace tamlor

/*
 * Cuts the text of GetGuessList into lines and the lines into name, information and percentage.
 * The line methods fetch the list anew on each call and keep nothing between calls, so their
 * results follow the current Word and LanguageId.
 */
#include "objectmodel/basemorpho.h"

#include <vector>

#include "kernel/code_pages.h"
#include "kernel/text.h"
#include "kernel/typing.h"

namespace tamlor {
namespace {

// Line index (from 0) of CR LF-terminated text, the last one possibly
// unterminated; count receives the number of lines.
std::string_view LineAt(std::string_view text, int index, int& count) {
  std::string_view found;
  count = 0;
  size_t pos = 0;
  // A final CR LF adds no empty line: "a", CR LF, "b", CR LF counts 2. An index of -1 matches no
  // line and only counts.
  while (pos < text.size()) {
    size_t end = text.find("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    if (count == index) found = text.substr(pos, end - pos);
    ++count;
    pos = end + 2;
  }
  return found;
}

}  // namespace

void TBaseMorpho::SetInflection(const WideText& form) { Word = TypedToInternal(LanguageId, form); }

WideText TBaseMorpho::GetInflection() { return ToWide(Word); }

WideText TBaseMorpho::ToWide(const Text& field) { return AnsiToUnicodeCP(kAnsiCodePage, field); }

int TBaseMorpho::GuessCount() {
  int lines = 0;
  LineAt(GetGuessList(), -1, lines);
  // The last line is the nearest verb, so three lines give 2; an empty list gives 0, not -1.
  return lines > 0 ? lines - 1 : 0;
}

Text TBaseMorpho::GetGuessLine(int index) {
  // Held in a local because LineAt returns a view into it.
  const Text list = GetGuessList();
  int lines = 0;
  return index >= 0 ? Text(LineAt(list, index, lines)) : Text();
}

Text TBaseMorpho::GetNextWord() {
  const Text list = GetGuessList();
  int lines = 0;
  LineAt(list, -1, lines);
  if (lines == 0) return {};
  const std::string_view last = LineAt(list, lines - 1, lines);
  return Text(last.substr(0, last.find('[')));
}

Text TBaseMorpho::GetGuessName(std::string_view line) {
  size_t cut = line.find('{');
  // The line of the form itself has no braces: "amo[100%]" still gives "amo".
  if (cut == std::string_view::npos) cut = line.find('[');
  return Text(line.substr(0, cut));
}

Text TBaseMorpho::GetGuessInfo(std::string_view line) {
  const size_t open = line.find('{');
  if (open == std::string_view::npos) return {};
  const size_t close = line.find('}', open);
  return Text(line.substr(
      open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
}

int TBaseMorpho::GetGuessPercentage(std::string_view line) {
  const size_t open = line.find('[');
  if (open == std::string_view::npos) return 0;
  // Four characters hold "100%"; from "[85%]" they are "85%]", cut to "85".
  std::string_view digits = line.substr(open + 1, 4);
  digits = digits.substr(0, digits.find('%'));
  return static_cast<int>(StrToIntDef(Text(digits), 0));
}

}  // namespace tamlor

#include "objectmodel/basemorpho.h"

#include <vector>

#include "kernel/code_pages.h"
#include "kernel/text.h"

namespace tamlor {
namespace {

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

}  // namespace

void TBaseMorpho::SetInflection(const WideText& form) { Word = UnicodeToAnsi(form); }

WideText TBaseMorpho::GetInflection() { return ToWide(Word); }

WideText TBaseMorpho::ToWide(const Text& field) { return AnsiToUnicodeCP(kAnsiCodePage, field); }

int TBaseMorpho::GuessCount() {
  const Text list = GetGuessList();
  const int lines = static_cast<int>(Lines(list).size());
  return lines > 0 ? lines - 1 : 0;
}

Text TBaseMorpho::GetGuessLine(int index) {
  const Text list = GetGuessList();
  const std::vector<std::string_view> lines = Lines(list);
  return index >= 0 && index < static_cast<int>(lines.size()) ? Text(lines[index]) : Text();
}

Text TBaseMorpho::GetNextWord() {
  const Text list = GetGuessList();
  const std::vector<std::string_view> lines = Lines(list);
  if (lines.empty()) return {};
  return Text(lines.back().substr(0, lines.back().find('[')));
}

Text TBaseMorpho::GetGuessName(std::string_view line) {
  size_t cut = line.find('{');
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
  std::string_view digits = line.substr(open + 1, 4);
  digits = digits.substr(0, digits.find('%'));
  return static_cast<int>(StrToIntDef(Text(digits), 0));
}

}  // namespace tamlor

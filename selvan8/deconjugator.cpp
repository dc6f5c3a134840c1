#include "selvan8/deconjugator.h"

#include <algorithm>
#include <charconv>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/module_toolkit.h"
#include "kernel/tamlor_unicode.h"
#include "kernel/verb_db.h"

namespace tamlor {
namespace {

constexpr int kGermanId = 22;

int ReadNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Item n (from 1) of a "/"-terminated list, empty when missing.
std::string_view ListItem(std::string_view list, int n) {
  if (n < 1) return {};
  size_t pos = 0;
  for (int i = 1; i < n; ++i) {
    const size_t slash = list.find('/', pos);
    if (slash == std::string_view::npos) return {};
    pos = slash + 1;
  }
  const size_t slash = list.find('/', pos);
  if (slash == std::string_view::npos) return {};
  return list.substr(pos, slash - pos);
}

// The guess lines in the locale's case-insensitive order, equal lines once.
class SortedLines {
 public:
  explicit SortedLines(std::vector<Text>& lines) : lines_(lines) {}
  void Add(const Text& line) {
    const WideText key = AnsiToUnicodeCP(kAnsiCodePage, line);
    auto at = std::lower_bound(
        keys_.begin(), keys_.end(), key,
        [](const WideText& a, const WideText& b) { return CompareTextLocale(a, b) < 0; });
    if (at != keys_.end() && CompareTextLocale(*at, key) == 0) return;
    lines_.insert(lines_.begin() + (at - keys_.begin()), line);
    keys_.insert(at, key);
  }
  void RemoveIf(bool (*drop)(const Text&)) {
    for (size_t i = lines_.size(); i-- > 0;)
      if (drop(lines_[i])) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
      }
  }

 private:
  std::vector<Text>& lines_;
  std::vector<WideText> keys_;
};

bool NotCertain(const Text& line) {
  const size_t open = line.find('[');
  return open == Text::npos || line.compare(open + 1, 3, "100") != 0;
}

void Collect(const TEvalResource& rules, int id, std::string_view form, std::string_view prefix,
             bool withInfo, bool& found, SortedLines& list) {
  const Text candidates = FindCandidates(rules, id, form);
  size_t pos = 0;
  while (pos < candidates.size()) {
    size_t slash = candidates.find('/', pos);
    if (slash == Text::npos) slash = candidates.size();
    const std::string_view entry = std::string_view(candidates).substr(pos, slash - pos);
    pos = slash + 1;
    if (entry.empty() || !CandidateProducesForm(id, form, entry)) continue;
    const size_t open = entry.find('{');
    const size_t close = entry.find('}', open == std::string_view::npos ? 0 : open);
    const std::string_view lemma = entry.substr(0, open);
    if (lemma.empty()) continue;
    std::string_view info;
    Text percent;
    if (open != std::string_view::npos && close != std::string_view::npos) {
      info = entry.substr(open, close - open + 1);
      percent = Text(entry.substr(close + 1));
    }
    const Text name = Text(prefix) + Text(lemma);
    if (VerbExists(id, name)) {
      percent = "100";
      found = true;
    }
    if (!prefix.empty() && percent != "100") continue;
    list.Add(name + (withInfo ? Text(info) : Text()) + "[" + percent + "%]");
  }
}

}  // namespace

Text EvaluateRules(const TEvalResource& rules, int id, std::string_view form) {
  if (form.empty()) return {};
  return rules.WeighCandidates(id, form);
}

Text FindCandidates(const TEvalResource& rules, int id, std::string_view form) {
  return EvaluateRules(rules, id, form);
}

bool CandidateProducesForm(int id, std::string_view form, std::string_view entry) {
  const size_t open = entry.find('{');
  if (open == std::string_view::npos) return false;
  const size_t dot = entry.find('.', open);
  const size_t close = entry.find('}', open);
  if (dot == std::string_view::npos || close == std::string_view::npos || dot > close) return false;
  const Text lemma(entry.substr(0, open));
  const int tense = ReadNumber(entry.substr(open + 1, dot - open - 1));
  const int person = ReadNumber(entry.substr(dot + 1, close - dot - 1));
  const Text forms = GetTenseFormsSafe(id, tense, lemma, false) + "/";
  const Text item = StripFormMarkers(ListItem(forms, person));
  return (";" + item + ";").find(";" + Text(form) + ";") != Text::npos;
}

void CollectGuesses(const TEvalResource& rules, int id, std::string_view form,
                    std::string_view prefix, bool withInfo, bool& found, std::vector<Text>& list) {
  std::vector<Text> sorted;
  SortedLines lines(sorted);
  for (const Text& line : list) lines.Add(line);
  Collect(rules, id, form, prefix, withInfo, found, lines);
  list = std::move(sorted);
}

bool GuessLemmas(const TEvalResource& rules, int id, std::string_view form, std::vector<Text>& list,
                 bool withInfo, bool onlyKnown) {
  list.clear();
  SortedLines lines(list);
  bool found = false;
  Collect(rules, id, form, {}, withInfo, found, lines);
  if (id == kGermanId) {
    const size_t ge = form.find("ge");
    if (ge != std::string_view::npos) {
      const Text second = Text(form.substr(ge + 2)) + "en";
      Collect(rules, id, second, form.substr(0, ge), withInfo, found, lines);
    }
  }
  if (onlyKnown || found) lines.RemoveIf(NotCertain);
  if (!form.empty() && VerbExists(id, Text(form))) lines.Add(Text(form) + "[100%]");
  list.push_back(FindNearestVerb(id, Text(form)) + "[-->100%]");
  return true;
}

}  // namespace tamlor

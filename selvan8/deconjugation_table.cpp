#include "selvan8/deconjugation_table.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace tamlor {
namespace {

constexpr int kRulesPerString = 10;

// Item index (from 0) of a "/"-terminated list; empty when missing.
std::string_view SlashItem(std::string_view list, int index) {
  size_t pos = 0;
  for (int i = 0; i < index; ++i) {
    const size_t slash = list.find('/', pos);
    if (slash == std::string_view::npos) return {};
    pos = slash + 1;
  }
  if (pos >= list.size()) return {};
  const size_t slash = list.find('/', pos);
  return list.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
}

std::string_view EndingOf(std::string_view rule) {
  size_t cut = rule.find('{');
  if (cut == std::string_view::npos) cut = rule.find('>');
  return cut == std::string_view::npos ? std::string_view{} : rule.substr(0, cut);
}

bool ParseInt(std::string_view text, int64_t& value) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

TEvalResource::TEvalResource(std::span<const std::string_view> strings) : strings_(strings) {
  if (strings_.empty()) return;
  const std::string_view table = strings_[0];
  size_t pos = 0;
  for (int k = 1; pos < table.size(); ++k) {
    size_t slash = table.find('/', pos);
    if (slash == std::string_view::npos) slash = table.size();
    int64_t value = 0;
    if (k < static_cast<int>(start_.size()) && ParseInt(table.substr(pos, slash - pos), value) &&
        value >= 0 && value <= INT32_MAX)
      start_[k] = static_cast<int32_t>(value);
    pos = slash + 1;
  }
}

const TEvalResource& TEvalResource::BuiltIn() {
  static const TEvalResource table(BuiltInRuleStrings());
  return table;
}

int TEvalResource::FirstRule(int id) const {
  return id >= 1 && id <= kMaxRuleLanguage ? Start(id) + 1 : 0;
}

int TEvalResource::RuleCount(int id) const {
  if (id < 1 || id > kMaxRuleLanguage) return 0;
  const int count = Start(id + 1) - Start(id);
  return count > 0 ? count : 0;
}

std::string_view TEvalResource::RuleView(int n) const {
  if (n < 1) return {};
  const size_t string = static_cast<size_t>(n - 1) / kRulesPerString + 1;
  if (string >= strings_.size()) return {};
  return SlashItem(strings_[string], (n - 1) % kRulesPerString);
}

Text TEvalResource::GetRule(int n) const { return Text(RuleView(n)); }

Text TEvalResource::GetRuleEnding(int n) const { return Text(EndingOf(RuleView(n))); }

int TEvalResource::FindEnding(int first, int end, std::string_view ending) const {
  const Text key = Text(ending) + "{";
  // The sort texts are ending + "{"; their beginnings of the key's length are
  // in order too, so the first rule whose beginning is not below the key is
  // the first rule with that ending, if any has it.
  auto beginning = [&](int n) {
    const Text sortText = Text(EndingOf(RuleView(n))) + "{";
    return std::string_view(sortText).substr(0, key.size()) < std::string_view(key)    ? -1
           : std::string_view(sortText).substr(0, key.size()) == std::string_view(key) ? 0
                                                                                       : 1;
  };
  int lo = first;
  int hi = end;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (beginning(mid) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo < end && beginning(lo) == 0 ? lo : -1;
}

Text TEvalResource::RulesForEnding(int id, std::string_view ending) const {
  const int count = RuleCount(id);
  if (count == 0) return {};
  const int first = FirstRule(id);
  const int end = first + count;
  Text out;
  for (int n = FindEnding(first, end, ending); n >= first && n < end; ++n) {
    const std::string_view rule = RuleView(n);
    if (EndingOf(rule) != ending) break;
    out.append(rule);
    out += '/';
  }
  return out;
}

Text TEvalResource::RulesForWord(int id, std::string_view word) const {
  if (word.empty()) return {};
  Text out;
  for (size_t len = 0; len <= word.size(); ++len)
    out += RulesForEnding(id, word.substr(word.size() - len));
  return out;
}

Text TEvalResource::WeighCandidates(int id, std::string_view word) const {
  struct Entry {
    Text candidate;
    std::string_view info;
    double score;
  };
  const Text rules = RulesForWord(id, word);
  std::vector<Entry> entries;
  double total = 0;
  size_t pos = 0;
  while (pos < rules.size()) {
    size_t slash = rules.find('/', pos);
    if (slash == Text::npos) slash = rules.size();
    const std::string_view rule = std::string_view(rules).substr(pos, slash - pos);
    pos = slash + 1;
    if (rule.empty()) continue;
    const size_t open = rule.find('{');
    const size_t close = rule.find('}', open == std::string_view::npos ? 0 : open);
    const size_t arrow = rule.find('>');
    const size_t bar = rule.find('|', arrow == std::string_view::npos ? 0 : arrow);
    const std::string_view ending = EndingOf(rule);
    const std::string_view info = open != std::string_view::npos && close != std::string_view::npos
                                      ? rule.substr(open, close - open + 1)
                                      : std::string_view{};
    std::string_view replacement;
    if (arrow != std::string_view::npos)
      replacement = rule.substr(
          arrow + 1, bar == std::string_view::npos ? std::string_view::npos : bar - arrow - 1);
    int64_t weight = 0;
    const bool numeric = bar != std::string_view::npos && ParseInt(rule.substr(bar + 1), weight);
    const double score = numeric ? static_cast<double>(weight) *
                                       static_cast<double>(ending.size() + replacement.size())
                                 : 1.0;
    // The ending is the word's end, so its last occurrence is there.
    Text candidate(word.substr(0, word.size() - std::min(ending.size(), word.size())));
    candidate.append(replacement);
    entries.push_back({std::move(candidate), info, score});
    total += score;
  }
  Text out;
  for (const Entry& e : entries) {
    // Halves go to the even neighbour, as the default rounding mode does.
    const long percent = total > 0 ? std::lrint(e.score * 99.9 / total) : 0;
    out += e.candidate;
    out.append(e.info);
    out += std::to_string(percent);
    out += '/';
  }
  return out;
}

}  // namespace tamlor

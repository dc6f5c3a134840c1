#include "selvan8/deconjugation_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace tamlor {
namespace {

constexpr int kRulesPerString = 10;
// Longer words take the path through the rule texts.
constexpr size_t kLongestIndexedWord = 255;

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

// A whole decimal number, else 0 (as the guesser reads tense and person).
int ReadNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

using ParsedRule = TEvalResource::RuleParts;

ParsedRule ParseRule(std::string_view rule) {
  ParsedRule r;
  r.empty = rule.empty();
  if (r.empty) return r;
  const size_t open = rule.find('{');
  const size_t close = rule.find('}', open == std::string_view::npos ? 0 : open);
  const size_t arrow = rule.find('>');
  const size_t bar = rule.find('|', arrow == std::string_view::npos ? 0 : arrow);
  r.ending = EndingOf(rule);
  if (open != std::string_view::npos && close != std::string_view::npos)
    r.info = rule.substr(open, close - open + 1);
  if (arrow != std::string_view::npos)
    r.replacement = rule.substr(
        arrow + 1, bar == std::string_view::npos ? std::string_view::npos : bar - arrow - 1);
  int64_t weight = 0;
  const bool numeric = bar != std::string_view::npos && ParseInt(rule.substr(bar + 1), weight);
  r.score = numeric ? static_cast<double>(weight) *
                          static_cast<double>(r.ending.size() + r.replacement.size())
                    : 1.0;
  // The information part ends at its only "}"; its tense runs to the first
  // ".", its person from there to the "}".
  const size_t dot = r.info.find('.');
  if (dot != std::string_view::npos) {
    r.located = true;
    r.tense = ReadNumber(r.info.substr(1, dot - 1));
    r.person = ReadNumber(r.info.substr(dot + 1, r.info.size() - dot - 2));
  }
  return r;
}

// Characters that would make a candidate entry read back differently.
bool HoldsEntrySyntax(std::string_view text) {
  return text.find_first_of("/{[") != std::string_view::npos;
}

// Halves go to the even neighbour, as the default rounding mode does.
long Percent(double score, double total) {
  return total > 0 ? std::lrint(score * 99.9 / total) : 0;
}

}  // namespace

// A language's rules taken apart, with the run of rules of each ending in a
// tree of endings read from their last character: the node of an ending
// ("aba") hangs under the node of the ending one character shorter ("ba"),
// so walking a word from its end meets the runs of all its endings.
struct TEvalResource::Index {
  struct Node {
    uint32_t first = 0;  // the run of rules with this ending, if any
    uint32_t count = 0;
    std::vector<std::pair<unsigned char, uint32_t>> next;  // one character longer
  };
  std::vector<ParsedRule> rules;
  std::vector<Node> nodes = std::vector<Node>(1);  // node 0: the empty ending
  bool plain = true;                               // no replacement holds "/", "{" or "["

  // The node of the ending one character longer, 0 when no rule's ending
  // continues so.
  uint32_t Next(uint32_t node, unsigned char c) const {
    for (const auto& [byte, child] : nodes[node].next)
      if (byte == c) return child;
    return 0;
  }
  void AddRun(std::string_view ending, uint32_t first, uint32_t count) {
    uint32_t node = 0;
    for (size_t i = ending.size(); i-- > 0;) {
      const auto c = static_cast<unsigned char>(ending[i]);
      uint32_t child = Next(node, c);
      if (child == 0) {
        child = static_cast<uint32_t>(nodes.size());
        nodes[node].next.emplace_back(c, child);
        nodes.emplace_back();
      }
      node = child;
    }
    nodes[node].first = first;
    nodes[node].count = count;
  }
};

TEvalResource::~TEvalResource() = default;

const TEvalResource::Index& TEvalResource::IndexOf(int id) const {
  static const Index kNone;
  if (id < 1 || id > kMaxRuleLanguage) return kNone;
  std::lock_guard<std::mutex> lock(indexLock_);
  std::unique_ptr<Index>& slot = indexes_[static_cast<size_t>(id)];
  if (slot) return *slot;
  auto index = std::make_unique<Index>();
  const int count = RuleCount(id);
  const int first = FirstRule(id);
  const int end = first + count;
  index->rules.reserve(static_cast<size_t>(count));
  bool sorted = true;
  Text last;
  for (int n = first; n < end; ++n) {
    const ParsedRule parsed = ParseRule(RuleView(n));
    if (HoldsEntrySyntax(parsed.replacement) || parsed.info.find('[') != std::string_view::npos)
      index->plain = false;
    // Sort texts are ending + "{", compared byte by byte as FindEnding does.
    Text sortText = Text(parsed.ending) + "{";
    if (n > first && sortText < last) sorted = false;
    last = std::move(sortText);
    index->rules.push_back(parsed);
  }
  // The run of an ending starts where the bisection finds it; in a sorted
  // block that is its first rule.
  std::unordered_map<std::string_view, bool> seen;
  for (int n = first; n < end; ++n) {
    const std::string_view ending = index->rules[static_cast<size_t>(n - first)].ending;
    if (!seen.emplace(ending, true).second) continue;
    const int at = sorted ? n : FindEnding(first, end, ending);
    uint32_t length = 0;
    if (at >= first)
      while (at + static_cast<int>(length) < end &&
             index->rules[static_cast<size_t>(at + static_cast<int>(length) - first)].ending ==
                 ending)
        ++length;
    index->AddRun(ending, static_cast<uint32_t>(std::max(at - first, 0)), length);
  }
  slot = std::move(index);
  return *slot;
}

bool TEvalResource::RunsOf(int id, std::string_view word, std::vector<EndingRun>& runs) const {
  runs.clear();
  if (word.empty()) return true;
  if (HoldsEntrySyntax(word) || word.size() > kLongestIndexedWord) return false;
  const Index& index = IndexOf(id);
  if (!index.plain) return false;
  const std::span<const ParsedRule> rules(index.rules);
  for (size_t len = 0, node = 0;; ++len) {
    const Index::Node& n = index.nodes[node];
    if (n.count) runs.push_back({len, rules.subspan(n.first, n.count)});
    if (len == word.size()) break;
    node = index.Next(static_cast<uint32_t>(node),
                      static_cast<unsigned char>(word[word.size() - len - 1]));
    if (node == 0) break;
  }
  return true;
}

bool TEvalResource::CandidatesOf(int id, std::string_view word, std::vector<Candidate>& out) const {
  out.clear();
  std::vector<EndingRun> runs;
  if (!RunsOf(id, word, runs)) return false;
  double total = 0;
  for (const EndingRun& run : runs) {
    for (const ParsedRule& r : run.rules) {
      if (r.empty) continue;
      Candidate& c = out.emplace_back();
      c.lemma.reserve(word.size() - run.endingLength + r.replacement.size());
      c.lemma.assign(word.substr(0, word.size() - run.endingLength));
      c.lemma.append(r.replacement);
      c.info = r.info;
      c.tense = r.tense;
      c.person = r.person;
      c.located = r.located;
      c.score = r.score;
      total += r.score;
    }
  }
  for (Candidate& c : out) c.percent = PercentOf(c.score, total);
  return true;
}

long TEvalResource::PercentOf(double score, double total) { return Percent(score, total); }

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
    const ParsedRule rule = ParseRule(std::string_view(rules).substr(pos, slash - pos));
    pos = slash + 1;
    if (rule.empty) continue;
    // The ending is the word's end, so its last occurrence is there.
    Text candidate(word.substr(0, word.size() - std::min(rule.ending.size(), word.size())));
    candidate.append(rule.replacement);
    entries.push_back({std::move(candidate), rule.info, rule.score});
    total += rule.score;
  }
  Text out;
  for (const Entry& e : entries) {
    const long percent = Percent(e.score, total);
    out += e.candidate;
    out.append(e.info);
    out += std::to_string(percent);
    out += '/';
  }
  return out;
}

}  // namespace tamlor

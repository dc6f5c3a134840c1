#include "kernel/transducer.h"

#include <string>
#include <unordered_set>

#include "kernel/tamlor_strings.h"

namespace tamlor {

namespace {

// Nesting of pattern elements (stars, pairs, class expansions) one match may
// reach; literal runs do not count. Real patterns need a few dozen; the limit
// stops classes that expand into themselves.
constexpr int kMaxDepth = 400;

}  // namespace

// Whether a pattern matches a given rest of the input depends only on the
// pattern, that rest (a suffix of the input), the count and the direction, so
// a state that failed once fails again: remembering it keeps backtracking over
// several stars from growing exponentially.
struct TTransducer::Search {
  std::unordered_set<std::string> failed;

  static std::string Key(std::string_view pattern, size_t inputLeft, int count, int direction) {
    std::string key = std::to_string(pattern.size());
    key.push_back(':');
    key.append(pattern);
    key.append(":" + std::to_string(inputLeft) + ":" + std::to_string(count) + ":" +
               std::to_string(direction));
    return key;
  }
};

bool TTransducer::ExpandClass(Text& name) const {
  const Text wanted = "[" + name + "]";
  for (const Text& line : ClassList) {
    if (FieldOf(0, "\t", line) == wanted) {
      name = FieldOf(1, "\t", line);
      return true;
    }
  }
  return false;
}

bool TTransducer::Match(Search& search, const Text& patternText, std::string_view input,
                        Text& output, int count, int direction, int depth) const {
  if (depth > kMaxDepth) return false;
  const size_t entry = output.size();
  auto fail = [&] {
    output.resize(entry);
    return false;
  };
  // A bracket opens a group only when its closing partner follows.
  auto opensGroup = [](std::string_view p, char open, char close) {
    return !p.empty() && p.front() == open && p.find(close) != std::string_view::npos;
  };

  // Literal characters, and every character of a pair's side being read
  // (count > 0), are matched in a loop.
  std::string_view pattern = patternText;
  while (!pattern.empty()) {
    const char c = pattern.front();
    if (count == 0 &&
        (c == '*' || c == '?' || opensGroup(pattern, '[', ']') || opensGroup(pattern, '(', ')')))
      break;
    if (input.empty() || input.front() != c) return fail();
    if (count == 0)
      output.push_back(c);
    else
      --count;
    pattern.remove_prefix(1);
    input.remove_prefix(1);
  }
  if (pattern.empty()) return input.empty() ? true : fail();

  const std::string key = Search::Key(pattern, input.size(), count, direction);
  if (search.failed.count(key)) return fail();

  // The output written by the literal run above stays in front of every try.
  const size_t base = output.size();
  auto retry = [&](const Text& next, std::string_view in, int k, int d) {
    output.resize(base);
    return Match(search, next, in, output, k, d, depth + 1);
  };

  bool matched = false;
  const char c = pattern.front();
  if (c == '[') {
    const size_t close = pattern.find(']');
    const Text group(pattern.substr(1, close - 1));
    const Text rest(pattern.substr(close + 1));
    if (opensGroup(group, '(', ')')) {
      // "[(name)]": each alternative "a:b" of the class is tried as a pair.
      Text definition(group.substr(1, group.find(')') - 1));
      if (ExpandClass(definition)) {
        for (int i = 0; !matched; ++i) {
          const Text alternative = FieldOf(i, ",", definition);
          if (alternative.empty()) break;
          matched = retry("(" + alternative + ")" + rest, input, count, direction);
        }
      }
    } else {
      Text definition = group;
      if (ExpandClass(definition)) {
        for (int i = 0; !matched; ++i) {
          const Text alternative = FieldOf(i, ",", definition);
          if (alternative.empty()) break;
          matched = retry(alternative + rest, input, count, direction);
        }
      }
    }
  } else if (c == '(') {
    const size_t close = pattern.find(')');
    const std::string_view group = pattern.substr(1, close - 1);
    const Text rest(pattern.substr(close + 1));
    const Text left = FieldOf(0, ":", group);
    const Text right = FieldOf(1, ":", group);
    // One side is read from the input without being copied, the other written.
    const Text& read = direction != 0 ? left : right;
    const Text& written = direction != 0 ? right : left;
    output.append(written);
    matched = Match(search, read + rest, input, output, Length(read), direction, depth + 1);
  } else if (c == '*') {
    const Text rest(pattern.substr(1));
    for (size_t n = 1; n <= input.size() && !matched; ++n) {
      output.resize(base);
      output.append(input.substr(0, n));
      matched = Match(search, rest, input.substr(n), output, count, direction, depth + 1);
    }
  } else {  // '?'
    const Text rest(pattern.substr(1));
    const size_t n = input.empty() ? 0 : 1;
    output.append(input.substr(0, n));
    matched = Match(search, rest, input.substr(n), output, count, direction, depth + 1);
  }
  if (matched) return true;
  search.failed.insert(key);
  return fail();
}

bool TTransducer::Transduce(std::string_view pattern, std::string_view input, Text& output,
                            int count, int direction) const {
  Search search;
  return Match(search, Text(pattern), input, output, count > 0 ? count : 0, direction, 0);
}

bool TTransducer::Apply(std::string_view pattern, std::string_view input, Text& output) const {
  output.clear();
  return Transduce(pattern, input, output, 0, 1);
}

bool TTransducer::ApplyAny(std::string_view patterns, std::string_view input, Text& output) const {
  for (int i = 0;; ++i) {
    if (Apply(FieldOf(i, "|", patterns), input, output)) return true;
    if (FieldOf(i + 1, "|", patterns).empty()) return false;
  }
}

}  // namespace tamlor

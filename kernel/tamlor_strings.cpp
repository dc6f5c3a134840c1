/*
 * Cuts, searches and rewrites rule strings and forms strings with functions that keep no state.
 * The rule functions build on the item functions: GetRuleTagSubstitution lets GetRuleTagNumber
 * test for the tag before the braces are parsed, and ApplyGlobalSubstitutions repeats that for one
 * item after another. Alternatives of a person form are reached by turning ";" into "/" and
 * reusing the item lookup. Results of Pos count from 1 with 0 for "not found", while results of
 * find count from 0, so the two need converting where they meet.
 */
#include "kernel/tamlor_strings.h"

#include <algorithm>
#include <climits>

namespace tamlor {

std::u16string WideFieldOf(int n, char16_t separator, std::u16string_view text) {
  if (text.empty()) return {};
  size_t start = 0;
  for (int passed = 0; passed < n; ++passed) {
    size_t p = text.find(separator, start);
    if (p == std::u16string_view::npos) return {};
    start = p + 1;
  }
  size_t end = text.find(separator, start);
  if (end == std::u16string_view::npos) end = text.size();
  return std::u16string(text.substr(start, end - start));
}

Text FieldOf(int n, std::string_view separator, std::string_view text) {
  for (int i = 0; i < n; ++i) {
    // Pos also gives 0 for an empty separator, so any n above 0 ends here with an empty field.
    int p = Pos(separator, text);
    if (p == 0) return {};
    text.remove_prefix(static_cast<size_t>(p - 1) + separator.size());
  }
  int p = Pos(separator, text);
  return p == 0 ? Text(text) : Copy(text, 1, p - 1);
}

Text GetSlashItem(std::string_view list, int n) {
  for (int i = 1; i < n; ++i) {
    size_t p = list.find('/');
    // The rest now holds no "/", so the lookup after the loop fails too and gives an empty text:
    // item 3 of "a/b/c" is empty because no "/" closes "c".
    if (p == std::string_view::npos) break;
    list.remove_prefix(p + 1);
  }
  size_t p = list.find('/');
  return p == std::string_view::npos ? Text() : Text(list.substr(0, p));
}

int CountSlashItems(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '/'));
}

int GetRuleTagNumber(std::string_view tag, std::string_view rule) {
  size_t end;  // just past the match
  if (!tag.empty()) {
    // The first place of the tag at the start of the rule or after a "/".
    size_t q = rule.find(tag);
    while (q != std::string_view::npos && q != 0 && rule[q - 1] != '/') q = rule.find(tag, q + 1);
    if (q == std::string_view::npos) return -1;
    end = q + tag.size();
  } else {
    // The first "/" followed by the tag.
    size_t p = rule.find('/');
    while (p != std::string_view::npos && rule.substr(p + 1, tag.size()) != tag)
      p = rule.find('/', p + 1);
    if (p == std::string_view::npos) return -1;
    end = p + 1 + tag.size();
  }
  // Tag "1c" in "1c7/1e6" leaves "7/1e6", cut to "7", and gives 7; tag "1" leaves "c7" and gives
  // 0.
  std::string_view rest = rule.substr(end);
  rest = rest.substr(0, rest.find('/'));
  bool whole = false;
  long long v = ValPrefix(rest, &whole);
  // A minus sign counts only when the number runs to the end of the item.
  if (!whole && v < 0) v = -v;
  // ValPrefix can return values far beyond int, so they are clamped before the cast.
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// For tag "2b" in "2b{s>fui}/5b4", Pos is 1 and skip is 3, which leaves "s>fui}/5b4"; q = 2 gives
// "s", then r = 4 gives "fui".
void ParseRuleTagSubstitution(std::string_view tag, std::string_view rule, Text& from, Text& to) {
  // Skip the text up to the tag, the tag and the one character after it ("{").
  size_t skip = static_cast<size_t>(Pos(tag, rule)) + tag.size();
  std::string_view rest = rule.substr(std::min(skip, rule.size()));
  int q = Pos('>', rest);
  Text newFrom = q < 2 ? Text() : Copy(rest, 1, q - 1);
  // Without a ">" q is 0: nothing is removed and the old part stays empty.
  rest.remove_prefix(static_cast<size_t>(q));
  int r = Pos('}', rest);
  Text newTo = Copy(rest, 1, r - 1);
  // The outputs are written last because rule may be a view of one of them; assigning earlier
  // would change the text still being read.
  from = std::move(newFrom);
  to = std::move(newTo);
}

bool GetRuleTagSubstitution(std::string_view tag, std::string_view rule, Text& from, Text& to) {
  if (GetRuleTagNumber(tag, rule) < 0) {
    from.clear();
    to.clear();
    return false;
  }
  ParseRuleTagSubstitution(tag, rule, from, to);
  return true;
}

int LastPos(std::string_view sub, std::string_view text) {
  if (sub.size() > text.size()) return 0;
  size_t p = text.rfind(sub);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

Text ReplaceLast(std::string_view text, std::string_view oldPart, std::string_view newPart) {
  Text result(text);
  if (oldPart.empty()) return result.append(newPart);
  int p = LastPos(oldPart, text);
  if (p > 0) result.replace(static_cast<size_t>(p - 1), oldPart.size(), newPart);
  return result;
}

Text ApplyGlobalSubstitutions(std::string_view word, std::string_view rule) {
  // A guard against lists whose replacements keep feeding each other; real
  // lists need a handful of steps per item.
  constexpr int kMaxSteps = 10000;
  Text result(word);
  Text from, to;
  const int items = CountSlashItems(rule);
  for (int i = 1; i <= items; ++i) {
    if (!GetRuleTagSubstitution("v", GetSlashItem(rule, i), from, to)) continue;
    // An empty old part is found in every text, so ReplaceLast would append the new part on every
    // step up to the limit.
    if (from.empty() || to.find(from) != Text::npos) continue;
    // With "v{aa>a}" the word "aaaa" shrinks to "aaa", "aa" and "a" in three steps, since each
    // result is searched again.
    for (int step = 0; step < kMaxSteps && result.find(from) != Text::npos; ++step)
      result = ReplaceLast(result, from, to);
  }
  return result;
}

Text ReplaceCharBySlash(char ch, std::string_view text) {
  Text result(text);
  std::replace(result.begin(), result.end(), ch, '/');
  return result;
}

Text GetAlternative(std::string_view form, int n) {
  // GetSlashItem returns only items closed by "/", so one is added for the last alternative: "a;b"
  // becomes "a/b/" and n = 2 gives "b".
  return GetSlashItem(ReplaceCharBySlash(';', form) + "/", n);
}

int CountAlternatives(std::string_view form) {
  // A trailing "/" is counted as well: "a;b/" gives 3, the third alternative being empty.
  return CountSlashItems(form) + static_cast<int>(std::count(form.begin(), form.end(), ';')) + 1;
}

bool GetBracketed(std::string_view text, std::string_view open, std::string_view close,
                  Text& inner) {
  inner.clear();
  int o = Pos(open, text);
  if (o == 0) return false;
  int c = Pos(close, text);
  // The first close in the whole text decides: in "b)a(c)" it stands at 2, before the open at 4,
  // so the result is false although a group follows.
  if (c < o) return false;
  std::string_view rest = text.substr(static_cast<size_t>(o));
  int r = Pos(close, rest);
  inner = Copy(rest, 1, r - 1);
  return true;
}

Text RemoveBracketed(std::string_view text, std::string_view open, std::string_view close) {
  Text inner;
  Text result(text);
  if (!GetBracketed(text, open, close, inner)) return result;
  // Rebuilding the group gives the length to erase: "ab(cd)e" has the group "(cd)" at 3, and
  // removing 4 characters leaves "abe".
  Text group = Text(open) + inner + Text(close);
  int p = Pos(group, result);
  if (p > 0) result.erase(static_cast<size_t>(p - 1), group.size());
  return result;
}

Text RightChars(std::string_view text, int n) { return RightStr(text, n); }

}  // namespace tamlor

/*
 * Conjugates verbs and leads forms back to them with one language's two tables: a sorted verb list
 * that gives each verb a class number, and class rows indexed by that number. LoadLanguage has to
 * run first; until then lookups find nothing. GetForm goes from verb to class row to field,
 * applies each person pattern and remembers its last result. Lemmatize goes the other way, through
 * inverted patterns built on first use and checked against the verb list. Both of them write to
 * the object without taking a lock.
 */
#include "paradigmcore/stochastic.h"

#include <algorithm>

#include "kernel/tamlor_strings.h"
#include "paradigmcore/paradigm_resource.h"

namespace tamlor {

namespace {

bool StartsWith(std::u16string_view text, std::u16string_view part) {
  return text.substr(0, part.size()) == part;
}
bool EndsWith(std::u16string_view text, std::u16string_view part) {
  // The size test comes first because the subtraction would wrap around for a part longer than the
  // text.
  return text.size() >= part.size() && text.substr(text.size() - part.size()) == part;
}

// "{old:new}" -> old, new. Text without ":" is all old.
void SplitGroup(std::u16string_view group, std::u16string& oldPart, std::u16string& newPart) {
  // The group must have at least two characters, which the callers check, or the size minus 2
  // wraps around. "{ab:c}" has the inner text "ab:c", so old is "ab" and new is "c".
  const std::u16string_view inner = group.substr(1, group.size() - 2);
  const size_t colon = inner.find(u':');
  oldPart = std::u16string(inner.substr(0, colon));
  newPart = colon == std::u16string_view::npos ? std::u16string()
                                               : std::u16string(inner.substr(colon + 1));
}

// "new:old" of an inverse rule's field -> new, old.
void SplitRuleField(std::u16string_view field, std::u16string& newPart, std::u16string& oldPart) {
  const size_t colon = field.find(u':');
  newPart = std::u16string(field.substr(0, colon));
  oldPart = colon == std::u16string_view::npos ? std::u16string()
                                               : std::u16string(field.substr(colon + 1));
}

int ParseClass(std::u16string_view digits) {
  // Nine digits reach at most 999999999, which fits an int, so the loop can't overflow. Empty,
  // longer or non-digit text gives -1.
  if (digits.empty() || digits.size() > 9) return -1;
  int value = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
  }
  return value;
}

std::vector<std::u16string> LoadResource(const TStochasticConjugator::ResourceLookup& lookup,
                                         const std::string& name) {
  const std::optional<std::string_view> bytes = lookup(name);
  if (!bytes) throw ParadigmResourceError("resource " + name + ": missing");
  return DecodeParadigmText(*bytes, name);
}

}  // namespace

int CountWideChar(char16_t ch, std::u16string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), ch));
}

std::u16string WideReplaceCharBySlash(char16_t ch, std::u16string_view text) {
  std::u16string out(text);
  std::replace(out.begin(), out.end(), ch, u'/');
  return out;
}

std::u16string WideReplaceLast(std::u16string_view text, std::u16string_view oldPart,
                               std::u16string_view newPart) {
  // An empty oldPart counts as not found; rfind would match it at the end and newPart would be
  // appended. Replacing "ab" by "x" in "abab" gives "abx".
  const size_t at = oldPart.empty() ? std::u16string_view::npos : text.rfind(oldPart);
  if (at == std::u16string_view::npos) return std::u16string(text);
  return std::u16string(text.substr(0, at)) + std::u16string(newPart) +
         std::u16string(text.substr(at + oldPart.size()));
}

TStochasticConjugator::TStochasticConjugator(ResourceLookup lookup) : lookup_(std::move(lookup)) {}

void TStochasticConjugator::LoadLanguage(const std::string& code) {
  // Both resources are decoded before anything is replaced, so a failure
  // leaves the previous language whole.
  std::vector<std::u16string> verbs = LoadResource(lookup_, "verb_" + code);
  std::vector<std::u16string> classes = LoadResource(lookup_, "code_" + code);
  // Code-unit order puts TAB before every letter, so "verb TAB" sorts before
  // the lines of longer verbs that begin with it.
  std::sort(verbs.begin(), verbs.end());
  verbs_ = std::move(verbs);
  // Class rows stay in resource order, unsorted, because a class number is an index into them.
  classes_ = std::move(classes);
  ResetCaches();
}

void TStochasticConjugator::Clear() {
  verbs_.clear();
  classes_.clear();
  ResetCaches();
}

// Has to run whenever the tables change, or a kept form or rule would answer for the old language.
// Emptying the rules makes the next Lemmatize rebuild them.
void TStochasticConjugator::ResetCaches() {
  inverseRules_.clear();
  suffixRules_.clear();
  lastVerb_ = u"<none>";
  lastFormNumber_ = -1;
  lastResult_.clear();
}

std::u16string TStochasticConjugator::VerbAt(int i) const {
  if (i < 0 || i >= VerbCount()) return {};
  return WideFieldOf(0, u'\t', verbs_[i]);
}

int TStochasticConjugator::ClassOfVerbAt(int i) const {
  if (i < 0 || i >= VerbCount()) return 0;
  return std::max(0, ParseClass(WideFieldOf(1, u'\t', verbs_[i])));
}

int TStochasticConjugator::FindVerb(std::u16string_view verb) const {
  // The TAB makes only the whole verb match: "go TAB" finds "go TAB 12" but not "going TAB 3". The
  // binary search needs the order set by LoadLanguage; when a verb is listed twice, the first line
  // in that order wins.
  const std::u16string key = std::u16string(verb) + u'\t';
  const auto it = std::lower_bound(verbs_.begin(), verbs_.end(), key);
  if (it == verbs_.end() || !StartsWith(*it, key)) return -1;
  return static_cast<int>(it - verbs_.begin());
}

bool TStochasticConjugator::IsKnownVerb(std::u16string_view verb) const {
  return FindVerb(verb) >= 0;
}

int TStochasticConjugator::ClassOf(std::u16string_view verb) const {
  const int line = FindVerb(verb);
  if (line < 0) return -1;
  return ParseClass(std::u16string_view(verbs_[line]).substr(verb.size() + 1));
}

int TStochasticConjugator::FormCount(std::u16string_view verb) const {
  const int c = ClassOf(verb);
  if (c < 0 || c >= static_cast<int>(classes_.size())) return 0;
  return CountWideChar(u'\t', classes_[c]) + 1;
}

std::u16string TStochasticConjugator::ClassField(int c, int n) const {
  if (c < 0 || c >= static_cast<int>(classes_.size()) || n < 0) return {};
  return WideFieldOf(n, u'\t', classes_[c]);
}

std::u16string TStochasticConjugator::GetForm(int n, std::u16string_view verb) {
  if (n == lastFormNumber_ && verb == lastVerb_) return lastResult_;
  std::u16string result;
  // A row with fewer fields than the form number gives no forms.
  if (n < 1 || FormCount(verb) < n) return result;
  const std::u16string field = ClassField(ClassOf(verb), n - 1);
  // Each "/" ends one person, so text after the last one is ignored and a field without any gives
  // no forms. For the verb "abc", the field "*{c:d}/_/" has two persons and gives "abd/_/".
  const int persons = CountWideChar(u'/', field);
  if (persons == 0) return result;
  size_t start = 0;
  for (int i = 0; i < persons; ++i) {
    const size_t end = field.find(u'/', start);
    result += ApplyPattern(verb, std::u16string_view(field).substr(start, end - start));
    result += u'/';
    start = end + 1;
  }
  lastVerb_ = std::u16string(verb);
  lastFormNumber_ = n;
  lastResult_ = result;
  return result;
}

// Cuts the old prefix off first and tests the suffix on what is left, so the two groups can't
// claim the same letters: "{ab:x}*{ba:y}" on "aba" leaves "a", which doesn't end with "ba", and
// the form is empty.
std::u16string TStochasticConjugator::ApplyPattern(std::u16string_view verb,
                                                   std::u16string_view pattern) {
  if (pattern == u"_") return u"_";
  const size_t star = pattern.find(u'*');
  if (star == std::u16string_view::npos) return {};
  std::u16string result;
  std::u16string_view rest = verb;
  const std::u16string_view prefix = pattern.substr(0, star);
  if (prefix.size() >= 2) {
    std::u16string oldPart, newPart;
    SplitGroup(prefix, oldPart, newPart);
    if (!StartsWith(rest, oldPart)) return {};
    result = newPart;
    rest.remove_prefix(oldPart.size());
  }
  std::u16string_view suffix = pattern.substr(star + 1);
  suffix = suffix.substr(0, suffix.find(u'*'));
  if (suffix.size() < 2) return result + std::u16string(rest);
  std::u16string oldPart, newPart;
  SplitGroup(suffix, oldPart, newPart);
  if (!EndsWith(rest, oldPart)) return {};
  rest.remove_suffix(oldPart.size());
  return result + std::u16string(rest) + newPart;
}

// Puts the new text first in each part because lookup starts from the form: "{a:b}*{c:d}" becomes
// "b:a TAB d:c TAB". Without a first group the rule starts with TAB, as "*{c:d}" becomes "TAB d:c
// TAB", and BuildInverseRules picks such rules out by that.
std::u16string TStochasticConjugator::InvertPattern(std::u16string_view pattern) {
  const size_t star = pattern.find(u'*');
  const std::u16string_view parts[2] = {pattern.substr(0, star), star == std::u16string_view::npos
                                                                     ? std::u16string_view()
                                                                     : pattern.substr(star + 1)};
  std::u16string rule;
  for (std::u16string_view part : parts) {
    if (!part.empty()) {
      std::u16string oldPart, newPart;
      if (part.size() >= 2) SplitGroup(part, oldPart, newPart);
      rule += newPart + u':' + oldPart;
    }
    rule += u'\t';
  }
  return rule;
}

void TStochasticConjugator::BuildInverseRules() {
  inverseRules_.clear();
  for (const std::u16string& row : classes_) {
    size_t start = 0;
    while (start <= row.size()) {
      size_t end = row.find_first_of(u"\t/", start);
      if (end == std::u16string::npos) end = row.size();
      const std::u16string_view item = std::u16string_view(row).substr(start, end - start);
      // Only items that make a form lead back: not "*" itself, "_", empty
      // slots or the text after a field's last "/".
      if (end < row.size() && row[end] == u'/' && item != u"*" &&
          item.find(u'*') != std::u16string_view::npos) {
        inverseRules_.insert(InvertPattern(item));
      }
      start = end + 1;
    }
  }
  suffixRules_.clear();
  // TAB sorts before the colon and before letters, so rules without a prefix part stand at the
  // front of the set and the loop can stop at the first other rule. "TAB d:c TAB" is stored under
  // "d" with the value "c".
  for (auto it = inverseRules_.begin(); it != inverseRules_.end() && (*it)[0] == u'\t'; ++it) {
    std::u16string sufNew, sufOld;
    SplitRuleField(WideFieldOf(1, u'\t', *it), sufNew, sufOld);
    suffixRules_.emplace(std::move(sufNew), std::move(sufOld));
  }
}

// Applies the suffix part "new:old" of a rule to the candidate (at its end
// only) and tells whether the result is a listed verb.
bool TStochasticConjugator::KnownCandidate(const std::u16string& candidate,
                                           std::u16string_view suffixRule,
                                           std::u16string* found) const {
  std::u16string sufNew, sufOld;
  SplitRuleField(suffixRule, sufNew, sufOld);
  if (!EndsWith(candidate, sufNew)) return false;
  std::u16string verb = candidate.substr(0, candidate.size() - sufNew.size()) + sufOld;
  if (!IsKnownVerb(verb)) return false;
  *found = std::move(verb);
  return true;
}

std::u16string TStochasticConjugator::Lemmatize(std::u16string_view form) {
  if (inverseRules_.empty()) BuildInverseRules();
  if (inverseRules_.empty()) return {};
  // A listed verb is its own answer, even where it could also be a form of another verb.
  if (IsKnownVerb(form)) return std::u16string(form) + u"/";
  std::u16string found;
  // Rules without a prefix part, by the form's endings, the longest first.
  for (size_t length = form.size() + 1; length-- > 0;) {
    // At length 2 the form "abcd" splits into the stem "ab" and the ending "cd". The last round
    // has length 0 and tries the rules whose new ending is empty.
    const std::u16string stem(form.substr(0, form.size() - length));
    const auto [first, last] =
        suffixRules_.equal_range(std::u16string(form.substr(form.size() - length)));
    for (auto it = first; it != last; ++it) {
      if (IsKnownVerb(stem + it->second)) return stem + it->second + u"/";
    }
  }
  // Every prefix of the form, the longest first, the empty one last.
  for (size_t length = form.size() + 1; length-- > 0;) {
    // The colon makes the key match a rule's whole new prefix, not just its start. At length 0 the
    // key is ":", which finds rules whose new prefix is empty; rules without a prefix part start
    // with TAB and aren't tried again.
    const std::u16string key = std::u16string(form.substr(0, length)) + u':';
    for (auto it = inverseRules_.lower_bound(key);
         it != inverseRules_.end() && StartsWith(*it, key); ++it) {
      std::u16string preNew, preOld;
      SplitRuleField(WideFieldOf(0, u'\t', *it), preNew, preOld);
      if (KnownCandidate(preOld + std::u16string(form.substr(length)), WideFieldOf(1, u'\t', *it),
                         &found)) {
        return found + u"/";
      }
    }
  }
  return {};
}

}  // namespace tamlor

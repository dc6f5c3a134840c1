// The paradigm-class engine: one language at a time, loaded from two
// resources, a verb list ("verb_" + code: lines "verb TAB class") and a class
// table ("code_" + code: one row of TAB fields per class, each field a list of
// "/"-terminated person patterns).
//
// A person pattern makes one form from the verb:
//   "*"                the verb unchanged
//   "_"                the form does not exist
//   "{a:b}*{c:d}"      the verb must begin with a and end with c; these are
//                      replaced by b and d (either group may be missing, either
//                      text empty)
//   anything else      an empty form
//
// Reverse lookup inverts every pattern into a rule "newprefix:oldprefix TAB
// newsuffix:oldsuffix TAB" and leads a form back to a listed verb.
//
// All texts are UTF-16.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tamlor {

// Number of occurrences of ch in text.
int CountWideChar(char16_t ch, std::u16string_view text);
// Text with every ch replaced by "/".
std::u16string WideReplaceCharBySlash(char16_t ch, std::u16string_view text);
// Text with the last occurrence of oldPart replaced by newPart; unchanged when
// oldPart does not occur.
std::u16string WideReplaceLast(std::u16string_view text, std::u16string_view oldPart,
                               std::u16string_view newPart);

class TStochasticConjugator {
 public:
  // The bytes of a resource by name (case ignored), nullopt when missing.
  using ResourceLookup = std::function<std::optional<std::string_view>(std::string_view)>;

  explicit TStochasticConjugator(ResourceLookup lookup);

  // Loads "verb_" + code and "code_" + code. Throws ParadigmResourceError
  // when either is missing or does not decode; the language loaded before
  // then stays loaded, whole.
  void LoadLanguage(const std::string& code);

  // Unloads the language: no verbs, no classes.
  void Clear();

  int VerbCount() const { return static_cast<int>(verbs_.size()); }
  // The verb of line i (0-based, sorted order); empty out of range.
  std::u16string VerbAt(int i) const;
  // The class of line i; 0 out of range or when the number does not parse.
  int ClassOfVerbAt(int i) const;
  bool IsKnownVerb(std::u16string_view verb) const;
  // The class number, -1 for a verb that is not listed.
  int ClassOf(std::u16string_view verb) const;
  // The number of TAB fields of the verb's class row; 0 without a class.
  int FormCount(std::u16string_view verb) const;
  // Field n (0-based) of class row c; empty when either is out of range.
  std::u16string ClassField(int c, int n) const;

  // The forms string of form number n (1-based): one item per person
  // pattern of field n-1 of the verb's class row, each followed by "/".
  std::u16string GetForm(int n, std::u16string_view verb);
  static std::u16string ApplyPattern(std::u16string_view verb, std::u16string_view pattern);
  static std::u16string InvertPattern(std::u16string_view pattern);
  void BuildInverseRules();
  // The listed verb a form comes from, followed by "/"; empty when none.
  std::u16string Lemmatize(std::u16string_view form);

 private:
  void ResetCaches();
  // The sorted-list position of the verb's line, or -1.
  int FindVerb(std::u16string_view verb) const;
  bool KnownCandidate(const std::u16string& candidate, std::u16string_view suffixRule,
                      std::u16string* found) const;

  ResourceLookup lookup_;
  std::set<std::u16string> inverseRules_;
  // The rules without a prefix part by their new ending: old endings.
  std::multimap<std::u16string, std::u16string> suffixRules_;
  std::vector<std::u16string> verbs_;
  std::vector<std::u16string> classes_;
  std::u16string lastResult_;
  std::u16string lastVerb_ = u"<none>";
  int lastFormNumber_ = -1;
};

}  // namespace tamlor

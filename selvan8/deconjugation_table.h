// The deconjugation rule table: weighted rules that turn the ending of a word
// form into the ending of an infinitive, kept as a string table.
//
// String 0 is the start table: "/"-terminated decimal numbers, item k (from
// 1) the number of rules that precede the rules of language id k. Strings 1
// and up hold the rules, ten per string, each followed by "/". A rule reads
//   ending "{" tense "." person "}" ">" replacement "|" weight
// and within one language's block the rules are sorted by ending + "{",
// byte by byte. The texts are Windows-1252.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "kernel/text.h"

namespace tamlor {

// The built-in table, generated at build time from the verb database.
std::span<const std::string_view> BuiltInRuleStrings();

class TEvalResource {
 public:
  // Highest language id that has a block.
  static constexpr int kMaxRuleLanguage = 120;

  // Reads the start table (string 0) of strings; the strings must outlive
  // the object. Items that are not numbers stay 0.
  explicit TEvalResource(std::span<const std::string_view> strings);
  // The built-in table, read once per process.
  static const TEvalResource& BuiltIn();

  // Number of the language's first rule (start + 1), 0 outside 1..120.
  int FirstRule(int id) const;
  // Number of rules of the language, 0 outside 1..120 (and for a damaged
  // start table that would give a negative count).
  int RuleCount(int id) const;
  // The text of rule n, empty when the table does not have it.
  Text GetRule(int n) const;
  // The rule's text before its first "{"; without one before its first ">";
  // with neither empty.
  Text GetRuleEnding(int n) const;
  // The lowest rule number in first .. end-1 whose ending is ending; -1.
  int FindEnding(int first, int end, std::string_view ending) const;
  // The rules of the language with exactly that ending, each followed by
  // "/", in rule order.
  Text RulesForEnding(int id, std::string_view ending) const;
  // RulesForEnding for every ending of word, the empty one first, the whole
  // word last; empty for an empty word.
  Text RulesForWord(int id, std::string_view word) const;
  // The candidates of word: candidate, information part "{t.p}", percentage
  // and "/" for every rule of RulesForWord, in the same order.
  Text WeighCandidates(int id, std::string_view word) const;

  // One entry of WeighCandidates taken apart.
  struct Candidate {
    Text lemma;             // the word with the rule's ending replaced
    std::string_view info;  // "{tense.person}", empty when the rule has none
    int tense = 0;          // read as the guesser reads the entry
    int person = 0;
    bool located = false;  // info names a tense and a person
    long percent = 0;
    double score = 0;
  };
  // The entries of WeighCandidates (id, word) taken apart, in the same order,
  // into out; false (out empty) when an entry's text could not be taken
  // apart again as written: a word holding "/", "{" or "[", or rules whose
  // replacement holds one. The language's rules are indexed by ending at
  // the first call for it.
  bool CandidatesOf(int id, std::string_view word, std::vector<Candidate>& out) const;

  // One rule taken apart as WeighCandidates reads it; the views point into
  // the table's strings.
  struct RuleParts {
    std::string_view ending;
    std::string_view info;  // "{tense.person}", empty when the rule has none
    std::string_view replacement;
    double score = 0;  // weight times (ending + replacement length); 1 for a bad weight
    int tense = 0;
    int person = 0;
    bool located = false;  // info names a tense and a person
    bool empty = true;     // an empty rule text, which gives no candidate
  };
  // The rules of one ending, in rule order.
  struct EndingRun {
    size_t endingLength = 0;
    std::span<const RuleParts> rules;
  };
  // The runs of the rules whose ending ends word, shortest ending first: the
  // rules RulesForWord lists, in the same order. False (runs empty) where
  // CandidatesOf would be false; empty and true for an empty word.
  bool RunsOf(int id, std::string_view word, std::vector<EndingRun>& runs) const;
  // A candidate's percentage of the total score of its word's candidates,
  // halves to the even neighbour.
  static long PercentOf(double score, double total);

  TEvalResource(const TEvalResource&) = delete;
  TEvalResource& operator=(const TEvalResource&) = delete;
  ~TEvalResource();

 private:
  struct Index;
  std::string_view RuleView(int n) const;
  const Index& IndexOf(int id) const;
  int Start(int k) const { return k >= 1 && k <= kMaxRuleLanguage + 1 ? start_[k] : 0; }

  std::span<const std::string_view> strings_;
  std::array<int32_t, kMaxRuleLanguage + 6> start_{};
  mutable std::mutex indexLock_;
  mutable std::array<std::unique_ptr<Index>, kMaxRuleLanguage + 1> indexes_;
};

}  // namespace tamlor

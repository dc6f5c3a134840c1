/*
 * Spelling and class lookup behind the French verb forms: AnalyseVerb takes the model from
 * LookUpVerb and the present class from VerbGroup, and the tense routines then join stems and
 * endings through JoinStem. The only data shared here are constant tables.
 */
#include "languages/romance/french/conj_fra.h"

#include "kernel/endings.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/common/code_page.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_fra {

namespace {

// A range of model numbers and the class they share.
struct ModelRange {
  int first;
  int last;
  int group;
};
// The present ending classes; a number no range holds has class 0.
constexpr ModelRange kPresentGroups[] = {
    {1, 2, 3},     {3, 31, 1},    {32, 33, 2},   {34, 34, 1},   {35, 40, 3},   {41, 41, 1},
    {42, 45, 3},   {46, 46, 2},   {47, 47, 1},   {48, 49, 3},   {50, 50, 1},   {51, 51, 2},
    {52, 56, 3},   {57, 58, 4},   {59, 59, 3},   {60, 61, 4},   {62, 68, 3},   {69, 69, 4},
    {70, 90, 3},   {91, 94, 2},   {95, 116, 3},  {117, 118, 1}, {119, 119, 2}, {120, 122, 3},
    {123, 123, 1}, {124, 126, 3}, {127, 129, 1}, {130, 130, 3},
};

constexpr std::string_view kPlainVowels = "aeiou";
// Parallel to kPlainVowels, one char per vowel in the same order: 'i' is found at index 2 and
// gives 'î'.
constexpr std::string_view kCircumflexed = "âêîôû"_cp;

}  // namespace

char Circumflex(char letter) {
  const size_t at = kPlainVowels.find(letter);
  return at == std::string_view::npos ? letter : kCircumflexed[at];
}

Text JoinStem(std::string_view stem, std::string_view ending) {
  // Must come first, since back() and front() are undefined on an empty view.
  if (ending.empty() || stem.empty()) return Text(stem) + Text(ending);
  const char last = stem.back();
  const char first = ending.front();
  if (!IsVowel(first)) return Text(stem) + Text(ending);
  const bool front = IsFrontVowel(first);
  if (last == 'c' && !front)
    return "+" + Text(stem.substr(0, stem.size() - 1)) + "ç"_cp + Text(ending);
  // The g stays and an e is slipped in: "mang" + "ais" gives "+mangeais".
  if (last == 'g' && !front) return "+" + Text(stem) + "e" + Text(ending);
  // substr(1) drops the e that ë replaces, so "argu" + "ent" gives "+arguënt".
  if (last == 'u' && EndsWith(stem, "gu") && first == 'e')
    return "+" + Text(stem) + "ë"_cp + Text(ending.substr(1));
  return Text(stem) + Text(ending);
}

int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(languageId, word, "se ", rule, found);
}

int VerbGroup(int model) {
  // Both bounds are inclusive and the ranges don't overlap, so the order of rows doesn't affect
  // the result.
  for (const ModelRange& range : kPresentGroups)
    if (model >= range.first && model <= range.last) return range.group;
  // With class 0, BothMoodsOfPresent adds no endings.
  return 0;
}

}  // namespace tamlor::Conj_fra

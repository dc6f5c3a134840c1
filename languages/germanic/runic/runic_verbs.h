// What the Proto-Norse and Runic Swedish modules share: the optional letters
// of their endings, the output of a tense (each person's item, with the mark
// "\\" in front of it when the forms are wanted in runes), and the tense
// routines whose steps are the same in both languages, read by each
// language's own settings (`Language`). The modules (taiv_osc, taiv_rsw) are
// thin entry points over it.
//
// The rule items read here ({a>b}: the last a becomes b; an empty a appends
// b; a to-list "t1/../tN/" gives one text per person):
//   0a, 0b (model) the infinitive and a second one; 0b (verb) a second one;
//   1a present stem; 1b, 1c present persons; 1p, 1q the present's ending
//   groups (Mood 0, 1); 1s, 1t the present persons from a to-list;
//   3a past stem; 3b, 3c past persons; 3p, 3q the past's ending groups;
//   4a, 4b, 4c the past participle (model), 4a, 4b (verb) the same;
//   6a, 6b, 6p the imperative's stem, second person and ending group.
#pragma once

#include <array>
#include <string_view>

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::runic {

// A text with its first "(" and first ")" removed.
Text RemoveParentheses(std::string_view text);
// "a(n)" gives "an;a": the long form, ";" and the text without what stands
// from "(" to ")". A text without both parentheses stays as it is.
Text ExpandOptional(std::string_view text);
// Every ";"-alternative of every "/"-item expanded as ExpandOptional does;
// each item closed by "/".
Text ExpandOptionalInForms(std::string_view forms);

// Persons 1..8 (Runic Swedish uses 1..6).
using Persons = std::array<Text, 9>;

// One language's settings for the shared routines.
struct Language {
  int id;
  int persons;  // 8 or 6
  // Stem and ending joined (Proto-Norse: appended; Runic Swedish: sandhi).
  Text (*attach)(std::string_view stem, std::string_view ending);
  // "1b" in the present: Mood 0 from this person to the last; Mood 1 on
  // every person or on none.
  int presentChangeFrom;
  bool presentChangeInMood1;
  // "1c" in the present indicative: persons 1 to this one.
  int presentFirstChangeTo;
  // The participle's ending without a model "4a" item, by VerbClass 2 and
  // by any other class.
  const char* participleOn;
  const char* participleOther;
  // The imperative has no third person: person 3 is emptied, and so is the
  // third plural when `imperativeNoThirdPlural` (Proto-Norse leaves the
  // unattested form of its ending group there). With `imperativePluralFromPresent` the
  // first and second plural are those of the present indicative.
  bool imperativeNoThirdPlural;
  bool imperativePluralFromPresent;
};

// The model's rule, ending `person` of group `group` (empty for a group
// below 1 and for a slot the list lacks) and the verb-list lookup (the
// verb's own rule cut to a rule's length), with the language fixed.
Text ModelRule(const Language& lang, int model);
Text GroupEnding(const Language& lang, int group, int person);
int LookUpVerb(const Language& lang, std::string_view word, Text& rule, bool& found);

// The output of a finite tense: each person's item expanded, with "\\" in
// front of it in runes.
Text Output(const Language& lang, const Persons& p, bool runes);
// A nominal form closed by "/", with "\\" in front of it in runes.
Text Nominal(std::string_view form, bool runes);
// The infinitive's second forms: the verb rule's "0b" to-text and the
// model's "0b" applied to the stem, each after ";".
Text WithSecondInfinitives(Text infinitive, const TVerbRecord& rec, const Text& modelRule);

Text Present(const Language& lang, TVerbRecord rec);
Text Past(const Language& lang, TVerbRecord rec);
Text Participle(const Language& lang, TVerbRecord rec);
Text Imperative(const Language& lang, TVerbRecord rec);

}  // namespace tamlor::runic

// The verb record: one analysed verb plus the flags of the tense being built.
// Language routines receive it by value and work on their own copy.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/text.h"

namespace tamlor {

struct TVerbRecord {
  Text Stem;                 // at most kShortLen characters
  uint8_t Model = 0;         // model number, key of the rule table; 0 = none
  uint8_t VerbClass = 0;     // first class code, the language's own choice
  uint8_t SubClass = 0;      // second class code or flag
  uint8_t Reflexive = 0;     // 1 when the infinitive carried the reflexive marker
  uint8_t Mood = 0;          // 0 first series, 1 second series
  uint8_t TenseVariant = 0;  // which of two tenses sharing one routine
  uint8_t Compound = 0;      // 0 simple, 1 compound form
  uint8_t LanguageId = 0;    // 1..120
  uint8_t Auxiliary = 0;     // 1 'have', 2 'be', 3 both
  Text Rule;                 // the verb's own rule, at most kRuleLen characters
  int16_t ExtraInfoNumber = 0;
  uint8_t FoundInDatabase = 0;

  void SetStem(std::string_view s) { Stem = Cut(s, kShortLen); }
  void SetRule(std::string_view s) { Rule = Cut(s, kRuleLen); }
};

}  // namespace tamlor

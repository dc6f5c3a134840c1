// The Irish verb (language 30): analysis of a dictionary form into a verb
// record and the routines that build each tense from it. The finite tenses
// have seven persons (first singular to third plural, then the autonomous
// form); analytic persons carry their pronoun (molann tú). Each routine
// returns a forms string.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "kernel/verb_record.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_ire {

// The language's rule table, ending list, pronouns and verb list.
inline constexpr int kLanguage = 30;
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;
// The pronoun an analytic person carries (1-6); "-" for the autonomous form.
Text GetPronoun(int person);
// The listed (or guessed) model of the word, its own rule cut to a rule's
// length. The word is looked up as typed, with nothing appended.
int LookUpVerb(std::string_view word, Text& rule, bool& found);

}  // namespace tamlor::Conj_ire

namespace tamlor::Taiv_ire {

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

Text Present(TVerbRecord rec);
// The past (preterite).
Text Preterite(TVerbRecord rec);
// The imperfect (past habitual).
Text Past(TVerbRecord rec);
// Future (TenseVariant 1) or conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);
// The dictionary form: the verb's own "0a", else the second singular
// imperative.
Text Infinitive(TVerbRecord rec);
Text VerbalNoun(TVerbRecord rec);
Text VerbalAdjective(TVerbRecord rec);

// True when the last vowel of the word is "i" or "í"; a word without either,
// or ending in "aigh", is broad.
bool IsSlender(std::string_view word);
// The word with the past prefix: "d'" before a vowel, "d'fh" for "f",
// lenition ("h" after the first letter) for b, c, d, g, m, p, s, t (s only
// before a vowel, l, n or r).
Text PastPrefix(std::string_view word);

}  // namespace tamlor::Taiv_ire

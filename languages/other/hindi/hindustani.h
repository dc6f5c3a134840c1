// What the Hindi and Urdu modules share: the same analysis, the same stem
// junctions and the same twenty-six numbered tenses on the same constants.
// A module differs only in its language id (whose rule table and verb list
// are read) and in its script converter.
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Hindustani {

struct Module {
  int languageId;                      // 47 Hindi, 49 Urdu
  Text (*toScript)(const Text& form);  // a romanised form in the language's own script
};

// The verb list's model of an infinitive (empty prefix); rule and found from the list.
int LookUp(const Module& m, int languageId, const Text& infinitive, Text& rule, bool& found);
// Stem (the infinitive without "naa"), Model, Rule, FoundInDatabase; an
// unlisted infinitive in "naa" is regular (model 1), any other gets model 0.
void AnalyseVerb(const Module& m, int languageId, const Text& word, TVerbRecord& rec);
// The infinitive (code 20), one item.
Text Infinitive(const Module& m, const TVerbRecord& rec);
// Tense index n (1 to 26, the codes 41 to 66 and, with Compound, 141 to
// 166): six items.
Text NumberedTense(const Module& m, const TVerbRecord& rec, int n);
// The stem of tense index n: "*" + the model's n-a substitution, or the stem.
Text TenseStem(const Module& m, const Text& stem, int n, int model);
// The vowel junction of a stem and a perfective participle ending.
Text JoinPerfective(const Text& stem, const Text& ending);
// The vowel junction of a future stem and a subjunctive ending.
Text JoinFuture(const Text& stem, const Text& ending);

}  // namespace tamlor::Hindustani

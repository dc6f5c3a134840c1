// Deconjugation: the verbs a typed word form may belong to. The form's
// endings are looked up in the rule table (deconjugation_table.h), each rule gives a
// candidate infinitive with a weight, and only the candidates whose own
// conjugation, in the rule's tense and person, holds the form survive.
//
// A guess line is name, "{" tense "." person "}" (the information part),
// "[" percentage "%]"; the list ends with the nearest verb of the verb
// database, "name[-->100%]". Texts are Windows-1252.
#pragma once

#include <string_view>
#include <vector>

#include "kernel/text.h"
#include "selvan8/deconjugation_table.h"

namespace tamlor {

// The candidates of a form (TEvalResource::WeighCandidates); empty for an
// empty form.
Text EvaluateRules(const TEvalResource& rules, int id, std::string_view form);
Text FindCandidates(const TEvalResource& rules, int id, std::string_view form);

// True when the candidate entry ("lemma{tense.person}percentage"), conjugated
// in its tense, has the form among the alternatives of its person, compared
// exactly.
bool CandidateProducesForm(int id, std::string_view form, std::string_view entry);

// Adds the guess lines of one form to list (see GuessLemmas); found is set
// when a surviving candidate, with prefix, is a verb of the database.
void CollectGuesses(const TEvalResource& rules, int id, std::string_view form,
                    std::string_view prefix, bool withInfo, bool& found, std::vector<Text>& list);

// The whole deconjugation into list (emptied first): the guess lines sorted
// case-insensitively under the user's locale with duplicates left out, only
// the database verbs when onlyKnown or when one was found, the form's own
// line when it is a database verb, and the nearest-verb line last. German
// (id 22) tries a form with "ge" again as the rest after "ge" + "en" with the
// text before it as a prefix ("abgemacht": "machten", prefix "ab"). Always
// true: the list ends with the nearest-verb line.
bool GuessLemmas(const TEvalResource& rules, int id, std::string_view form, std::vector<Text>& list,
                 bool withInfo, bool onlyKnown);

}  // namespace tamlor

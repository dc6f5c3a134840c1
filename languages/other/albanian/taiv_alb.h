// The Albanian verb (language id 103), cited in the first person singular of
// the present (punoj). The citation ending is cut to a stem and each of the
// fifteen numbered tenses is a short program of the model's rule items: a
// stem change, a particle word in front, person endings from the module's own
// table (or six replacements), a change of the third person and the analytic
// particles "do të" and "të".
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::C_alb {
Text GetRule(int Model);
}  // namespace tamlor::C_alb

namespace tamlor::Taiv_alb {

// Fills Stem, Model, Rule and FoundInDatabase; a verb the list lacks gets a
// model guessed from its ending, so every verb conjugates.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Tense `index` (the code less 100): 0 the glossary headwords, 1-11 six
// persons (present, imperfect, past, future, conjunctive present and
// imperfect, conditional, admirative present and imperfect, optative,
// imperative), 12-14 participle, gerund and infinitive. Empty for any other
// index.
Text NumberedTense(TVerbRecord rec, int index);

// The first person of the present, followed by "/".
Text Infinitive(TVerbRecord rec);

// The headwords of the glossary lookup: the citation form and, with the
// verb's "0R" or "0r" item, a second one marked not used (after or before).
Text Glossary(TVerbRecord rec);

// The personal pronoun of person n (1-6); empty outside.
Text Pronoun(int person);

// Ending (s-1) mod 6 of entry (s-1) div 6 + 1 of the ending table; empty for
// a slot outside the table.
Text EndingOf(int slot);

const LanguageDescriptor& Descriptor();
void Register();

}  // namespace tamlor::Taiv_alb

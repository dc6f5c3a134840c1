// The Faroese verb (language 75): analysis of an infinitive into a verb
// record and the routines that build each tense from it. Each routine returns
// a forms string: six persons (eg, tú, hann, vit, tit, teir) or one nominal
// form.
//
// The rule items read ({a>b}: the last a becomes b, an empty a appends b; a
// to-list "t1/../t6/" gives one text per person):
//   0x (model, then verb) the stem cut from the infinitive, which the
//      infinitive undoes for the model's item; 0a (verb) the infinitive
//      changed; 0b (verb) a second infinitive;
//   1a, 1d, 1j, 1b, 1c, 1h, 1e, 1g present stem changes of all persons,
//      person 2, 3, 4, 5, 6, persons 1-3 and persons 4-6 (read only when the
//      model has a group-1 item); 1p the present's ending group; 1s the
//      present persons as a + ti; 1m present alternatives;
//   3a, 3c, 3d, 3D, 3e, 3E past stem changes of all persons, persons 4-6,
//      1-3, 1-3 again, person 2 and person 2's doubled consonant; 3p the
//      past's ending group; 3m past alternatives;
//   4a, 4p the participle (4a and 4b of the verb: the participle replaced, a
//      second participle); 5a the present participle; 6a, 6b imperative
//      persons.
// An item {CC>C} of 3a, 3E or 4a shortens a final doubled letter, marking the
// dropped letter "+" (kenn: ken+).
#pragma once

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_far {

// Fills Stem, Model, Rule, FoundInDatabase, VerbClass (0) and Reflexive (1
// for an infinitive in "st").
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

Text Infinitive(TVerbRecord rec);
Text Gerund(TVerbRecord rec);  // the present participle
Text Participle(TVerbRecord rec);
Text Present(TVerbRecord rec);
Text Past(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

// A final doubled letter shortened: the last of the two becomes "+" (kenn:
// ken+); any other form is returned as it is.
Text ShortenDoubled(const Text& form);

}  // namespace tamlor::Taiv_far

// The Latin verb: analysis of a dictionary form into a verb record and the
// routines that build every Latin tense, both voices, the imperatives and the
// nominal forms from that record. Each routine returns a forms string.
// In the record, Reflexive marks a deponent verb and Compound the passive;
// for Future, Mood 1 asks for the future perfect, for Imperative, Compound 1
// for the future imperative.
#pragma once

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_lat {

// Fills Stem, Model, VerbClass, Reflexive, Rule and FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Present indicative (Mood 0) or subjunctive (Mood 1).
Text Present(TVerbRecord rec);
// The dictionary form: the first person of the present, passive for a
// deponent.
Text DictionaryForm(TVerbRecord rec);
// Imperfect indicative or subjunctive.
Text Past(TVerbRecord rec);
// Future (Mood 0) or future perfect (Mood 1).
Text Future(TVerbRecord rec);
// Present (Compound 0) or future (Compound 1) imperative.
Text Imperative(TVerbRecord rec);
// Perfect indicative or subjunctive.
Text Preterite(TVerbRecord rec);
// Pluperfect indicative or subjunctive.
Text Pluperfect(TVerbRecord rec);
// Present active (Compound 0) or perfect passive (Compound 1) participle.
Text Participle(TVerbRecord rec);
// Present active (Compound 0) or passive (Compound 1) infinitive.
Text Infinitive(TVerbRecord rec);
Text Gerund(TVerbRecord rec);
// Gerundive (Compound 0) or supine (Compound 1).
Text SecondParticiple(TVerbRecord rec);

// The descriptor of language 9 (descriptor.cpp).
const LanguageDescriptor& Descriptor();
// Registers the descriptor, and with it the module, for language 9.
void Register();

}  // namespace tamlor::Taiv_lat

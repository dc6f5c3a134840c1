// The Catalan verb: analysis of an infinitive into a verb record and the
// routines that build every Catalan tense, the imperative and the nominal
// forms from that record. Each routine returns a forms string.
#pragma once

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_cat {

// Fills Stem, Model, VerbClass, Reflexive, Rule and FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// The accent the stem loses before every form but the infinitive: the last
// accented vowel of the stem for a model whose rule holds "0p", else empty.
// It is read from the record, so a routine never sees the accent of a verb
// analysed before.
Text LastAccent(const TVerbRecord& rec);

// Present indicative (Mood 0) or subjunctive (Mood 1); with Compound the
// forms of the auxiliary.
Text Present(TVerbRecord rec);
// Imperfect indicative.
Text Past(TVerbRecord rec);
// Preterite (Mood 0) and imperfect subjunctive (Mood 1, TenseVariant 0).
Text PreteriteStemTenses(TVerbRecord rec);
// Future (TenseVariant not 0) and conditional (TenseVariant 0).
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);
Text Infinitive(TVerbRecord rec);
// The gerund.
Text SecondParticiple(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);

// The descriptor of language 7 (descriptor.cpp).
const LanguageDescriptor& Descriptor();
// Registers the descriptor, and with it the module, for language 7.
void Register();

}  // namespace tamlor::Taiv_cat

// The Romanian verb: analysis of an infinitive (or of "se " and an
// infinitive) into a verb record and the routines that build every Romanian
// tense, its compound tenses with their fixed auxiliaries, the imperative and
// the nominal forms from that record. Each routine returns a forms string in
// the internal notation.
#pragma once

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_rom {

// Fills Stem, Model, VerbClass, Reflexive, Rule and FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Present indicative (Mood 0) or subjunctive (Mood 1); with Compound the
// perfect ("am lucrat") or the perfect subjunctive ("fi lucrat").
// A form with the reflexive pronoun of the person before it: joined by a
// hyphen before a vowel (m-am lucrat), else with a blank.
Text JoinReflexive(int person, const Text& form);
Text Present(TVerbRecord rec);
// Imperfect (Mood 0), the old subjunctive (Mood 1, archaic forms only), the
// pluperfect (Mood 0 with Compound).
Text Past(TVerbRecord rec);
// The simple perfect (lucrai, lucraSi ...).
Text Preterite(TVerbRecord rec);
// Future (TenseVariant 1) and conditional (TenseVariant 0), with Compound
// their perfects.
Text FutureAndConditional(TVerbRecord rec);
Text Imperative(TVerbRecord rec);
Text Infinitive(TVerbRecord rec);
Text Gerund(TVerbRecord rec);
Text Participle(TVerbRecord rec);

// The descriptor of language 5 (descriptor.cpp).
const LanguageDescriptor& Descriptor();
// Registers the descriptor, and with it the module, for language 5.
void Register();

}  // namespace tamlor::Taiv_rom

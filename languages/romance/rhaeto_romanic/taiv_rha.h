// The Rhaeto-Romanic (Sursilvan) verb: analysis of an infinitive into a verb
// record and the routines that build every tense, the imperative and the
// nominal forms from that record. Each routine returns a forms string. The
// module builds its compound tenses itself, with "haver" or with "esser" and
// a participle that agrees with the subject.
#pragma once

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_rha {

// Fills Stem, Model, VerbClass, Reflexive, Auxiliary, Rule and
// FoundInDatabase.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Present indicative (Mood 0) or subjunctive (Mood 1); with Compound set the
// perfect of that mood.
Text Present(TVerbRecord rec);
// Imperfect indicative or subjunctive; with Compound set the pluperfect.
Text Past(TVerbRecord rec);
// Future indicative or subjunctive; with Compound set the future perfect.
Text Future(TVerbRecord rec);
// The conditional by number (code - 40): 1 and 3 the present in its two
// forms, 2 and 4 their perfects, 5 and 7 the future, 6 and 8 its perfect.
Text ConditionalByCode(TVerbRecord rec, int n);
Text Imperative(TVerbRecord rec);
Text Infinitive(TVerbRecord rec);
Text Gerund(TVerbRecord rec);
// The past participle.
Text Participle(TVerbRecord rec);
// The participle after "esser", as a forms string: persons 1 to 3 in the
// singular (+ "s"), persons 4 to 6 in the plural (last "u" -> "i", "iu" ->
// "i").
Text AgreeParticiple(TVerbRecord rec);
// True when the text is one letter and a vowel (of
// "@aáàâåäoóòôöuúùûüyÿeéèêëiíìîï").
bool IsVowelLetter(std::string_view letter);

// The descriptor of language 56 (descriptor.cpp).
const LanguageDescriptor& Descriptor();
// Registers the descriptor, and with it the module, for language 56.
void Register();

}  // namespace tamlor::Taiv_rha

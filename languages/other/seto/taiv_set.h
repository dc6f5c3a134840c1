// The Seto verb (language id 11): the present, the past, the two infinitives
// and the two participles, every form made by the rule items of the verb's
// model (rule table C_set) and of the verb itself. The model comes from the
// verb list or from the guess by ending; a verb neither knows has no forms.
//
// Two additions to the rule notation: the capitals A, U and O in the items of
// a model stand for the vowel of the verb's harmony (ä ü ö after an infinitive
// in "mä", else a u o), and in some items the digits 1 to 4 stand for the
// last, second-to-last, third- and fourth-to-last letter of the form changed.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::C_set {
Text GetRule(int Model);
}  // namespace tamlor::C_set

namespace tamlor::Taiv_set {

// Fills SubClass (harmony flag), Model, Rule, FoundInDatabase, VerbClass and
// Stem (the infinitive without "ma"/"mä" when the verb has a model).
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// One item: the first infinitive.
Text Infinitive(TVerbRecord rec);
// Six persons each.
Text Present(TVerbRecord rec);
Text Past(TVerbRecord rec);
// Four items: first and second infinitive, active and passive participle.
Text NominalForms(TVerbRecord rec);

// The item `tag` of `rule` with its harmonic capitals resolved: the last A, U
// and O of each text become the vowels of the harmony flag. False when the
// rule lacks the item.
bool GetHarmonicSubstitution(std::string_view tag, const Text& rule, Text& from, int harmony,
                             Text& to);

// ReplaceLast(word, from, to) after the first digit 1 to 4 of each text has
// become the word's letter at that place from the end; a place before the
// start of the word is empty text.
Text ReplaceWithPositions(const Text& word, std::string_view from, std::string_view to);

}  // namespace tamlor::Taiv_set

// The Russian verb (language 60): analysis of an infinitive in the Latin
// transcription, the choice of the aspect asked for (the verb itself or its
// aspect partner), and the tense routines. SubClass carries the aspect
// wanted (0 imperfective, 1 perfective), Compound the script (1: every form
// with the two-backslash prefix that shows it in Cyrillic).
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::Taiv_rus {

inline constexpr int kLanguage = 60;

// Fills Stem (without the reflexive suffix and the ending "ch'", "t'" or
// "i"), Model (the class), Reflexive, Rule and FoundInDatabase, and
// remembers the ending for the infinitive routine.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// Every tense request of language 60: even codes imperfective, odd codes
// perfective, 10-19 and 30, 31 the Cyrillic twins of 0-9 and 20, 21. An
// unlisted verb, the pronoun column and every other code give no forms.
Text GetTenseForms(const Text& verb, int tenseCode, bool pronouns, uint8_t& found);

// The tense routines; each selects the aspect first and returns the empty
// text when that aspect has no verb.
Text Infinitive(TVerbRecord rec);
Text Present(TVerbRecord rec);
// Masculine, feminine, neuter and plural.
Text Past(TVerbRecord rec);
Text Conditional(TVerbRecord rec);
Text Future(TVerbRecord rec);
Text Imperative(TVerbRecord rec);

// Whether the rule holds the item "p" (perfective) or "i" (imperfective).
bool IsPerfective(std::string_view rule);
bool IsImperfective(std::string_view rule);
// Turns the record into the verb of the wanted aspect (0 or 1); false when
// that aspect has no listed verb. The partner is derived from the infinitive
// last passed to GetTenseForms.
bool SelectAspect(TVerbRecord& rec, int want);
// The infinitive the partner routines derive from (set by GetTenseForms).
void SetGivenInfinitive(std::string_view infinitive);

// The stress helpers: the form with the mark at the verb's position (for
// the stem- and mobile-stress classes), the form with its mark moved to
// letter n - 1, and the form with its reflexive suffix.
Text AddStress(const TVerbRecord& rec, std::string_view form);
Text MoveStress(std::string_view form, int n);
Text AddReflexive(std::string_view form);

}  // namespace tamlor::Taiv_rus

namespace tamlor::uUtilsRus {

// The partner item of the tag ("p" or "i") in the rule: true with from and
// to filled from the first item tag{from>to} (items without "*" first, in
// sorted order); true with both empty when there is none but the verb holds
// both "i" and "p" (both is then true); false otherwise.
bool FindAspectRule(std::string_view tag, std::string_view rule, Text& from, bool& both, Text& to);

}  // namespace tamlor::uUtilsRus

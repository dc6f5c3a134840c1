// The toolkit every language module and the tense dispatch share: the
// process-wide work texts and person slots, small text helpers, the
// form-marker handling, the compound-tense builder and the person masks. The
// options read from "configuration.ini" are in kernel/language_options.h.
//
// The rule-string primitives (ReplaceLast, GetAlternative, CountAlternatives,
// GetRuleTagNumber, GetRuleTagSubstitution, ParseRuleTagSubstitution,
// GetSlashItem, CountSlashItems, ApplyGlobalSubstitutions, ReplaceCharBySlash,
// RightChars) come with this header from kernel/tamlor_strings.h.
//
// Form markers: "*" irregular, "+" spelling change, "_" person not used,
// "\xBD" (one half) archaic. A person form may begin with two backslashes
// (own-script form); markers go after them.
//
// Nothing here is thread-safe: a conjugation must not overlap another one in
// the same process.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/letters.h"
#include "kernel/tamlor_strings.h"
#include "kernel/text.h"

namespace tamlor {

// ---------------------------------------------------------------------------
// Process-wide work state. None of it carries meaning from one call to the
// next, except RuleFrom and RuleTo right after GetRuleTagSubstitution.

extern uint8_t CurrentLanguage;  // language being analysed or conjugated
extern Text WorkText;            // shared scratch text of the tense routines
extern Text RuleFrom;            // old part of the last substitution read
extern Text RuleTo;              // new part of the last substitution read

// ---------------------------------------------------------------------------
// Text helpers (the vowel table, accents and the alternatives of a person
// form come from kernel/letters.h).

// The first n characters (all when shorter).
Text LeftChars(std::string_view text, int n);
// Field n (from 0) of text cut at the separator; the same as FieldOf.
Text GetField(int n, std::string_view separator, std::string_view text);
Text GetField(int n, char separator, std::string_view text);
// n in decimal with at least two digits: 5 gives "05".
Text TwoDigitText(int n);
// Text without the markers "*", "+", "_" and "\xBD".
Text StripFormMarkers(std::string_view text);
// The persons, each followed by "/", written into a text made at its full
// length.
Text JoinPersons(std::span<const Text> persons);
// Text with the first occurrence of oldPart replaced by newPart; an empty
// oldPart appends newPart; a text without oldPart comes back unchanged.
Text ReplaceFirst(std::string_view text, std::string_view oldPart, std::string_view newPart);

// ---------------------------------------------------------------------------
// Forms strings.

// One person form with its "/", without its archaic alternatives; a person
// whose alternatives are all archaic keeps them all.
Text DropArchaicAlternatives(std::string_view form);
// The forms string without archaic alternatives unless the option
// AllLanguagesOptions().showArchaic is set; a
// person left without alternatives becomes empty.
Text FilterArchaicForms(std::string_view forms);
// Every alternative of every person marked archaic.
Text MarkFormsArchaic(std::string_view forms);

// The compound tense: the auxiliary's forms joined person by person with the
// participle (one person form with its "/"), with the agreement of each
// language (the descriptor's compoundJoin). auxiliary is the record's
// Auxiliary (2 = the language's second auxiliary), mood the record's Mood;
// extra is empty, "x" (put the auxiliary's infinitive behind the
// participle), or a text the language's own join reads (a second forms
// string, the persons to fill). Empty for a language without a join.
Text BuildCompoundTense(std::string_view auxForms, std::string_view extra,
                        std::string_view participle, int languageId, int auxiliary, int mood);

// Marks with "_" the persons a third-person-only verb lacks: with an item "U"
// in either rule all but persons 3 and 6, else with "I" all but person 3. In a
// language whose descriptor has kOwnRuleIBothAuxiliaries (the caller says so)
// the verb rule's "I" chooses the auxiliaries and marks nothing.
Text MarkUnusedPersons(std::string_view modelRule, std::string_view verbRule,
                       std::string_view forms, bool ownIChoosesAuxiliaries = false);

// Marks with "_" the persons the verb lacks in the tense (a two-digit code NN):
// "yNN" the whole tense, "zNN{>mask}" the persons whose mask character is "0",
// "Y" every tense not listed as "YNN". The result has 6 persons for tenses up
// to 20 and 1 above. Reads the "z" item into RuleFrom and RuleTo.
Text ApplyDefectiveMask(std::string_view verbRule, int tense, std::string_view forms);

// The three filters above working on forms in place: forms ends as the
// function of the same name would return it, without a copy when nothing
// changes (the engine runs them on every forms string it builds).
void ApplyDefectiveMaskInPlace(std::string_view verbRule, int tense, Text& forms);
void MarkUnusedPersonsInPlace(std::string_view modelRule, std::string_view verbRule, Text& forms,
                              bool ownIChoosesAuxiliaries = false);
void FilterArchaicFormsInPlace(Text& forms);

}  // namespace tamlor

// The signatures of the routines a language hands the engine: its analysis,
// its tense routines, its whole-request answer, its text and label services,
// its rule table and its transcribers. Types only, so that the descriptor a
// language fills in pulls in none of the engine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor {

// Fills the analysis fields of the record (Stem, Model, Rule, FoundInDatabase,
// and the class codes, Reflexive and Auxiliary where the language uses them).
using AnalyseRoutine = void (*)(int languageId, const Text& word, TVerbRecord& rec);
// One tense routine: a forms string for the record. The number is the
// participle index where a slot passes one (0 elsewhere); most routines ignore it.
using TenseRoutine = Text (*)(const TVerbRecord& rec, int arg);
// A module that answers every tense request of its language itself, with its
// own analysis: (verb, tense code, pronoun flag, found flag out) -> forms
// string, or the pronoun column when the pronoun flag is set.
using TenseFormsRoutine = Text (*)(const Text& verb, int tenseCode, bool pronouns, uint8_t& found);
// A text service of a module, such as a script converter for pronouns.
using TextRoutine = Text (*)(const Text& text);
// A language's model rule table: the rule text of a model number.
using RuleTable = Text (*)(int Model);
// A display converter of a transcription: 8-bit text to UTF-16.
using Transcriber = std::u16string (*)(std::string_view text);

}  // namespace tamlor

// The front door of the conjugation engine: verb analysis through the
// language modules, the tense-code map, the twelve slot dispatchers with the
// compound-tense machinery, and the pronoun column.
//
// A tense code names one tense or nominal form: 0-9 simple tenses, 10-19
// their compound forms, 20-23 the nominal forms (30-33 compound), 18, 19 and
// 24-29 extra tenses of single languages, 31-244 numbered tenses of languages
// that count their tenses themselves; 245 and above yield nothing.
//
// A forms string is made of "/"-terminated items, one per person (or one for
// a nominal form), alternatives separated by ";", with the markers "*"
// irregular, "+" spelling change, "½" archaic and "_" not used. An empty forms
// string means the tense does not exist for the verb.
//
// Nothing here is reentrant: the calls share the process-wide current
// language, work texts and option flags, and change some option flags for
// the length of one call.
//
// While a RequestScope lives, the entry points remember the last verb they
// analysed and the forms strings already built for it, so that the many
// requests of one page or one batch line analyse the verb once. What is
// remembered is keyed by everything it depends on: the language and the word,
// every option flag, the verb database opened (VerbDbGeneration) and the
// registered languages (RegistryGeneration); a change of any of them starts
// afresh. Outside a scope every call works from scratch.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "kernel/language_registry.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor {

// Codes from this one up yield an empty forms string.
inline constexpr int kFirstUnusedTenseCode = 245;

// Keeps the entry points' memory of the last verb (see above) for the life of
// the object. Scopes nest; when the last one ends the memory goes. A client
// that asks many tense codes of one verb holds one while it asks.
class RequestScope {
 public:
  RequestScope();
  ~RequestScope();
  RequestScope(const RequestScope&) = delete;
  RequestScope& operator=(const RequestScope&) = delete;
};

// Analyses word into rec (whose LanguageId is set) through the language's
// module. Returns 0 when no model was found, else the verb's extra-information
// number (the number of the "F" item of the verb's own rule, else of the
// model's rule, else 0), which is also kept in rec.ExtraInfoNumber.
int AnalyseVerbForLanguage(const Text& word, TVerbRecord& rec);

// Longer words are refused by the entry points below; shorter ones are cut to
// the stem length as usual.
inline constexpr size_t kMaxVerbWordLength = 255;

// Throws std::invalid_argument, naming the fault, for a word no verb can be:
// one holding "/" or ";" (the separators of forms), a form marker ("*", "+",
// "_", the half sign 0xBD) or a control character, one starting with "\\"
// (the own-script mark), or one longer than kMaxVerbWordLength. Every entry
// point below checks its word first, so no caller can feed such words in.
void CheckVerbWord(const Text& word);

// The model number of the word in the language, 0 when the language is not
// offered or the word is not one of its verbs. Sets the current language.
int AnalyseVerb(int languageId, const Text& word);

// The extra-information number of the word (the result of
// AnalyseVerbForLanguage), for every language id. Sets the current language.
int GetExtraInfoNumber(int languageId, const Text& word);

// The forms string of one tense of the verb, or its pronoun column when
// pronouns is set; found receives whether the verb itself is in the verb
// database. Sets the current language. Exceptions of language routines pass.
Text GetTenseForms(int languageId, int tenseCode, const Text& verb, bool pronouns, uint8_t& found);
// GetTenseForms with any exception turned into the empty text.
Text GetTenseFormsSafe(int languageId, int tenseCode, const Text& verb, bool pronouns);

// The analyses of the verbs a caller conjugates one tense at a time, many
// verbs in turn (reverse lookup tries a few candidates per form): TenseForms
// gives what GetTenseFormsSafe (id, code, verb, false) gives, each verb
// analysed once while the option flags, the verb database and the registered
// languages stay as they were (a change of any of them starts afresh). Keeps
// at most kKeptVerbs verbs; inside a RequestScope, and for a language that
// builds its forms its own way, it asks GetTenseFormsSafe.
class AnalysedVerbs {
 public:
  static constexpr size_t kKeptVerbs = 16384;
  AnalysedVerbs();
  ~AnalysedVerbs();
  AnalysedVerbs(const AnalysedVerbs&) = delete;
  AnalysedVerbs& operator=(const AnalysedVerbs&) = delete;
  Text TenseForms(int languageId, int tenseCode, const Text& verb);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The forms strings of several tense codes of one verb, the verb analysed
// once: each(code, forms, column) for every code in order, with what
// GetTenseForms gives for the code without pronouns and, when pronouns is
// set, with them (the column is empty otherwise). found and the current
// language end as GetTenseForms leaves them. Exceptions of language routines
// pass; the codes before the failing one have been handed over.
void ForEachTenseForms(
    int languageId, std::span<const int> codes, const Text& verb, bool pronouns, uint8_t& found,
    const std::function<void(int code, const Text& forms, const Text& column)>& each);

// The forms string of one tense code for an analysed record.
Text BuildTenseForms(TVerbRecord rec, int tenseCode);

// The slot dispatchers: each picks the language module's routine for its
// slot, builds the compound form when rec.Compound is 1 and passes the result
// through the person filters.
Text BuildPresent(const TVerbRecord& rec);
Text BuildPast(const TVerbRecord& rec);
Text BuildPreterite(const TVerbRecord& rec);
Text BuildFuture(TVerbRecord rec);
Text BuildConditional(TVerbRecord rec);
Text BuildPluperfect(TVerbRecord rec);
Text BuildImperative(const TVerbRecord& rec);
Text BuildInfinitive(const TVerbRecord& rec);
Text BuildGerund(TVerbRecord rec);
// participleIndex 0..3: handed to the participle cell's own steps, for a language
// that tells several participles (1, 2, 3) apart.
Text BuildParticiple(const TVerbRecord& rec, int participleIndex);
Text BuildSecondParticiple(TVerbRecord rec);
Text BuildInflectedInfinitive(const TVerbRecord& rec);

// The compound forms of a slot routine: the routine conjugates the language's
// perfect auxiliary, which is joined with the verb's participle (extra is
// handed to the joiner). With both auxiliaries (Auxiliary 3) every person gets
// two alternatives, the first auxiliary's form first. A null routine
// conjugates nothing.
Text ConjugateCompound(TVerbRecord rec, TenseRoutine routine, const Text& extra);

// Replaces the verb of rec by the language's perfect auxiliary and analyses
// it; Reflexive (and for some languages SubClass) survive.
void LoadAuxiliary(TVerbRecord& rec);

// The perfect auxiliary entry of a language: one infinitive, or two ('have'
// first, 'be' second) each followed by "/"; empty for most languages.
Text AuxiliaryEntry(int languageId);

// Joins two forms strings person by person ("a;b/"). When the two differ in
// their number of persons, or are empty, the first is returned unchanged.
Text MergeFormLists(const Text& first, const Text& second);

// The pronoun column of a forms string: one "/"-terminated item per item of
// forms.
Text BuildPronouns(const TVerbRecord& rec, int tenseCode, const Text& forms);

}  // namespace tamlor

// What a language tells the engine about itself: one constant descriptor per
// language folder (languages/<family>/<language>/descriptor.cpp), registered
// by one line of languages/registry.def. The engine's generic code (the slot
// dispatchers, the compound machinery, the tense-code map, the pronoun
// column) asks the descriptor wherever it once asked for a language id.
//
// This header is data only: the descriptor and the small types it is made
// of. The notation its rows are written in is language_rows.h, the registry
// that holds the descriptors language_registry.h.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "kernel/dispatch_cell.h"
#include "kernel/language_options.h"
#include "kernel/routine_types.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor {

struct PronounColumn;
struct TypingTable;

// How the compound machinery treats a language; a descriptor combines them.
enum Trait : uint32_t {
  kLongWords = 1u << 0,                    // the module takes infinitives of up to 255 characters
  kFutureWithoutAuxiliary = 1u << 2,       // compound future: no auxiliary loaded first
  kFutureKeepsRoutineForms = 1u << 3,      // compound future: the routine's forms as they are
  kConditionalWithoutAuxiliary = 1u << 4,  // compound conditional: no auxiliary loaded first
  kAuxiliaryBehind = 1u << 5,           // compound future and conditional: auxiliary moved behind
  kGerundWithoutAuxiliary = 1u << 9,    // compound gerund: no auxiliary loaded first
  kGerundKeepsRoutineForms = 1u << 10,  // compound gerund: the routine's forms as they are
  kSecondParticipleWithoutAuxiliary =
      1u << 11,  // compound second participle: no auxiliary loaded first
  kSecondParticipleKeepsRoutineForms = 1u << 12,  // compound second participle: the routine's forms
  kPluperfectMasked = 1u << 13,             // pluperfect: defective mask and unused-person marks
  kPluperfectVariant0 = 1u << 14,           // pluperfect: TenseVariant 0 before the call
  kInflectedInfinitiveMasked = 1u << 16,    // inflected infinitive: unused persons and mask 19
  kInflectedInfinitiveFiltered = 1u << 17,  // inflected infinitive: archaic forms filtered
  kCompoundAuxiliaryChoice = 1u << 18,  // compound path P: the verb's auxiliary choice passes on
  kOwnTenseForms = 1u << 19,            // the module answers whole tense requests (tenseForms)
  kOwnRuleIBothAuxiliaries = 1u << 20,  // an own rule's "I" chooses both auxiliaries: it marks
                                        // no person unused (MarkUnusedPersons)
};

// Which part of the auxiliary entry LoadAuxiliary analyses.
enum class AuxiliaryMode : uint8_t {
  Whole,                  // the whole entry
  None,                   // nothing: the record stays as it is
  Item,                   // item 1 or 2 by the record's Auxiliary
  ItemKeepSubClass,       // as Item, the verb's SubClass kept
  WholeWithoutReflexive,  // the whole entry, analysed as not reflexive
  Own,                    // the descriptor's auxiliaryVerb hook names the verb
};

// How the compound builder (BuildCompoundTense) joins auxiliary and participle.
enum class CompoundJoin : uint8_t {
  None,             // no compound forms
  Plain,            // "aux participle" per person
  AuxiliaryBehind,  // extra "x": the trailing auxiliary moved behind the participle
  Own,              // the language's own join (ownJoin)
};

// What a language's own join puts together: the auxiliary's person forms
// (without their "/"), the participle with its "/" and bare, the extra text
// (a second forms string, "36" ...), the record's Auxiliary and Mood.
struct CompoundParts {
  std::span<const std::string_view> auxiliary;
  std::string_view participle;
  std::string_view bare;
  std::string_view extra;
  int auxiliaryChoice;
  int mood;
};
using CompoundJoinRoutine = Text (*)(const CompoundParts& parts);

// How verb.db spells a reflexive infinitive, the second spelling the verb
// lookup tries after the bare infinitive (the particle is the reflexive
// pronoun the caller passes): none, infinitive + particle, particle +
// infinitive, the infinitive's last letter replaced by the particle, particle
// + " " + infinitive, or infinitive + "###" (a spelling no list has).
enum class ReflexiveSpelling : uint8_t {
  None,
  Appended,
  Prefixed,
  ReplacesLast,
  PrefixedSpaced,
  Marked
};

// One entry of a language's own tense codes 0-32: either a slot with the
// Compound and Mood flags to put, an item of the inflected infinitive, the
// empty text, or a routine of the language folder.
enum class CodeAction : uint8_t {
  Empty,
  Slot,                     // the slot with the entry's Compound and Mood
  InflectedInfinitiveItem,  // one item of BuildInflectedInfinitive + "/"
  Own,                      // the entry's own routine
};
struct CodeEntry;
using CodeRoutine = Text (*)(TVerbRecord rec, int code, const CodeEntry& entry);
struct CodeEntry {
  uint8_t code;
  CodeAction action;
  Slot slot = Slot::Present;
  uint8_t compound = 0;
  uint8_t mood = 0;
  uint8_t value = 0;  // option value or item number for the own routine
  CodeRoutine own = nullptr;
};

struct LanguageDescriptor {
  std::vector<int> ids{};   // the language ids the descriptor serves (19 and 21 share one)
  const char* folder = "";  // "romance/spanish"
  const char* unit = "";    // the module's unit: "Taiv_esp"; empty for a language without one
  // Who the language is, as the language list shows it (Windows-1252): its
  // name, its SIL code (upper case, the code clients select it by), its unit
  // code (lower case; a language is offered exactly when it has one) and its
  // family lineage, from the widest group to the narrowest, separated by ", ".
  const char* name = "";
  const char* silCode = "";
  const char* unitCode = "";
  const char* family = "";
  int nlsId = 0;               // the Windows language id of its list entry; 0: none
  bool sortedVerbList = true;  // its verb list is in alphabetical order
  bool reverseLookup = false;  // it offers the verb form analyser (deconjugation rules)
  bool rightToLeft = false;    // its script runs from right to left
  // The tense layout of its conjugation page (objectmodel/tamlor_tensenames.h);
  // empty: none.
  const char* layout = "";
  AnalyseRoutine analyse = nullptr;
  TenseFormsRoutine tenseForms = nullptr;  // a module answering whole tense requests itself
  // The codes tenseForms answers with forms; it gives every other code empty
  // (leaving found and the current language as any code does). Empty: any.
  std::span<const int> tenseFormsCodes = {};
  bool hasRow = false;  // whether the dispatch table has the language's row
  DispatchCell cells[kSlotCount] = {};
  // The perfect auxiliary entry: one infinitive, or two each followed by "/".
  const char* auxiliary = "";
  AuxiliaryMode auxiliaryMode = AuxiliaryMode::Whole;
  const char* (*auxiliaryVerb)() = nullptr;  // AuxiliaryMode::Own
  uint32_t traits = 0;
  // The slots (SlotBit) whose compound forms are the slot's routine
  // conjugated for the auxiliary (ConjugateCompound).
  uint16_t compoundByRoutine = 0;
  // Tense codes 0-32 the language answers in its own way.
  std::vector<CodeEntry> codes{};
  // Tense codes 33-244.
  Text (*numberedTense)(TVerbRecord rec, int code) = nullptr;
  // The language's changes to the pronoun column.
  void (*adjustPronouns)(PronounColumn& column) = nullptr;
  // The ending list (endings.h): chunk c holds slots 4c+1 to 4c+4, each field
  // followed by a comma. The pronoun row starts after slot pronounBase, the
  // second row pronounRowLength slots later.
  std::span<const char* const> endings{};
  int pronounBase = 0;
  int pronounRowLength = 6;
  // The model guessed from an infinitive's ending (prefix.h); 0: no guess.
  int (*guessModel)(const Text& word) = nullptr;
  // The model rule table (rule_tables.h), or nullptr.
  RuleTable ruleTable = nullptr;
  // The compound builder's join; with AuxiliaryBehind the two trailing
  // auxiliaries, the second one's ending first ({"sein", "haben"}).
  CompoundJoin compoundJoin = CompoundJoin::None;
  CompoundJoinRoutine ownJoin = nullptr;  // CompoundJoin::Own
  const char* trailingAuxiliaries[2] = {"", ""};
  // A participle with alternatives joins with its first one only, except these.
  std::vector<const char*> participlesKeepingAlternatives{};
  bool firstParticipleAlternative = false;
  // The prefix rule of an infinitive (prefix.h): "/" + rule fragment per
  // prefix, empty without one; level 1 stacks nothing.
  Text (*prefixRule)(int level, const Text& word) = nullptr;
  // The verb lookup's second spelling, and whether its third one is the
  // elided "s'" + infinitive (else "###", which no list has).
  ReflexiveSpelling reflexiveSpelling = ReflexiveSpelling::None;
  bool elidedReflexive = false;
  // The language's section of configuration.ini (options.h of its folder);
  // null: none. The options below point into the folder's options struct.
  const OptionSection* options = nullptr;
  // An option that marks the compound future subjunctive archaic.
  const uint8_t* archaicCompoundFutureSubjunctive = nullptr;
  // An option that marks person 5 of every compound form archaic.
  const uint8_t* archaicCompoundPerson5 = nullptr;
  // The display converters of the language's transcription: its Latin
  // orthography and its own script (languages/transcriptions.h); null:
  // Windows-1252.
  Transcriber transcribe = nullptr;
  Transcriber transcribeScript = nullptr;
  // The inverse of both: the language's input table (typing.h, typing.cpp of
  // its folder); null: words are typed in Windows-1252.
  const TypingTable* typing = nullptr;

  bool Has(Trait t) const { return (traits & t) != 0; }
};

}  // namespace tamlor

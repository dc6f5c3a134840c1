// What a language tells the engine about itself: one constant descriptor per
// language folder (languages/<family>/<language>/descriptor.cpp), registered
// by one line of languages/registry.def. The engine's generic code (the slot
// dispatchers, the compound machinery, the tense-code map, the pronoun
// column) asks the descriptor wherever it once asked for a language id.
//
// A descriptor holds its dispatch row as typed routine references: the
// routine's name (for diagnostics, and for the rows of languages whose
// module does not exist yet) beside a pointer to the routine. Registering a
// descriptor that has a module (an analysis routine) while one of its cells
// names a routine without a pointer is an error (std::logic_error), so a
// missing routine never turns silently into an empty tense.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "kernel/con_triv.h"
#include "kernel/dispatch_table.h"
#include "kernel/language_module.h"
#include "kernel/pstring.h"
#include "kernel/rule_tables.h"
#include "kernel/taivuta.h"
#include "kernel/tamlor_strings.h"
#include "kernel/transcribers.h"
#include "kernel/verb_record.h"

namespace tamlor {

// Adapts a routine taking only the record to the tense-routine signature. A
// routine that changes its record takes it by value and gets its own copy;
// one that only reads it takes a const reference and costs no copy.
template <auto F>
Text AdaptTenseRoutine(const TVerbRecord& rec, int arg) {
  if constexpr (std::is_invocable_v<decltype(F), const TVerbRecord&, int>)
    return F(rec, arg);
  else
    return F(rec);
}

// A typed reference to a module routine: TAMLOR_ROUTINE(Present) inside the
// module's namespace names the routine and points at it.
#define TAMLOR_ROUTINE(f) (::tamlor::RoutineRef{#f, &::tamlor::AdaptTenseRoutine<&f>})

// Short constructors of dispatch cells for the descriptor files. A cell
// written with a name only (R("Present", c)) belongs to a language whose
// module does not exist yet.
constexpr DispatchCell R(RoutineRef routine, uint16_t marks = 0, CellPath path = CellPath::None) {
  return {routine, {}, marks, path};
}
constexpr DispatchCell R(const char* name, uint16_t marks = 0, CellPath path = CellPath::None) {
  return {{name, nullptr}, {}, marks, path};
}
// Two routines: the first for Mood 0, the second for Mood 1.
constexpr DispatchCell R2(RoutineRef mood0, RoutineRef mood1, uint16_t marks = 0) {
  return {mood0, mood1, marks, CellPath::None};
}
constexpr DispatchCell R2(const char* mood0, const char* mood1, uint16_t marks = 0) {
  return {{mood0, nullptr}, {mood1, nullptr}, marks, CellPath::None};
}
inline constexpr DispatchCell _{};

// Short names for the cell marks, so that a row reads as one line.
namespace marks {
inline constexpr uint16_t c = kMarkC, cx = kMarkCx, s = kMarkS, k = kMarkK, m = kMarkM, sm = kMarkSM, n = kMarkN,
                          b = kMarkB, V0 = kMarkV0, V1 = kMarkV1, Mood1 = kMarkMood1;
}  // namespace marks

// How the compound machinery treats a language; a descriptor combines them.
enum Trait : uint32_t {
  kLongWords = 1u << 0,                           // the module takes infinitives of up to 255 characters
  kAccepted = 1u << 1,                            // AnalyseVerb answers for the language
  kFutureWithoutAuxiliary = 1u << 2,              // compound future: no auxiliary loaded first
  kFutureKeepsRoutineForms = 1u << 3,             // compound future: the routine's forms as they are
  kConditionalWithoutAuxiliary = 1u << 4,         // compound conditional: no auxiliary loaded first
  kAuxiliaryBehind = 1u << 5,                     // compound future and conditional: auxiliary moved behind
  kConditionalCompoundEveryMood = 1u << 6,        // compound conditional built in both moods
  kCompoundByRoutine = 1u << 7,                   // compound future, conditional and second participle
                                                  // conjugate the slot's routine for the auxiliary
  kGerundCompoundByRoutine = 1u << 8,             // as kCompoundByRoutine, for the gerund
  kGerundWithoutAuxiliary = 1u << 9,              // compound gerund: no auxiliary loaded first
  kGerundKeepsRoutineForms = 1u << 10,            // compound gerund: the routine's forms as they are
  kSecondParticipleWithoutAuxiliary = 1u << 11,   // compound second participle: no auxiliary loaded first
  kSecondParticipleKeepsRoutineForms = 1u << 12,  // compound second participle: the routine's forms
  kPluperfectMasked = 1u << 13,                   // pluperfect: defective mask and unused-person marks
  kPluperfectVariant0 = 1u << 14,                 // pluperfect: TenseVariant 0 before the call
  kPluperfectSubjunctiveVariant1 = 1u << 15,      // pluperfect: TenseVariant 1 and Mood 1 before the call
  kInflectedInfinitiveMasked = 1u << 16,          // inflected infinitive: unused persons and mask 19
  kInflectedInfinitiveFiltered = 1u << 17,        // inflected infinitive: archaic forms filtered
  kCompoundAuxiliaryChoice = 1u << 18,            // compound path P: the verb's auxiliary choice passes on
  kOwnTenseForms = 1u << 19,                      // the module answers whole tense requests (tenseForms)
  kOwnRuleIBothAuxiliaries = 1u << 20,            // an own rule's "I" chooses both auxiliaries: it marks
                                                  // no person unused (MarkUnusedPersons)
};

// Which part of the auxiliary entry LoadAuxiliary analyses.
enum class AuxiliaryMode : uint8_t {
  Whole,                // the whole entry
  None,                 // nothing: the record stays as it is
  Item,                 // item 1 or 2 by the record's Auxiliary
  ItemKeepSubClass,     // as Item, the verb's SubClass kept
  WholeWithoutReflexive,  // the whole entry, analysed as not reflexive
  Own,                  // the descriptor's auxiliaryVerb hook names the verb
};

// How the compound builder (BuildCompoundTense) joins auxiliary and participle.
enum class CompoundJoin : uint8_t {
  None,                 // no compound forms
  Plain,                // "aux participle" per person
  AgreeAfterSecond,     // with the second auxiliary the participle agrees: (e), (e)s, (e)(s)
  PluralReplacesLast,   // plural persons replace the participle's last letter by "i"
  PluralAppendsS,       // plural persons append "s"
  PluralParticiple,     // the plural participle from person 4 on; "36" extra: persons 3 and 6
  AuxiliaryBehind,      // extra "x": the trailing auxiliary moved behind the participle
};

// The eight person slots of one pronoun column; slots a language does not
// fill stay empty.
struct PronounColumn {
  const TVerbRecord& rec;
  int code;           // the tense code
  const Text& forms;  // the forms the column stands beside
  Text p[9];          // 1-based

  Text& operator[](int i) { return p[i]; }
  void Clear(int from = 1, int to = 6) {
    for (int i = from; i <= to; ++i) p[i].clear();
  }
  // Person i of the language's pronoun row (set = the second row).
  Text Pronoun(bool set, int i) const;
  // Persons 1..to from a pronoun row.
  void Fill(bool set, int to = 6) {
    for (int i = 1; i <= to; ++i) p[i] = Pronoun(set, i);
  }
  // Persons whose forms item equals emptyItem get no pronoun, the others pronounOf(i).
  template <typename F>
  void FillWhereForms(F pronounOf, std::string_view emptyItem) {
    for (int i = 1; i <= 6; ++i) p[i] = GetSlashItem(forms, i) == emptyItem ? Text() : pronounOf(i);
  }
};
// The own-script mark of a pronoun or form item.
inline constexpr std::string_view kOwnScriptMark = "\\\\";
// True when the forms begin with a vowel, plain or accented.
bool StartsWithPronounVowel(std::string_view forms);

// One entry of a language's own tense codes 0-32: either a slot with the
// Compound and Mood flags to put, an item of the inflected infinitive, the
// empty text, or a routine of the language folder.
// How verb.db spells a reflexive infinitive, the second spelling the verb
// lookup tries after the bare infinitive (the particle is the reflexive
// pronoun the caller passes): none, infinitive + particle, particle +
// infinitive, the infinitive's last letter replaced by the particle, particle
// + " " + infinitive, or infinitive + "###" (a spelling no list has).
enum class ReflexiveSpelling : uint8_t { None, Appended, Prefixed, ReplacesLast, PrefixedSpaced, Marked };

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
constexpr CodeEntry CodeSlot(uint8_t code, Slot slot, uint8_t compound, uint8_t mood) {
  return {code, CodeAction::Slot, slot, compound, mood, 0, nullptr};
}
constexpr CodeEntry CodeItem(uint8_t code, uint8_t item) {
  return {code, CodeAction::InflectedInfinitiveItem, Slot::InflectedInfinitive, 0, 0, item, nullptr};
}
constexpr CodeEntry CodeOwn(uint8_t code, CodeRoutine routine, uint8_t value = 0, uint8_t compound = 0,
                            uint8_t mood = 0) {
  return {code, CodeAction::Own, Slot::Present, compound, mood, value, routine};
}

struct LanguageDescriptor {
  std::vector<int> ids{};        // the language ids the descriptor serves (19 and 21 share one)
  const char* folder = "";     // "romance/spanish"
  const char* unit = "";       // the module's unit: "Taiv_esp"; empty for a language without one
  AnalyseRoutine analyse = nullptr;
  TenseFormsRoutine tenseForms = nullptr;  // a module answering whole tense requests itself
  bool hasRow = false;         // whether the dispatch table has the language's row
  DispatchCell cells[kSlotCount] = {};
  // Further routines the language's own hooks call (not in a cell).
  std::vector<RoutineRef> extraRoutines{};
  // Names of the text, label and grouped routines the hooks ask the module for.
  std::vector<const char*> serviceNames{};
  // The perfect auxiliary entry: one infinitive, or two each followed by "/".
  const char* auxiliary = "";
  AuxiliaryMode auxiliaryMode = AuxiliaryMode::Whole;
  const char* (*auxiliaryVerb)() = nullptr;  // AuxiliaryMode::Own
  uint32_t traits = 0;
  // An option that marks the compound future subjunctive archaic.
  uint8_t Options::*archaicCompoundFutureSubjunctive = nullptr;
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
  const char* trailingAuxiliaries[2] = {"", ""};
  // An option that marks person 5 of every compound form archaic.
  uint8_t Options::*archaicCompoundPerson5 = nullptr;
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
  // The display converters of the language's transcription: its Latin
  // orthography and its own script (languages/transcriptions.h); null:
  // Windows-1252.
  Transcriber transcribe = nullptr;
  Transcriber transcribeScript = nullptr;

  bool Has(Trait t) const { return (traits & t) != 0; }
};

// Registers a descriptor for each of its ids and, when it has a module, the
// module built from its routines. Throws std::logic_error when the descriptor
// has a module but a cell names a routine without a pointer.
void RegisterLanguage(const LanguageDescriptor& descriptor);
// Takes a descriptor out again (tests with fake languages).
void UnregisterLanguage(const LanguageDescriptor& descriptor);
// The descriptor of a language id, or nullptr. Registers the built-in
// languages on first use.
const LanguageDescriptor* FindLanguageDescriptor(int languageId);
// Every registered descriptor once, in registration order.
std::vector<const LanguageDescriptor*> RegisteredDescriptors();

// Problems of a descriptor against a module: a cell naming a routine the
// module does not provide, a module routine no cell or hook of the
// descriptor names. Empty when they agree.
std::vector<std::string> DescriptorProblems(const LanguageDescriptor& descriptor, const LanguageModule& module);
// The module a descriptor's own routines make.
LanguageModule ModuleOf(const LanguageDescriptor& descriptor);

// The named routine of a language's registered module called with the
// record and arg; the empty text when the module lacks it.
Text CallModuleRoutine(int languageId, const char* name, const TVerbRecord& rec, int arg = 0);

// Puts an option flag to a value for the length of one scope.
class ScopedOption {
 public:
  ScopedOption(uint8_t& flag, uint8_t value) : flag_(flag), saved_(flag) { flag_ = value; }
  ~ScopedOption() { flag_ = saved_; }
  ScopedOption(const ScopedOption&) = delete;
  ScopedOption& operator=(const ScopedOption&) = delete;

 private:
  uint8_t& flag_;
  uint8_t saved_;
};

// The tense routine bound to a cell of a language's registered module (the
// Mood 1 routine when the cell has one and mood is set), or nullptr.
TenseRoutine CellRoutine(int languageId, Slot slot, bool mood);

}  // namespace tamlor

/*
 * Turns a language id, a verb and a tense code into a "/"-separated forms string or the pronoun
 * column beside it. GetTenseForms analyses the word into a record, BuildTenseForms maps the code
 * to a slot or a special action, the slot builder runs the language's dispatch cell, and the
 * person filters finish the forms. Records mostly travel by value, so a builder may change Mood or
 * load the auxiliary without touching its caller's copy. CurrentLanguage, WorkText and the global
 * options are shared by the whole process, and some options are changed for the length of one
 * call.
 */
#include "kernel/taivuta.h"

#include <array>
#include <initializer_list>

#include "kernel/con_triv.h"
#include "kernel/dispatch_table.h"
#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"

namespace tamlor {
namespace {

// ---------------------------------------------------------------------------
// Sets of language ids, written as ids and inclusive ranges.

struct IdRange {
  int lo, hi;
  constexpr IdRange(int id) : lo(id), hi(id) {}  // NOLINT: a single id reads as a range
  constexpr IdRange(int from, int to) : lo(from), hi(to) {}
};

class LanguageSet {
 public:
  // Each id is one bit in four 64-bit words: id 75 is bit 11 of word 1. Ids must lie in 0 to 255;
  // a constexpr set with a larger one does not compile, because the array index would be out of
  // range.
  constexpr LanguageSet(std::initializer_list<IdRange> ranges) {
    for (IdRange r : ranges)
      for (int id = r.lo; id <= r.hi; ++id) bits_[static_cast<size_t>(id) / 64] |= uint64_t{1} << (id % 64);
  }
  constexpr bool Contains(int id) const {
    // The range test comes first, so a negative or large id is simply not in the set and never
    // reaches the array or the shift.
    return id >= 0 && id < 256 && (bits_[static_cast<size_t>(id) / 64] >> (id % 64) & 1) != 0;
  }

 private:
  std::array<uint64_t, 4> bits_{};
};

// Languages whose module takes the infinitive as a text of up to 255 characters.
constexpr LanguageSet kLongWordModules = {17, 28, 29, 30, 31, 75};

// Ids AnalyseVerb accepts (120 has no module and so never analyses).
constexpr LanguageSet kAcceptedLanguages = {{1, 12},  {15, 41}, {44, 50}, 55,  56, 60, 65, 67, 69, {75, 77},
                                            83,       86,       87,       91,  96, 97, 99, 103, 108, 110, 120};

// Compound steps of the Future, Conditional, Gerund and SecondParticiple slots.
constexpr LanguageSet kFutureWithoutAuxiliary = {3,  4,  5,  12, 15, 17, 29,       {37, 41}, {44, 46}, {48, 50},
                                                 55, 56, 65, 67, 69, 70, {72, 75}, 77,       83,       87,
                                                 91, 96, 99, 108};
// Every id of kFutureWithoutAuxiliary except 3 and 4 is here too, since without a participle there
// is nothing to join. For 3 and 4 the record still holds the verb, and BuildFuture hands it to
// ConjugateCompound. An id added to the first set needs one of these two treatments.
constexpr LanguageSet kFutureKeepsRoutineForms = {5,  9,  12, 15, 17, 18, 29, 31,       33, {37, 41}, {44, 46},
                                                  {48, 50}, 55, 56, 65, 67, 69, 70, {72, 75}, 77, 83, 87, 91, 96,
                                                  99, 108};
constexpr LanguageSet kConditionalWithoutAuxiliary = {3,  4,  5,  12,       17, 44, 55, 65, 67, 69,
                                                      70, {72, 75}, 77, 83, 87, 91, 96, 99};
constexpr LanguageSet kGermanicAuxiliaryBehind = {22, 24, 25, 26};
constexpr LanguageSet kGerundWithoutAuxiliary = {17, 38, 39, 44, 45, 46, 50, 55, 65, 67, 69, {72, 75}, 83, 87, 91, 99};
constexpr LanguageSet kGerundKeepsRoutineForms = {17, 38, 39, 44, 45, 46, 50, 55, 65, 67, 69, 72, 73, 74, 83, 87, 91, 99};
constexpr LanguageSet kSecondParticipleWithoutAuxiliary = {9, 17, 69, 70, 74, 75, 83, 91, 99};
constexpr LanguageSet kSecondParticipleKeepsRoutineForms = {9, 17, 69, 70, 72, 74, 75, 83, 87, 91, 99};
// The pluperfect gets the defective mask and the unused-person marks only here.
constexpr LanguageSet kPluperfectMasked = {2, 6, 9, 16, 29, 55};

// LoadAuxiliary: which part of the auxiliary entry a language analyses.
constexpr LanguageSet kAuxiliaryItemKeepSubClass = {3, 8, 12, 22, 24, 25, 26, 67};
// The outer braces are the set itself, so this means the two ids 4 and 56. Only an inner pair of
// braces, such as {32, 43} below, is a range.
constexpr LanguageSet kAuxiliaryItem = {4, 56};
constexpr LanguageSet kAuxiliaryNone = {9,        19,        29,         {32, 43}, {45, 54}, {57, 66},
                                        68,       {71, 98},  {100, 118}, {120, 255}};

// ---------------------------------------------------------------------------
// Small helpers.

// Language ids are kept in 8 bits; an id that does not fit names no language.
uint8_t KeepId(int id) { return (id >= 0 && id <= 255) ? static_cast<uint8_t>(id) : 0; }

Options& Opt() { return GlobalOptions(); }

// Puts an option flag to a value for the length of one scope.
class OptionOverride {
 public:
  // The destructor puts the saved value back on a normal return and on an exception alike, so a
  // failing tense routine cannot leave the option changed for the next call. Copies are deleted
  // because each copy would restore the flag once more.
  OptionOverride(uint8_t& flag, uint8_t value) : flag_(flag), saved_(flag) { flag_ = value; }
  ~OptionOverride() { flag_ = saved_; }
  OptionOverride(const OptionOverride&) = delete;
  OptionOverride& operator=(const OptionOverride&) = delete;

 private:
  uint8_t& flag_;
  uint8_t saved_;
};

// A missing name or an unregistered routine gives the empty text, which the callers pass on as a
// tense without forms.
Text CallRoutine(int languageId, const char* name, const TVerbRecord& rec, int arg = 0) {
  if (!name) return {};
  TenseRoutine r = FindTenseRoutine(languageId, name);
  return r ? r(rec, arg) : Text();
}

Text ModelRuleOf(const TVerbRecord& rec) { return GetModelRule(rec.LanguageId, static_cast<int16_t>(rec.Model)); }

// What step 1 of every slot takes from the verb before anything replaces it.
struct SlotRules {
  Text verb;
  Text model;
};
// These are copies because LoadAuxiliary later overwrites the record's Rule and Model with the
// auxiliary's, while the filters must judge the persons of the verb. The infinitive, gerund and
// participle builders leave the model rule out, as their filters do not mark unused persons.
SlotRules RulesOf(const TVerbRecord& rec, bool withModelRule) {
  return {rec.Rule, withModelRule ? ModelRuleOf(rec) : Text()};
}

// The person filters in their fixed order; a negative mask number skips the mask.
Text PersonFilters(Text forms, const SlotRules& rules, int maskNumber, bool markUnused) {
  // The archaic filter comes last so that it also sees the forms RunCell or a slot builder has
  // marked archaic; run earlier, it would let them through when the option hides them.
  if (maskNumber >= 0) forms = ApplyDefectiveMask(rules.verb, maskNumber, forms);
  if (markUnused) forms = MarkUnusedPersons(rules.model, rules.verb, forms);
  return FilterArchaicForms(forms);
}

// Mask number of the slots numbered by Compound and Mood: base, base + 1,
// base + 10, base + 11.
int MaskBy(const TVerbRecord& rec, int base) { return base + (rec.Mood ? 1 : 0) + (rec.Compound ? 10 : 0); }

// The marks differ in which combination they empty. With kMarkN the simple tense with Mood is
// empty while the compound with Mood is still built; with kMarkB it is the compound with Mood that
// is empty and the simple one that stays.
bool EmptyByMarks(const DispatchCell& cell, const TVerbRecord& rec) {
  const bool c = rec.Compound != 0, m = rec.Mood != 0;
  return (cell.Has(kMarkS) && c) || (cell.Has(kMarkK) && !c) || (cell.Has(kMarkM) && m) ||
         (cell.Has(kMarkSM) && (c || m)) || (cell.Has(kMarkN) && !c && m) || (cell.Has(kMarkB) && c && m);
}

const char* RoutineFor(const DispatchCell& cell, const TVerbRecord& rec) {
  return (cell.moodRoutine && rec.Mood != 0) ? cell.moodRoutine : cell.routine;
}

// The compound paths that conjugate the auxiliary with the cell's routine in
// place of the verb, then join it with the participle.
bool IsCompoundPath(CellPath p) {
  switch (p) {
    case CellPath::F:
    case CellPath::F36:
    case CellPath::G:
    case CellPath::L:
    case CellPath::P:
    case CellPath::A:
    case CellPath::X:
      return true;
    default:
      return false;
  }
}

// In each path the participle is built before LoadAuxiliary, which replaces the verb in rec by its
// auxiliary. The other way round, the participle would be the auxiliary's own. The routine called
// afterwards therefore conjugates the auxiliary.
Text RunCompoundPath(const DispatchCell& cell, TVerbRecord rec, const SlotRules& rules) {
  const int lang = rec.LanguageId;
  const char* name = RoutineFor(cell, rec);
  switch (cell.path) {
    case CellPath::F: {
      Text participle = BuildParticiple(rec, 2);
      LoadAuxiliary(rec);
      // The join is that of language 10 whatever language the record has, so a cell put on this
      // path takes over that language's way of joining. Paths G, L, A and X likewise name a fixed
      // join.
      return BuildCompoundTense(CallRoutine(lang, name, rec), "", participle, 10, 0, rec.Mood);
    }
    case CellPath::F36: {
      Text participle = BuildParticiple(rec, 2);
      LoadAuxiliary(rec);
      // The auxiliary's forms are marked by the verb's rules, because it is the verb that lacks
      // the persons. BuildImperative leaves this path out of its own marking, so the marks must be
      // set here.
      Text forms = MarkUnusedPersons(rules.model, rules.verb, CallRoutine(lang, name, rec));
      return BuildCompoundTense(forms, "36", participle, 10, rec.Auxiliary, rec.Mood);
    }
    case CellPath::G: {
      // With Compound cleared the participle is asked for as a simple form. The auxiliary is then
      // conjugated with "Present" and not with the cell's routine, which is why BuildPreterite
      // uses the masks of the compound present for this path.
      rec.Compound = 0;
      Text participle = BuildParticiple(rec, 0);
      LoadAuxiliary(rec);
      return BuildCompoundTense(CallRoutine(lang, "Present", rec), "", participle, 2, 0, rec.Mood);
    }
    case CellPath::P: {
      // The choice is read before LoadAuxiliary, whose analysis may write a new Auxiliary into the
      // record. Languages other than 7 and 8 pass 0 to the join.
      const int choice = (lang == 7 || lang == 8) ? rec.Auxiliary : 0;
      Text participle = BuildParticiple(rec, 0);
      LoadAuxiliary(rec);
      return BuildCompoundTense(CallRoutine(lang, name, rec), "", participle, lang, choice, rec.Mood);
    }
    case CellPath::L: {
      Text participle = BuildParticiple(rec, 0);
      LoadAuxiliary(rec);
      return BuildCompoundTense(CallRoutine(lang, name, rec), "", participle, 2, 0, rec.Mood);
    }
    case CellPath::A: {
      Text participle = BuildParticiple(rec, 0);
      LoadAuxiliary(rec);
      return BuildCompoundTense(CallRoutine(lang, name, rec), "", participle, 67, 0, rec.Mood);
    }
    case CellPath::X: {
      Text participle = BuildParticiple(rec, 0);
      LoadAuxiliary(rec);
      return BuildCompoundTense(CallRoutine(lang, name, rec), "x", participle, 22, 0, rec.Mood);
    }
    default:
      return {};
  }
}

// Runs the cell of the record's language for a slot. compoundInCell tells
// whether the cell's "c" marks act here (the slots with their own compound
// steps handle those marks themselves). arg is the routine's number argument.
Text RunCell(Slot slot, TVerbRecord rec, const SlotRules& rules, bool compoundInCell, int arg = 0) {
  const DispatchCell* cell = FindDispatchCell(rec.LanguageId, slot);
  if (!cell || !cell->routine) return {};
  const int lang = rec.LanguageId;
  // The cell's marks win over the TenseVariant and Mood the slot builder set, and they come first
  // so that RoutineFor and EmptyByMarks see the changed Mood. The changes stay in this copy of the
  // record: the caller still computes its mask number and its join from its own values.
  if (cell->Has(kMarkV0)) rec.TenseVariant = 0;
  if (cell->Has(kMarkV1)) rec.TenseVariant = 1;
  if (cell->Has(kMarkMood1)) rec.Mood = 1;

  // This comes before EmptyByMarks, so the marks cannot empty a compound tense on one of these
  // paths. With Compound 0 the same cell goes on below and its routine conjugates the verb itself.
  if (rec.Compound != 0 && IsCompoundPath(cell->path)) return RunCompoundPath(*cell, rec, rules);

  switch (cell->path) {
    case CellPath::T:  // any flags
      // The return skips both the empty marks and the mood routine, so this one routine gets every
      // combination of Compound and Mood and has to tell them apart itself.
      return CallRoutine(lang, cell->routine, rec);
    case CellPath::F36:  // the simple imperative passes the unused-person marks here
      return MarkUnusedPersons(rules.model, rules.verb, CallRoutine(lang, cell->routine, rec));
    default:
      break;
  }
  if (EmptyByMarks(*cell, rec)) return {};

  const char* name = RoutineFor(*cell, rec);
  Text forms;
  // The future, conditional, gerund and second participle builders pass compoundInCell as false
  // because they join the auxiliary themselves after this call; acting on the marks here as well
  // would build the compound twice.
  if (compoundInCell && rec.Compound != 0 && (cell->Has(kMarkC) || cell->Has(kMarkCx))) {
    forms = ConjugateCompound(rec, FindTenseRoutine(lang, name), cell->Has(kMarkCx) ? "x" : "");
  } else {
    switch (cell->path) {
      case CellPath::E: {
        TenseRoutine r = FindTenseRoutine(lang, name);
        if (!r) return {};
        Text all = r(rec, 0);
        // Only the first item is kept, with its "/" put back: "a/b/c/" becomes "a/". An empty
        // result stays empty and does not turn into a lone "/".
        forms = all.empty() ? Text() : GetSlashItem(all, 1) + "/";
        break;
      }
      case CellPath::I:
        // This path passes 1 as the routine's number, whatever arg the caller gave.
        forms = CallRoutine(lang, name, rec, 1);
        break;
      case CellPath::Item3:
        forms = GetSlashItem(CallRoutine(lang, name, rec), 3);
        break;
      default:
        forms = CallRoutine(lang, name, rec, arg);
        break;
    }
  }
  // Only a compound tense with Mood is marked here: path Q always, path K only while the
  // SwedishKonjunktiv option is set. The marked forms then disappear in FilterArchaicForms unless
  // archaic forms are shown.
  if (rec.Compound != 0 && rec.Mood != 0) {
    if ((cell->path == CellPath::K && Opt().SwedishKonjunktiv != 0) || cell->path == CellPath::Q)
      forms = MarkFormsArchaic(forms);
  }
  return forms;
}

CellPath PathOf(int languageId, Slot slot) {
  const DispatchCell* cell = FindDispatchCell(languageId, slot);
  return cell ? cell->path : CellPath::None;
}

// ---------------------------------------------------------------------------
// The auxiliary table.

struct AuxiliaryRow {
  uint8_t languageId;
  const char* entry;
};
// A language with two auxiliaries lists both, each with its "/"; a single one stands bare. An
// entry with slashes needs its id in kAuxiliaryItemKeepSubClass or kAuxiliaryItem, else
// LoadAuxiliary would analyse the whole list as one word. Language 2 has no row because an option
// chooses its auxiliary.
constexpr AuxiliaryRow kAuxiliaries[] = {
    {1, "haber"},          {3, "avoir/\xEAtre/"}, {4, "avere/essere/"}, {5, "avea"},          {6, "haber"},
    {7, "haver"},          {8, "aver/\xE8sser/"}, {10, "olla"},         {11, "ol\xF5ma"},     {12, "aere/essere/"},
    {15, "wisan"},         {16, "tener"},         {20, "have"},         {21, "ha"},           {22, "haben/sein/"},
    {23, "haban"},         {24, "hebben/zijn/"},  {25, "ha/v\xE6re/"},  {26, "have/v\xE6re/"}, {27, "haben"},
    {28, "hafa"},          {67, "h\xEA/wees/"},
};

}  // namespace

// ---------------------------------------------------------------------------
// Analysis.

int AnalyseVerbForLanguage(const Text& word, TVerbRecord& rec) {
  // Model 0 is the sign of failure, and every early return leaves it so. The return value is the
  // extra number and not a success flag: 0 also comes back for a verb that was analysed and has no
  // "F" item, so callers must look at rec.Model.
  rec.Model = 0;
  if (word.empty()) return 0;
  const int lang = rec.LanguageId;
  if (ModuleUnitName(lang).empty()) return 0;
  const LanguageModule* module = FindLanguageModule(lang);
  if (!module || !module->analyse) return 0;
  module->analyse(lang, kLongWordModules.Contains(lang) ? Short255(word) : word, rec);
  if (rec.Model == 0) return 0;

  int extra = 0;
  // A negative number means the rule has no "F" item. The verb's own item is read second and wins:
  // 3 from the model and 7 from the verb give 7, while a verb without the item keeps the 3.
  const int fromModel = GetRuleTagNumber("F", ModelRuleOf(rec));
  if (fromModel >= 0) extra = fromModel;
  const int fromVerb = GetRuleTagNumber("F", rec.Rule);
  if (fromVerb >= 0) extra = fromVerb;
  rec.ExtraInfoNumber = static_cast<int16_t>(extra);
  return extra;
}

namespace {

// Besides filling the record this sets CurrentLanguage, which BuildSecondParticiple reads, so it
// has to run before any tense is built. An id outside 0 to 255 becomes 0 in both places.
TVerbRecord FreshRecord(int languageId, const Text& word) {
  TVerbRecord rec;
  rec.SetStem(word);
  rec.LanguageId = KeepId(languageId);
  CurrentLanguage = rec.LanguageId;
  return rec;
}

}  // namespace

int AnalyseVerb(int languageId, const Text& word) {
  TVerbRecord rec = FreshRecord(languageId, word);
  // The id is tested as the caller gave it, not as kept in the record. The set guards only this
  // entry point; GetExtraInfoNumber and GetTenseForms do not consult it. CurrentLanguage has
  // already changed when an id is refused.
  if (!kAcceptedLanguages.Contains(languageId)) return 0;
  AnalyseVerbForLanguage(rec.Stem, rec);
  return rec.Model;
}

int GetExtraInfoNumber(int languageId, const Text& word) {
  TVerbRecord rec = FreshRecord(languageId, word);
  return AnalyseVerbForLanguage(rec.Stem, rec);
}

Text GetTenseForms(int languageId, int tenseCode, const Text& verb, bool pronouns, uint8_t& found) {
  // These two languages analyse the verb themselves and build their own pronoun column, so no
  // record is made for them and CurrentLanguage keeps its earlier value. Without a registered
  // routine the verb counts as not found.
  if (languageId == 19 || languageId == 60) {
    TenseFormsRoutine own = FindTenseFormsRoutine(languageId);
    if (!own) {
      found = 0;
      return {};
    }
    return own(verb, tenseCode, pronouns, found);
  }
  TVerbRecord rec = FreshRecord(languageId, verb);
  AnalyseVerbForLanguage(rec.Stem, rec);
  found = rec.FoundInDatabase;
  // An analysis may set FoundInDatabase and still end without a model; found is put back to 0 so
  // that it is never set beside an empty answer from here.
  if (rec.Model == 0) {
    found = 0;
    return {};
  }
  Text forms = BuildTenseForms(rec, tenseCode);
  // The forms are built even when only the pronouns are wanted, because the column gets one item
  // per item of the forms and some languages choose the pronoun by the first letter.
  return pronouns ? BuildPronouns(rec, tenseCode, forms) : forms;
}

Text GetTenseFormsSafe(int languageId, int tenseCode, const Text& verb, bool pronouns) {
  // Any exception becomes the empty text, the same answer as for an unknown verb, so a caller
  // cannot tell the two apart. The found flag is dropped as well.
  try {
    uint8_t found = 0;
    return GetTenseForms(languageId, tenseCode, verb, pronouns, found);
  } catch (...) {
    return {};
  }
}

// ---------------------------------------------------------------------------
// Slot dispatchers.

Text BuildPresent(TVerbRecord rec) {
  const SlotRules rules = RulesOf(rec, true);
  Text forms = RunCell(Slot::Present, rec, rules, true);
  // The mask number is the tense code plus one: codes 0, 1, 10 and 11 use masks 1, 2, 11 and 12.
  // The filters get the verb's rules saved at the start, even when the cell has conjugated an
  // auxiliary.
  return PersonFilters(forms, rules, MaskBy(rec, 1), true);
}

Text BuildPast(TVerbRecord rec) {
  const SlotRules rules = RulesOf(rec, true);
  Text forms = RunCell(Slot::Past, rec, rules, true);
  return PersonFilters(forms, rules, MaskBy(rec, 3), true);
}

Text BuildPreterite(TVerbRecord rec) {
  const SlotRules rules = RulesOf(rec, true);
  Text forms = RunCell(Slot::Preterite, rec, rules, true);
  // A simple preterite uses mask 5, and so does a compound one on a path other than P and G. Path
  // P uses 15. Path G is built from the auxiliary's present, so it takes the compound present's
  // masks, 11 or, with Mood, 12.
  int mask = 5;
  if (rec.Compound != 0) {
    const CellPath path = PathOf(rec.LanguageId, Slot::Preterite);
    if (path == CellPath::P) mask = 15;
    if (path == CellPath::G) mask = rec.Mood != 0 ? 12 : 11;
  }
  return PersonFilters(forms, rules, mask, true);
}

Text BuildFuture(TVerbRecord rec) {
  const SlotRules rules = RulesOf(rec, true);
  const int lang = rec.LanguageId;
  // The join must know which auxiliary the verb takes, and LoadAuxiliary may overwrite that field,
  // so it is saved first.
  const int verbAuxiliary = rec.Auxiliary;
  Text participle;
  if (rec.Compound != 0 && !kFutureWithoutAuxiliary.Contains(lang)) {
    participle = BuildParticiple(rec, 2);
    LoadAuxiliary(rec);
  }
  // Variant 1 here and 0 in BuildConditional let one routine serve both tenses, as
  // "FutureAndConditional" does for languages 3 and 4. It is set on this record and not left to
  // the cell, because ConjugateCompound below gets this record.
  rec.TenseVariant = 1;
  Text forms = RunCell(Slot::Future, rec, rules, false);
  if (rec.Compound != 0) {
    if (kGermanicAuxiliaryBehind.Contains(lang)) {
      forms = BuildCompoundTense(forms, "x", participle, lang, verbAuxiliary, rec.Mood);
    } else if (lang == 3 || lang == 4) {  // their record still holds the verb
      // The forms RunCell returned are thrown away here: ConjugateCompound starts again from the
      // verb, builds the participle and loads the auxiliary itself. That works only because these
      // ids skipped LoadAuxiliary above.
      forms = ConjugateCompound(rec, FindTenseRoutine(lang, "FutureAndConditional"), "");
    } else if (!kFutureKeepsRoutineForms.Contains(lang)) {
      forms = BuildCompoundTense(forms, "", participle, lang, verbAuxiliary, rec.Mood);
    }
    // Only the compound tense with Mood is marked at this point; the simple one passes through as
    // the routine wrote it.
    if (lang == 1 && rec.Mood != 0 && Opt().SpanishSubjFuturo != 0) forms = MarkFormsArchaic(forms);
  }
  return PersonFilters(forms, rules, MaskBy(rec, 6), true);
}

Text BuildConditional(TVerbRecord rec) {
  const SlotRules rules = RulesOf(rec, true);
  const int lang = rec.LanguageId;
  const int verbAuxiliary = rec.Auxiliary;
  Text participle;
  if (rec.Compound != 0 && !kConditionalWithoutAuxiliary.Contains(lang)) {
    participle = BuildParticiple(rec, 2);
    LoadAuxiliary(rec);
  }
  rec.TenseVariant = 0;
  Text forms = RunCell(Slot::Conditional, rec, rules, false);
  if (rec.Compound != 0) {
    if (kGermanicAuxiliaryBehind.Contains(lang)) {
      forms = BuildCompoundTense(forms, "x", participle, lang, verbAuxiliary, rec.Mood);
    } else if (lang == 10) {
      // Language 10 has a branch of its own because it is joined with Mood as well, which code 14
      // asks for. The general branch below joins only when Mood is 0 and otherwise leaves the
      // routine's forms as they are.
      forms = BuildCompoundTense(forms, "", participle, lang, verbAuxiliary, rec.Mood);
    } else if (lang == 3 || lang == 4) {
      forms = ConjugateCompound(rec, FindTenseRoutine(lang, "FutureAndConditional"), "");
    } else if (!kConditionalWithoutAuxiliary.Contains(lang) && rec.Mood == 0) {
      forms = BuildCompoundTense(forms, "", participle, lang, verbAuxiliary, rec.Mood);
    }
  }
  // Mood plays no part in this number, unlike in the future: 8 for the simple and 18 for the
  // compound tense.
  return PersonFilters(forms, rules, rec.Compound != 0 ? 18 : 8, true);
}

Text BuildPluperfect(TVerbRecord rec) {
  const SlotRules rules = RulesOf(rec, true);
  const int lang = rec.LanguageId;
  // These values go into the record before RunCell, so a variant or mood mark of the cell can
  // still replace them.
  if (lang == 2 || lang == 6 || lang == 16) rec.TenseVariant = 0;
  if (lang == 55) {
    rec.TenseVariant = 1;
    rec.Mood = 1;
  }
  Text forms = RunCell(Slot::Pluperfect, rec, rules, true);
  const bool masked = kPluperfectMasked.Contains(lang);
  // For a language outside the set, -1 and false switch off the mask and the person marks, and
  // only the archaic filter runs.
  return PersonFilters(forms, rules, masked ? 10 : -1, masked);
}

Text BuildImperative(TVerbRecord rec) {
  const SlotRules rules = RulesOf(rec, true);
  Text forms = RunCell(Slot::Imperative, rec, rules, true);
  const CellPath path = PathOf(rec.LanguageId, Slot::Imperative);
  if (path == CellPath::T) {
    // On this path the unused persons are marked before the mask is applied, the reverse of
    // PersonFilters, and the compound imperative has its own mask 19. Every other path uses mask 9
    // for simple and compound alike.
    forms = MarkUnusedPersons(rules.model, rules.verb, forms);
    forms = ApplyDefectiveMask(rules.verb, rec.Compound != 0 ? 19 : 9, forms);
    return FilterArchaicForms(forms);
  }
  // The Finnish path marks the unused persons of the routine's own forms.
  if (path != CellPath::F36) forms = MarkUnusedPersons(rules.model, rules.verb, forms);
  return PersonFilters(forms, rules, 9, false);
}

Text BuildInfinitive(TVerbRecord rec) {
  const SlotRules rules = RulesOf(rec, false);
  Text forms = RunCell(Slot::Infinitive, rec, rules, true);
  return PersonFilters(forms, rules, rec.Compound != 0 ? 31 : 21, false);
}

Text BuildGerund(TVerbRecord rec) {
  const SlotRules rules = RulesOf(rec, false);
  const int lang = rec.LanguageId;
  Text participle;
  // Language 4 is kept out so that its record still holds the verb when ConjugateCompound gets it
  // below. For the others the participle must be taken before LoadAuxiliary replaces the verb.
  if (lang != 4 && !kGerundWithoutAuxiliary.Contains(lang) && rec.Compound != 0) {
    participle = BuildParticiple(rec, 2);
    LoadAuxiliary(rec);
  }
  Text forms = RunCell(Slot::Gerund, rec, rules, false);
  if (rec.Compound != 0) {
    if (lang == 4) {
      forms = ConjugateCompound(rec, FindTenseRoutine(lang, "Gerund"), "");
    } else if (!kGerundKeepsRoutineForms.Contains(lang)) {
      forms = BuildCompoundTense(forms, "", participle, lang, rec.Auxiliary, rec.Mood);
    }
  }
  return PersonFilters(forms, rules, rec.Compound != 0 ? 32 : 22, false);
}

Text BuildParticiple(TVerbRecord rec, int participleIndex) {
  const SlotRules rules = RulesOf(rec, false);
  const CellPath path = PathOf(rec.LanguageId, Slot::Participle);
  // The index reaches the routine only on path J; for the other paths BuildParticiple(rec, 2)
  // gives the same as index 0. Other builders call this while Compound is still set,
  // ConjugateCompound among them. A Participle cell whose kMarkC led to ConjugateCompound would
  // thus come back here with the same request and never end.
  Text forms = RunCell(Slot::Participle, rec, rules, true, path == CellPath::J ? participleIndex : 0);
  if (path == CellPath::Item3) {
    // A bare item without "/": filtered as a one-item list, then bare again.
    if (forms.empty()) return forms;
    forms = PersonFilters(forms + "/", rules, 23, false);
    // The "/" was added only for the filters, so one is taken off again: "x" goes in as "x/" and
    // comes out as "x".
    return EndsWith(forms, "/") ? LeftStr(forms, Length(forms) - 1) : forms;
  }
  return PersonFilters(forms, rules, 23, false);
}

Text BuildSecondParticiple(TVerbRecord rec) {
  const SlotRules rules = RulesOf(rec, false);
  // The language sets are tested with the process-wide language, while the cell, the routine and
  // the join are found by the record's id. The two agree as long as the record is the one
  // FreshRecord made last.
  const int lang = CurrentLanguage;
  Text participle;
  if (rec.Compound != 0 && lang != 3 && lang != 4 && !kSecondParticipleWithoutAuxiliary.Contains(lang)) {
    participle = BuildParticiple(rec, 1);
    LoadAuxiliary(rec);
  }
  Text forms = RunCell(Slot::SecondParticiple, rec, rules, false);
  if (rec.Compound != 0) {
    if (lang == 3 || lang == 4) {
      forms = ConjugateCompound(rec, FindTenseRoutine(rec.LanguageId, "SecondParticiple"), "");
    } else if (!kSecondParticipleKeepsRoutineForms.Contains(lang)) {
      forms = BuildCompoundTense(forms, "", participle, rec.LanguageId, rec.Auxiliary, rec.Mood);
    }
  }
  return PersonFilters(forms, rules, rec.Compound != 0 ? 34 : 24, false);
}

Text BuildInflectedInfinitive(TVerbRecord rec) {
  const SlotRules rules = RulesOf(rec, true);
  const int lang = rec.LanguageId;
  Text forms = RunCell(Slot::InflectedInfinitive, rec, rules, true);
  // Only languages 2 and 6 have personal infinitives filtered here, the person marks before mask
  // 19. Languages 10 and 11 get just the archaic filter, and any other language's forms leave as
  // the routine wrote them.
  if (lang == 2 || lang == 6) {
    forms = MarkUnusedPersons(rules.model, rules.verb, forms);
    forms = ApplyDefectiveMask(rules.verb, 19, forms);
  }
  if (lang == 2 || lang == 6 || lang == 10 || lang == 11) forms = FilterArchaicForms(forms);
  return forms;
}

// ---------------------------------------------------------------------------
// Compound machinery.

Text ConjugateCompound(TVerbRecord rec, TenseRoutine routine, const Text& extra) {
  auto conjugate = [routine](const TVerbRecord& r) { return routine ? routine(r, 0) : Text(); };
  // Auxiliary 3 means that the verb takes both auxiliaries. The tense is then built twice with the
  // same participle, and each person gets both results. The choice and the participle are taken
  // first, because LoadAuxiliary replaces the verb in rec.
  const int choice = rec.Auxiliary;
  Text participle = BuildParticiple(rec, 0);
  Text second;
  if (choice == 3) {
    rec.Auxiliary = 2;
    LoadAuxiliary(rec);
    second = BuildCompoundTense(conjugate(rec), "", participle, rec.LanguageId, 2, rec.Mood);
    // The analysis of the second auxiliary may have changed this field. Back at 3 it lies outside
    // 1 to 2, so LoadAuxiliary falls to item 1, the first auxiliary.
    rec.Auxiliary = 3;
  }
  LoadAuxiliary(rec);  // with both auxiliaries this loads the first one
  Text first = BuildCompoundTense(conjugate(rec), extra, participle, rec.LanguageId, choice, rec.Mood);
  // With a single auxiliary second is still empty, and the merge hands back first unchanged.
  return MergeFormLists(first, second);
}

Text AuxiliaryEntry(int languageId) {
  for (const AuxiliaryRow& row : kAuxiliaries)
    if (row.languageId == languageId) return row.entry;
  return {};
}

void LoadAuxiliary(TVerbRecord& rec) {
  const int lang = rec.LanguageId;
  const uint8_t reflexive = rec.Reflexive;
  const Text entry = AuxiliaryEntry(lang);
  // Only 1 and 2 name an item; 0 and 3 both select the first auxiliary.
  const int item = (rec.Auxiliary >= 1 && rec.Auxiliary <= 2) ? rec.Auxiliary : 1;
  if (lang == 2) {
    AnalyseVerbForLanguage(Opt().PortugueseAuxiliarTer != 0 ? "ter" : "haver", rec);
  } else if (kAuxiliaryItemKeepSubClass.Contains(lang)) {
    // The join and the auxiliary's routine go on with the verb's SubClass in these languages, so
    // it is carried across the analysis, which may write its own.
    const uint8_t subClass = rec.SubClass;
    AnalyseVerbForLanguage(GetSlashItem(entry, item), rec);
    rec.SubClass = subClass;
  } else if (kAuxiliaryItem.Contains(lang)) {
    AnalyseVerbForLanguage(GetSlashItem(entry, item), rec);
  } else if (lang == 21) {
    // Here the auxiliary is analysed as not reflexive, and the verb's flag returns only
    // afterwards.
    rec.Reflexive = 0;
    AnalyseVerbForLanguage(entry, rec);
  } else if (!kAuxiliaryNone.Contains(lang)) {
    // Languages in kAuxiliaryNone never get here, and their record goes on holding the verb. An
    // empty entry would leave Model at 0.
    AnalyseVerbForLanguage(entry, rec);
  }
  // The flag belongs to the verb, so the auxiliary is conjugated as reflexive exactly when the
  // verb is.
  rec.Reflexive = reflexive;
}

Text MergeFormLists(const Text& first, const Text& second) {
  const int n = CountSlashItems(first);
  // Persons can be paired only when both lists have the same number of items: "a/b/" and "c/d/"
  // give "a;c/b;d/". For lists of unequal length, or an empty one, the first list is the answer.
  if (n == 0 || n != CountSlashItems(second)) return first;
  Text merged;
  for (int i = 1; i <= n; ++i) merged += GetSlashItem(first, i) + ";" + GetSlashItem(second, i) + "/";
  return merged;
}


// ---------------------------------------------------------------------------
// The tense-code map.

namespace {

enum class CodeAction : uint8_t {
  Empty,
  Slot,                    // the slot with the entry's Compound and Mood
  LatinDictionaryForm,     // Taiv_Lat.DictionaryForm, flags untouched
  FinnishParticiples,      // three participles with Mood 0, three with Mood 1
  SpanishPastSubjunctive,  // BuildPast with SpanishSubjImperfecto put to value
  RomanianSubjunctive,     // "o så " + each person of the present subjunctive
  RomanianPerfect,         // each person of "avea" + " så fi " + participle
  RomanianFuture,          // each person of "oi/îi/a/..." + " " + infinitive
  FinnishInfinitives,      // a series of items of the inflected infinitives
  InflectedInfinitiveItem, // one item of BuildInflectedInfinitive + "/"
  AfrikaansPrincipalParts,
  TurkishNumbered,
};

struct CodeEntry {
  uint8_t code;
  uint8_t languageId;  // 0: every language without an entry of its own
  CodeAction action;
  Slot slot = Slot::Present;
  uint8_t compound = 0;
  uint8_t mood = 0;
  uint8_t value = 0;  // option value or item number
};

constexpr CodeEntry S(uint8_t code, uint8_t lang, Slot slot, uint8_t compound, uint8_t mood) {
  return {code, lang, CodeAction::Slot, slot, compound, mood, 0};
}
constexpr CodeEntry Act(uint8_t code, uint8_t lang, CodeAction action, uint8_t value = 0) {
  return {code, lang, action, Slot::Present, 0, 0, value};
}
constexpr CodeEntry Item(uint8_t code, uint8_t lang, uint8_t item) {
  return {code, lang, CodeAction::InflectedInfinitiveItem, Slot::InflectedInfinitive, 0, 0, item};
}
// Four codes share the compound and simple past with Mood 1 and differ only in the option value
// that BuildPast runs under: 0 for codes 25 and 27, 3 for 26 and 28.
constexpr CodeEntry Spanish(uint8_t code, uint8_t compound, uint8_t option) {
  return {code, 1, CodeAction::SpanishPastSubjunctive, Slot::Past, compound, 1, option};
}

using enum Slot;

// Codes 0 to 32. Entries of a code with a language come before its
// every-other-language entry; a code without an entry for the language yields
// the empty text.
constexpr CodeEntry kCodeMap[] = {
    S(0, 0, Present, 0, 0),
    S(1, 0, Present, 0, 1),
    S(2, 0, Past, 0, 0),
    S(3, 0, Past, 0, 1),
    S(4, 10, Conditional, 0, 1),
    S(4, 0, Preterite, 0, 0),
    S(5, 0, Future, 0, 0),
    S(6, 0, Future, 0, 1),
    S(7, 0, Conditional, 0, 0),
    S(8, 0, Imperative, 0, 0),
    S(9, 10, Imperative, 0, 1),
    S(9, 0, Pluperfect, 0, 0),
    S(10, 2, Preterite, 1, 0),
    S(10, 0, Present, 1, 0),
    S(11, 2, Preterite, 1, 1),
    S(11, 0, Present, 1, 1),
    S(12, 0, Past, 1, 0),
    S(13, 0, Past, 1, 1),
    S(14, 10, Conditional, 1, 1),
    S(14, 0, Preterite, 1, 0),
    S(15, 0, Future, 1, 0),
    S(16, 0, Future, 1, 1),
    S(17, 0, Conditional, 1, 0),
    S(18, 1, Imperative, 0, 1),
    S(18, 0, InflectedInfinitive, 0, 0),
    S(19, 2, Pluperfect, 1, 0),
    S(19, 9, Pluperfect, 1, 0),
    S(19, 10, InflectedInfinitive, 0, 1),
    S(19, 83, Imperative, 1, 0),
    Act(20, 9, CodeAction::LatinDictionaryForm),
    S(20, 0, Infinitive, 0, 0),
    S(21, 0, Gerund, 0, 0),
    Act(22, 10, CodeAction::FinnishParticiples),
    S(22, 0, Participle, 0, 0),
    S(23, 0, SecondParticiple, 0, 0),
    S(24, 9, Preterite, 0, 1),
    S(24, 10, Imperative, 1, 0),
    Spanish(25, 0, 0),
    Act(25, 5, CodeAction::RomanianSubjunctive),
    S(25, 9, Pluperfect, 0, 1),
    S(25, 10, Imperative, 1, 1),
    Spanish(26, 0, 3),
    Act(26, 5, CodeAction::RomanianPerfect),
    S(26, 9, Preterite, 1, 1),
    Act(26, 10, CodeAction::FinnishInfinitives),
    Spanish(27, 1, 0),
    Act(27, 5, CodeAction::RomanianFuture),
    S(27, 9, Pluperfect, 1, 1),
    Act(27, 10, CodeAction::FinnishInfinitives),
    Item(27, 11, 2),
    Spanish(28, 1, 3),
    S(28, 2, InflectedInfinitive, 1, 0),
    S(28, 9, Imperative, 1, 0),
    Act(28, 10, CodeAction::FinnishInfinitives),
    Item(28, 11, 3),
    Item(29, 10, 5),
    Item(29, 11, 4),
    Act(30, 67, CodeAction::AfrikaansPrincipalParts),
    S(30, 0, Infinitive, 1, 0),
    Act(31, 31, CodeAction::TurkishNumbered),
    S(31, 0, Gerund, 1, 0),
    Act(32, 31, CodeAction::TurkishNumbered),
    S(32, 83, Participle, 1, 0),
    S(32, 87, Participle, 1, 0),
    S(32, 96, Participle, 1, 0),
    S(32, 0, SecondParticiple, 1, 0),
};

// The every-other-language entry is returned only after the whole map has been read, so a
// language's own entry wins. Code 4 gives language 10 a conditional and the rest a preterite. Code
// 19 has no general entry, so a language not listed there gets null and thus the empty text.
const CodeEntry* FindCodeEntry(int code, int languageId) {
  const CodeEntry* fallback = nullptr;
  for (const CodeEntry& e : kCodeMap) {
    if (e.code != code) continue;
    if (e.languageId == languageId) return &e;
    if (e.languageId == 0) fallback = &e;
  }
  return fallback;
}

Text RunSlot(Slot slot, const TVerbRecord& rec) {
  switch (slot) {
    case Present: return BuildPresent(rec);
    case Past: return BuildPast(rec);
    case Preterite: return BuildPreterite(rec);
    case Future: return BuildFuture(rec);
    case Conditional: return BuildConditional(rec);
    case Pluperfect: return BuildPluperfect(rec);
    case Imperative: return BuildImperative(rec);
    case Infinitive: return BuildInfinitive(rec);
    case Gerund: return BuildGerund(rec);
    case Participle: return BuildParticiple(rec, 0);
    case SecondParticiple: return BuildSecondParticiple(rec);
    case InflectedInfinitive: return BuildInflectedInfinitive(rec);
  }
  return {};
}

// Each person k (1..6) of a "/"-list, framed by a prefix and a suffix.
Text PerPerson(const Text& prefix, const Text& personList, const Text& suffix, const Text& suffixList = "") {
  Text out;
  for (int k = 1; k <= 6; ++k)
    out += prefix + GetSlashItem(personList, k) + suffix + GetSlashItem(suffixList, k) + "/";
  return out;
}

// The Finnish infinitive series: which item of the inflected infinitives,
// which option steers the form, and the (option value, Mood) of each item.
struct FinnishSeriesStep {
  uint8_t option;
  uint8_t mood;
};
Text FinnishInfinitiveSeries(TVerbRecord rec, int code) {
  rec.Compound = 0;
  uint8_t* option = nullptr;
  int item = 0;
  static constexpr FinnishSeriesStep k26[] = {{2, 0}, {7, 0}, {2, 1}};
  static constexpr FinnishSeriesStep k27[] = {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {7, 1}};
  static constexpr FinnishSeriesStep k28[] = {{1, 0}, {8, 0}};
  const FinnishSeriesStep* first = nullptr;
  size_t count = 0;
  switch (code) {
    case 26: option = &Opt().FinnishInfinitivII, item = 2, first = k26, count = std::size(k26); break;
    case 27: option = &Opt().FinnishInfinitivIII, item = 3, first = k27, count = std::size(k27); break;
    case 28: option = &Opt().FinnishInfinitivIV, item = 4, first = k28, count = std::size(k28); break;
    default: return {};
  }
  Text out;
  bool any = false;
  for (size_t i = 0; i < count; ++i) {
    // The override lives for one round of the loop, so each form is built under its own option
    // value and the user's setting is back before the next one.
    OptionOverride put(*option, first[i].option);
    rec.Mood = first[i].mood;
    Text form = GetSlashItem(BuildInflectedInfinitive(rec), item);
    any = any || !form.empty();
    out += form + "/";
  }
  // A missing form keeps its place as a lone "/", so the positions in the series stay fixed. When
  // none exists the text is empty and not "///".
  return any ? out : Text();
}

Text RunCodeEntry(const CodeEntry& e, TVerbRecord rec, int code) {
  const int lang = rec.LanguageId;
  switch (e.action) {
    case CodeAction::Empty:
      return {};
    case CodeAction::Slot:
      rec.Compound = e.compound;
      rec.Mood = e.mood;
      return RunSlot(e.slot, rec);
    case CodeAction::LatinDictionaryForm:
      return CallRoutine(9, "DictionaryForm", rec);
    case CodeAction::FinnishParticiples: {
      Text out;
      // The order is fixed: indexes 1 to 3 with Mood 0, then the same three with Mood 1.
      for (uint8_t mood : {0, 1}) {
        rec.Mood = mood;
        for (int index = 1; index <= 3; ++index) out += BuildParticiple(rec, index);
      }
      return out;
    }
    case CodeAction::SpanishPastSubjunctive: {
      // The option must stay changed until BuildPast has returned, since the routine reads it
      // while building; it is restored when this block is left.
      OptionOverride put(Opt().SpanishSubjImperfecto, e.value);
      rec.Compound = e.compound;
      rec.Mood = e.mood;
      return BuildPast(rec);
    }
    case CodeAction::RomanianSubjunctive: {
      rec.Compound = 0;
      rec.Mood = 1;
      const Text present = StripFormMarkers(BuildPresent(rec));
      // The test for empty matters because PerPerson would otherwise return six bare prefixes. The
      // markers were taken off first so that none is left inside the longer phrase.
      return present.empty() ? Text() : PerPerson("o s\xE5 ", present, "");
    }
    case CodeAction::RomanianPerfect: {
      rec.Compound = 0;
      rec.Mood = 0;
      const Text participle = GetSlashItem(BuildParticiple(rec, 0), 1);
      return participle.empty() ? Text() : PerPerson("", "am/ai/are/avem/aveTi/au/", " s\xE5 fi " + participle);
    }
    case CodeAction::RomanianFuture: {
      rec.Compound = 0;
      rec.Mood = 0;
      // Positions count from 1, so this drops the first two characters, and a reflexive verb loses
      // three more: "a se duce" becomes "se duce" and then "duce".
      Text infinitive = CopyFrom(GetSlashItem(BuildInfinitive(rec), 1), 3);
      if (rec.Reflexive == 1) infinitive = CopyFrom(infinitive, 4);
      return infinitive.empty() ? Text() : PerPerson("", "oi/\xEEi/a/om/\xEETi/or/", " " + infinitive);
    }
    case CodeAction::FinnishInfinitives:
      return FinnishInfinitiveSeries(rec, code);
    case CodeAction::InflectedInfinitiveItem: {
      rec.Compound = 0;
      rec.Mood = 0;
      const Text item = GetSlashItem(BuildInflectedInfinitive(rec), e.value);
      return item.empty() ? Text() : item + "/";
    }
    case CodeAction::AfrikaansPrincipalParts:
      return CallRoutine(67, "PrincipalParts", rec);
    case CodeAction::TurkishNumbered: {
      GroupedTenseRoutine r = FindGroupedTenseRoutine(lang, "NumberedTense");
      return r ? r(rec, (code - 31) / 4 + 1, (code - 31) % 4 + 1, code) : Text();
    }
  }
  return {};
}

// Codes 33 to 244.
Text NumberedTense(TVerbRecord rec, int code) {
  const int lang = rec.LanguageId;
  switch (lang) {
    case 9:
      // For language 9 every code of this range gives the simple infinitive.
      rec.Compound = 0;
      rec.Mood = 0;
      return BuildInfinitive(rec);
    case 20:
      return (code >= 41 && code <= 48) ? CallRoutine(20, "ContinuousTense", rec, code) : Text();
    case 31: {
      GroupedTenseRoutine r = FindGroupedTenseRoutine(lang, "NumberedTense");
      // Tenses are numbered in groups of four from code 31, and codes 31 and 32 of the map use the
      // same formula. Code 33 is group 1, place 3; code 38 is 7 past the start, so group 2, place
      // 4.
      return r ? r(rec, (code - 31) / 4 + 1, (code - 31) % 4 + 1, code) : Text();
    }
    case 47:
    case 49:
    case 50: {
      // Codes above 100 repeat the lower ones as compound tenses: 41 and 141 both reach the
      // routine as number 1, the second with Compound set.
      rec.Compound = code > 100 ? 1 : 0;
      const int n = code > 100 ? code - 100 : code;
      return CallRoutine(lang, "NumberedTense", rec, n - 40);
    }
    case 56:
      return CallRoutine(56, "ConditionalByCode", rec, code - 40);
    case 76:
    case 97:
    case 103:
      // Code 101 reaches the routine as number 1; codes up to 100 arrive as 0 or less.
      return CallRoutine(lang, "NumberedTense", rec, code - 100);
    case 83:
      if (code != 33) return {};
      rec.Compound = 1;
      rec.Mood = 0;
      return BuildSecondParticiple(rec);
    case 110: {
      Text forms = CallRoutine(110, "NumberedTense", rec, code - 100);
      // The mask uses the same number as the routine. It sets six persons for numbers up to 20 and
      // one above, so code 121 gives a single item.
      return ApplyDefectiveMask(rec.Rule, static_cast<uint8_t>(code - 100), forms);
    }
    default:
      return {};
  }
}

}  // namespace

Text BuildTenseForms(TVerbRecord rec, int tenseCode) {
  // The upper bound comes before the split at 33, so NumberedTense is called only with codes the
  // engine knows. A code outside the range gives the empty text, as a missing map entry does.
  if (tenseCode < 0 || tenseCode >= kFirstUnusedTenseCode) return {};
  if (tenseCode >= 33) return NumberedTense(rec, tenseCode);
  const CodeEntry* e = FindCodeEntry(tenseCode, rec.LanguageId);
  return e ? RunCodeEntry(*e, rec, tenseCode) : Text();
}

// ---------------------------------------------------------------------------
// The pronoun column.

namespace {

// The vowels (plain and accented) that make French "je" elide and choose the
// pronoun set of the creoles that tell vowel-initial verbs apart.
constexpr std::string_view kPronounVowels =
    "@a\xE1\xE0\xE2\xE5\xE4o\xF3\xF2\xF4\xF6u\xFA\xF9\xFB\xFCy\xFF"
    "e\xE9\xE8\xEA\xEBi\xED\xEC\xEE\xEF";
constexpr std::string_view kOwnScript = "\\\\";

bool StartsWithVowel(std::string_view forms) {
  // One byte is one character in these texts, so the first byte decides. Forms that begin with the
  // own-script backslashes do not count as beginning with a vowel.
  return !forms.empty() && kPronounVowels.find(forms.front()) != std::string_view::npos;
}

// The eight person slots of one column; slots a language does not fill stay empty.
struct PronounSlots {
  std::array<Text, 9> p;  // 1-based
  Text& operator[](int i) { return p[static_cast<size_t>(i)]; }
  void Clear(int from = 1, int to = 6) {
    for (int i = from; i <= to; ++i) p[static_cast<size_t>(i)].clear();
  }
};

}  // namespace

Text BuildPronouns(const TVerbRecord& rec, int c, const Text& forms) {
  const int lang = rec.LanguageId;
  const bool refl = rec.Reflexive != 0;
  auto pronoun = [lang](bool set, int i) { return GetPronoun(lang, set, i); };
  const Options& opt = Opt();
  PronounSlots P;
  // Every language starts from its own row, the second one for a reflexive verb, and the cases
  // below change only what differs. Slots 7 and 8 stay empty unless a case fills them.
  for (int i = 1; i <= 6; ++i) P[i] = pronoun(refl, i);
  // Codes above 19 start without pronouns. A language that has persons there, such as 1 for codes
  // 25 to 28, must fill the slots again in its case.
  if (c > 19) P.Clear();

  auto fill = [&](bool set, int to = 6) {
    for (int i = 1; i <= to; ++i) P[i] = pronoun(set, i);
  };
  // Persons whose form item is empty (or exactly the own-script mark) get no pronoun.
  auto fillWhereForms = [&](auto pronounOf, std::string_view emptyItem) {
    for (int i = 1; i <= 6; ++i) P[i] = GetSlashItem(forms, i) == emptyItem ? Text() : pronounOf(i);
  };

  switch (lang) {
    case 1:
      if (opt.SpanishVoseo > 0 && c < 20 && !refl) P[2] = "vos";
      if (c >= 25 && c <= 28) {
        fill(refl);
        if (opt.SpanishVoseo > 0 && !refl) P[2] = "vos";
      }
      // This clearing comes before the two imperatives below, which build their own column and so
      // show it even when pronouns are switched off.
      if (opt.SpanishShowPronoun == 0) P.Clear();
      if (c == 18) {
        P.Clear();
        if (refl)
          for (int i = 2; i <= 6; ++i) P[i] = pronoun(refl, i);
        // Person 1 stays empty. A verb that is not reflexive gets "no " alone, a reflexive one "no
        // " and its pronoun.
        for (int i = 2; i <= 6; ++i) P[i] = "no " + P[i];
      }
      if (c == 8) {
        P.Clear();
        for (int i = 2; i <= 6; ++i) P[i] = "(" + pronoun(false, i) + ")";
      }
      break;
    case 2:
      if (opt.PortugueseShowPronoun == 0 || refl) P.Clear();
      break;
    case 3: {
      // Markers are taken off first so that one at the front cannot hide the vowel. Only the first
      // letter of the whole string is read, which is enough because only person 1 changes.
      const bool vowel = StartsWithVowel(StripFormMarkers(forms));
      // An initial h also elides, except for model 33. The h test applies to codes 0 to 8 only;
      // codes 10 to 19 look for a vowel alone.
      if (c >= 0 && c <= 8 && (vowel || (FirstChar(forms) == 'h' && rec.Model != 33))) P[1] = "j'";
      if (c >= 10 && c <= 19 && vowel) P[1] = "j'";
      break;
    }
    case 9:
      if (opt.LatinShowPronoun == 0) P.Clear();
      break;
    case 10:
      switch (c) {
        // These codes and the imperatives 8 and 24 have cases of their own, so FinnishShowPronoun,
        // read in the default case, has no effect on them.
        case 1: case 3: case 4: case 6: case 9: case 11: case 13: case 14: case 16:
          P.Clear();
          break;
        case 8:
          P[1].clear();
          for (int i = 2; i <= 6; ++i) P[i] = "(" + P[i] + ")";
          break;
        case 24:
          P.Clear();
          P[3] = "(" + pronoun(refl, 3) + ")";
          P[6] = "(" + pronoun(refl, 6) + ")";
          break;
        default:
          if (opt.FinnishShowPronoun == 0) P.Clear();
          break;
      }
      if (c > 19 && c != 24) P.Clear();
      break;
    case 11:
      // These codes give one item each, so the label in slot 1 is the whole column.
      if (c == 28) P[1] = "nud-part.";
      if (c == 29) P[1] = "tud-part.";
      break;
    case 15:
    case 83:
      if (c < 20) fill(false, 8);
      break;
    case 18:
      if (c == 9) P.Clear();
      break;
    case 20:
      if (c >= 41 && c <= 48) fill(refl);
      break;
    case 21:
      if (opt.SwedishGamlaFormer == 2) P[5] = "I";
      break;
    case 22:
    case 26:
      if (c < 20) fill(false);
      break;
    case 24:
      if (Pos('I', rec.Rule) > 0) {
        P.Clear();
        P[3] = "het";
      }
      break;
    case 29:
    case 30:
      if (c < 20)
        fill(false, 7);
      else
        P.Clear(1, 7);
      break;
    case 31:
      if (c != 20) fill(refl);
      break;
    case 33:
      if (c == 0 || c == 2 || c == 4) {
        // Forms beginning with a vowel take the first row, all others the second. Language 40
        // below chooses the opposite way, so the two cases cannot share this line.
        fill(!StartsWithVowel(forms));
      } else if (c == 7) {
        fill(true);
        P[1] = "mwen";
      } else if (c == 10 || c == 15) {
        fill(true);
      } else if (c != 8 && c != 20) {
        fill(false);  // 1, 3, 5, 6, 9, 11 to 14, 16 to 19, and above 20
      }
      break;
    case 34:
      if (c == 8) {
        P.Clear();
        P[5] = "ou";
      }
      break;
    case 35:
      if (c == 8) P.Clear();
      break;
    case 36:
      if (c == 2) P[3] += "l";
      if (c == 8) P.Clear();
      break;
    case 40:
      if (c > 20)
        fill(false);
      else if (c != 8 && c != 20)
        fill(StartsWithVowel(forms));
      break;
    case 46:
      if (c == 0)
        for (int i = 1; i <= 6; ++i) P[i] = GetSlashItem("Usitative/Past/Present/Future/Imperative/Irrealis/", i);
      if (c == 1)
        for (int i = 1; i <= 8; ++i)
          P[i] = GetSlashItem("ImperfSS/ImperfDS/PerfSS/PerfDS/PurpSS/PurpDS/Intentive/Might/", i);
      break;
    case 47:
    case 49:
    case 50:
      // Codes up to 40 have no persons here. From 41 to 99 a person without a form gets no
      // pronoun. From 100 to 200 the pronoun goes through the script converter, and a form that is
      // only the own-script mark counts as missing.
      if (c < 41) {
        P.Clear();
      } else if (c <= 99) {
        fillWhereForms([&](int i) { return pronoun(refl, i); }, "");
      } else if (c >= 100 && c <= 200) {
        TextRoutine toScript = FindTextRoutine(lang, "ToScript");
        fillWhereForms([&](int i) { return toScript ? toScript(pronoun(refl, i)) : Text(); }, kOwnScript);
      }
      break;
    case 56:
      if (c >= 41 && c <= 99) fillWhereForms([&](int i) { return pronoun(refl, i); }, "");
      break;
    case 67:
      if (c == 30) {
        LabelRoutine label = FindLabelRoutine(67, "PrincipalPartLabel");
        for (int i = 1; i <= 6; ++i) P[i] = label ? label(i) : Text();
      }
      break;
    case 69:
      P.Clear();
      break;
    case 87:
      if (c >= 10 && c <= 19)
        for (int i = 1; i <= 6; ++i) P[i] = Text(kOwnScript) + P[i];
      break;
    case 91:
      if (c == 0) {
        fill(false);
      } else if (c == 1) {
        P[1] = "Preterite";
      } else if (c == 2) {
        fill(true);
      } else if (c == 8) {
        P[1] = "Imperative I";
        P[2] = "Imperative II";
      } else {
        P[1].clear();
      }
      break;
    case 96:
      if (c < 10) fill(false);
      if (c >= 10 && c <= 19)
        for (int i = 1; i <= 6; ++i) P[i] = Text(kOwnScript) + pronoun(false, i);
      break;
    case 97:
      if (c >= 100 && c <= 200) fill(false);
      break;
    case 99:
      if (c < 20) fill(false, 7);
      break;
    case 103: {
      LabelRoutine albanian = FindLabelRoutine(103, "Pronoun");
      auto pron = [albanian](int i) { return albanian ? albanian(i) : Text(); };
      // The codes from 101 repeat those from 1, so both ranges get the same pronouns.
      if ((c >= 1 && c <= 10) || (c >= 101 && c <= 110))
        for (int i = 1; i <= 6; ++i) P[i] = pron(i);
      if (c == 11 || c == 111) {
        P[2] = "(" + pron(2) + ")";
        P[5] = "(" + pron(5) + ")";
      }
      break;
    }
    default:
      break;
  }

  // One item per item of the forms; items past the eighth get no pronoun.
  const int n = CountSlashItems(forms);
  WorkText.clear();
  // The test for 8 keeps k inside the slot array when a language has longer lists. Three forms
  // give three items, so pronouns and forms always line up, and empty forms give an empty column.
  for (int k = 1; k <= n; ++k) WorkText += (k <= 8 ? P[k] : Text()) + "/";
  return WorkText;
}

}  // namespace tamlor

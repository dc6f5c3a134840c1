#include "kernel/engine.h"

#include "kernel/constinit.h"
#include "kernel/dispatch_table.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/module_toolkit.h"
#include "kernel/pronoun_column.h"
#include "kernel/request_memo.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "kernel/tense_codes.h"
#include "kernel/verb_db.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tamlor {
namespace {

// Codes 0 to 32 are the code map's; the languages that count their own
// tenses number them from 33 on.
constexpr int kMappedCodes = tense::kFirstNumberedTense;

// What the descriptor of a language says; a language without a descriptor
// has no traits and loads no auxiliary.
const LanguageDescriptor* DescriptorOf(int languageId) {
  return FindLanguageDescriptor(languageId);
}
bool Has(int languageId, Trait trait) {
  const LanguageDescriptor* d = DescriptorOf(languageId);
  return d && d->Has(trait);
}

// ---------------------------------------------------------------------------
// Small helpers.

// Language ids are kept in 8 bits; an id that does not fit names no language.
uint8_t KeepId(int id) { return (id >= 0 && id <= 255) ? static_cast<uint8_t>(id) : 0; }

// Whether the language builds a slot's compound forms by conjugating the
// slot's routine for the auxiliary (ConjugateCompound).
bool CompoundByRoutine(int languageId, Slot slot) {
  const LanguageDescriptor* d = DescriptorOf(languageId);
  return d && (d->compoundByRoutine & SlotBit(slot)) != 0;
}

Text Call(TenseRoutine routine, const TVerbRecord& rec, int arg = 0) {
  return routine ? routine(rec, arg) : Text();
}

const Text& ModelRuleOf(const TVerbRecord& rec) {
  return ModelRule(rec.LanguageId, static_cast<int16_t>(rec.Model));
}

// What step 1 of every slot takes from the verb before anything replaces it.
// The verb's rule is read where the slot keeps it: in its record, or in a
// copy when the slot loads the auxiliary into its record afterwards. The
// model's rule stays in the rule tables' store.
struct SlotRules {
  std::string_view verb;
  std::string_view model;
  bool ownIChoosesAuxiliaries = false;  // the descriptor's kOwnRuleIBothAuxiliaries
};
SlotRules RulesOf(const TVerbRecord& rec, bool withModelRule, std::string_view verbRule) {
  const LanguageDescriptor* d = DescriptorOf(rec.LanguageId);
  return {verbRule, withModelRule ? std::string_view(ModelRuleOf(rec)) : std::string_view(),
          d && d->Has(kOwnRuleIBothAuxiliaries)};
}
SlotRules RulesOf(const TVerbRecord& rec, bool withModelRule) {
  return RulesOf(rec, withModelRule, rec.Rule);
}

// The person filters in their fixed order; a negative mask number skips the mask.
Text PersonFilters(Text forms, const SlotRules& rules, int maskNumber, bool markUnused) {
  if (maskNumber >= 0) ApplyDefectiveMaskInPlace(rules.verb, maskNumber, forms);
  if (markUnused)
    MarkUnusedPersonsInPlace(rules.model, rules.verb, forms, rules.ownIChoosesAuxiliaries);
  FilterArchaicFormsInPlace(forms);
  return forms;
}

// Mask number of the slots numbered by Compound and Mood: base, base + 1,
// base + 10, base + 11.
int MaskBy(const TVerbRecord& rec, int base) {
  return base + (rec.Mood ? 1 : 0) + (rec.Compound ? 10 : 0);
}

bool EmptyByMarks(const DispatchCell& cell, const TVerbRecord& rec) {
  const bool c = rec.Compound != 0, m = rec.Mood != 0;
  return (cell.Has(kMarkS) && c) || (cell.Has(kMarkK) && !c) || (cell.Has(kMarkM) && m) ||
         (cell.Has(kMarkSM) && (c || m)) || (cell.Has(kMarkN) && !c && m) ||
         (cell.Has(kMarkB) && c && m);
}

// The routine of a cell for the record's Mood.
TenseRoutine RoutineFor(int languageId, Slot slot, const TVerbRecord& rec) {
  return CellRoutine(languageId, slot, rec.Mood != 0);
}

// The compound forms of a cell that builds them from the auxiliary.
Text RunAuxiliaryCompound(const AuxiliaryCompound& compound, TVerbRecord rec,
                          TenseRoutine routine) {
  const int lang = rec.LanguageId;
  const int choice =
      compound.verbChoosesAuxiliary && Has(lang, kCompoundAuxiliaryChoice) ? rec.Auxiliary : 0;
  if (choice == 3) return ConjugateCompound(rec, routine, "");  // the forms of both auxiliaries
  Text participle = BuildParticiple(rec, compound.participle);
  LoadAuxiliary(rec);
  return BuildCompoundTense(Call(routine, rec), compound.extra, participle, lang, choice, rec.Mood);
}

CellCall CallOf(Slot slot, const TVerbRecord& rec, const SlotRules& rules, int arg) {
  const int lang = rec.LanguageId;
  return {rec,
          RoutineFor(lang, slot, rec),
          CellRoutine(lang, slot, false),
          rules.model,
          rules.verb,
          rules.ownIChoosesAuxiliaries,
          arg};
}

// The language's own steps of a slot's cell, or nullptr.
const CellHooks* HooksOf(int languageId, Slot slot) {
  const DispatchCell* cell = FindDispatchCell(languageId, slot);
  return cell ? cell->hooks : nullptr;
}

// Runs the cell of the record's language for a slot. compoundInCell tells
// whether the cell's "c" marks act here (the slots with their own compound
// steps handle those marks themselves). arg is the routine's number argument.
Text RunCellWith(Slot slot, const DispatchCell* cell, const TVerbRecord& rec,
                 const SlotRules& rules, bool compoundInCell, int arg);

Text RunCell(Slot slot, const TVerbRecord& rec, const SlotRules& rules, bool compoundInCell,
             int arg = 0) {
  const DispatchCell* cell = FindDispatchCell(rec.LanguageId, slot);
  if (!cell || !cell->routine.name) return {};
  // The cell's marks set the variant or the mood on a copy of the record;
  // without them the slot's record is read as it is.
  if (cell->Has(kMarkV0) || cell->Has(kMarkV1) || cell->Has(kMarkMood1)) {
    TVerbRecord marked = rec;
    if (cell->Has(kMarkV0)) marked.TenseVariant = 0;
    if (cell->Has(kMarkV1)) marked.TenseVariant = 1;
    if (cell->Has(kMarkMood1)) marked.Mood = 1;
    return RunCellWith(slot, cell, marked, rules, compoundInCell, arg);
  }
  return RunCellWith(slot, cell, rec, rules, compoundInCell, arg);
}

Text RunCellWith(Slot slot, const DispatchCell* cell, const TVerbRecord& rec,
                 const SlotRules& rules, bool compoundInCell, int arg) {
  const CellHooks* hooks = cell->hooks;
  const CellCall call = CallOf(slot, rec, rules, arg);
  if (rec.Compound != 0) {
    if (hooks && hooks->compound) return hooks->compound(call);
    if (cell->compound.active) return RunAuxiliaryCompound(cell->compound, rec, call.routine);
  }
  if (hooks && hooks->whole) return hooks->whole(call);
  if (EmptyByMarks(*cell, rec)) return {};

  Text forms;
  if (compoundInCell && rec.Compound != 0 && (cell->Has(kMarkC) || cell->Has(kMarkCx)))
    forms = ConjugateCompound(rec, call.routine, cell->Has(kMarkCx) ? "x" : "");
  else if (hooks && hooks->call)
    forms = hooks->call(call);
  else
    forms = Call(call.routine, rec);
  if (hooks && hooks->finish) forms = hooks->finish(call, std::move(forms));
  return forms;
}

// A compound form of a verb that takes both auxiliaries, in a language whose
// compound tenses follow the verb's choice: ConjugateCompound joins the forms
// of both.
bool TakesBothAuxiliaries(const TVerbRecord& rec) {
  return rec.Compound != 0 && rec.Auxiliary == 3 && Has(rec.LanguageId, kCompoundAuxiliaryChoice);
}

}  // namespace

// ---------------------------------------------------------------------------
// Analysis.

int AnalyseVerbForLanguage(const Text& word, TVerbRecord& rec) {
  rec.Model = 0;
  if (word.empty()) return 0;
  const int lang = rec.LanguageId;
  if (ModuleUnitName(lang).empty()) return 0;
  const LanguageDescriptor* module = FindLanguageModule(lang);
  if (!module || !module->analyse) return 0;
  module->analyse(lang, Has(lang, kLongWords) ? Short255(word) : word, rec);
  if (rec.Model == 0) return 0;

  int extra = 0;
  const int fromModel = GetRuleTagNumber("F", ModelRuleOf(rec));
  if (fromModel >= 0) extra = fromModel;
  const int fromVerb = GetRuleTagNumber("F", rec.Rule);
  if (fromVerb >= 0) extra = fromVerb;
  rec.ExtraInfoNumber = static_cast<int16_t>(extra);
  return extra;
}

namespace {

TVerbRecord FreshRecord(int languageId, const Text& word) {
  TVerbRecord rec;
  rec.SetStem(word);
  rec.LanguageId = KeepId(languageId);
  CurrentLanguage = rec.LanguageId;
  return rec;
}

// The last verb analysed inside a RequestScope, with the forms strings built
// for it so far. Each stored result keeps the current language the work left
// behind, so that a remembered answer leaves the same state as a fresh one.
struct RequestCache {
  struct Forms {
    uint64_t builtFor = 0;  // the serial of the analysis the forms belong to
    bool built(uint64_t serial) const { return builtFor == serial; }
    bool withPronouns = false;
    Text forms;
    Text pronouns;
    uint8_t languageAfterForms = 0;
    uint8_t languageAfterPronouns = 0;
  };
  bool valid = false;
  uint64_t serial = 0;  // changes with every fresh analysis
  int languageId = 0;
  Text word;
  OptionValues options;
  uint64_t dbGeneration = 0;
  uint64_t registryGeneration = 0;
  TVerbRecord rec;
  int extra = 0;
  uint8_t languageAfter = 0;
  std::array<Forms, kFirstUnusedTenseCode> codes;
  // The auxiliaries the request's compound tenses analysed: the word, the
  // record handed in and the one the analysis made of it.
  struct Auxiliary {
    uint64_t serial = 0;
    Text word;
    TVerbRecord in;
    TVerbRecord out;
    OptionValues options;
    uint8_t languageAfter = 0;
  };
  std::vector<Auxiliary> auxiliaries;
};

// Built before any code runs, so that reaching it costs no guard.
TAMLOR_CONSTINIT RequestCache g_cache;
RequestCache& Cache() { return g_cache; }

int g_requestScopes = 0;

// The analysed record of word: the remembered one when the key is the same
// as last time, else analysed afresh (and remembered once the analysis
// returns).
// Whether c holds the analysis of word as it stands: the same language,
// options, database and registered modules.
bool Remembers(const RequestCache& c, int languageId, const Text& word) {
  return c.valid && c.languageId == languageId && c.word == word && c.options.AreCurrent() &&
         c.dbGeneration == VerbDbGeneration() && c.registryGeneration == RegistryGeneration();
}

// The word the current request analysed passed the check then.
void CheckUnlessRemembered(const Text& word) {
  if (g_requestScopes == 0 || !Cache().valid || Cache().word != word) CheckVerbWord(word);
}

RequestCache& AnalysedRequest(int languageId, const Text& word) {
  RequestCache& c = Cache();
  if (Remembers(c, languageId, word)) {
    CurrentLanguage = c.languageAfter;
    return c;
  }
  c.valid = false;
  ++c.serial;  // the forms kept for every code belong to an older serial now
  TVerbRecord rec = FreshRecord(languageId, word);
  const int extra = AnalyseVerbForLanguage(rec.Stem, rec);
  c.languageId = languageId;
  c.word = word;
  c.options = OptionValues::Current();
  c.dbGeneration = VerbDbGeneration();
  c.registryGeneration = RegistryGeneration();
  c.rec = std::move(rec);
  c.extra = extra;
  c.languageAfter = CurrentLanguage;
  c.valid = true;
  return c;
}

// The forms string (or pronoun column) of a code for the remembered verb.
Text RememberedTenseForms(int languageId, int tenseCode, const Text& verb, bool pronouns,
                          uint8_t& found) {
  RequestCache& c = AnalysedRequest(languageId, verb);
  // Own copies: a routine that asks the entry points for another verb
  // replaces the remembered one.
  TVerbRecord rec = c.rec;
  const uint64_t serial = c.serial;
  found = rec.FoundInDatabase;
  if (rec.Model == 0) {
    found = 0;
    return {};
  }
  if (tenseCode < 0 || tenseCode >= kFirstUnusedTenseCode) return BuildTenseForms(rec, tenseCode);
  const auto code = static_cast<size_t>(tenseCode);
  Text forms;
  if (c.codes[code].built(serial)) {
    forms = c.codes[code].forms;
    CurrentLanguage = c.codes[code].languageAfterForms;
  } else {
    // Without the pronoun column the record is not read again.
    forms = pronouns ? BuildTenseForms(rec, tenseCode) : BuildTenseForms(std::move(rec), tenseCode);
    if (c.serial == serial) {  // into the texts the last request left allocated
      RequestCache::Forms& kept = c.codes[code];
      kept.builtFor = serial;
      kept.withPronouns = false;
      kept.forms.assign(forms);
      kept.pronouns.clear();
      kept.languageAfterForms = CurrentLanguage;
      kept.languageAfterPronouns = 0;
    }
  }
  if (!pronouns) return forms;
  if (c.serial == serial && c.codes[code].built(serial) && c.codes[code].withPronouns) {
    CurrentLanguage = c.codes[code].languageAfterPronouns;
    return c.codes[code].pronouns;
  }
  Text column = BuildPronouns(rec, tenseCode, forms);
  if (c.serial == serial && c.codes[code].built(serial)) {
    c.codes[code].pronouns = column;
    c.codes[code].languageAfterPronouns = CurrentLanguage;
    c.codes[code].withPronouns = true;
  }
  return column;
}

}  // namespace

uint64_t RequestMemoKey() {
  const RequestCache& c = Cache();
  if (g_requestScopes == 0 || !c.valid) return 0;
  if (c.dbGeneration != VerbDbGeneration() || c.registryGeneration != RegistryGeneration())
    return 0;
  return c.serial;
}

RequestScope::RequestScope() { ++g_requestScopes; }

RequestScope::~RequestScope() {
  // The texts stay allocated for the next request; only the key goes.
  if (--g_requestScopes == 0) Cache().valid = false;
}

void CheckVerbWord(const Text& word) {
  if (word.size() > kMaxVerbWordLength) {
    throw std::invalid_argument("the word is longer than " + std::to_string(kMaxVerbWordLength) +
                                " characters");
  }
  if (StartsWith(word, "\\\\"))
    throw std::invalid_argument(
        "the word starts with \"\\\\\", the mark of a form in its own script");
  // The bytes no verb holds, looked up in one table; the loop below names the fault.
  static constexpr std::array<bool, 256> kRefused = [] {
    std::array<bool, 256> refused{};
    for (int b = 0; b < 0x20; ++b) refused[static_cast<size_t>(b)] = true;
    constexpr unsigned char kMarks[] = {0x7F, '/', ';', '*', '+', '_', 0xBD};
    for (const unsigned char b : kMarks) refused[b] = true;
    return refused;
  }();
  bool clean = true;
  for (const char c : word) clean &= !kRefused[static_cast<unsigned char>(c)];
  if (clean) return;
  for (const char c : word) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) throw std::invalid_argument("the word holds a control character");
    if (b == '/' || b == ';' || b == '*' || b == '+' || b == '_' || b == 0xBD) {
      const std::string shown = b == 0xBD ? std::string("\xC2\xBD") : std::string(1, c);
      throw std::invalid_argument("the word holds \"" + shown +
                                  "\", which separates or marks forms and is in no verb");
    }
  }
}

int AnalyseVerb(int languageId, const Text& word) {
  CheckVerbWord(word);
  if (g_requestScopes > 0 && DescriptorOf(languageId))
    return AnalysedRequest(languageId, word).rec.Model;
  TVerbRecord rec = FreshRecord(languageId, word);
  if (!DescriptorOf(languageId)) return 0;
  AnalyseVerbForLanguage(rec.Stem, rec);
  return rec.Model;
}

int GetExtraInfoNumber(int languageId, const Text& word) {
  CheckVerbWord(word);
  if (g_requestScopes > 0) return AnalysedRequest(languageId, word).extra;
  TVerbRecord rec = FreshRecord(languageId, word);
  return AnalyseVerbForLanguage(rec.Stem, rec);
}

Text GetTenseForms(int languageId, int tenseCode, const Text& verb, bool pronouns, uint8_t& found) {
  CheckUnlessRemembered(verb);
  if (Has(languageId, kOwnTenseForms)) {
    const LanguageDescriptor* module = FindLanguageModule(languageId);
    TenseFormsRoutine own = module ? module->tenseForms : nullptr;
    if (!own) {
      found = 0;
      return {};
    }
    return own(verb, tenseCode, pronouns, found);
  }
  if (g_requestScopes > 0)
    return RememberedTenseForms(languageId, tenseCode, verb, pronouns, found);
  TVerbRecord rec = FreshRecord(languageId, verb);
  AnalyseVerbForLanguage(rec.Stem, rec);
  found = rec.FoundInDatabase;
  if (rec.Model == 0) {
    found = 0;
    return {};
  }
  Text forms = BuildTenseForms(rec, tenseCode);
  return pronouns ? BuildPronouns(rec, tenseCode, forms) : forms;
}

namespace {

// The forms of a code for a record the caller keeps unchanged: the slots
// that only read their record get it without a copy when the code asks for
// the record's own mood and simple form.
Text BuildTenseFormsOf(const TVerbRecord& rec, int tenseCode);

}  // namespace

void ForEachTenseForms(
    int languageId, std::span<const int> codes, const Text& verb, bool pronouns, uint8_t& found,
    const std::function<void(int code, const Text& forms, const Text& column)>& each) {
  RequestScope scope;
  // One by one, as GetTenseForms gives them.
  auto oneByOne = [&](std::span<const int> rest) {
    for (const int code : rest) {
      const Text forms = GetTenseForms(languageId, code, verb, false, found);
      each(code, forms, pronouns ? GetTenseForms(languageId, code, verb, true, found) : Text());
    }
  };
  CheckUnlessRemembered(verb);
  if (Has(languageId, kOwnTenseForms)) {
    const LanguageDescriptor* module = FindLanguageModule(languageId);
    const std::span<const int> answered = module ? module->tenseFormsCodes : std::span<const int>();
    if (answered.empty()) return oneByOne(codes);
    // The codes the module gives empty are not asked, but the last code is,
    // so that found and the current language end as they would.
    const Text none;
    for (size_t i = 0; i < codes.size(); ++i) {
      if (i + 1 == codes.size() ||
          std::find(answered.begin(), answered.end(), codes[i]) != answered.end())
        oneByOne(codes.subspan(i, 1));
      else
        each(codes[i], none, none);
    }
    return;
  }

  const RequestCache& c = AnalysedRequest(languageId, verb);
  // Own copies: a routine that asks the entry points for another verb
  // replaces the remembered one.
  const TVerbRecord rec = c.rec;
  const uint64_t serial = c.serial;
  const uint8_t languageAfter = c.languageAfter;
  const Text none;
  for (size_t i = 0; i < codes.size(); ++i) {
    // The analysis no longer holds (a routine changed what it depends on, or
    // analysed another word): the rest anew.
    if (c.serial != serial || !Remembers(c, languageId, verb)) return oneByOne(codes.subspan(i));
    const int code = codes[i];
    CurrentLanguage = languageAfter;
    found = rec.Model == 0 ? 0 : rec.FoundInDatabase;
    if (rec.Model == 0) {
      each(code, none, none);
      continue;
    }
    const Text forms = BuildTenseFormsOf(rec, code);
    each(code, forms, pronouns ? BuildPronouns(rec, code, forms) : none);
  }
}

Text GetTenseFormsSafe(int languageId, int tenseCode, const Text& verb, bool pronouns) {
  try {
    uint8_t found = 0;
    return GetTenseForms(languageId, tenseCode, verb, pronouns, found);
  } catch (...) {
    return {};
  }
}

struct AnalysedVerbs::State {
  struct Kept {
    TVerbRecord rec;
    uint8_t languageAfter = 0;  // the current language the analysis left
  };
  std::unordered_map<Text, Kept> verbs[kMaxLanguageId + 1];
  size_t count = 0;
  OptionValues options;
  uint64_t dbGeneration = 0;
  uint64_t registryGeneration = 0;
};

AnalysedVerbs::AnalysedVerbs() : state_(std::make_unique<State>()) {}
AnalysedVerbs::~AnalysedVerbs() = default;

Text AnalysedVerbs::TenseForms(int languageId, int tenseCode, const Text& verb) {
  if (g_requestScopes > 0 || languageId < 0 || languageId > kMaxLanguageId ||
      Has(languageId, kOwnTenseForms))
    return GetTenseFormsSafe(languageId, tenseCode, verb, false);
  try {
    CheckVerbWord(verb);
    State& s = *state_;
    if (!s.options.AreCurrent() || s.dbGeneration != VerbDbGeneration() ||
        s.registryGeneration != RegistryGeneration() || s.count >= kKeptVerbs) {
      for (auto& verbs : s.verbs) verbs.clear();
      s.count = 0;
      s.options = OptionValues::Current();
      s.dbGeneration = VerbDbGeneration();
      s.registryGeneration = RegistryGeneration();
    }
    auto& verbs = s.verbs[static_cast<size_t>(languageId)];
    auto kept = verbs.find(verb);
    if (kept == verbs.end()) {
      State::Kept analysed;
      analysed.rec = FreshRecord(languageId, verb);
      AnalyseVerbForLanguage(analysed.rec.Stem, analysed.rec);
      analysed.languageAfter = CurrentLanguage;
      kept = verbs.emplace(verb, std::move(analysed)).first;
      ++s.count;
    } else {
      CurrentLanguage = kept->second.languageAfter;
    }
    if (kept->second.rec.Model == 0) return {};
    return BuildTenseForms(kept->second.rec, tenseCode);
  } catch (...) {
    return {};
  }
}

// ---------------------------------------------------------------------------
// Slot dispatchers.

Text BuildPresent(const TVerbRecord& rec) {
  const SlotRules rules = RulesOf(rec, true);
  Text forms = RunCell(Slot::Present, rec, rules, true);
  return PersonFilters(std::move(forms), rules, MaskBy(rec, 1), true);
}

Text BuildPast(const TVerbRecord& rec) {
  const SlotRules rules = RulesOf(rec, true);
  Text forms = RunCell(Slot::Past, rec, rules, true);
  return PersonFilters(std::move(forms), rules, MaskBy(rec, 3), true);
}

Text BuildPreterite(const TVerbRecord& rec) {
  const SlotRules rules = RulesOf(rec, true);
  Text forms = RunCell(Slot::Preterite, rec, rules, true);
  int mask = 5;
  if (rec.Compound != 0)
    if (const DispatchCell* cell = FindDispatchCell(rec.LanguageId, Slot::Preterite))
      if (const int own = cell->compound.preteriteMask[rec.Mood != 0 ? 1 : 0]; own >= 0) mask = own;
  return PersonFilters(std::move(forms), rules, mask, true);
}

Text BuildFuture(TVerbRecord rec) {
  const Text verbRule = rec.Rule;  // the record may be loaded with the auxiliary
  const SlotRules rules = RulesOf(rec, true, verbRule);
  const int lang = rec.LanguageId;
  const int verbAuxiliary = rec.Auxiliary;
  if (TakesBothAuxiliaries(rec)) {
    rec.TenseVariant = 1;
    return PersonFilters(ConjugateCompound(rec, CellRoutine(lang, Slot::Future, false), ""), rules,
                         MaskBy(rec, 6), true);
  }
  Text participle;
  if (rec.Compound != 0 && !Has(lang, kFutureWithoutAuxiliary)) {
    participle = BuildParticiple(rec, 2);
    LoadAuxiliary(rec);
  }
  rec.TenseVariant = 1;
  Text forms = RunCell(Slot::Future, rec, rules, false);
  if (rec.Compound != 0) {
    if (Has(lang, kAuxiliaryBehind)) {
      forms = BuildCompoundTense(forms, "x", participle, lang, verbAuxiliary, rec.Mood);
    } else if (CompoundByRoutine(lang, Slot::Future)) {  // their record still holds the verb
      forms = ConjugateCompound(rec, CellRoutine(lang, Slot::Future, false), "");
    } else if (!Has(lang, kFutureKeepsRoutineForms)) {
      forms = BuildCompoundTense(forms, "", participle, lang, verbAuxiliary, rec.Mood);
    }
    const LanguageDescriptor* d = DescriptorOf(lang);
    if (d && d->archaicCompoundFutureSubjunctive && rec.Mood != 0 &&
        *d->archaicCompoundFutureSubjunctive != 0)
      forms = MarkFormsArchaic(forms);
  }
  return PersonFilters(std::move(forms), rules, MaskBy(rec, 6), true);
}

Text BuildConditional(TVerbRecord rec) {
  const Text verbRule = rec.Rule;  // the record may be loaded with the auxiliary
  const SlotRules rules = RulesOf(rec, true, verbRule);
  const int lang = rec.LanguageId;
  const int verbAuxiliary = rec.Auxiliary;
  if (TakesBothAuxiliaries(rec) && rec.Mood == 0) {
    rec.TenseVariant = 0;
    return PersonFilters(ConjugateCompound(rec, CellRoutine(lang, Slot::Conditional, false), ""),
                         rules, 18, true);
  }
  Text participle;
  if (rec.Compound != 0 && !Has(lang, kConditionalWithoutAuxiliary)) {
    participle = BuildParticiple(rec, 2);
    LoadAuxiliary(rec);
  }
  rec.TenseVariant = 0;
  Text forms = RunCell(Slot::Conditional, rec, rules, false);
  if (rec.Compound != 0) {
    if (Has(lang, kAuxiliaryBehind)) {
      forms = BuildCompoundTense(forms, "x", participle, lang, verbAuxiliary, rec.Mood);
    } else if (const CellHooks* hooks = HooksOf(lang, Slot::Conditional); hooks && hooks->join) {
      forms = hooks->join(CallOf(Slot::Conditional, rec, rules, 0), std::move(forms), participle,
                          verbAuxiliary);
    } else if (CompoundByRoutine(lang, Slot::Conditional)) {
      forms = ConjugateCompound(rec, CellRoutine(lang, Slot::Conditional, false), "");
    } else if (!Has(lang, kConditionalWithoutAuxiliary) && rec.Mood == 0) {
      forms = BuildCompoundTense(forms, "", participle, lang, verbAuxiliary, rec.Mood);
    }
  }
  return PersonFilters(std::move(forms), rules, rec.Compound != 0 ? 18 : 8, true);
}

Text BuildPluperfect(TVerbRecord rec) {
  const SlotRules rules = RulesOf(rec, true);
  const int lang = rec.LanguageId;
  if (Has(lang, kPluperfectVariant0)) rec.TenseVariant = 0;
  Text forms = RunCell(Slot::Pluperfect, rec, rules, true);
  const bool masked = Has(lang, kPluperfectMasked);
  return PersonFilters(std::move(forms), rules, masked ? 10 : -1, masked);
}

Text BuildImperative(const TVerbRecord& rec) {
  const SlotRules rules = RulesOf(rec, true);
  Text forms = RunCell(Slot::Imperative, rec, rules, true);
  if (const CellHooks* hooks = HooksOf(rec.LanguageId, Slot::Imperative); hooks && hooks->filters)
    return hooks->filters(CallOf(Slot::Imperative, rec, rules, 0), std::move(forms));
  MarkUnusedPersonsInPlace(rules.model, rules.verb, forms, rules.ownIChoosesAuxiliaries);
  return PersonFilters(std::move(forms), rules, 9, false);
}

Text BuildInfinitive(const TVerbRecord& rec) {
  const SlotRules rules = RulesOf(rec, false);
  Text forms = RunCell(Slot::Infinitive, rec, rules, true);
  return PersonFilters(std::move(forms), rules, rec.Compound != 0 ? 31 : 21, false);
}

Text BuildGerund(TVerbRecord rec) {
  const Text verbRule = rec.Rule;  // the record may be loaded with the auxiliary
  const SlotRules rules = RulesOf(rec, false, verbRule);
  const int lang = rec.LanguageId;
  const bool byRoutine = CompoundByRoutine(lang, Slot::Gerund);
  if (TakesBothAuxiliaries(rec) && !byRoutine)
    return PersonFilters(ConjugateCompound(rec, CellRoutine(lang, Slot::Gerund, false), ""), rules,
                         32, false);
  Text participle;
  if (!byRoutine && !Has(lang, kGerundWithoutAuxiliary) && rec.Compound != 0) {
    participle = BuildParticiple(rec, 2);
    LoadAuxiliary(rec);
  }
  Text forms = RunCell(Slot::Gerund, rec, rules, false);
  if (rec.Compound != 0) {
    if (byRoutine) {
      forms = ConjugateCompound(rec, CellRoutine(lang, Slot::Gerund, false), "");
    } else if (!Has(lang, kGerundKeepsRoutineForms)) {
      forms = BuildCompoundTense(forms, "", participle, lang, rec.Auxiliary, rec.Mood);
    }
  }
  return PersonFilters(std::move(forms), rules, rec.Compound != 0 ? 32 : 22, false);
}

Text BuildParticiple(const TVerbRecord& rec, int participleIndex) {
  const SlotRules rules = RulesOf(rec, false);
  Text forms = RunCell(Slot::Participle, rec, rules, true, participleIndex);
  if (const CellHooks* hooks = HooksOf(rec.LanguageId, Slot::Participle); hooks && hooks->filters)
    return hooks->filters(CallOf(Slot::Participle, rec, rules, participleIndex), std::move(forms));
  return PersonFilters(std::move(forms), rules, 23, false);
}

Text BuildSecondParticiple(TVerbRecord rec) {
  const Text verbRule = rec.Rule;  // the record may be loaded with the auxiliary
  const SlotRules rules = RulesOf(rec, false, verbRule);
  const int lang = CurrentLanguage;
  Text participle;
  const bool byRoutine = CompoundByRoutine(lang, Slot::SecondParticiple);
  if (rec.Compound != 0 && !byRoutine && !Has(lang, kSecondParticipleWithoutAuxiliary)) {
    participle = BuildParticiple(rec, 1);
    LoadAuxiliary(rec);
  }
  Text forms = RunCell(Slot::SecondParticiple, rec, rules, false);
  if (rec.Compound != 0) {
    if (byRoutine) {
      forms =
          ConjugateCompound(rec, CellRoutine(rec.LanguageId, Slot::SecondParticiple, false), "");
    } else if (!Has(lang, kSecondParticipleKeepsRoutineForms)) {
      forms = BuildCompoundTense(forms, "", participle, rec.LanguageId, rec.Auxiliary, rec.Mood);
    }
  }
  return PersonFilters(std::move(forms), rules, rec.Compound != 0 ? 34 : 24, false);
}

Text BuildInflectedInfinitive(const TVerbRecord& rec) {
  const SlotRules rules = RulesOf(rec, true);
  const int lang = rec.LanguageId;
  Text forms = RunCell(Slot::InflectedInfinitive, rec, rules, true);
  if (Has(lang, kInflectedInfinitiveMasked)) {
    MarkUnusedPersonsInPlace(rules.model, rules.verb, forms, rules.ownIChoosesAuxiliaries);
    forms = ApplyDefectiveMask(rules.verb, 19, forms);
  }
  if (Has(lang, kInflectedInfinitiveFiltered)) forms = FilterArchaicForms(forms);
  return forms;
}

// ---------------------------------------------------------------------------
// Compound machinery.

Text ConjugateCompound(TVerbRecord rec, TenseRoutine routine, const Text& extra) {
  auto conjugate = [routine](const TVerbRecord& r) { return routine ? routine(r, 0) : Text(); };
  const int choice = rec.Auxiliary;
  Text participle = BuildParticiple(rec, 0);
  Text second;
  if (choice == 3) {
    rec.Auxiliary = 2;
    LoadAuxiliary(rec);
    second = BuildCompoundTense(conjugate(rec), "", participle, rec.LanguageId, 2, rec.Mood);
    rec.Auxiliary = 3;
  }
  LoadAuxiliary(rec);  // with both auxiliaries this loads the first one
  Text first =
      BuildCompoundTense(conjugate(rec), extra, participle, rec.LanguageId, choice, rec.Mood);
  return MergeFormLists(first, second);
}

Text AuxiliaryEntry(int languageId) {
  const LanguageDescriptor* d = DescriptorOf(languageId);
  return d ? Text(d->auxiliary) : Text();
}

namespace {

// Whether two records hand an analysis the same inputs: every field but the
// mood, variant and compound flags the tense being built puts.
bool SameBesidesTense(const TVerbRecord& a, const TVerbRecord& b) {
  return a.Stem == b.Stem && a.Model == b.Model && a.VerbClass == b.VerbClass &&
         a.SubClass == b.SubClass && a.Reflexive == b.Reflexive && a.LanguageId == b.LanguageId &&
         a.Auxiliary == b.Auxiliary && a.Rule == b.Rule && a.ExtraInfoNumber == b.ExtraInfoNumber &&
         a.FoundInDatabase == b.FoundInDatabase;
}

// AnalyseVerbForLanguage of an auxiliary. Inside a request each auxiliary is
// analysed once for the verb: every later compound tense takes the record
// that analysis made, with its own mood, variant and compound flags, while
// the option flags are as they were. An analysis that changed those flags
// is not kept.
void AnalyseAuxiliary(const Text& word, TVerbRecord& rec) {
  const uint64_t serial = RequestMemoKey();
  if (serial == 0) {
    AnalyseVerbForLanguage(word, rec);
    return;
  }
  std::vector<RequestCache::Auxiliary>& kept = Cache().auxiliaries;
  for (const RequestCache::Auxiliary& a : kept) {
    if (a.serial != serial || a.word != word || !SameBesidesTense(a.in, rec) ||
        !a.options.AreCurrent())
      continue;
    const uint8_t mood = rec.Mood, variant = rec.TenseVariant, compound = rec.Compound;
    rec = a.out;
    rec.Mood = mood;
    rec.TenseVariant = variant;
    rec.Compound = compound;
    CurrentLanguage = a.languageAfter;
    return;
  }
  const TVerbRecord in = rec;
  AnalyseVerbForLanguage(word, rec);
  if (rec.Mood != in.Mood || rec.TenseVariant != in.TenseVariant || rec.Compound != in.Compound)
    return;
  if (RequestMemoKey() != serial) return;  // the analysis started another request's verb
  std::erase_if(kept, [&](const RequestCache::Auxiliary& a) { return a.serial != serial; });
  kept.push_back({serial, word, in, rec, OptionValues::Current(), CurrentLanguage});
}

}  // namespace

void LoadAuxiliary(TVerbRecord& rec) {
  const LanguageDescriptor* d = DescriptorOf(rec.LanguageId);
  if (!d) return;
  const uint8_t reflexive = rec.Reflexive;
  const Text entry = d->auxiliary;
  const int item = (rec.Auxiliary >= 1 && rec.Auxiliary <= 2) ? rec.Auxiliary : 1;
  switch (d->auxiliaryMode) {
    case AuxiliaryMode::Own:
      AnalyseAuxiliary(d->auxiliaryVerb ? d->auxiliaryVerb() : "", rec);
      break;
    case AuxiliaryMode::ItemKeepSubClass: {
      const uint8_t subClass = rec.SubClass;
      AnalyseAuxiliary(GetSlashItem(entry, item), rec);
      rec.SubClass = subClass;
      break;
    }
    case AuxiliaryMode::Item: AnalyseAuxiliary(GetSlashItem(entry, item), rec); break;
    case AuxiliaryMode::WholeWithoutReflexive:
      rec.Reflexive = 0;
      AnalyseAuxiliary(entry, rec);
      break;
    case AuxiliaryMode::Whole: AnalyseAuxiliary(entry, rec); break;
    case AuxiliaryMode::None: break;
  }
  rec.Reflexive = reflexive;
}

Text MergeFormLists(const Text& first, const Text& second) {
  const int n = CountSlashItems(first);
  if (n == 0 || n != CountSlashItems(second)) return first;
  Text merged;
  for (int i = 1; i <= n; ++i)
    merged += GetSlashItem(first, i) + ";" + GetSlashItem(second, i) + "/";
  return merged;
}

// ---------------------------------------------------------------------------
// The tense-code map.

namespace {

using enum Slot;
using namespace tense;

// Codes 0 to 32 for every language; a language's descriptor answers some
// codes its own way first. A code without an entry yields the empty text.
constexpr CodeEntry kCodeMap[] = {
    CodeSlot(kPresent, Present, 0, 0),
    CodeSlot(kPresentSubjunctive, Present, 0, 1),
    CodeSlot(kPast, Past, 0, 0),
    CodeSlot(kPastSubjunctive, Past, 0, 1),
    CodeSlot(kPreterite, Preterite, 0, 0),
    CodeSlot(kFuture, Future, 0, 0),
    CodeSlot(kFutureSubjunctive, Future, 0, 1),
    CodeSlot(kConditional, Conditional, 0, 0),
    CodeSlot(kImperative, Imperative, 0, 0),
    CodeSlot(kPluperfect, Pluperfect, 0, 0),
    CodeSlot(kCompound + kPresent, Present, 1, 0),
    CodeSlot(kCompound + kPresentSubjunctive, Present, 1, 1),
    CodeSlot(kCompound + kPast, Past, 1, 0),
    CodeSlot(kCompound + kPastSubjunctive, Past, 1, 1),
    CodeSlot(kCompound + kPreterite, Preterite, 1, 0),
    CodeSlot(kCompound + kFuture, Future, 1, 0),
    CodeSlot(kCompound + kFutureSubjunctive, Future, 1, 1),
    CodeSlot(kCompound + kConditional, Conditional, 1, 0),
    CodeSlot(kInflectedInfinitive, InflectedInfinitive, 0, 0),
    CodeSlot(kInfinitive, Infinitive, 0, 0),
    CodeSlot(kGerund, Gerund, 0, 0),
    CodeSlot(kParticiple, Participle, 0, 0),
    CodeSlot(kSecondParticiple, SecondParticiple, 0, 0),
    CodeSlot(kCompoundInfinitive, Infinitive, 1, 0),
    CodeSlot(kCompoundGerund, Gerund, 1, 0),
    CodeSlot(kCompoundSecondParticiple, SecondParticiple, 1, 0),
};

const CodeEntry* SearchCodeEntry(int code, int languageId) {
  if (const LanguageDescriptor* d = FindLanguageDescriptor(languageId))
    for (const CodeEntry& e : d->codes)
      if (e.code == code) return &e;
  for (const CodeEntry& e : kCodeMap)
    if (e.code == code) return &e;
  return nullptr;
}

// The entry of each language's codes 0-32, searched once a language and
// kept until a module or descriptor is registered again.
const CodeEntry* FindCodeEntry(int code, int languageId) {
  if (code < 0 || code >= kMappedCodes || languageId < 0 || languageId > kMaxLanguageId)
    return SearchCodeEntry(code, languageId);
  struct Index {
    uint64_t generation = 0;
    std::array<bool, kMaxLanguageId + 1> filled{};
    std::array<std::array<const CodeEntry*, kMappedCodes>, kMaxLanguageId + 1> entries{};
  };
  static Index index;
  if (index.generation != RegistryGeneration()) {
    index.filled.fill(false);
    index.generation = RegistryGeneration();
  }
  const auto lang = static_cast<size_t>(languageId);
  if (!index.filled[lang]) {
    for (int c = 0; c < kMappedCodes; ++c)
      index.entries[lang][static_cast<size_t>(c)] = SearchCodeEntry(c, languageId);
    index.filled[lang] = true;
  }
  return index.entries[lang][static_cast<size_t>(code)];
}

// The slots that read their record get it as it is; those that change it get
// it moved when the caller gives it up, else a copy.
template <class Record>
Text RunSlot(Slot slot, Record&& rec) {
  switch (slot) {
    case Present: return BuildPresent(rec);
    case Past: return BuildPast(rec);
    case Preterite: return BuildPreterite(rec);
    case Future: return BuildFuture(std::forward<Record>(rec));
    case Conditional: return BuildConditional(std::forward<Record>(rec));
    case Pluperfect: return BuildPluperfect(std::forward<Record>(rec));
    case Imperative: return BuildImperative(rec);
    case Infinitive: return BuildInfinitive(rec);
    case Gerund: return BuildGerund(std::forward<Record>(rec));
    case Participle: return BuildParticiple(rec, 0);
    case SecondParticiple: return BuildSecondParticiple(std::forward<Record>(rec));
    case InflectedInfinitive: return BuildInflectedInfinitive(rec);
  }
  return {};
}

Text RunCodeEntry(const CodeEntry& e, TVerbRecord& rec, int code) {
  switch (e.action) {
    case CodeAction::Empty: return {};
    case CodeAction::Slot:
      rec.Compound = e.compound;
      rec.Mood = e.mood;
      return RunSlot(e.slot, std::move(rec));
    case CodeAction::InflectedInfinitiveItem: {
      rec.Compound = 0;
      rec.Mood = 0;
      const Text item = GetSlashItem(BuildInflectedInfinitive(rec), e.value);
      return item.empty() ? Text() : item + "/";
    }
    case CodeAction::Own: return e.own ? e.own(rec, code, e) : Text();
  }
  return {};
}

Text BuildTenseFormsOf(const TVerbRecord& rec, int tenseCode) {
  if (tenseCode >= 0 && tenseCode < kMappedCodes) {
    const CodeEntry* e = FindCodeEntry(tenseCode, rec.LanguageId);
    if (e && e->action == CodeAction::Slot && rec.Compound == e->compound && rec.Mood == e->mood)
      return RunSlot(e->slot, rec);
  }
  return BuildTenseForms(rec, tenseCode);
}

}  // namespace

Text BuildTenseForms(TVerbRecord rec, int tenseCode) {
  if (tenseCode < 0 || tenseCode >= kFirstUnusedTenseCode) return {};
  if (tenseCode >= kMappedCodes) {  // the numbered tenses of the languages that count their own
    const LanguageDescriptor* d = FindLanguageDescriptor(rec.LanguageId);
    return (d && d->numberedTense) ? d->numberedTense(rec, tenseCode) : Text();
  }
  const CodeEntry* e = FindCodeEntry(tenseCode, rec.LanguageId);
  return e ? RunCodeEntry(*e, rec, tenseCode) : Text();
}

// ---------------------------------------------------------------------------
// The pronoun column.

Text BuildPronouns(const TVerbRecord& rec, int c, const Text& forms) {
  PronounColumn P{rec, c, forms, {}};
  for (int i = 1; i <= 6; ++i) P[i] = P.Pronoun(rec.Reflexive != 0, i);
  if (c >= tense::kFirstNominal) P.Clear();
  const LanguageDescriptor* d = FindLanguageDescriptor(rec.LanguageId);
  if (d && d->adjustPronouns) d->adjustPronouns(P);

  // One item per item of the forms; items past the eighth get no pronoun.
  const int n = CountSlashItems(forms);
  WorkText.clear();
  for (int k = 1; k <= n; ++k) WorkText += (k <= 8 ? P[k] : Text()) + "/";
  return WorkText;
}

}  // namespace tamlor

// Latin (language id 9): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// Code 20: the dictionary form, flags untouched.
Text DictionaryFormCode(TVerbRecord rec, int, const CodeEntry&) { return CallModuleRoutine(9, "DictionaryForm", rec); }

// Codes 33 to 244: the infinitives.
Text NumberedTense(TVerbRecord rec, int) {
  rec.Compound = 0;
  rec.Mood = 0;
  return BuildInfinitive(rec);
}

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const Options& opt = GlobalOptions();
  if (opt.LatinShowPronoun == 0) P.Clear();
}

}  // namespace

void RegisterLatin() {
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {9},
      .folder = "romance/latin",
      .unit = "Taiv_Lat",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), R("Preterite"), R("Future"), _, R("Pluperfect"), R("Imperative", 0, P::T), R("Infinitive"), R("Gerund"), R("Participle"), R("SecondParticiple"), _},
      .extraRoutines = {{"DictionaryForm", nullptr}},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureKeepsRoutineForms | kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms | kPluperfectMasked,
      .codes = {CodeSlot(19, Slot::Pluperfect, 1, 0), CodeOwn(20, &DictionaryFormCode), CodeSlot(24, Slot::Preterite, 0, 1), CodeSlot(25, Slot::Pluperfect, 0, 1), CodeSlot(26, Slot::Preterite, 1, 1), CodeSlot(27, Slot::Pluperfect, 1, 1), CodeSlot(28, Slot::Imperative, 1, 0)},
      .numberedTense = &NumberedTense,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

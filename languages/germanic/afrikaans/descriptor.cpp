// Afrikaans (language id 67): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// Code 30: the principal parts.
Text PrincipalPartsCode(TVerbRecord rec, int, const CodeEntry&) { return CallModuleRoutine(67, "PrincipalParts", rec); }

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == 30) {
    LabelRoutine label = FindLabelRoutine(67, "PrincipalPartLabel");
    for (int i = 1; i <= 6; ++i) P[i] = label ? label(i) : Text();
  }
}

}  // namespace

void RegisterAfrikaans() {
  using namespace marks;
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {67},
      .folder = "germanic/afrikaans",
      .unit = "Taiv_afr",
      .hasRow = true,
      .cells = {R("Present", 0, P::A), R("Past", c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", cx), _, R("Participle"), R("SecondParticiple"), _},
      .extraRoutines = {{"PrincipalParts", nullptr}},
      .serviceNames = {"PrincipalPartLabel"},
      .auxiliary = "h\xEA/wees/",
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms,
      .codes = {CodeOwn(30, &PrincipalPartsCode)},
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

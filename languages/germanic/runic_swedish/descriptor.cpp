// Runic swedish (language id 87): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c >= 10 && c <= 19)
    for (int i = 1; i <= 6; ++i) P[i] = Text(kOwnScriptMark) + P[i];
}

}  // namespace

void RegisterRunicSwedish() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {87},
      .folder = "germanic/runic_swedish",
      .unit = "Taiv_Rsw",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, _, _, _, R("Imperative", m), R("Infinitive"), _, R("Participle"), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms | kSecondParticipleKeepsRoutineForms,
      .codes = {CodeSlot(32, Slot::Participle, 1, 0)},
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

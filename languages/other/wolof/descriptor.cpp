// Wolof (language id 69): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {

  P.Clear();
}

}  // namespace

void RegisterWolof() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {69},
      .folder = "other/wolof",
      .unit = "Taiv_wol",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, R("Future"), _, _, R("Imperative", sm), R("Infinitive", s), _, _, _, _},
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms | kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

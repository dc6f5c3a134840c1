// Swahili (language id 45): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterSwahili() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {45},
      .folder = "other/swahili",
      .unit = "Taiv_swa",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, R("Future"), _, _, R("Imperative", sm), R("Infinitive", s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

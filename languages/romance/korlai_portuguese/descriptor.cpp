// Korlai portuguese (language id 39): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterKorlaiPortuguese() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {39},
      .folder = "romance/korlai_portuguese",
      .unit = "Taiv_pcc",
      .hasRow = true,
      .cells = {R("Present", m), R("Perfect", m), R("Imperfect", m), R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", s), R("Gerund"), _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

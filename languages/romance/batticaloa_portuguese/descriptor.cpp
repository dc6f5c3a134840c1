// Batticaloa portuguese (language id 37): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterBatticaloaPortuguese() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {37},
      .folder = "romance/batticaloa_portuguese",
      .unit = "Taiv_pcb",
      .hasRow = true,
      .cells = {R("Present"), R("Perfect"), R("Imperfect"), R("FutureAndConditional", n), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", s), _, R("Participle"), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

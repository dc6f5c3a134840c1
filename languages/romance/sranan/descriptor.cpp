// Sranan (language id 41): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterSranan() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {41},
      .folder = "romance/sranan",
      .unit = "Taiv_dcs",
      .hasRow = true,
      .cells = {R("Present", m), R("Past", m), _, R("FutureAndConditional"), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

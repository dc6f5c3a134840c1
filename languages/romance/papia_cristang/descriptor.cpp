// Papia cristang (language id 38): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterPapiaCristang() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {38},
      .folder = "romance/papia_cristang",
      .unit = "Taiv_pcp",
      .hasRow = true,
      .cells = {R("Present", m), R("Past", m), _, R("FutureAndConditional", n), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", s), R("Gerund"), _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Shona (language id 48): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterShona() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {48},
      .folder = "other/shona",
      .unit = "Taiv_sho",
      .hasRow = true,
      .cells = {R("Present", s), R("Past"), _, R("Future"), _, _, R("Imperative", sm), R("Infinitive", s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

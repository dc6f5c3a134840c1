// Lingala (language id 108): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterLingala() {
  static const LanguageDescriptor kDescriptor{
      .ids = {108},
      .folder = "other/lingala",
      .unit = "Taiv_lin",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, R("Future"), _, _, _, R("Infinitive"), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

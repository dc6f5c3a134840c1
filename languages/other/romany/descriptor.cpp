// Romany (language id 65): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterRomany() {
  static const LanguageDescriptor kDescriptor{
      .ids = {65},
      .folder = "other/romany",
      .unit = "Taiv_rmy",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, _, _, _, _, R("Infinitive"), _, R("Participle"), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

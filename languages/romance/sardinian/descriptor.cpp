// Sardinian (language id 12): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterSardinian() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {12},
      .folder = "romance/sardinian",
      .unit = "Taiv_sar",
      .hasRow = true,
      .cells = {R("Present", c), R("Past", c), R("Preterite", s), R("FutureAndConditional"), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", c), R("Gerund"), R("Participle"), _, _},
      .auxiliary = "aere/essere/",
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

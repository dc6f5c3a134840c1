// Norwegian nynorsk (language id 77): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterNorwegianNynorsk() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {77},
      .folder = "germanic/norwegian_nynorsk",
      .unit = "Taiv_nyn",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, R("FutureAndConditional"), R("FutureAndConditional"), _, R("Imperative", sm), R("Infinitive"), _, R("Participle"), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

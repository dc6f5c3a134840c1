// Norwegian (language id 25): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterNorwegian() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {25},
      .folder = "germanic/norwegian",
      .unit = "Taiv_nor",
      .hasRow = true,
      .cells = {R("Present", c), R("Past", m | c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", cx), _, R("Participle"), _, _},
      .auxiliary = "ha/v\xE6re/",
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kAuxiliaryBehind,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Cape verdean (language id 32): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterCapeVerdean() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {32},
      .folder = "romance/cape_verdean",
      .unit = "Taiv_cab",
      .hasRow = true,
      .cells = {R("Present", s), R("Past", s), _, _, _, _, _, R("Infinitive", s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

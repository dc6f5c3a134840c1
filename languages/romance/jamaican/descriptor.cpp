// Jamaican (language id 86): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterJamaican() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {86},
      .folder = "romance/jamaican",
      .unit = "Taiv_jam",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, _, _, _, R("Imperative", m), R("Infinitive"), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

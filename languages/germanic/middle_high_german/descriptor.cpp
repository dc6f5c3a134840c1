// Middle high german (language id 27): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterMiddleHighGerman() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {27},
      .folder = "germanic/middle_high_german",
      .unit = "Taiv_Mge",
      .hasRow = true,
      .cells = {R("Present", s), R("Past", s), _, _, _, _, R("Imperative", sm), R("Infinitive", s), _, R("Participle"), R("SecondParticiple"), _},
      .auxiliary = "haben",
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

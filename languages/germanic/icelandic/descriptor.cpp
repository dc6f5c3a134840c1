// Icelandic (language id 28): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterIcelandic() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {28},
      .folder = "germanic/icelandic",
      .unit = "Taiv_ice",
      .hasRow = true,
      .cells = {R("Present", c), R("Past", c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", c), R("Gerund"), R("Participle"), _, _},
      .auxiliary = "hafa",
      .traits = kLongWords,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

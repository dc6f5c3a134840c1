// Old english (language id 23): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterOldEnglish() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {23},
      .folder = "germanic/old_english",
      .unit = "Taiv_Oen",
      .hasRow = true,
      .cells = {R("Present", s), R("Past", s), _, _, _, _, R("Imperative", sm), R("Infinitive", s), _, R("Participle"), R("SecondParticiple"), _},
      .auxiliary = "haban",
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

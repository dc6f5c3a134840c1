// Russian (language id 60): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "kernel/cyrillic_transliteration.h"

namespace tamlor::languages {
void RegisterRussian() {
  static const LanguageDescriptor kDescriptor{
      .ids = {60},
      .folder = "other/russian",
      .unit = "Taiv_rus",
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kOwnTenseForms,
      .transcribeScript = &LatinToCyrillic,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

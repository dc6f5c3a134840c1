// Mongolian (language id 120): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterMongolian() {
  static const LanguageDescriptor kDescriptor{
      .ids = {120},
      .folder = "other/mongolian",
      .unit = "",
      .auxiliaryMode = AuxiliaryMode::None,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

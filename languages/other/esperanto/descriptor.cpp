// Esperanto (language id 14): the language's descriptor. The language has no
// module and no unit code, so it is not offered; its SIL code names it as the
// language of translations.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"

namespace tamlor::languages {

void RegisterEsperanto() {
  static const LanguageDescriptor kDescriptor{
      .ids = {14},
      .folder = "other/esperanto",
      .unit = "",
      .silCode = "EPO",
      .auxiliaryMode = AuxiliaryMode::None,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

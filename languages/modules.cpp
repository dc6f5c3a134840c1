#include "kernel/language_module.h"
#include "languages/romance/spanish/taiv_esp.h"

namespace tamlor {

// Every built-in language module registers itself here, one line per module.
void RegisterBuiltInLanguageModules() {
  Taiv_esp::Register();
}

}  // namespace tamlor

#include "kernel/language_module.h"

namespace tamlor {

// Every built-in language module registers itself here, one line per module.
void RegisterBuiltInLanguageModules() {
}

}  // namespace tamlor

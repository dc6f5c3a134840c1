#include "languages/registry.h"

namespace tamlor {
namespace languages {

#define TAMLOR_LANGUAGE(name) void Register##name();
#include "languages/registry.def"
#undef TAMLOR_LANGUAGE

}  // namespace languages

// One line of registry.def per language folder. Called, not left to static
// initialisers, so that no linker drops a language.
void RegisterBuiltInLanguages() {
  static bool done = false;
  if (done) return;
  done = true;
#define TAMLOR_LANGUAGE(name) languages::Register##name();
#include "languages/registry.def"
#undef TAMLOR_LANGUAGE
}

}  // namespace tamlor

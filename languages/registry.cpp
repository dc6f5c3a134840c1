#include "kernel/language_module.h"

namespace tamlor {
namespace languages {

#define TAMLOR_LANGUAGE(name) void Register##name();
#include "languages/registry.def"
#undef TAMLOR_LANGUAGE

}  // namespace languages

// Every built-in language registers its descriptor (and its module, where it
// has one) here, one line of registry.def per language folder. Called, not
// left to static initialisers, so that no linker drops a language.
void RegisterBuiltInLanguageModules() {
#define TAMLOR_LANGUAGE(name) languages::Register##name();
#include "languages/registry.def"
#undef TAMLOR_LANGUAGE
}

}  // namespace tamlor

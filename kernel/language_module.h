// How a language module plugs into the engine. Each module registers its
// analysis routine and its named tense routines once; the tense dispatcher
// looks routines up by the names its dispatch table gives ("Present",
// "PreteriteStemTenses" ...). A language without a registered module, or a
// routine a module does not register, yields the empty forms string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kernel/routine_types.h"
#include "kernel/verb_record.h"

namespace tamlor {

struct LanguageModule {
  std::string unit;  // unit name, for diagnostics: "Taiv_esp"
  AnalyseRoutine analyse = nullptr;
  std::vector<std::pair<std::string, TenseRoutine>> routines;
  // Set by a module that takes over GetTenseForms for its language.
  TenseFormsRoutine tenseForms = nullptr;
};

// Registers (or replaces) the module of a language id.
void RegisterLanguageModule(int languageId, LanguageModule module);
// Removes a registration (tests use it to put a fake module in and out).
void UnregisterLanguageModule(int languageId);
// A number that changes whenever a module or a descriptor is registered or
// removed: the engine's caches keyed by it forget what the old modules said.
uint64_t RegistryGeneration();
// The module of a language, or nullptr. The engine knows only what was
// registered: a client that conjugates registers the built-in languages first
// (RegisterBuiltInLanguages of languages/registry.h).
const LanguageModule* FindLanguageModule(int languageId);
// The named routine of a language's module, or nullptr.
TenseRoutine FindTenseRoutine(int languageId, std::string_view name);
// The module's own GetTenseForms, or nullptr.
TenseFormsRoutine FindTenseFormsRoutine(int languageId);

}  // namespace tamlor

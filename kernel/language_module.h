// How a language module plugs into the engine. Each module registers its
// analysis routine and its named tense routines once; the tense dispatcher
// looks routines up by the names its dispatch table gives ("Present",
// "PreteriteStemTenses" ...). A language without a registered module, or a
// routine a module does not register, yields the empty forms string.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kernel/verb_record.h"

namespace tamlor {

// Fills the analysis fields of the record (Stem, Model, Rule, FoundInDatabase,
// and the class codes, Reflexive and Auxiliary where the language uses them).
using AnalyseRoutine = void (*)(int languageId, const Text& word, TVerbRecord& rec);
// One tense routine: a forms string for the record. The number is the
// participle index where a slot passes one (0 elsewhere); most routines ignore it.
using TenseRoutine = Text (*)(TVerbRecord rec, int arg);

struct LanguageModule {
  std::string unit;  // unit name, for diagnostics: "Taiv_esp"
  AnalyseRoutine analyse = nullptr;
  std::vector<std::pair<std::string, TenseRoutine>> routines;
};

// Registers (or replaces) the module of a language id.
void RegisterLanguageModule(int languageId, LanguageModule module);
// Removes a registration (tests use it to put a fake module in and out).
void UnregisterLanguageModule(int languageId);
// The module of a language, or nullptr. Registers the built-in modules on first use.
const LanguageModule* FindLanguageModule(int languageId);
// The named routine of a language's module, or nullptr.
TenseRoutine FindTenseRoutine(int languageId, std::string_view name);

// Defined in languages/modules.cpp: registers every built-in module. Each
// module adds one line there.
void RegisterBuiltInLanguageModules();

}  // namespace tamlor

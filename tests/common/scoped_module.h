// Fake modules for tests: a language's routines replaced by others, found by
// the names its dispatch row gives ("Present", "PreteriteStemTenses" ...),
// for the life of the object. Every other field of the language's descriptor
// stays as registered; a name the fake does not provide turns its cell empty.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "tests/common/scoped_language.h"

namespace tamlor {

struct FakeModule {
  AnalyseRoutine analyse = nullptr;
  std::vector<std::pair<std::string, TenseRoutine>> routines;
  TenseFormsRoutine tenseForms = nullptr;  // answers whole tense requests itself

  // The routine of a name, or nullptr.
  TenseRoutine Find(const char* name) const {
    if (!name) return nullptr;
    for (const auto& [n, r] : routines)
      if (n == name) return r;
    return nullptr;
  }
  // Replaces (or adds) the routine of a name.
  void Set(const std::string& name, TenseRoutine routine) {
    for (auto& [n, r] : routines)
      if (n == name) {
        r = routine;
        return;
      }
    routines.emplace_back(name, routine);
  }
};

// The module of a registered language as a fake: its analysis and the
// routines its cells name.
inline FakeModule RegisteredModule(int id) {
  FakeModule m;
  const LanguageDescriptor* d = FindLanguageModule(id);
  if (!d) return m;
  m.analyse = d->analyse;
  m.tenseForms = d->tenseForms;
  auto add = [&m](const RoutineRef& r) {
    if (r.name && !m.Find(r.name)) m.routines.emplace_back(r.name, r.routine);
  };
  if (d->hasRow)
    for (const DispatchCell& cell : d->cells) {
      add(cell.routine);
      add(cell.moodRoutine);
    }
  return m;
}

class ScopedModule {
 public:
  ScopedModule(int id, const FakeModule& module) {
    if (const LanguageDescriptor* base = FindLanguageDescriptor(id)) descriptor_ = *base;
    descriptor_.ids = {id};
    descriptor_.analyse = module.analyse;
    descriptor_.tenseForms = module.tenseForms;
    auto bind = [&module](RoutineRef& r) {
      r.routine = module.Find(r.name);
      if (!r.routine) r.name = nullptr;
    };
    for (DispatchCell& cell : descriptor_.cells) {
      bind(cell.routine);
      bind(cell.moodRoutine);
    }
    scoped_ = std::make_unique<ScopedLanguage>(descriptor_);
  }
  ScopedModule(const ScopedModule&) = delete;
  ScopedModule& operator=(const ScopedModule&) = delete;

 private:
  LanguageDescriptor descriptor_;
  std::unique_ptr<ScopedLanguage> scoped_;
};

}  // namespace tamlor

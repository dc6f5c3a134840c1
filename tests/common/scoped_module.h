// Puts a language module in for one language id for the life of the object
// and then puts back whatever was registered before (tests replace real
// modules with fakes).
#pragma once

#include <optional>
#include <utility>

#include "kernel/language_module.h"

namespace tamlor {

class ScopedModule {
 public:
  ScopedModule(int id, LanguageModule module) : id_(id) {
    if (const LanguageModule* old = FindLanguageModule(id)) saved_ = *old;
    RegisterLanguageModule(id, std::move(module));
  }
  ~ScopedModule() {
    if (saved_)
      RegisterLanguageModule(id_, *saved_);
    else
      UnregisterLanguageModule(id_);
  }
  ScopedModule(const ScopedModule&) = delete;
  ScopedModule& operator=(const ScopedModule&) = delete;

 private:
  int id_;
  std::optional<LanguageModule> saved_;
};

}  // namespace tamlor

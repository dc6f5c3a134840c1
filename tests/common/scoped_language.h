// Registers a language descriptor (and with it the module it has) for the
// life of the object, then puts back whatever descriptor and module each of
// its ids had before. Tests add fake languages with it in one line.
#pragma once

#include <map>
#include <optional>

#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"

namespace tamlor {

class ScopedLanguage {
 public:
  explicit ScopedLanguage(const LanguageDescriptor& descriptor) : descriptor_(descriptor) {
    for (int id : descriptor.ids) {
      Saved& s = saved_[id];
      s.descriptor = FindLanguageDescriptor(id);
      if (const LanguageModule* m = FindLanguageModule(id)) s.module = *m;
    }
    RegisterLanguage(descriptor);
  }
  ~ScopedLanguage() {
    UnregisterLanguage(descriptor_);
    for (auto& [id, s] : saved_) {
      if (s.descriptor) RegisterLanguage(*s.descriptor);
      if (s.module)
        RegisterLanguageModule(id, *s.module);
      else
        UnregisterLanguageModule(id);
    }
  }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  struct Saved {
    const LanguageDescriptor* descriptor = nullptr;
    std::optional<LanguageModule> module;
  };
  const LanguageDescriptor& descriptor_;
  std::map<int, Saved> saved_;
};

}  // namespace tamlor

// Registers a language descriptor for the life of the object, then puts back
// whatever descriptor each of its ids had before. Tests add fake languages with it in one line.
#pragma once

#include <map>

#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"

namespace tamlor {

class ScopedLanguage {
 public:
  explicit ScopedLanguage(const LanguageDescriptor& descriptor) : descriptor_(descriptor) {
    for (int id : descriptor.ids) saved_[id] = FindLanguageDescriptor(id);
    RegisterLanguage(descriptor);
  }
  ~ScopedLanguage() {
    UnregisterLanguage(descriptor_);
    for (auto& [id, saved] : saved_)
      if (saved) RegisterLanguage(*saved);
  }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  const LanguageDescriptor& descriptor_;
  std::map<int, const LanguageDescriptor*> saved_;
};

}  // namespace tamlor

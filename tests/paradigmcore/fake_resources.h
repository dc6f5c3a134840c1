// Resources by name for engine tests, as the library's table would hold them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "paradigmcore/paradigm_resource.h"
#include "paradigmcore/stochastic.h"

namespace tamlor {

class FakeResources {
 public:
  void Add(const std::string& name, const std::string& bytes) { bytes_[name] = bytes; }
  // A language's verb list and class table, lines in UTF-8.
  void AddLanguage(const std::string& code, const std::vector<std::string>& verbs,
                   const std::vector<std::string>& classes) {
    Add("verb_" + code, EncodeParadigmText(verbs));
    Add("code_" + code, EncodeParadigmText(classes));
  }
  // The lookup stays valid while this object lives.
  TStochasticConjugator::ResourceLookup Lookup() {
    return [this](std::string_view name) -> std::optional<std::string_view> {
      auto it = bytes_.find(std::string(name));
      if (it == bytes_.end()) return std::nullopt;
      return std::string_view(it->second);
    };
  }

 private:
  std::map<std::string, std::string> bytes_;
};

}  // namespace tamlor

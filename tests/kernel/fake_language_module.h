// A fake language module for the tense-dispatch tests. It registers itself
// for chosen language ids in place of whatever module is there (and puts the
// real one back afterwards), analyses every word that does not start with "x"
// as a verb, and answers every named routine with recognisable forms while
// logging each call with the flags it saw: "Present M0 C1 V0 a0 habl".
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/language_registry.h"
#include "tests/common/scoped_module.h"

namespace tamlor::testing_fake {

// What the fake analysis gives a word (by default: the word itself as stem,
// model 7, nothing else).
struct FakeVerb {
  std::string stem;
  uint8_t model = 7;
  uint8_t auxiliary = 0;
  uint8_t subClass = 0;
  uint8_t reflexive = 0;
  std::string rule;
};

inline FakeVerb Verb(std::string stem, uint8_t model = 7, uint8_t auxiliary = 0,
                     std::string rule = "") {
  FakeVerb v;
  v.stem = std::move(stem);
  v.model = model;
  v.auxiliary = auxiliary;
  v.rule = std::move(rule);
  return v;
}

struct FakeState {
  std::vector<std::string> log;
  std::map<std::string, FakeVerb> verbs;  // words with their own analysis
  // Forms a routine returns instead of the default ones, by routine name.
  std::map<std::string, std::string> forms;
};
FakeState& State();

// Every routine name the dispatch table, the tense-code map and the pronoun
// column ask modules for.
const std::vector<std::string>& RoutineNames();

// Registers the fake module for the ids for the life of the object.
class FakeModules {
 public:
  explicit FakeModules(std::vector<int> ids);
  ~FakeModules();
  FakeModules(const FakeModules&) = delete;
  FakeModules& operator=(const FakeModules&) = delete;

 private:
  std::vector<std::unique_ptr<ScopedModule>> modules_;
};

// The calls logged since the last Clear, and the routine calls only (without
// the analysis lines).
std::vector<std::string> RoutineCalls();
void ClearLog();

}  // namespace tamlor::testing_fake

// Fixtures of the verb-object tests: a temporary data folder, writers for the
// verb database and the extra-information and translation files, and a fake
// language module whose routines answer with forms the test chooses.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/language_registry.h"
#include "kernel/text.h"
#include "tests/common/scoped_module.h"

namespace tamlor::testing_vo {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // The folder with its final "/", as the engine takes a data folder.
  const std::string& Folder() const { return folder_; }
  std::string File(const std::string& name) const { return folder_ + name; }

 private:
  std::string folder_;
};

void WriteFile(const std::string& path, const std::string& bytes);

struct DbVerb {
  std::string name;
  int16_t model;
};
// Writes a verb database holding one sorted list per language.
void WriteVerbDb(const std::string& path, const std::map<int, std::vector<DbVerb>>& lists);

// Writes extra.key / extra.txt: each verb number with its pieces of text.
void WriteExtraInfo(const TempDir& dir,
                    const std::vector<std::pair<int, std::vector<std::string>>>& verbs);

struct TransRecord {
  int source;
  std::string word;
  int target;
  std::string entry;
};
// Writes trans.key / trans.txt with the records in the order given (sorted by key).
void WriteTranslations(const TempDir& dir, const std::vector<TransRecord>& records);

// A language module for chosen ids: a word starting with "x" is no verb; any
// other word is a verb of model 7 (or the model and rule set for it), with
// the word as its stem. Each routine answers with the forms set for its name
// ("" by default).
struct FakeWord {
  uint8_t model = 7;
  std::string rule;
  uint8_t auxiliary = 0;  // the auxiliary choice given, when not 0
};
struct FakeState {
  std::map<std::string, std::string> forms;  // by routine name
  std::map<std::string, FakeWord> words;
  int calls = 0;                             // routine calls since the last reset
  int analyses = 0;                          // words analysed since the last reset
  std::map<std::string, int> analysedWords;  // how often each word was analysed
};
FakeState& Fake();

class FakeModules {
 public:
  explicit FakeModules(std::vector<int> ids);
  ~FakeModules();
  FakeModules(const FakeModules&) = delete;
  FakeModules& operator=(const FakeModules&) = delete;

 private:
  std::vector<std::unique_ptr<ScopedModule>> modules_;
};

}  // namespace tamlor::testing_vo

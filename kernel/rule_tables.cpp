#include "kernel/rule_tables.h"

#include "kernel/language_registry.h"
#include "kernel/language_tables.h"

#include <unordered_map>

namespace tamlor {
namespace {

// The rules read so far, per language and model; forgotten when a language
// is registered (its table may be another one).
struct ReadRules {
  uint64_t registryGeneration = 0;
  std::unordered_map<int32_t, Text> rules;  // key: language * 65536 + model
};

}  // namespace

RuleTable FindRuleTable(int Language) {
  const LanguageDescriptor* d = FindLanguageDescriptor(Language);
  return d ? d->ruleTable : nullptr;
}

const Text& ModelRule(int Language, int16_t Model) {
  static const Text kNone;
  static ReadRules read;
  if (read.registryGeneration != RegistryGeneration()) {
    read.rules.clear();
    read.registryGeneration = RegistryGeneration();
  }
  if (Language < 0 || Language > kMaxLanguageId) return kNone;
  const int32_t key = Language * 65536 + (Model + 32768);
  if (auto known = read.rules.find(key); known != read.rules.end()) return known->second;
  RuleTable table = FindRuleTable(Language);
  return read.rules.emplace(key, table ? table(Model) : Text()).first->second;
}

Text GetModelRule(int Language, int16_t Model) { return ModelRule(Language, Model); }

}  // namespace tamlor

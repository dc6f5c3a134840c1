#include "kernel/rule_tables.h"

#include "kernel/language_descriptor.h"

namespace tamlor {

RuleTable FindRuleTable(int Language) {
  const LanguageDescriptor* d = FindLanguageDescriptor(Language);
  return d ? d->ruleTable : nullptr;
}

Text GetModelRule(int Language, int16_t Model) {
  RuleTable table = FindRuleTable(Language);
  return table ? table(Model) : Text();
}

}  // namespace tamlor

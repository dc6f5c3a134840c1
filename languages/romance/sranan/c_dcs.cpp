// Rule table of Sranantongo (language id 41): the rule string of each model
// number. Models not listed here have no rule. Reached only through GetModelRule.
#include "kernel/rule_tables.h"

namespace tamlor::C_dcs {
namespace {

constexpr RuleRow kRows[] = {
    {1, "0c1"},
};

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_dcs

// Rule table of Papia Cristang (language id 38): the rule string of each model
// number. Models not listed here have no rule. Reached only through GetModelRule.
#include "kernel/rule_tables.h"

namespace tamlor::C_pcp {
namespace {

constexpr RuleRow kRows[] = {
    {2, "1a{>*}"},
    {3, "1a{>*}"},
};

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_pcp

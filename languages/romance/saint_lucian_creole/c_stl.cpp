// Rule table of St.Lucien (language id 34): the rule string of each model
// number. Models not listed here have no rule. Reached only through GetModelRule.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_stl {
namespace {

constexpr RuleRow kRows[] = {
    {1, "0c1"},
    {2, "1a{>*}/3a{>té*}"_cp},
    {3, "1a{>*}"},
};

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_stl

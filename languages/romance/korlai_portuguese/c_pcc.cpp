// Rule table of Portugues de Corlai (language id 39): the rule string of each model
// number. Models not listed here have no rule. Reached only through GetModelRule.
#include "kernel/rule_tables.h"

namespace tamlor::C_pcc {
namespace {

constexpr RuleRow kRows[] = {
    {1, "3a{a>o}"},
    {2, "3a{>u}"},
    {3, "3a{>u}"},
    {10, "3a{va>*fo}"},
    {12, "3a{eng>*i}/6a{g>*}"},
    {13, "3a{em>*i}/6a{m>*n}"},
    {14, "3a{i>*e}/6a{>*m}"},
};

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_pcc

// Rule table of Wolof (language id 69): the rule string of each model
// number. Model 2 keeps the bare stem in the singular imperative.
#include "kernel/rule_tables.h"

namespace tamlor::C_wol {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {2, "5b{>*}"},  // the singular imperative is the bare stem
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_wol

// Rule table of Shona (language id 48): models 1 and 2 conjugate alike.
#include "kernel/rule_tables.h"

namespace tamlor::C_sho {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, ""},
    {2, ""},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_sho

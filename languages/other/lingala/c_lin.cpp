// Rule table of Lingala (language id 108): "0a" {x>y} cuts the final vowel
// from the stem (the infinitive puts it back); "1a", "3a" and "5a" replace
// the base of the present, the past and the future.
#include "kernel/rule_tables.h"

namespace tamlor::C_lin {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0a{a>}"},
    {8, "0a{\xE2>}/1a{y>*w\xE2}/3a{>*\xE9}/5a{y>*w\xE2}/7a{>*\xE1k\xE1}"},
    {9, "0a{\xE2>}/1a{>\xE2}/5a{>\xE2}"},
    {10, "0a{Enda>}/1a{>*Enda}/3a{>*e}/5a{>*Enda}"},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_lin

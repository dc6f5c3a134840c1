// Rule table of Lingala (language id 108): "0a" {x>y} cuts the final vowel
// from the stem (the infinitive puts it back); "1a", "3a" and "5a" replace
// the base of the present, the past and the future.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_lin {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0a{a>}"},
    {8, "0a{â>}/1a{y>*wâ}/3a{>*é}/5a{y>*wâ}/7a{>*áká}"_cp},
    {9, "0a{â>}/1a{>â}/5a{>â}"_cp},
    {10, "0a{Enda>}/1a{>*Enda}/3a{>*e}/5a{>*Enda}"},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_lin

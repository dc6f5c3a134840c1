// Rule table of Proto-Indo-European (language id 97): the rule string of each
// model number. The roots are listed in the zero grade; the item "1a" gives
// the full grade of the persons that take it: "u" becomes accented "éu" or
// "uó", "e" becomes accented "é". Models without a row keep the root as it is.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_pie {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1a{u>+éu}"_cp},   // bhudh: bh+éudh-mi
    {2, "1a{u>+uó}"_cp},   // sup: s+uóp-mi, the o-grade of a root in -we-
    {10, "1a{e>é}"_cp},    // bher: bhér-mi
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_pie

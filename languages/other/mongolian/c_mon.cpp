// Rule table of Mongolian (Khalkha) (language id 120): the rule string of
// each model number. The language has no module, so nothing reads the table
// while conjugating; it is kept as the language's data. Texts are
// Windows-1252.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_mon {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0s0/0a{>h'u}"},
    {2, "0s1/0a{>hü}"_cp},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_mon

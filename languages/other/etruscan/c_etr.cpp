// Rule table of Etruscan (language id 91): the rule string of each model
// number. The routines read "1a", "2a", "3a" and "5a" {x>y}, the base of the
// active, passive, participle and root forms; model 1 holds an item no
// routine reads, so its verbs keep the stem in every form.
#include "kernel/rule_tables.h"

namespace tamlor::C_etr {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p10/"},  // tur: turce, turune, turan
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_etr

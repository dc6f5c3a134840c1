// Rule table of Romany (language id 65): "0a" cuts the citation ending,
// "4a" makes the participle stem, "1p", "3p", "1q" and "3q" name the ending
// rows of the active and passive present and past.
#include "kernel/rule_tables.h"

namespace tamlor::C_rmy {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0a{l>}/1p6/3p4/1q7/3q8"},                // verbs in -al: xal, xav, xas
    {2, "0a{el>}/1p2/4a{>d}/3p3/1q7/3q8"},        // participle in -d: kerel, kerdo
    {3, "0a{el>}/1p2/4a{>l}/3p3/1q7/3q8"},        // participle in -l
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_rmy

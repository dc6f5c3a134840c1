// Rule table of Jiwarli (language id 46): the rule string of each model
// number. Models 1 to 5 are the conjugation classes ("1p" and the class);
// models 11 to 21 describe a citation ending or a clitic and give no class.
#include "kernel/rule_tables.h"

namespace tamlor::C_jiw {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p1"},
    {2, "1p2"},
    {3, "1p3"},
    {4, "1p4"},
    {5, "1p5"},
    {11, "-arri-4"},
    {12, "-tharri-5"},
    {13, "-lparri-4"},
    {14, "-ma-1"},
    {15, "-mi-1"},
    {16, "-rri-4"},
    {17, "-rni-1"},
    {19, "-rni...hence"},
    {20, "-rru...now"},
    {21, "-manta...still"},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_jiw

// Rule table of Vulgar Latin (language id 44): the rule string of each model
// number. Models not listed here have no rule. Reached only through GetModelRule.
#include "kernel/rule_tables.h"

namespace tamlor::C_vla {
namespace {

constexpr RuleRow kRows[] = {
    {1, "1p1/1q5/3p9/3q12/2p17/6p21/6q25/5p29"},
    {2, "1p2/1q6/3p10/3q13/2p18/6p22/6q26/5p30"},
    {3, "1p3/1q7/3p10/3q13/2p19/6p23/6q27/5p31"},
    {4, "1p4/1q8/3p11/3q14/2p20/6p24/6q28/5p32"},
    {5, "1p4/1q8/1b{>esc}/1c{>esc}/3p11/3q14/2p20/6p24/6q28/5p32"},
};

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_vla

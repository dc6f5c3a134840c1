// Rule table of Hittite (language id 110): the rule string of each model
// number. Model 1 is the -mi conjugation: the rows of the ending list joined
// to the stem, tense by tense. Models without a row have no items.
#include "kernel/rule_tables.h"

namespace tamlor::C_hit {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p3/2p4/3p5/4p6/5p7/6p8/"},  // ep: epmi, epta, epallu
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_hit

// Rule table of Hindi (language id 47), which Urdu (49) shares: the rule
// string of each model number. Model 1 is the regular verb, 10 honaa (to be),
// 11 to 14 the verbs with irregular stems. The items are read by the tense
// routines (hindustani.cpp), which describe each tag.
#include "kernel/rule_tables.h"

namespace tamlor::C_hin {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0a{>naa}"},
    {10, "0a{>naa}/5a{o>u}/12a{o>uuj}"},
    {11, "0a{>naa}/5a{ar>i}/12a{ar>iij}"},
    {12, "0a{>naa}/5a{jaa>ga}"},
    {13, "0a{>naa}/5a{e>i}/8a{e>}/11a{e>o}/12a{e>iij}"},
    {14, "0a{>naa}/12a{>j}"},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_hin

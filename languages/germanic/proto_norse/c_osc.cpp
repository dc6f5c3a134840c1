// Rule table of Proto-Norse (language id 83): the rule string of each model
// number, 1 to 60, grouped by verb class in steps of ten (1-4 the weak verbs
// in -jan, -ôn and -ân, 10-60 the strong classes, 51 wesan); every other
// model has no rule. The rows are in the language's transcription ("â" etc.
// long vowels, "~" after a nasal vowel). Person lists have eight entries.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_osc {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p1/1q2/3b{j>i}/3c{j>i}/3p6/3q10/6b{j>+\xEE" "}/6p3/4c{j>+\xEE" "}/4a{>\xF0" "aR}"},
    {2, "1b{j>}/1c{\xF4" ">+o}/1p7/1q2/3b{j>i}/3c{j>i}/3p6/3q10/6b{j>+\xEE" "}/6p3/4c{j>+i}/4a{>\xF0" "aR}"},
    {3, "1p8/1q2/3b{>\xF4" "}/3c{>\xF4" "}/3p6/3q10/6p3/6b{>\xF4" "}/4c{>\xF4" "}/4a{>\xF0" "aR}"},
    {4, "1p9/1q2/3b{>a~}/3c{>a~}/3p6/3q10/6p3/6b{>\xE2" "}/4c{>a~}/4a{>\xF0" "aR}"},
    {10, "1p1/1q2/3b{\xEE" ">+i}/3c{\xEE" ">*ai}/3p4/3q5/6p3/4c{\xEE" ">+i}"},
    {20, "1p1/1q2/3b{eu>*u}/3c{eu>*au}/3p4/3q5/6p3/4c{eu>*u}"},
    {30, "1p1/1q2/3b{e>*u}/3c{e>*a}/3p4/3q5/6p3/4c{e>*o}"},
    {40, "1p1/1q2/3b{e>*\xE2" "}/3c{e>*a}/3p4/3q5/6p3/4c{e>*o}"},
    {50, "1p1/1q2/3b{e>*\xE2" "}/3c{e>*a}/3p4/3q5/6p3/4c{e>e}"},
    {51, "1s{wes>*em/*es/*est///*eRum/*eRe\xF0" "/*eRun/}/1q2/3b{es>*\xE2" "R}/3c{e>*a}/3p4/3q5/6p3/4c{e>e}"},
    {60, "1p1/1q2/3b{a>*\xF4" "}/3c{a>*\xF4" "}/3p4/3q5/6p3/4c{a>a}"},
};
// clang-format on

constexpr auto kTable = common::LayOutRules<60>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_osc

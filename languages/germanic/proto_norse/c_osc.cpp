// Rule table of Proto-Norse (language id 83): the rule string of each model
// number, 1 to 60, grouped by verb class in steps of ten (1-4 the weak verbs
// in -jan, -ôn and -ân, 10-60 the strong classes, 51 wesan); every other
// model has no rule. The rows are in the language's transcription ("â" etc.
// long vowels, "~" after a nasal vowel). Person lists have eight entries.
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_osc {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p1/1q2/3b{j>i}/3c{j>i}/3p6/3q10/6b{j>+î}/6p3/4c{j>+î}/4a{>ðaR}"_cp},
    {2, "1b{j>}/1c{ô>+o}/1p7/1q2/3b{j>i}/3c{j>i}/3p6/3q10/6b{j>+î}/6p3/4c{j>+i}/4a{>ðaR}"_cp},
    {3, "1p8/1q2/3b{>ô}/3c{>ô}/3p6/3q10/6p3/6b{>ô}/4c{>ô}/4a{>ðaR}"_cp},
    {4, "1p9/1q2/3b{>a~}/3c{>a~}/3p6/3q10/6p3/6b{>â}/4c{>a~}/4a{>ðaR}"_cp},
    {10, "1p1/1q2/3b{î>+i}/3c{î>*ai}/3p4/3q5/6p3/4c{î>+i}"_cp},
    {20, "1p1/1q2/3b{eu>*u}/3c{eu>*au}/3p4/3q5/6p3/4c{eu>*u}"},
    {30, "1p1/1q2/3b{e>*u}/3c{e>*a}/3p4/3q5/6p3/4c{e>*o}"},
    {40, "1p1/1q2/3b{e>*â}/3c{e>*a}/3p4/3q5/6p3/4c{e>*o}"_cp},
    {50, "1p1/1q2/3b{e>*â}/3c{e>*a}/3p4/3q5/6p3/4c{e>e}"_cp},
    {51, "1s{wes>*em/*es/*est///*eRum/*eReð/*eRun/}/1q2/3b{es>*âR}/3c{e>*a}/3p4/3q5/6p3/4c{e>e}"_cp},
    {60, "1p1/1q2/3b{a>*ô}/3c{a>*ô}/3p4/3q5/6p3/4c{a>a}"_cp},
};
// clang-format on

constexpr auto kTable = common::LayOutRules<60>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_osc

// Rule table of Sardinian (Logudorese) (language id 12): the rule string of each model
// number. Models not listed here have no rule. Reached only through GetModelRule.
#include "kernel/rule_tables.h"

namespace tamlor::C_sar {
namespace {

constexpr RuleRow kRows[] = {
    {1, "6m{a>e}"},
    {10,
     "1s{>*ppo/*s/*t/*mus/*zis/*nt/}/1t{>*ppe/*ppes/*ppet/*ppemus/*ppezis/*ppent/}/2a{>*pp}/"
     "6m{a>*app}/4a{>*ppidu}"},
    // essere: with its imperfect (fia) and its participle (istadu).
    {11,
     "1s{ess>*so/*ses/*est/*semus/*sezis/*sunt/}/1t{ess>*sia/*sias/*siat/*siamus/*siades/*siant/}"
     "/3s{ess>*fia/*fias/*fiat;*fit/*fiamus;*fimus/*fiazis;*fizis/*fiant;*fint/}/4a{ess>*istadu}"},
    // dare: the present subjunctive dia, dias ... and the gerund dende.
    {12, "1t{>*ia/*ias/*iat/*iamus/*iades/*iant/}/6a{>ende}"},
};

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_sar

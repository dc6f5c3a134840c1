// Rule table of Asturian (language id 16): the rule string of each model
// number. Models not listed here have no rule. Reached only through GetModelRule.
#include "kernel/rule_tables.h"

namespace tamlor::C_ast {
namespace {

constexpr RuleRow kRows[] = {
    {1, "6m{a>e}/7c{s>}"},
    {2, "7b{e>i}/7c{s>}"},
    {3, "7b{e>i}/7c{s>i}"},
    // -cer and -cir with c -> z before a and o and the short person 3
    // (amanecer: amanezo, amanez; producir: produzo, produz).
    {4, "1s{c>+zo/ces/*z/cemos/c\xE9is/cen/}/7c{s>}"},
    {5, "1s{c>+zo/ces/*z/cimos/c\xEDs/cen/}/7c{s>i}"},
    // tener: the present indicative whole for its short person 3 (tien), and
    // the imperative ten, ten\xE9i.
    {10, "1b{>*g}/1c{e>*ie}/1s{en>en*go/*ienes/*ien/enemos/en\xE9is/*ienen/}"
         "/2s{en>*uve/*uviste/*uvo/*uvimos/*uvistis/*uvieron/}/5a{e>*d}/7b{ien>en}/7c{s>}/8a{en>*uv}"},
};

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_ast

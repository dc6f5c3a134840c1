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
    // ser: suppletive present (soi, yes, ye), subjunctive seya, imperfect yera,
    // preterite fui, past subjunctive fuera, fuere; imperative s\xE9, sei.
    {11, "1s{s>*soi/*yes/*ye/*somos/*sois/*son/}/1t{s>*seya/*seyas/*seya/*seyamos/*sey\xE1" "is/*seyan/}/3s{s>*yera/*yeres/*yera/*y\xE9" "ramos/*yerais/*yeren/}/2s{s>*fui/*fuisti/*foi/*fuimos/*fuistis/*foron/}/8s{s>*fuera/*fueras/*fuera/*fu\xE9" "ramos/*fuerais/*fueran/}/3t{s>*fuere/*fueres/*fuere/*fu\xE9" "remos/*fuereis/*fueren/}/7b{*ye>*s\xE9" "}/7c{*sois>*sei}"},
    // dir: present vo, subjunctive vaya, imperfect diba; the past tenses of ser.
    {12, "1s{d>*vo/*vas/*va/*vamos/*vais/*van/}/1t{d>*vaya/*vayas/*vaya/*vayamos/*vay\xE1" "is/*vayan/}/3s{d>*diba/*dibes/*diba/*d\xED" "bamos/*dibais/*diben/}/2s{d>*fui/*fuisti/*foi/*fuimos/*fuistis/*foron/}/8s{d>*fuera/*fueras/*fuera/*fu\xE9" "ramos/*fuerais/*fueran/}/3t{d>*fuere/*fueres/*fuere/*fu\xE9" "remos/*fuereis/*fueren/}/7b{*va>*ve}/7c{*vais>d\xED" "i}"},
    // tar and estar: present toi, subjunctive tea, preterite tuvi.
    {13, "1s{t>*toi/*tas/*ta/tamos/t\xE1" "is/*t\xE1" "n/}/1t{t>*tea/*teas/*tea/*teamos/*te\xE1" "is/*tean/}/2s{t>*tuvi/*tuvisti/*tuvo/*tuvimos/*tuvistis/*tuvieron/}/8s{t>*tuviera/*tuvieras/*tuviera/*tuvi\xE9" "ramos/*tuvierais/*tuvieran/}/3t{t>*tuviere/*tuvieres/*tuviere/*tuvi\xE9" "remos/*tuviereis/*tuvieren/}/7b{*ta>*ta}/7c{t\xE1" "is>t\xE1" "i}"},
    // tener: the present indicative whole for its short person 3 (tien), and
    // the imperative ten, ten\xE9i.
    {10, "1b{>*g}/1c{e>*ie}/1s{en>en*go/*ienes/*ien/enemos/en\xE9is/*ienen/}"
         "/2s{en>*uve/*uviste/*uvo/*uvimos/*uvistis/*uvieron/}/5a{e>*d}/7b{ien>en}/7c{s>}/8a{en>*uv}"},
};

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_ast

// Rule table of Asturian (language id 16): the rule string of each model
// number. Models not listed here have no rule. Reached only through GetModelRule.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_ast {
namespace {

constexpr RuleRow kRows[] = {
    {1, "6m{a>e}/7c{s>}"},
    {2, "7b{e>i}/7c{s>}"},
    {3, "7b{e>i}/7c{s>i}"},
    // -cer and -cir with c -> z before a and o and the short person 3
    // (amanecer: amanezo, amanez; producir: produzo, produz).
    {4, "1s{c>+zo/ces/*z/cemos/céis/cen/}/7c{s>}"_cp},
    {5, "1s{c>+zo/ces/*z/cimos/cís/cen/}/7c{s>i}"_cp},
    // ser: suppletive present (soi, yes, ye), subjunctive seya, imperfect yera,
    // preterite fui, past subjunctive fuera, fuere; imperative s\xE9, sei.
    {11,
     "1s{s>*soi/*yes/*ye/*somos/*sois/*son/}/1t{s>*seya/*seyas/*seya/*seyamos/*seyáis/*seyan/}/3s{s>*yera/*yeres/*yera/*yéramos/*yerais/*yeren/}/2s{s>*fui/*fuisti/*foi/*fuimos/*fuistis/*foron/}/8s{s>*fuera/*fueras/*fuera/*fuéramos/*fuerais/*fueran/}/3t{s>*fuere/*fueres/*fuere/*fuéremos/*fuereis/*fueren/}/7b{*ye>*sé}/7c{*sois>*sei}"_cp},
    // dir: present vo, subjunctive vaya, imperfect diba; the past tenses of ser.
    {12,
     "1s{d>*vo/*vas/*va/*vamos/*vais/*van/}/1t{d>*vaya/*vayas/*vaya/*vayamos/*vayáis/*vayan/}/3s{d>*diba/*dibes/*diba/*díbamos/*dibais/*diben/}/2s{d>*fui/*fuisti/*foi/*fuimos/*fuistis/*foron/}/8s{d>*fuera/*fueras/*fuera/*fuéramos/*fuerais/*fueran/}/3t{d>*fuere/*fueres/*fuere/*fuéremos/*fuereis/*fueren/}/7b{*va>*ve}/7c{*vais>díi}"_cp},
    // tar and estar: present toi, subjunctive tea, preterite tuvi.
    {13,
     "1s{t>*toi/*tas/*ta/tamos/táis/*tán/}/1t{t>*tea/*teas/*tea/*teamos/*teáis/*tean/}/2s{t>*tuvi/*tuvisti/*tuvo/*tuvimos/*tuvistis/*tuvieron/}/8s{t>*tuviera/*tuvieras/*tuviera/*tuviéramos/*tuvierais/*tuvieran/}/3t{t>*tuviere/*tuvieres/*tuviere/*tuviéremos/*tuviereis/*tuvieren/}/7b{*ta>*ta}/7c{táis>tái}"_cp},
    // tener: the present indicative whole for its short person 3 (tien), and
    // the imperative ten, ten\xE9i.
    {10,
     "1b{>*g}/1c{e>*ie}/1s{en>en*go/*ienes/*ien/enemos/enéis/*ienen/}"
     "/2s{en>*uvi/*uvisti/*uvo/*uvimos/*uvistis/*uvieron/}/5a{e>*d}/7b{ien>en}/7c{s>}/8a{en>*uv}"_cp},
};

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_ast

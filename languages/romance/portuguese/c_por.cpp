// Rule table of Portuguese (language id 2): the rule string of each model
// number. Models not listed here have no rule items: their verbs follow the
// regular endings of their class, plus what the tense routines do for the
// model number itself (taiv_por.cpp describes each tag). Texts are
// Windows-1252.
#include "kernel/rule_tables.h"

namespace tamlor::C_por {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {3, "1b{e>i}"},
    {4, "1c{i>\xED}"},
    {6, "1g/2a{az>ouv}"},
    {8, "1j{u>\xFA}"},
    {9, "1c{i>\xED}"},
    {11, "1c{o>\xF3}"},
    {12, "1a{b>ib}/2a{a>ou}"},
    {15, "1a{ob>ub}/4b{rido>*erto}"},
    {17, "1e{u>\xF3}"},
    {19, "1h/1f{r>rei}"},
    {20, "1s{d>dou,d\xE1s,d\xE1,damos,dais,d\xE3o,}/1t{d>d\xEA,d\xEAs,d\xEA,d\xEAmos,deis,d\xEA" "em,}/2a{d>d}"},
    {24, "1a{z>g}/1g/2a{z>ss}/4a{iz>ito}"},
    {25, "1e{o>\xF3}"},
    {26, "1a{o>u}"},
    {28, "1c{i>\xED}"},
    {29, "1c{u>\xFA}"},
    {31, "1s{t>tou,t\xE1s,t\xE1,tamos,tais,t\xE3o,}/1f{t>tej}/2b{t>tiv,tev,}"},
    {33, "1a{z>\xE7}/1g/2b{az>iz,ez,}/2g/4a{az>eito}"},
    {35, "1j{u>o}"},
    {36, "1s{av>ei,\xE1s,\xE1,avemos,aveis,\xE3o,}/1f{v>j}/2a{a>ou}"},
    {37, "1s{>vou,vais,vai,vamos,ides,v\xE3o,}/1t{>v\xE1,v\xE1s,v\xE1,vamos,vades,v\xE3o,}/2s{>fui,foste,foi,fomos,fostes,foram,}"},
    {38, "1g"},
    {39, "1h/1f{l>lei}"},
    {41, "1a{d>\xE7}"},
    {42, "1a{e>i}"},
    {43, "1c{il>\xEDl}"},
    {44, "1e{o>\xF3}"},
    {46, "1c{i>ei}"},
    {47, "1a{v>\xE7}"},
    {50, "1c{e>ei}"},
    {51, "1a{d>\xE7}"},
    {52, "1a{d>c}"},
    {53, "1a{d>ss}/2b{o>u,\xF4,}"},
    {54, "1b{o>u}"},
    {55, "1s{p>ponho,p\xF5" "es,p\xF5" "e,pomos,pondes,p\xF5" "em,}/1f{p>ponh}/2b{p>pus,p\xF4s,}/2g/4a{p>posto}"},
    {58, "1b{e>i}"},
    {59, "1f{r>ir}/1g/2a{er>is}/2g"},
    {60, "1h/1f{v>vej}"},
    {61, "1a{e>i}"},
    {62, "1a{e>ei}/1g"},
    {63, "1c{u>\xFA}"},
    {64, "1i/1f{>i}"},
    {65, "1a{ab>ei}/1f{ei>aib}/2a{a>ou}"},
    {66, "1i/1f{>i}"},
    {67, "1c{u>\xFA}"},
    {68, "1a{e>i}"},
    {69, "1s{s>sou,\xE9s,\xE9,somos,sois,s\xE3o,}/1f{s>sej}/2s{s>fui,foste,foi,fomos,fostes,foram,}"},
    {70, "1e{o>\xF3}"},
    {71, "1j{u>o}"},
    {72, "1s{t>tenho,tens,tem,temos,tendes,t\xEAm,}/1f{t>tenh}/2b{t>tiv,tev,}"},
    {73, "1g"},
    {74, "1a{z>g}/1g/2a{az>oux}"},
    {76, "1a{l>lh}"},
    {78, "1h/1f{v>vej}/4a{v>visto}"},
    {79, "1s{v>venho,vens,vem,vimos,vindes,v\xEAm,}/1f{v>venh}/4a{v>vindo}/2b{v>vi,ve,}"},
    {80, "1a{e>i}/4b{elido>*ulso}"},
    {81, "1a{e>i}"},
    {82, "1a{o>u}"},
    {83, "1a{o>u}"},
    {85, "1a{o>u}"},
    {86, "1c{i>\xED}"},
    {87, "ei k\xE4yt\xF6ss\xE4"},
    {88, "4a{>*o}"},
    {89, "4a{ev>ito}"},
    {90, "4a{r>erto}"},
    {100, "1b{m>*dim}"},
    {101, "1c{u>\xFA}"},
    {102, "1c{u>\xFA}"},
    {103, "1c{i>\xED}"},
    {104, "1c{u>\xFA}"},
    {105, "1c{u>\xFA}"},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_por

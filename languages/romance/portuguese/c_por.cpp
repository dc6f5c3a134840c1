// Rule table of Portuguese (language id 2): the rule string of each model
// number. Models not listed here have no rule items: their verbs follow the
// regular endings of their class, plus what the tense routines do for the
// model number itself (taiv_por.cpp describes each tag). Texts are
// Windows-1252.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_por {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {3, "1b{e>i}"},
    {4, "1c{i>í}"_cp},
    {6, "1g/2a{az>ouv}"},
    {8, "1j{u>ú}"_cp},
    {9, "1c{i>í}"_cp},
    {11, "1c{o>ó}"_cp},
    {12, "1a{b>ib}/2a{a>ou}"},
    {15, "1a{ob>ub}/4b{rido>*erto}"},
    {17, "1e{u>ó}"_cp},
    {19, "1h/1f{r>rei}"},
    {20, "1s{d>dou,dás,dá,damos,dais,dão,}/1t{d>dê,dês,dê,dêmos,deis,dêem,}/2a{d>d}"_cp},
    {24, "1a{z>g}/1g/2a{z>ss}/4a{iz>ito}"},
    {25, "1e{o>ó}"_cp},
    {26, "1a{o>u}"},
    {28, "1c{i>í}"_cp},
    {29, "1c{u>ú}"_cp},
    {31, "1s{t>tou,tás,tá,tamos,tais,tão,}/1f{t>tej}/2b{t>tiv,tev,}"_cp},
    {33, "1a{z>ç}/1g/2b{az>iz,ez,}/2g/4a{az>eito}"_cp},
    {35, "1j{u>o}"},
    {36, "1s{av>ei,ás,á,avemos,aveis,ão,}/1f{v>j}/2a{a>ou}"_cp},
    {37, "1s{>vou,vais,vai,vamos,ides,vão,}/1t{>vá,vás,vá,vamos,vades,vão,}/2s{>fui,foste,foi,fomos,fostes,foram,}"_cp},
    {38, "1g"},
    {39, "1h/1f{l>lei}"},
    {41, "1a{d>ç}"_cp},
    {42, "1a{e>i}"},
    {43, "1c{il>íl}"_cp},
    {44, "1e{o>ó}"_cp},
    {46, "1c{i>ei}"},
    {47, "1a{v>ç}"_cp},
    {50, "1c{e>ei}"},
    {51, "1a{d>ç}"_cp},
    {52, "1a{d>c}"},
    {53, "1a{d>ss}/2b{o>u,ô,}"_cp},
    {54, "1b{o>u}"},
    {55, "1s{p>ponho,pões,põe,pomos,pondes,põem,}/1f{p>ponh}/2b{p>pus,pôs,}/2g/4a{p>posto}"_cp},
    {58, "1b{e>i}"},
    {59, "1f{r>ir}/1g/2a{er>is}/2g"},
    {60, "1h/1f{v>vej}"},
    {61, "1a{e>i}"},
    {62, "1a{e>ei}/1g"},
    {63, "1c{u>ú}"_cp},
    {64, "1i/1f{>i}"},
    {65, "1a{ab>ei}/1f{ei>aib}/2a{a>ou}"},
    {66, "1i/1f{>i}"},
    {67, "1c{u>ú}"_cp},
    {68, "1a{e>i}"},
    {69, "1s{s>sou,és,é,somos,sois,são,}/1f{s>sej}/2s{s>fui,foste,foi,fomos,fostes,foram,}"_cp},
    {70, "1e{o>ó}"_cp},
    {71, "1j{u>o}"},
    {72, "1s{t>tenho,tens,tem,temos,tendes,têm,}/1f{t>tenh}/2b{t>tiv,tev,}"_cp},
    {73, "1g"},
    {74, "1a{z>g}/1g/2a{az>oux}"},
    {76, "1a{l>lh}"},
    {78, "1h/1f{v>vej}/4a{v>visto}"},
    {79, "1s{v>venho,vens,vem,vimos,vindes,vêm,}/1f{v>venh}/4a{v>vindo}/2b{v>vi,ve,}"_cp},
    {80, "1a{e>i}/4b{elido>*ulso}"},
    {81, "1a{e>i}"},
    {82, "1a{o>u}"},
    {83, "1a{o>u}"},
    {85, "1a{o>u}"},
    {86, "1c{i>í}"_cp},
    {87, "ei käytössä"_cp},
    {88, "4a{>*o}"},
    {89, "4a{ev>ito}"},
    {90, "4a{r>erto}"},
    {100, "1b{m>*dim}"},
    {101, "1c{u>ú}"_cp},
    {102, "1c{u>ú}"_cp},
    {103, "1c{i>í}"_cp},
    {104, "1c{u>ú}"_cp},
    {105, "1c{u>ú}"_cp},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_por

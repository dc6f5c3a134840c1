// Rule table of Occitan (language id 8): the rule string of each model
// number (èsser's row also names its gerund, essent, without the accent of
// its stem). Models not listed here have no rule items: their verbs follow the
// regular endings of their class. The items are read by the analysis and the
// tense routines (taiv_occ.cpp), which describe each tag. Texts are
// Windows-1252.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_occ {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "E/1s{èss>*soi/*ès;*sès/*es/*sèm/*sètz/*son/}/1t{èss>*siá/*siás/*siá/*siam/*siatz/*sián/}/2a{èss>*fogu}/5s{ss>*ri/*ras/*ra/*rem/*retz/*ran/}/3a{èss>*ser}/4a{èss>*estat}/7a/6a{èss>*essent}"_cp},
    {2, "1s{v>*i/*s/*/vèm/vètz/*n/}/1t{v>*ja/*jas/*ja/*jam/*jatz/*jan/}/2a{v>*gu}/4a{v>*gut}/3a{v>*ur}/7a"_cp},
    {4, "1a{o>+ò}"_cp},
    {5, "1a{o>+ò}"_cp},
    {6, "1a{e>+è}"_cp},
    {7, "1a{e>+è}/1b{i>+ï}"_cp},
    {8, "1a{o>*uè}"_cp},
    {9, "1a{e>*iè}"_cp},
    {10, "1a{e>*iè}"_cp},
    {11, "1a{u>*uò}"_cp},
    {12, "1a{o>*uò}"_cp},
    {13, "1a{a>+à}"_cp},
    {16, "1b{i>+ï}"_cp},
    {21, "E/1s{an>*vau/*vas/*va/anam/anatz/*van/}/7b{an>*vai}"},
    {22, "1s{>*au/as/a/am/atz/an/}"},
    {23, "1s{>*au/+às/+à/am/atz/+àn/}/1g{e>+è}"_cp},
    {27, "1a{e>+è}/1l{s>*}"_cp},
    {28, "1a{u>\u00BD+uè}/1z/1q"_cp},
    {29, "1a{o>\u00BD+uè}/1z/1q"_cp},
    {32, "4a{et>*és}"_cp},
    {34, "0p/1a{e>+è}"_cp},
    {35, "4a{d>*s}"},
    {36, "1l{d>*t}"},
    {37, "1s{od>+òdi/+òdes;*òs/+òt/odèm/odètz/+òdon/}/1h{d>sc*}/1g{o>+ò}/2a{d>gu*}/7a/4a{d>*gut}/3a{d>*ir}"_cp},
    {38, "0p/1a{e>+è}/4a{ed>*èis}/1l{d>*t}"_cp},
    {39, "1l{b>*p}"},
    {40, "1s{b>bi;*i/bes;*s/*p/bèm/bètz/bon/}/1h{b>*pi}/1g{a>à}/2a{b>up*}/3a{b>*upr}/4a{b>*uput}"_cp},
    {42, "0p/1a{e>+è}/1l{g>*c}"_cp},
    {43, "2a{v>gu*}/1h{v>g*}/4a{v>*gut}/1l{v>*u}/3a{v>*ur}"},
    {44, "0p/2a{u>gu*}/1a{o>+ò}/1h{u>g*}/4a{u>*gut}/1k{u>*v}/5a{u>*v}/6a{u>*vent}"_cp},
    {45, "2a{u>gu*}/1h{u>g*}/4a{u>*ch}/4b{u>\xBD*t}/1k{u>*v}/5a{u>*v}/6a{u>*vent}"},
    {46, "2a{u>squ*}/1h{u>sc*}/4a{u>*scut}/1k{u>*v}/5a{u>*v}/6a{u>*vent}"},
    {47, "1h{i>g*}/2a{i>gu*}/1h{i>g*}/4a{i>*gut}/1k{i>*s}/5a{i>*s}/6a{i>*sent}"},
    {48, "1h{i>g*}/0p/2a{i>gu*}/1a{e>+è}/1h{i>g*}/4a{i>*gut}/1k{i>*s}/5a{i>*s}/6a{i>*sent}"_cp},
    {49, "1h{i>g*}/0p/2a{i>gu*}/1a{o>+ò}/4a{oi>*uèch}/4b{oi>\u00BD*uèit}/1k{i>*s}/5a{i>*s}/6a{i>*sent}"_cp},
    {50, "1h{i>j*}/2a{i>g*}/4a{ei>*ist}/1k{i>*s}/5a{i>*s}/6a{i>*sent}"},
    {51, "1h{i>g*}/2a{i>gu*}/4a{i>*ch}/4b{>\xBD*t}/1k{i>*s}/5a{i>*s}/6a{i>*sent}"},
    {52, "1h{i>g*}/1s{i>*u/*s/*/*sèm/*sètz/*n/}/2a{i>gu*}/4a{i>*ch}/4b{>\u00BD*t}/5a{i>*s}/6a{i>*sent}/3a{i>*r}"_cp},
    {53, "1h{i>s*}/2a{i>s*}/4a{i>*sut}/1k{i>*s}/5a{i>*s}/6a{i>*sent}"},
    {54, "1h{>g*}/2a{>gu*}/4a{>*gut}/1k{i>*is}/5a{i>*is}/6a{i>*isent}/1l{>*tz}"},
    {55, "1h{>g*}/2a{>gu*}/4a{>*ch}/4b{>\xBD*t}/1k{i>*is}/5a{i>*is}/6a{i>*isent}/1l{>*tz}"},
    {56, "1h{>g*}/2a{u>ugu*}/4a{u>*ús}/1k{>*s}/5a{>*s}/6a{>*sent}/1l{>*tz}"_cp},
    {57, "1h{i>g*}/2a{i>gu*}/4a{i>*ch}/4b{>\xBD*t}/1k{i>*s}/5a{i>*s}/6a{i>*sent}/1l{i>*tz}"},
    {58, "0p"},
    {59, "1h{>g*}/2a{i>igu*}/1k{>*s}/5a{>*s}/6a{>*sent}/1l{i>*ís}/4a{>*t}"_cp},
    {60, "1h{>g*}/2a{>gu*}/4a{>*s}/1k{>*s}/5a{>*s}/6a{>*sent}"},
    {61, "1h{iss>sc*}/0p/2a{iss>squ*}/4a{iss>*scut}/1l{s>*}"},
    {62, "1h{iss>sc*}/0p/2a{iss>gu*}/4a{iss>*gut}/1l{s>*}"},
    {63, "1h{iss>sc*}/0p/2a{iss>squ*}/4a{iss>*scut}/1l{s>*}"},
    {64, "1h{>g*}/2a{>gu*}/4a{>*gut}/3a{>*dr}"},
    {65, "1h{>g*}/0p/2a{>gu*}/4a{>*gut}/3a{>*dr}"},
    {66, "1h{>g*}/2a{>gu*}/4a{en>*és}/3a{>*dr}"_cp},
    {67, "1h{h>g*}/0p/2a{h>gu*}/4a{h>*gut}"},
    {68, "1h{h>g*}/0p/2a{h>gu*}/4a{h>*ch}"},
    {69, "0p"},
    {70, "1h{>g*}/2a{>gu*}/4a{>*gut}/3a{>*r}"},
    {71, "1s{ol>+òli/+òles;*òls/+òl/olèm/olètz/+òlon/}/1h{>g*}/2a{>gu*}/1g{o>+ò}/4a{>*gut}/3a{>*r}"_cp},
    {72, "1h{>g*}/2a{>gu*}/4a{>*gut}/3a{>*r}"},
    {73, "0p/2a{>egu*}/4a{>*egut}/1l{r>*}"},
    {74, "0p/2a{>egu*}/1a{e>*iè}/4a{>*it}"_cp},
    {75, "1h{v>g*}/0p/2a{v>gu*}/1a{o>+ò}/4a{v>*gut}/4b{olv>*òut}"_cp},
    {76, "0p/1a{o>+ò}"_cp},
    {77, "0p/4b{z>*s}/1l{z>*s}"},
    {78, "0p/1a{e>+è}"_cp},
    {79, "0p/2a{c>qu*}/1l{c>+ç}/4a{>+ut}"_cp},
    {80, "0p/1a{o>+ò}/4b{orc>*òrs}/1l{c>+ç}"_cp},
    {81, "1h{u>g*}/0p/2a{u>gu*}/1a{o>+ò}/4a{u>*gut}/1k{u>*v}/5a{u>*v}/6a{u>*vent}"_cp},
    {82, "1a{o>+ò}/1z"_cp},
    {83, "1a{ic>+íc}"_cp},
    {84, "1a{e>+è}/1z"_cp},
    {85, "1a{o>*uè}/1z"_cp},
    {86, "1a{e>+é}"_cp},
    {87, "1a{o>+ó}"_cp},
    {88, "1a{o>+ò}"_cp},
    {89, "1a{it>+ít}"_cp},
    {90, "1a{u>*uè}"_cp},
    {91, "1a{u>+ú}"_cp},
    {92, "1a{il>+íl}"_cp},
    {93, "0p/1a{o>+ò}"_cp},
    {94, "1a{ip>+íp}"_cp},
    {95, "1a{ic>+íc}/1z"_cp},
    {96, "1a{o>+ó}/1z"_cp},
    {97, "1h{i>g*}/0p/2a{i>gu*}/1a{o>+ò}/4a{i>*gut}/1k{i>*s}/5a{i>*s}/6a{i>*sent}"_cp},
    {98, "1a{a>+à}/1z"_cp},
    {99, "1a{o>+ó}/1z/1f{ó>ò}"_cp},
    {100, "1a{o>+ò}/8a{ar->-}"_cp},
    {101, "1a{e>+è}/8a{ar->-}"_cp},
    {102, "1h{i>g*}/0p/2a{i>gu*}/1a{o>+ò}/1h{i>g*}/4a{oi>*òs}/1k{i>*s}/5a{i>*s}/6a{i>*sent}"_cp},
    {103, "1l{d>*t}/1a{e>+è}/0p"_cp},
    {104, "0p/2a{>egu*}/4a{>*egut}"},
    {105, "1l{d>+t}"},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_occ

// Rule table of German (language id 22): the rule string of each model number;
// rules 1 to 98, 105 to 110 and 115. Texts are Windows-1252.
// Only the rows below are written so far; every other model gives the empty text
// until the table is completed.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_ger {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p1/1q8/1b{b>*}/3a{b>*tt}/3b{>e}/3p5/3c{a>\xE4}/3q8/4a{>t}"},  // haben
    {2, "E/0d{in>}/1s{se>*bin/*bist/*ist/*sind/*seid/*sind/}/1t{>*i/*iest/*i/*ien/*iet/*ien/}/3a{se>*war}/3p19/3c{a>\xE4}/3q8/5p5/4a{se>wesen*}/6a{>*iend}"},  // sein
    {6, "1p1/1q8/1b{a>*\xE4}/4a{>*en}/3a{ac>*u}/3p18/3c{u>\xFC}/3q8/3f{>te/test/te/ten/tet/ten/}/F22001"},  // backen
    {24, "1p1/1q8/4c{i>o*}/4a{>en}/3a{i>*a}/3p19/3c{a>\xF6}/3q8/2/5c{e>+}"},  // beginnen
    {56, "2/1p2/1q8/1b{e>*i}/4c{e>o*}/4a{>en}/3a{e>*o}/3p6/3c{o>\xF6}/3q8/5b{e>*i}"},  // brechen
    {76, "U/1p1/1q8/1b{\xF6>*i}/5p3/4c{\xF6>o*}/4a{>en}/3a{\xF6>*o}/3p18/3c{o>\xF6}/3q8"},  // erlöschen
    {91, "1p15/1q8/1g{\xF6>*a}/5b{\xF6>_a}/4c{\xF6>o*}/4a{>t}/3a{\xF6>*o}/3b{>te}/3p5/3c{onn>\xF6nnt}/3q8/y09/y22/y32"},  // können
};
// clang-format on

constexpr auto kTable = germanic::LayOutRules<115>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_ger

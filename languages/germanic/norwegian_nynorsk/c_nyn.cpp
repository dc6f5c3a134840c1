// Rule table of Norwegian, Nynorsk (language id 77): the rule string of each
// model number. Texts are Windows-1252.
// Only the rows below are written so far; every other model gives the empty text
// until the table is completed.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_nyn {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0a{e>}/1p1/3p2/4a{>a}"},
    {3, "0a{e>}/1p5/3p11/3f{>te/te/te/te/te/te/}/4a{>t}"},
    {76, "0a{e>}/1a{a>*je}/1p3/3a{ang>*jekk}/3p3/4a{ang>*jeng}/4c{>*e}"},
    {85, "1p6/3p8/4a{>dd}/4b{dd>tt}"},
};
// clang-format on

constexpr auto kTable = germanic::LayOutRules<100>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_nyn

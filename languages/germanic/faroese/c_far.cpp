// Rule table of Faroese (language id 75): the rule string of each model number.
// In "3E{CC>C}" (and a "3a" item from "CC") "CC" stands for any doubled final letter
// and "C" for that letter once. Texts are Windows-1252.
// Only the rows below are written so far; every other model gives the empty text
// until the table is completed.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_far {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {10, "0x{a>}/1p4/3d{e>*a}/3E{CC>C}/3c{e>*u}/3p8/4a{e>*u}/4p{>in}"},
    {12, "0x{a>}/1d{ja>*e}/1j{ja>*e}/1p4/3d{ja>*a}/3D{d>+t}/3e{+t>}/3c{ja>*u}/3p8/4a{ja>*o}/4p{>in}"},
    {92, "0x{a>}/1s{m*>an(n)/an(s)t/an(n)/unna;*munnu/unna;*munnu/unna;*munnu/}/3a{n>+}/3p10/4p{>a\xF0}"},
    {130, "0x{a>}/1p6/3p10/4p{>t}"},
};
// clang-format on

constexpr auto kTable = germanic::LayOutRules<154>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_far

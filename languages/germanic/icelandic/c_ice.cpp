// Rule table of Icelandic (language id 28): the rule string of each model
// number; rules 1 to 162 but 114, 131 and 147. Texts are Windows-1252.
// Only the rows below are written so far; every other model gives the empty text
// until the table is completed.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_ice {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0x{ja>}/1p4/1f{>j}/1q10/3a{>t}/3b{e>*a}/3p11/3q11/4a{e>*a}/4p{>i\xF0}"},
    {35, "0x{a>}/1p7/1q10/3p11/3q11"},
    {73, "0x{a>}/1p18/1q10/3d{\xED>*ei}/3c{\xED>*i}/3p17/3f{\xED>+i}/3q11/4a{\xED>+i}/4p{>i\xF0}/1m{>/+ir/////}/3m{\xEDn>/ein*dist/////}"},
    {148, "0x{a>}/1h{>a}/1e{\xF3>*\xE6}/1p16/1q10/3a{\xF3>e*}/3c{>r*}/3d{>r*}/3f{>*r}/3p11/3q11/4p{>*i\xF0}/3m{\xF3>\xE9ri*/\xE9ri*r/\xE9ri*/\xE9rum*/\xE9ru\xF0*/\xE9ru*/}/3n{\xF3>\xE9ri*/\xE9ri*r/\xE9ri*/\xE9rum*/\xE9ru\xF0*/\xE9ru*/}"},
};
// clang-format on

constexpr auto kTable = germanic::LayOutRules<162>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_ice

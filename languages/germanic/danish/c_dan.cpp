// Rule table of Danish (language id 26): the rule string of each model number,
// 1 to 76. Texts are Windows-1252.
// Only the rows below are written so far; every other model gives the empty text
// until the table is completed.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_dan {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0a{e>}/1p3/1a{v\xE6r>*er}/3p3/3a{\xE6r>*ar}"},  // være
    {2, "0a{e>}/1p4/1a{v>*}/3p7/4x{v>*f}/4a{>+t}"},  // have
    {29, "0a{e>}/1a{i>*e}/1p3/3p8/3a{>*s}/4x{>*s}/4a{>t}/5b{i>*e}"},
};
// clang-format on

constexpr auto kTable = germanic::LayOutRules<76>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_dan

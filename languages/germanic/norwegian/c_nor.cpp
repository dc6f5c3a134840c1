// Rule table of Norwegian, bokmål (language id 25): the rule string of each
// model number, 1 to 103. Texts are Windows-1252.
// Only the rows below are written so far; every other model gives the empty text
// until the table is completed.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_nor {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0a{e>}/1p3/1a{v\xE6r>*er}/3p3/3a{\xE6r>*ar}/4a{>+t}"},  // være
    {2, "1p4/3p6/4a{>+tt}"},
    {67, "0a{e>}/1a{r>*}/1p3/3p8/3a{\xF8r>*u}/4x{\xF8r>*u}/4a{>t}"},
};
// clang-format on

constexpr auto kTable = germanic::LayOutRules<103>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_nor

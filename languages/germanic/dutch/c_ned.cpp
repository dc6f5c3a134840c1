// Rule table of Dutch (language id 24): the rule string of each model number;
// rules 1 to 89, 100 to 102 and 110 to 129. Texts are Windows-1252.
// Only the rows below are written so far; every other model gives the empty text
// until the table is completed.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_ned {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p1/1b{v>+f}/1c{v>+f}/3a{ij>*ee}/3b{v>f}/3c{ee>e}/3p5/4c{ij>e*}/4a{>en}"},  // blijven
    {28, "0d{an>}/1s{>+/at/at/an/an/an/}/3a{a>*ing}/3p5/4a{>*an}"},  // gaan
    {64, "1p1/3a{e>*oo}/3c{oo>o}/3p5/3f{er>*oer;zweerde/*oer;zweerde/*oer;zweerde/*oeren;zweerden/*oeren;zweerden/*oeren;zweerden/}/4c{e>o*}/4a{>en}/1u2"},  // zweren
    {100, "E/0d{jn>}/1s{zi>*ben/*bent/*is/zijn/zijn/zijn/}/3a{zi>*wa}/3p6/4a{zi>weest*}/5b{zi>*wees}/6a{>*end}"},  // zijn
    {117, "1p1/3p4/4a{>+}/1u2/3u4/4u2"},
};
// clang-format on

constexpr auto kTable = germanic::LayOutRules<129>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_ned

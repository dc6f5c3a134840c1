// Rule table of Swedish (language id 21, also read for language 19): the rule
// string of each model number; rules 1 to 58, notes on item codes 61 to 69.
// Texts are Windows-1252.
// Only the rows below are written so far; every other model gives the empty text
// until the table is completed.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_sve {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1a{>ar}/2a{>ade}/3a{>at}/7a{>ad/at/ade/}"},  // kalla
    {4, "1b{>r}/2b{>+dde}/3b{>+tt}/7a{>dd/tt/dda/}"},  // bo
    {16, "1a{>er}/2c{i>*a}/3a{>*it}/2f{>o}/2g{a>*\xE5}/3c{>\xBD}/5f{giv>/giv//givom/given//}/7a{>en/et/na/}"},  // giva
    {56, "1a{j>*l}/2a{j>*le}/3c{ilj>*el}/3a{>at}/5a{ja>*l}/7x{ilj>_*el}/7a{>ad/at/ade/}"},  // vilja
    {61, "1a liit\xE4 (vaihda) vartaloon"},
    {62, "1b liit\xE4 koko sanaan"},
    {64, "2c vartalon vokaalin vaihtuminen"},
    {65, "2f vanha mon. imperfekti"},
    {67, "supiini"},
    {68, "3c vartalon vokaalin vaihtuminen"},
    {69, "3d lis\xE4\xE4 uusi muoto; vartalon vokaalin vaihtuminen"},
};
// clang-format on

constexpr auto kTable = germanic::LayOutRules<69>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_sve

// Rule table of Gothic (language id 15): the rule string of each model
// number, each with the verb it is named after. Texts are Windows-1252 in the
// language's transcription ("\xEA", "\xF4" the long e and o, "a\xED", "a\xFA" the
// short ai and au, "hv" the hw). Person lists have eight entries: singular
// 1-3, dual 1-2, plural 1-3.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_got {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1c{i>*ai}/1p11/1g{/tt/////>/+st/////}/1q12/2v{t>*ss}/3p9/3q10/3h{ssd>ss}"},  // witan
    {10, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/3p11/3q12/5p2/4c{ei>*i}"},  // steigan
    {12, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{t/tt/t/>+\xFE" "/+st/+\xFE" "/}/3p11/3q12/5p2/4c{ei>*i}/5g{t>+\xFE" "}"},  // beitan
    {70, "1p5/1q6/2r1/3p11/3q12/5p2"},  // haitan
    {95, "1p5/1q6/2v{i>*\xEA" "}/2c{\xEA" ">a}/3p11/3q12/5p2/1F{wis>*im/*is/*ist/*siju/*sijuts/*sijum/*siju\xFE" "/*sind/}/1G{wis>*sijau/*sijais/*sijai/*sijaiwa/*sijaits/*sijaima/*sijai\xFE" "/*sijaina/}"},  // wisan
    {96, "1v{j>*}/1p12/1q12/1t{>jau_/eis_/i_/eiwa_/eits_/eima_/ei\xFE" "_/eina_/}/2v{j>*}/3p9/3q10/4a{j>*ts}"},  // wiljan
    {100, "1p5/1q6/2v{j>i}/3p9/3q10/4a{j>i\xFE" "s}/5g{j>ei}"},  // nasjan
    {102, "1v{j>}/1p14/1q15/2v{j>i}/3p9/3q10/4a{j>i\xFE" "s}/5g{j>ei}"},  // sôkjan
    {103, "1p5/1q6/2v{uj>wi}/3p9/3q10/4a{uj>wi\xFE" "s}/5g{j>i}"},  // taujan
    {110, "1p3/1q4/2v{>\xF4" "}/3p9/3q10/4a{>\xF4" "\xFE" "s}/5g{>\xF4" "}"},  // salbôn
    {120, "1p13/1q6/2v{>ai}/3p9/3q10/4a{>ai\xFE" "s}/5g{>ai}"},  // haban
    {121, "1p5/1q6/2v{>ai}/3p9/3q10/4a{>ai\xFE" "s}/5g{>ai}"},  // bauan
    {130, "1p5/1q6/2v{>\xF4" "}/3p9/3q10/4c{>\xF4" "}/4a{>_\xFE" "s}"},  // fullnan
};
// clang-format on

constexpr auto kTable = germanic::LayOutRules<130>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_got

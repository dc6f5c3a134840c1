// Rule table of Hausa (language id 99): the rule string of each model
// number. Texts are Windows-1252: a grave accent marks low tone, a circumflex
// falling tone, a capital vowel a long one. The items are read by the tense
// routines (taiv_hau.cpp), which describe each tag; "G1" to "G7" name the
// verb's grade and are read by no routine.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_hau {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {3, "1b{>waa}/G1"},  // 1b{>waa}/G1
    {4, "1b{A>+âwaa}/G1"_cp},  // 1b{A>+âwaa}/G1
    {5, "1b{ar>+ârwaa}/G5"_cp},  // 1b{ar>+ârwaa}/G5
    {6, "1b{O>+ôwaa}/G6"_cp},  // 1b{O>+ôwaa}/G6
    {7, "1b{>waa}/G4"},  // 1b{>waa}/G4
    {8, "1b{>waa}/G6"},  // 1b{>waa}/G6
    {9, "1b{>waa}/G7"},  // 1b{>waa}/G7
    {10, "1b{a>aa}"},  // 1b{a>aa}
    {11, "1b{à>àà}"_cp},  // 1b{à>àà}
    {12, "1b{ì>ìì}"_cp},  // 1b{ì>ìì}
    {20, "1b{i>î}"_cp},  // 1b{i>î}
    {21, "1b{A>â}"_cp},  // 1b{A>â}
    {22, "1b{O>ô}"_cp},  // 1b{O>ô}
    {30, "1b{>yàà}"_cp},  // 1b{>yàà}
    {31, "1b{ì>ùwaa}"_cp},  // 1b{ì>ùwaa}
    {32, "1b{fù>hùwaa}"_cp},  // 1b{fù>hùwaa}
    {33, "1b{ù>uwàà}"_cp},  // 1b{ù>uwàà}
    {34, "1c{L>}/1b{A>uwA}"},  // 1c{L>}/1b{A>uwA}
    {40, "1b{jE>*zuwàà}"_cp},  // 1b{jE>*zuwàà}
    {41, "1b{zO>*zuwàà}"_cp},  // 1b{zO>*zuwàà}
    {42, "1b{a>*yârwaa}"_cp},  // 1b{a>*yârwaa}
    {50, "1b{A>àà}"_cp},  // 1b{A>àà}
    {60, "1b{A>+E}/1c{L>}/5b{A>+i}"},  // 1b{A>+E}/1c{L>}/5b{A>+i}
    {61, "5b{A>+i}"},  // 5b{A>+i}
    {62, "1b{A>+Ò}/1c{L>}/5b{A>+i}"_cp},  // 1b{A>+Ò}/1c{L>}/5b{A>+i}
    {63, "1b{A>+Ù}/1c{L>}/1d{A>â}/5b{A>+i}"_cp},  // 1b{A>+Ù}/1c{L>}/1d{A>â}/5b{A>+i}
    {64, "1c{L>}/5b{A>+i}"},  // 1c{L>}/5b{A>+i}
    {65, "1b{A>+Ì}/1c{L>}/5b{A>+i}"_cp},  // 1b{A>+Ì}/1c{L>}/5b{A>+i}
    {66, "1b{A>+E}/5b{A>+i}"},  // 1b{A>+E}/5b{A>+i}
    {67, "1b{A>+O}/5b{A>+i}"},  // 1b{A>+O}/5b{A>+i}
    {68, "1b{À>+O}/1d{A>À}/5b{A>+i}"_cp},  // 1b{À>+O}/1d{A>À}/5b{A>+i}
    {69, "1b{À>+O}/5b{A>+i}"_cp},  // 1b{À>+O}/5b{A>+i}
    {70, "1b{A>+I}/5b{A>+i}"},  // 1b{A>+I}/5b{A>+i}
    {71, "1b{A>+O}/1c{L>}/5b{A>+i}"},  // 1b{A>+O}/1c{L>}/5b{A>+i}
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_hau

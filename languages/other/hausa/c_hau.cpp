// Rule table of Hausa (language id 99): the rule string of each model
// number. Texts are Windows-1252: a grave accent marks low tone, a circumflex
// falling tone, a capital vowel a long one. The items are read by the tense
// routines (taiv_hau.cpp), which describe each tag; "G1" to "G7" name the
// verb's grade and are read by no routine.
#include "kernel/rule_tables.h"

namespace tamlor::C_hau {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {3, "1b{>waa}/G1"},  // 1b{>waa}/G1
    {4, "1b{A>+\xE2" "waa}/G1"},  // 1b{A>+âwaa}/G1
    {5, "1b{ar>+\xE2" "rwaa}/G5"},  // 1b{ar>+ârwaa}/G5
    {6, "1b{O>+\xF4" "waa}/G6"},  // 1b{O>+ôwaa}/G6
    {7, "1b{>waa}/G4"},  // 1b{>waa}/G4
    {8, "1b{>waa}/G6"},  // 1b{>waa}/G6
    {9, "1b{>waa}/G7"},  // 1b{>waa}/G7
    {10, "1b{a>aa}"},  // 1b{a>aa}
    {11, "1b{\xE0" ">\xE0" "\xE0" "}"},  // 1b{à>àà}
    {12, "1b{\xEC" ">\xEC" "\xEC" "}"},  // 1b{ì>ìì}
    {20, "1b{i>\xEE" "}"},  // 1b{i>î}
    {21, "1b{A>\xE2" "}"},  // 1b{A>â}
    {22, "1b{O>\xF4" "}"},  // 1b{O>ô}
    {30, "1b{>y\xE0" "\xE0" "}"},  // 1b{>yàà}
    {31, "1b{\xEC" ">\xF9" "waa}"},  // 1b{ì>ùwaa}
    {32, "1b{f\xF9" ">h\xF9" "waa}"},  // 1b{fù>hùwaa}
    {33, "1b{\xF9" ">uw\xE0" "\xE0" "}"},  // 1b{ù>uwàà}
    {34, "1c{L>}/1b{A>uwA}"},  // 1c{L>}/1b{A>uwA}
    {40, "1b{jE>*zuw\xE0" "\xE0" "}"},  // 1b{jE>*zuwàà}
    {41, "1b{zO>*zuw\xE0" "\xE0" "}"},  // 1b{zO>*zuwàà}
    {42, "1b{a>*y\xE2" "rwaa}"},  // 1b{a>*yârwaa}
    {50, "1b{A>\xE0" "\xE0" "}"},  // 1b{A>àà}
    {60, "1b{A>+E}/1c{L>}/5b{A>+i}"},  // 1b{A>+E}/1c{L>}/5b{A>+i}
    {61, "5b{A>+i}"},  // 5b{A>+i}
    {62, "1b{A>+\xD2" "}/1c{L>}/5b{A>+i}"},  // 1b{A>+Ò}/1c{L>}/5b{A>+i}
    {63, "1b{A>+\xD9" "}/1c{L>}/1d{A>\xE2" "}/5b{A>+i}"},  // 1b{A>+Ù}/1c{L>}/1d{A>â}/5b{A>+i}
    {64, "1c{L>}/5b{A>+i}"},  // 1c{L>}/5b{A>+i}
    {65, "1b{A>+\xCC" "}/1c{L>}/5b{A>+i}"},  // 1b{A>+Ì}/1c{L>}/5b{A>+i}
    {66, "1b{A>+E}/5b{A>+i}"},  // 1b{A>+E}/5b{A>+i}
    {67, "1b{A>+O}/5b{A>+i}"},  // 1b{A>+O}/5b{A>+i}
    {68, "1b{\xC0" ">+O}/1d{A>\xC0" "}/5b{A>+i}"},  // 1b{À>+O}/1d{A>À}/5b{A>+i}
    {69, "1b{\xC0" ">+O}/5b{A>+i}"},  // 1b{À>+O}/5b{A>+i}
    {70, "1b{A>+I}/5b{A>+i}"},  // 1b{A>+I}/5b{A>+i}
    {71, "1b{A>+O}/1c{L>}/5b{A>+i}"},  // 1b{A>+O}/1c{L>}/5b{A>+i}
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_hau

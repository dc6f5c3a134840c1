// Rule table of Runic Swedish (language id 87): the rule string of each
// model number, 1 to 81 (1-6 the weak verbs, 10-75 the strong classes, 80
// and 81 the preterite-presents); every other model has no rule. The rows
// are in the language's transcription ("ä", "ï", "ü", "ÿ", "ö" long vowels).
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_rsw {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0z{a>}/1p5/3p6/6b{>a}/4a{>at}"},
    {2, "0z{ja>}/1p7/3p8/3b{y>*u}/3c{y>*u}/4c{y>*u}/4a{>t}"},
    {3, "0z{ja>}/1p7/3p8/3b{\xE6" ">*a}/3c{\xE6" ">*a}/4c{\xE6" ">*a}/4a{>t}"},
    {4, "0z{a>}/1p9/3p8/4a{>t}"},
    {5, "0z{a>}/1p9/3p10/4a{>t}"},
    {6, "0z{a>}/1p9/3p11/4a{>t}"},
    {10, "0z{a>}/0x{i>\xEF" "}/1p3/3p4/3c{\xEF" ">*\xE6" "i}/3b{\xEF" ">+i}/4a{>inn}/4c{\xEF" ">+i}"},
    {20, "0z{a>}/0x{u>\xFC" "}/1p3/3p4/3c{i\xFC" ">*au}/3b{i\xFC" ">+u}/4a{>inn}/4c{i\xFC" ">+u}"},
    {21, "0z{a>}/0x{y>\xFF" "}/1p3/3p4/3c{\xFF" ">*au}/3b{\xFF" ">+u}/4a{>inn}/4c{\xFF" ">+u}"},
    {30, "0z{a>}/1p3/3p4/3c{i>*a}/3b{i>*u}/4a{>inn}/4c{i>*u}"},
    {31, "0z{a>}/1p3/3p4/3c{ia>*a}/3b{ia>*u}/4a{>inn}/4c{ia>*u}"},
    {40, "0z{a>}/1p3/3p4/3c{\xE6" ">*a}/3b{\xE6" ">*\xE4" "}/4a{>inn}/4c{\xE6" ">*u}"},
    {50, "0z{a>}/1p3/3p4/3c{\xE6" ">*a}/3b{\xE6" ">*\xE4" "}/4a{>inn}"},
    {51, "0z{ja>}/1p3/3p4/3c{igg>*\xE4" "}/3b{ig>*\xE4" "}/4a{>at}/4c{g>+}"},
    {52, "0z{a>}/1s{wes>*\xE6" "m/*\xE6" "st/*\xE6" "s;*\xE6" "R/*\xE6" "Rum/*\xE6" "Rin/*\xE6" "Ru/}/3p4/3c{e>*a}/3b{es>*\xE4" "R}/4a{>it}/4c{s>*R}"},
    {60, "0z{a>}/1p3/3p4/3c{a>*o}/3b{a>*o}/4a{>inn}"},
    {61, "0z{a>}/1p3/3p4/3c{\xF8" "yi>*o}/3b{\xF8" "yi>*o}/4a{>it}/4c{\xF8" "yi>a}"},
    {62, "0z{a>}/1p3/3p4/3c{and>*o\xFE" "}/3b{and>*o\xFE" "}/4a{>it}"},
    {70, "0z{a>}/1p3/3p4/3c{\xE6" "i>*e}/3b{\xE6" "i>*e}/4a{>inn}"},
    {71, "0z{wa>}/1p3/3p4/3c{>*}/3b{\xE5" ">*jo}/4a{>inn}/4c{\xE5" ">*o}"},
    {72, "0z{a>}/1p3/3p4/3c{a>*e}/3b{a>*jo}/4a{>inn}"},
    {73, "0x{a>\xE4" "}/1p3/3p4/3c{\xE4" ">*ikk}/3b{\xE4" ">*ing}/4a{>inn}/4c{\xE4" ">*ang}"},
    {74, "0z{a>}/0x{at>\xE4" "t}/1p3/3p4/3c{\xE4" ">*e}/3b{\xE4" ">*e}/4a{>inn}/4c{\xE4" ">*a}"},
    {75, "0z{a>}/0x{o>\xF6" "}/1p3/3p4/3c{\xF6" ">*ygg}/3b{\xF6" ">*ygg}/4a{>inn}"},
    {80, "0z{u>}/1c{i>*\xE6" "i}/1p4/3p12/3c{t>*ss}/3b{t>*ss}/4a{>inn}"},
    {81, "0z{u>}/1c{u>*a}/1p4/3p11/4a{>inn}"},
};
// clang-format on

constexpr auto kTable = common::LayOutRules<81>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_rsw

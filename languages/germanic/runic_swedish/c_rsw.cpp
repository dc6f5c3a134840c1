// Rule table of Runic Swedish (language id 87): the rule string of each
// model number, 1 to 81 (1-6 the weak verbs, 10-75 the strong classes, 80
// and 81 the preterite-presents); every other model has no rule. The rows
// are in the language's transcription ("ä", "ï", "ü", "ÿ", "ö" long vowels).
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_rsw {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0z{a>}/1p5/3p6/6b{>a}/4a{>at}"},
    {2, "0z{ja>}/1p7/3p8/3b{y>*u}/3c{y>*u}/4c{y>*u}/4a{>t}"},
    {3, "0z{ja>}/1p7/3p8/3b{æ>*a}/3c{æ>*a}/4c{æ>*a}/4a{>t}"_cp},
    {4, "0z{a>}/1p9/3p8/4a{>t}"},
    {5, "0z{a>}/1p9/3p10/4a{>t}"},
    {6, "0z{a>}/1p9/3p11/4a{>t}"},
    {10, "0z{a>}/0x{i>ï}/1p3/3p4/3c{ï>*æi}/3b{ï>+i}/4a{>inn}/4c{ï>+i}"_cp},
    {20, "0z{a>}/0x{u>ü}/1p3/3p4/3c{iü>*au}/3b{iü>+u}/4a{>inn}/4c{iü>+u}"_cp},
    {21, "0z{a>}/0x{y>ÿ}/1p3/3p4/3c{ÿ>*au}/3b{ÿ>+u}/4a{>inn}/4c{ÿ>+u}"_cp},
    {30, "0z{a>}/1p3/3p4/3c{i>*a}/3b{i>*u}/4a{>inn}/4c{i>*u}"},
    {31, "0z{a>}/1p3/3p4/3c{ia>*a}/3b{ia>*u}/4a{>inn}/4c{ia>*u}"},
    {40, "0z{a>}/1p3/3p4/3c{æ>*a}/3b{æ>*ä}/4a{>inn}/4c{æ>*u}"_cp},
    {50, "0z{a>}/1p3/3p4/3c{æ>*a}/3b{æ>*ä}/4a{>inn}"_cp},
    {51, "0z{ja>}/1p3/3p4/3c{igg>*ä}/3b{ig>*ä}/4a{>at}/4c{g>+}"_cp},
    {52, "0z{a>}/1s{wes>*æm/*æst/*æs;*æR/*æRum/*æRin/*æRu/}/3p4/3c{e>*a}/3b{es>*äR}/4a{>it}/4c{s>*R}"_cp},
    {60, "0z{a>}/1p3/3p4/3c{a>*o}/3b{a>*o}/4a{>inn}"},
    {61, "0z{a>}/1p3/3p4/3c{øyi>*o}/3b{øyi>*o}/4a{>it}/4c{øyi>a}"_cp},
    {62, "0z{a>}/1p3/3p4/3c{and>*oþ}/3b{and>*oþ}/4a{>it}"_cp},
    {70, "0z{a>}/1p3/3p4/3c{æi>*e}/3b{æi>*e}/4a{>inn}"_cp},
    {71, "0z{wa>}/1p3/3p4/3c{>*}/3b{å>*jo}/4a{>inn}/4c{å>*o}"_cp},
    {72, "0z{a>}/1p3/3p4/3c{a>*e}/3b{a>*jo}/4a{>inn}"},
    {73, "0x{a>ä}/1p3/3p4/3c{ä>*ikk}/3b{ä>*ing}/4a{>inn}/4c{ä>*ang}"_cp},
    {74, "0z{a>}/0x{at>ät}/1p3/3p4/3c{ä>*e}/3b{ä>*e}/4a{>inn}/4c{ä>*a}"_cp},
    {75, "0z{a>}/0x{o>ö}/1p3/3p4/3c{ö>*ygg}/3b{ö>*ygg}/4a{>inn}"_cp},
    {80, "0z{u>}/1c{i>*æi}/1p4/3p12/3c{t>*ss}/3b{t>*ss}/4a{>inn}"_cp},
    {81, "0z{u>}/1c{u>*a}/1p4/3p11/4a{>inn}"},
};
// clang-format on

constexpr auto kTable = common::LayOutRules<81>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_rsw

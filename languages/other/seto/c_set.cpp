// Rule table of Seto (language id 11): the rule string of each model number.
// Capitals A, U, O are harmonic vowels and digits letter places from the end
// (see taiv_set.h). Models 43 to 47 and above 49 have no row.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"
#include "languages/other/seto/taiv_set.h"

namespace tamlor::C_set {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0d{U>*vvA?}/0e{2U>OOnU?*}/0f{2U>ûûd}/0g{>`}/1a{2U>+ûû}/3a{2U>*ei}"_cp},
    {2, "0d{1>*iA?}/0f{>d}/3a{1>*i}"},
    {3, "0d{A>*2A?}/0f{A>*õt}/3a{A>*i}"_cp},
    {4, "0d{1>*21?}/3a{1>*õ}"_cp},
    {5, "0d{õ>*la?}/0e{õ>nu?}/0f{õ>*t}/3b{õ>*li}/3c{õ>*\u00B4}"_cp},
    {6, "0d{g1>k1?*}/0f{3g1>Oet*}/1b{2>}/3b{3g1>*Oi}/3c{1>*i}"},
    {7, "0d{ge>tä?*}/0e{ge>nnü?*}/0f{ge>tt*}/1b{3ge>*îî}/3b{ge>*i}/3c{ge>*kk\u00B4}"_cp},
    {8, "0f{>õt*}/0g{>`}/0h{>`}/0i{>`}/1b{>*A}/3b{>i}/3c{>\u00B4}"_cp},
    {9, "0f{t>dõt*}/1b{t>*da}/3b{t>+di}/3c{>\u00B4}"_cp},
    {10, "0a{>" "\xB4" "}/0g{>`}/0h{>`}/0i{>`}/0d{>*i?}/0e{>" "\xB4" "nU?}/0f{>*it}/1b{>*i}/1c{>+" "\xB4" "}/3b{>" "\xB4" "*e}/3c{>" "\xB4" "*e}/3h{>`}"},
    {11, "0g{>`}/0h{>`}/0i{>`}/0f{>*Ut}/1b{>*U}/3b{>*õ}/3c{>+\u00B4}"_cp},
    {12, "0g{>`}/0h{>`}/0i{>`}/0d{>*õ?}/0f{1>*t}/1b{1>*õ}/3b{1>*i}/3c{>\u00B4+}"_cp},
    {13, "0g{>`}/0h{>`}/0i{>`}/0f{Ud>*vvet}/1b{Ud>*vvA}/3b{Ud>*vvi}/3c{>" "\xB4" "+}"},
    {14, "0g{>`}/0i{>`}/0f{d>*2õt}/1b{d>*2A}/3b{d>*2i}/3c{>\u00B4+}"_cp},
    {15, "0g{>`}/0d{1>*iA?}/0f{1>*et}/1c{>*ss}/3a{1>i}"},
    {16, "0g{>`}/0h{>`}/0i{>`}/0d{>*dA?}/1c{>*ss}/3a{1>i1}/3g{>`}"},
    {17, "0d{1>*21?}/0f{1>*et}/1c{>*ss}/3a{1>2i}/3g{>`}"},
    {18, "0d{1>*2U?}/0f{>*t}/1c{>*ss}/3a{1>21}/3g{>`}"},
    {19, "0d{1>*2U?}/0f{>*t}/1c{>*ss}/3a{1>*vi}/3g{>`}"},
    {20, "0d{1>*2U?}/0f{>*t}/1c{>*ss}/3a{1>*se}/3g{>`}"},
    {21, "0d{1>+tA?}/0e{1>*nU?}/0f{1>*t}/1c{>*ss}/3a{1>*si}/3g{>`}"},
    {22, "0d{>*U?}/0f{>Ut*}/0g{>`}/0h{>`}/0i{>`}/1b{>*U}/1c{>*Uss}/3a{>*õ}/3g{>`}"_cp},
    {23, "0d{>+1õ?}/0f{>õt*}/0g{>`}/0i{>`}/1b{>*õ}/1c{>*õss}/3a{>*1i}"_cp},
    {24, "0d{3n1>+1da?}/0e{3n1>+1nu?}/0f{3n1>1t*}/0g{>`}/1c{>*ss}/1i{>`}/3b{21>*si}/3c{3n1>1ss" "\xB4" "}/3i{>`}"},
    {25, "0d{321>+A2tA?}/0e{321>+A2nu?}/0f{321>A2t*}/0g{>`}/1c{>*ss}/1i{>`}/3b{1>*si}/3c{321>Ass" "\xB4" "}/3i{>`}"},
    {26, "0d{>da?}/0g{>`}/1c{>ss}/1i{>`}/3b{1>si}/3c{>ss" "\xB4" "}/3i{>`}"},
    {27, "0d{21>+12dA?}/0e{21>+12nU?}/0f{21>+12t}/0g{>`}/1c{>ss}/1i{>`}/3b{1>i}/3c{21>12" "\xB4" "}/3i{>`}"},
    {28, "0d{>dA?}/0f{21>+31t}/0g{>`}/0h{>`}/1a{21>*31}/1c{>ss}/3g{>`}"},
    {29, "0d{>dA?}/0g{>`}/0h{>`}/0i{>`}/0j{>`}/1c{>ss}/1i{>`}/3g{>`}"},
    {30, "0d{>+?}/0f{A>+õt}/0g{>`}/0h{>`}/0j{>`}/1b{t>+d}/1c{>ss}/1i{>`}/3b{tA>+di}/3c{A>\u00B4}/3i{>`}"_cp},
    {31, "0d{>+?}/0f{A>+et}/1b{t>+d}/1c{>ss}/3b{tA>+di}/3c{A>" "\xB4" "}"},
    {32, "0d{>+?}/0f{A>+õt}/1c{>ss}/3b{A>i}/3c{A>\u00B4}"_cp},
    {33, "0d{A>+tA?}/0f{A>+õt}/1c{>ss}/3b{A>ti}"_cp},
    {34, "0d{>+dA?}/1b{t>+d}/1c{>ss}"},
    {35, "0d{>+dA?}/1c{>ss}"},
    {36, "0d{>+dA?}/1c{>ss}/3a{U>*tU}"},
    {37, "0d{1>dA?}/0e{1>+nU?}/0f{1>*d}/1c{>ss}/3a{1>*}/3b{>i}/3c{>" "\xB4" "}"},
    {38, "0d{1>A?}/0e{21>+nU?}/0f{21>*d}/1c{>ss}/3a{1>+i}"},
    {39, "0d{1>tA?}/0e{1>+nU?}/0f{1>+t}/1c{>ss}/3a{1>+i}"},
    {40, "0d{21>+dA?}/0e{21>+nU?}/0f{21>+t}/1b{321>*4A}/1c{>ss}/3a{21>*si}"},
    {41, "0d{21>+dA?}/0e{21>+nU?}/0f{21>+t}/1c{>ss}/3a{21>*si}"},
    {42, "0d{321>+dA?}/0e{321>+nU?}/0f{321>+t}/1b{t>+d}/1c{>ss}/3a{1>}/3b{ts>+dsi}/3c{>" "\xB4" "}"},
    {48, "0d{d1>t1?*}/0f{3d1>Oet*}/1b{2>}/3b{3d1>*Oi}/3c{1>*i}"},
    {49, "0d{21>+2dA?}/0e{21>+2nU?}/0f{21>+2t}/0g{>`}/1c{>ss}/1i{>`}/3b{1>i}/3c{21>12" "\xB4" "}/3i{>`}"},
};
// clang-format on

}  // namespace

// The first character of a tag names the form group: 0 for the nominal forms, 1 for the present, 3
// for the past. Items are found by tag, so a form without one falls back to its plain ending. For
// model 4 and a stem "kapi", 0d{1>*21?} takes "i" as the text to replace and "*pi?" as the new
// text, giving "kap*pi?". The items 0g to 0j, 1i and 3g to 3i do not replace anything: their right
// side is put before the word. No row has 1s, 1p, 3s or 3p, so the personal endings come from the
// default rows in taiv_set.cpp.
Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_set

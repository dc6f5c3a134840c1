// Rule table of Rhaeto-Romanic (language id 56): the rule string of each model
// number. Models not listed here have no rule. Reached only through GetModelRule.
#include "kernel/rule_tables.h"

namespace tamlor::C_rha {
namespace {

// Each string must keep a slash straight after its bracketed label, because ModelRule drops
// everything up to the first one and returns nothing when there is none. Row numbers run from 1 to
// 19, the 114 ending fields in sixes. In model 11, 6a turns the stem "ess" into "fu" and 6p18 adds
// slots 103 to 108, giving fuss, fusses, fuss. A 1s list also feeds the conditional when 6a and 1p
// are absent: model 15 takes person 4 in "schein", drops three letters because 0j2 sets class 2,
// and adds "ess" from row 10, giving "schess".
constexpr RuleRow kRows[] = {
    {1, "[1]/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {2, "[2]/1p1/1q4/3p7/3q14/6p10/6q12/7a{>end}/4a{>iu}"},
    {3, "[3]/1p1/1q4/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}"},
    {4, "[4a]/1p2/1q5/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}"},
    {5, "[4b]/1p3/1q6/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}"},
    {10,
     "[2]/1s{hav>*hai;*vai/*has/*ha/havein;*vein/haveis;*veis/*han/}/1b{v>*g}/1q4/3a{ha>(ha)}/3p8/"
     "3q14/6a{ha>(ha)}/6p10/6q12/4a{hav>*giu}/7a{>end}/8a{v>*gies}/8b{hav>(ha)v*eies}"},
    {11,
     "[2]/1s{ess>*sun/*eis/*ei/*essan/*essas/*ein/}/1c{ess>*seig}/1q17/3s{ess>*erel/*eras/*era/"
     "*eran/*eras/*eran/}/3t{ss>*ri/*ries/*ri/*rien/*ries/*rien/}/6a{ess>*fu}/6p18/6q19/"
     "4a{ess>*stau}/7a{>end}/8a{ess>*seigies}/8b{ess>*seigies}"},
    {12,
     "[2]/1s{r>*reiel/*reis/*rei/*artein/*arteis/*reian/}/1t{r>*reigi/*reigies/*reigi/*arteien/"
     "*arteies/*reigien/}/3p8/3q14/6p10/6q12/4a{r>*artiu}/7a{>end}"},
    {13,
     "[3]/1s{u>*oiel/*oias/*oi/*ugin/*ugis/*oian/}/1b{u>*oig}/1f{>*g}/1q6/3p8/3q14/6p10/6q12/"
     "7a{>end}/4a{u>*otg}"},
    {14,
     "[1]/1s{>*un/as/at/ein/eis/*attan/}/1t{>*etti/*etties/*etti/eien/eies/*ettien/}/3p7/3q13/6p9/"
     "6q11/4a{>au}/7a{>end}/8a{>*ai}"},
    {15,
     "[2]/0j2/1s{d>*ditgel/*dias/*di/*schein/*scheis/*dian/}/1b{>*itg}/1f{d>*sch}/1q4/3p8/3q14/"
     "6p10/6q12/4a{>*etg}/7a{>end}/8a{>*i}"},
    {16,
     "[2]/1s{>*ei/*eis/*ei/ein/eis/*ein/}/1b{u>*(u)eig}/1q4/3p8/3q14/6p10/6q12/4a{>iu}/7a{>end}"},
    {17,
     "[2]/0j2/1s{>*etschel/as/a/*agein/*ageis/an/}/1b{>*etsch}/1f{>*ag}/1q4/3p7/3q14/6p10/6q12/"
     "4a{>*atg}/7a{>*agend}/8a{>*ai}"},
    {18,
     "[4b]/1s{g>*iel/*ias/*i/gin/gis/*ian/}/1b{u>*ui}/1q6/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}/"
     "8a{>*ui}"},
    {19,
     "[2]/0j1/1s{>*mon/*vas/*va/*mein/*meis/*van/}/1b{>*mond}/1f{>*m}/1q4/3p8/3q14/6p9/6q11/"
     "7a{>*mond}/4a{>iu}"},
    {20, "[1]/1d{a>*o}/1b{a>*o}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {21, "[1]/1d{u>*o}/1b{u>*o}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {22, "[2]/1e{o>*u}/1f{o>*u}/1p1/1q4/3p7/3q14/6p10/6q12/7a{>end}/4a{>iu}"},
    {23, "[1]/1d{u>*uo}/1b{u>*uo}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {24, "[3]/1e{uo>*ur}/1f{uo>*ur}/1p3/1q6/3p7/3q14/6p10/6q12/7a{>end}/4a{or>*rriu}"},
    {25, "[1]/1d{u>*au}/1b{u>*au}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {26, "[2]/1d{u>*au}/1b{u>*au}/1p1/1q4/3p7/3q14/6p10/6q12/7a{>end}/4a{>iu}"},
    {27, "[2]/1e{au>*u}/1f{au>*u}/1p1/1q4/3p7/3q14/6p10/6q12/7a{>end}/4a{d>*s}"},
    {28, "[4b]/1d{u>*au}/1b{u>*au}/1p3/1q6/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}"},
    {29, "[1]/1d{a>*au}/1b{a>*au}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {30, "[4b]/1d{ar>*ra}/1b{ar>*ra}/1p3/1q6/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}"},
    {31, "[1]/1d{ar>*ras}/1b{ar>*ras}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {32, "[1]/1d{ar>*ri}/1b{ar>*ri}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {33, "[2]/1e{eib>*u}/1f{eib>*u}/1p1/1q4/3p7/3q14/6p10/6q12/7a{>end}/4a{eib>*uiu}"},
    {34, "[1]/1d{i>*e}/1b{i>*e}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {35, "[1]/1d{urscha>*arschu}/1b{urscha>*arschu}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {36, "[1]/1d{uma>*amo}/1b{uma>*amo}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {37, "[1]/1d{i>*o}/1b{i>*o}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {38, "[1]/1d{u>*ua}/1b{u>*ua}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {39, "[1]/1d{ur>*ro}/1b{ur>*ro}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {40, "[3]/1e{ie>*}/1f{ie>*}/1p3/1q6/3p7/3q14/6p10/6q12/7a{>end}/4a{ier>*retg}"},
    {41, "[1]/1d{uz>*uo}/1b{uz>*uo}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {42, "[1]/1d{stad>*dest}/1b{stad>*dest}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {43, "[1]/1d{ig>*aghi}/1b{ig>*aghi}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {44, "[2]/1e{e>*i}/1f{e>*i}/1p1/1q4/3p7/3q14/6p10/6q12/7a{>end}/4a{>iu}"},
    {45, "[4b]/1d{u>*o}/1b{u>*o}/1p3/1q6/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}"},
    {46, "[1]/1d{uvr>*rov}/1b{uvr>*rov}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {47, "[1]/1d{a>*ei}/1b{a>*ei}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {48, "[1]/1d{a>*ia}/1b{a>*ia}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {49, "[4b]/1d{e>*ei}/1b{e>*ei}/1p3/1q6/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}"},
    {50, "[1]/1d{u>*ov}/1b{u>*ov}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {51, "[4b]/1d{cu>*que}/1b{cu>*que}/1p3/1q6/3p8/3q14/6p10/6q12/7a{>end}/4a{>*etg}"},
    {52, "[1]/1d{er>*ia}/1b{er>*ia}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {53, "[1]/1d{ar>*ra}/1b{ar>*ra}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {54, "[1]/1d{ut>*uo}/1b{ut>*uo}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {55, "[2]/1e{ei>*e}/1f{ei>*e}/1p1/1q4/3p7/3q14/6p10/6q12/7a{>end}/4a{>iu}"},
    {56, "[1]/1d{e>*ia}/1b{e>*ia}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {57, "[1]/1d{e>*ei}/1b{e>*ei}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {58, "[1]/1d{er>*re}/1b{er>*re}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {59, "[1]/1d{o>*uo}/1b{o>*uo}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
    {60, "[1]/1d{ur>*ru}/1b{ur>*ru}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
};

}  // namespace

// The numbers are keys shared with the verb analysis, not positions, so gaps such as 6 to 9 are
// harmless but renumbering a row would give its verbs another conjugation. Rows 1, 2 and 4 must
// stay, since the guesser assigns them to infinitives in "ar", "er" and "ir". With an empty rule
// no item can be read and the routines fall back: the present persons and the model's part of the
// participle are the bare stem, and the gerund is just "/".
Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_rha

// Rule table of Latin (language id 9): the rule string of each model number.
// Models not listed here have no rule items: their verbs follow the plain
// endings of their class. The items are read by the Latin tense routines
// (taiv_lat.cpp), which describe each tag. Texts are Windows-1252: the long
// vowels are written with a diaeresis and a double quote stands before the
// stressed vowel.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_lat {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {3, "4a{tt>*ss}/3a{itt>*ïs}"_cp},
    {5, "4a{tit>*ss}"},
    {6, "4a{itit>*ess}"},
    {7, "4a{audit>*ävïs}"_cp},
    {8, "4a{dit>*s}"},
    {11, "4a{dit>*s}"},
    {12, "4a{rtit>*rs}"},
    {13, "4a{\"ï>*}/3a{ac>*ëc}"_cp},
    {14, "0x{e>}/1q{iö/i//i/it/iu/>*eö/+ï//+ï/+ït/*eu/}/1b{i>*e}/2a{ë>*ï}/2b{er>*ïr}/3a{>*i}/3q{/i\"i//ii/i\"i//>/ï//\"ii/ï//}/5a{ë>*ï}/5b{i\"i/ii/>ï/ï/}"_cp},
    {15, "0x{sum>es}/1q{esö/is/i/\"esi/it/e/>*sum/*/*/*su/*t/*/}/1t{es>*sim/*sïs/*sit/*sïmus/*sïtis/*sint/}/2c{s\"ëb/sëb/>*r}/2b{er>*s}/3a{es>*fu}/5a{s\"ëb>*r}"_cp},
    {16, "1s{ier>*ïö/*ïs/*it/*ïmus/*ïtis/*ïunt/}/1t{ier>*ïam/*ïäs/*ïat/*ï\"ämus/*ï\"ätis/*ïant/}/4a{ier>*act}/2b{ier>*i}/2a{ier>*ï}/3a{ier>*i}/5a{ier>*ï}"_cp},
    {17, "4a{d>*dit}/3a{d>*did}"},
    {18, "4a{el\"ï>*ul}"_cp},
    {19, "4a{r\"ï>*r}"_cp},
    {20, "4a{r\"ï>*r}"_cp},
    {21, "4a{l\"ï>*l}"_cp},
    {22, "4a{\"ï>*}"_cp},
    {23, "4a{\"ï>*}"_cp},
    {24, "3a{>*}"},
    {25, "3a{iu>+iü}/4a{iu>+iü}"_cp},
    {26, "3z{ä>ë*}/4a{i>*ë}"_cp},
    {28, "4a{dit>*s}"},
    {30, "F9009"},
    {32, "4a{v>*üt}"_cp},
    {33, "4a{uu>*ütu}"_cp},
    {34, "4a{end>*ëns}"_cp},
    {35, "3a{qu>*x}/4a{qu>*ct}"},
    {36, "3a{c>*x}/4a{c>*ct}"},
    {37, "3a{g>*x}/4a{g>*ct}"},
    {38, "3a{gu>*x}/4a{gu>*ct}"},
    {39, "3a{u>*üx}/4a{u>*ctu}"_cp},
    {40, "3a{h>*x}/4a{h>*ct}"},
    {41, "3a{iv>*ïx}/4a{iv>*ïctür}"_cp},
    {42, "3a{p>*ps}/4a{p>*pt}"},
    {43, "3a{b>*ps}/4a{b>*pt}"},
    {44, "3a{r>*ss}/4a{r>*st}"},
    {45, "3a{n>*ps}/4a{n>*pt}"},
    {46, "3a{m>*mps}/4a{m>*mpt}"},
    {47, "3a{ëd>*ess}/4a{ëd>*ess}/0x{ce>cë}"_cp},
    {48, "3a{d>*s}/4a{d>*s}"},
    {49, "3a{m>*ss}/4a{m>*ss}"},
    {51, "4a{u>*tu}"},
    {52, "3a{ön>*os}/4a{önu>*ositu}/0x{po>pö}"_cp},
    {53, "3a{ern>*rëv}/4a{ern>*rët}"_cp},
    {54, "3a{ern>*räv}/4a{ern>*rät}"_cp},
    {55, "3a{in>*ïv}/4a{n>*t}"_cp},
    {56, "3a{er>*rïv}/4a{er>*rït}"_cp},
    {57, "3a{s>*sïv}/4a{ss>*ssït}"_cp},
    {58, "3a{sc>*v}/4a{sc>*t}"},
    {59, "3a{t>*tïv}/4a{t>*tït}"_cp},
    {60, "3a{t>*tit}"},
    {61, "3a{fer>*tul}/4a{fer>*lät}"_cp},
    {62, "4a{>_}"},
    {63, "4a{or\"ï>\"or}"_cp},
    {64, "3a{la>+lä}/4a{av>+*aut}/4b{>\"ätus}"_cp},
    {65, "4a{ini>*en}"},
    {66, "4a{it>*s}/3a{an>*äns}"_cp},
    {67, "3a{g>*x}/4a{gi>*c}"},
    {68, "3a{d>*s}/4a{dit>*s}"},
    {69, "3a{g>*s}/4a{git>*s}"},
    {70, "3a{ësc>*u}/4a{ësc>*it}/0x{es>ës}"_cp},
    {71, "3a{ct>*x}/4a{ct>*x}"},
    {72, "3a{ed>+ëd}/4a{ed>*ës}"_cp},
    {73, "4a{ïd>*is}/0x{ci>cï}/0b{ïd>\"idere}"_cp},
    {74, "free"},
    {75, "0x{es>ës}"_cp},
    {76, "3a{ct>*xu}/4a{ct>*x}"},
    {77, "3a{t>*x}/4a{t>*x}"},
    {78, "3a{>*u}/4a{c>c*it}"},
    {79, "3a{t>*ss}/4a{t>*ss}"},
    {80, "3a{v>*b}"},
    {81, "3a{ïsc>*u}/4a{ïsc>*it}/0x{is>ïs}"_cp},
    {82, "3a{u>+}"},
    {83, "0x{id>ïd}/4a{d>*s}/F9007"_cp},
    {84, "3q{\"ïv/ïv\"i/vi/vi/ïv\"i/vï/>+/\"ï+/+/+/\"ï+/+/}/3r{ïve/ïve/ïve/ïv\"e/ïv\"e/ïve/>ï+/ï+/ï+/\"ï+/\"ï+/ï+/}/5a{ïve>+ë/+ë/}/5b{ïv\"i/ïvi/>\"ï+/ï+/}"_cp},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_lat

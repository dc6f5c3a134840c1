// Rule table of Latin (language id 9): the rule string of each model number.
// Models not listed here have no rule items: their verbs follow the plain
// endings of their class. The items are read by the Latin tense routines
// (taiv_lat.cpp), which describe each tag. Texts are Windows-1252: the long
// vowels are written with a diaeresis and a double quote stands before the
// stressed vowel.
#include "kernel/rule_tables.h"

namespace tamlor::C_lat {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {3, "4a{tt>*ss}/3a{itt>*\xEFs}"},
    {5, "4a{tit>*ss}"},
    {6, "4a{itit>*ess}"},
    {7, "4a{audit>*\xE4v\xEFs}"},
    {8, "4a{dit>*s}"},
    {11, "4a{dit>*s}"},
    {12, "4a{rtit>*rs}"},
    {13, "4a{\"\xEF>*}/3a{ac>*\xEB" "c}"},
    {14, "0x{e>}/1q{i\xF6/i//i/it/iu/>*e\xF6/+\xEF//+\xEF/+\xEFt/*eu/}/1b{i>*e}/2a{\xEB>*\xEF}/2b{er>*\xEFr}/3a{>*i}/3q{/i\"i//ii/i\"i//>/\xEF//\"ii/\xEF//}/5a{\xEB>*\xEF}/5b{i\"i/ii/>\xEF/\xEF/}"},
    {15, "0x{sum>es}/1q{es\xF6/is/i/\"esi/it/e/>*sum/*/*/*su/*t/*/}/1t{es>*sim/*s\xEFs/*sit/*s\xEFmus/*s\xEFtis/*sint/}/2c{s\"\xEB" "b/s\xEB" "b/>*r}/2b{er>*s}/3a{es>*fu}/5a{s\"\xEB" "b>*r}"},
    {16, "1s{ier>*\xEF\xF6/*\xEFs/*it/*\xEFmus/*\xEFtis/*\xEFunt/}/1t{ier>*\xEF" "am/*\xEF\xE4s/*\xEF" "at/*\xEF\"\xE4mus/*\xEF\"\xE4tis/*\xEF" "ant/}/4a{ier>*act}/2b{ier>*i}/2a{ier>*\xEF}/3a{ier>*i}/5a{ier>*\xEF}"},
    {17, "4a{d>*dit}/3a{d>*did}"},
    {18, "4a{el\"\xEF>*ul}"},
    {19, "4a{r\"\xEF>*r}"},
    {20, "4a{r\"\xEF>*r}"},
    {21, "4a{l\"\xEF>*l}"},
    {22, "4a{\"\xEF>*}"},
    {23, "4a{\"\xEF>*}"},
    {24, "3a{>*}"},
    {25, "3a{iu>+i\xFC}/4a{iu>+i\xFC}"},
    {26, "3z{\xE4>\xEB*}/4a{i>*\xEB}"},
    {28, "4a{dit>*s}"},
    {30, "F9009"},
    {32, "4a{v>*\xFCt}"},
    {33, "4a{uu>*\xFCtu}"},
    {34, "4a{end>*\xEBns}"},
    {35, "3a{qu>*x}/4a{qu>*ct}"},
    {36, "3a{c>*x}/4a{c>*ct}"},
    {37, "3a{g>*x}/4a{g>*ct}"},
    {38, "3a{gu>*x}/4a{gu>*ct}"},
    {39, "3a{u>*\xFCx}/4a{u>*ctu}"},
    {40, "3a{h>*x}/4a{h>*ct}"},
    {41, "3a{iv>*\xEFx}/4a{iv>*\xEF" "ct\xFCr}"},
    {42, "3a{p>*ps}/4a{p>*pt}"},
    {43, "3a{b>*ps}/4a{b>*pt}"},
    {44, "3a{r>*ss}/4a{r>*st}"},
    {45, "3a{n>*ps}/4a{n>*pt}"},
    {46, "3a{m>*mps}/4a{m>*mpt}"},
    {47, "3a{\xEB" "d>*ess}/4a{\xEB" "d>*ess}/0x{ce>c\xEB}"},
    {48, "3a{d>*s}/4a{d>*s}"},
    {49, "3a{m>*ss}/4a{m>*ss}"},
    {51, "4a{u>*tu}"},
    {52, "3a{\xF6n>*os}/4a{\xF6nu>*ositu}/0x{po>p\xF6}"},
    {53, "3a{ern>*r\xEBv}/4a{ern>*r\xEBt}"},
    {54, "3a{ern>*r\xE4v}/4a{ern>*r\xE4t}"},
    {55, "3a{in>*\xEFv}/4a{n>*t}"},
    {56, "3a{er>*r\xEFv}/4a{er>*r\xEFt}"},
    {57, "3a{s>*s\xEFv}/4a{ss>*ss\xEFt}"},
    {58, "3a{sc>*v}/4a{sc>*t}"},
    {59, "3a{t>*t\xEFv}/4a{t>*t\xEFt}"},
    {60, "3a{t>*tit}"},
    {61, "3a{fer>*tul}/4a{fer>*l\xE4t}"},
    {62, "4a{>_}"},
    {63, "4a{or\"\xEF>\"or}"},
    {64, "3a{la>+l\xE4}/4a{av>+*aut}/4b{>\"\xE4tus}"},
    {65, "4a{ini>*en}"},
    {66, "4a{it>*s}/3a{an>*\xE4ns}"},
    {67, "3a{g>*x}/4a{gi>*c}"},
    {68, "3a{d>*s}/4a{dit>*s}"},
    {69, "3a{g>*s}/4a{git>*s}"},
    {70, "3a{\xEBsc>*u}/4a{\xEBsc>*it}/0x{es>\xEBs}"},
    {71, "3a{ct>*x}/4a{ct>*x}"},
    {72, "3a{ed>+\xEB" "d}/4a{ed>*\xEBs}"},
    {73, "4a{\xEF" "d>*is}/0x{ci>c\xEF}/0b{\xEF" "d>\"idere}"},
    {74, "free"},
    {75, "0x{es>\xEBs}"},
    {76, "3a{ct>*xu}/4a{ct>*x}"},
    {77, "3a{t>*x}/4a{t>*x}"},
    {78, "3a{>*u}/4a{c>c*it}"},
    {79, "3a{t>*ss}/4a{t>*ss}"},
    {80, "3a{v>*b}"},
    {81, "3a{\xEFsc>*u}/4a{\xEFsc>*it}/0x{is>\xEFs}"},
    {82, "3a{u>+}"},
    {83, "0x{id>\xEF" "d}/4a{d>*s}/F9007"},
    {84, "3q{\"\xEFv/\xEFv\"i/vi/vi/\xEFv\"i/v\xEF/>+/\"\xEF+/+/+/\"\xEF+/+/}/3r{\xEFve/\xEFve/\xEFve/\xEFv\"e/\xEFv\"e/\xEFve/>\xEF+/\xEF+/\xEF+/\"\xEF+/\"\xEF+/\xEF+/}/5a{\xEFve>+\xEB/+\xEB/}/5b{\xEFv\"i/\xEFvi/>\"\xEF+/\xEF+/}"},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_lat

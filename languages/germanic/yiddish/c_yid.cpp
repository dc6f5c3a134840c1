// Rule table of Yiddish (language id 96): the rule string of each model
// number, 1 to 36; models 4 to 9 have no rule. The rows are in the language's
// Latin transcription ("´´" for the double yud).
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_yid {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p3/0a{n>}/4a{>t}"},
    {2, "1p4/0a{en>}/4a{>t}"},  // lernen, gelernt (the participle has no e: woinen, gewoint)
    {3, "1b{t>+}/1p5/0a{n>}/4a{>+}"},
    {10, "1p3/0a{n>}/4c{a>*o}/4a{>n}"},
    {11, "1p3/0a{n>}/4c{e>*o}/4a{>n}"},
    {12, "1p3/0a{n>}/4c{i>*o}/4a{>n}"},
    {13, "1p3/0a{n>}/4c{i>*oi}/4a{>n}"},
    {14, "1p3/0a{n>}/4c{ei>*oi}/4a{>n}"},
    {15, "1p3/0a{n>}/4c{ie>*oig}/4a{>n}"},
    {16, "1p3/0a{n>}/4c{i>*u}/4a{>n}"},
    {17, "1p3/0a{en>}/4c{i>*u}/4a{>en}"},
    {18, "1p3/0a{n>}/4c{ei>*i}/4a{>n}"},
    {19, "1p3/0a{en>}/4c{ei>*ig}/4a{>n}"},
    {20, "1p3/0a{n>}/4c{eid>*it}/4a{>n}"},
    {21, "1p3/0a{n>}/4c{ei>*ang}/4a{>en}"},
    {22, "1p3/0a{n>}/4c{ei>*and}/4a{>en}"},
    {23, "1p3/0a{n>}/4a{>*n}"},
    {24, "1p3/0a{n>}/4c{i>*e}/4a{>n}"},
    {25, "1p3/0a{n>}/4c{oi>*o}/4a{>n}"},
    {26, "1p3/0a{n>}/4c{ei>*o}/4a{>n}"},
    {27, "1p3/0a{n>}/1a{>e}/4a{>*en}"},
    {28, "1p3/0a{n>}/4c{es>*ges}/4a{>n}"},
    {29, "1p3/0a{n>}/4c{ang>*ach}/4a{>t}"},
    {30, "1p6/0a{n>}/4a{>t}"},
    {31, "1p6/0a{n>}/4c{e>*o}/4a{>n}"},
    {32, "1p6/4c{i>*o}/4a{>t}"},
    {33, "1s{l>*l/*st/*t/*ln/*t/*ln/}/4a{>t}"},
    {34, "1p6/4a{>t}"},
    {35, "0a{n>}/1s{sei>*bin/*bist/*is/*\xB4\xB4" "enen/*\xB4\xB4" "ent/*\xB4\xB4" "enen/}/4c{sei>we*}/4a{>n}/5b{sei>*sei}/5c{sei>*seit}"},
    {36, "0a{n>}/1s{b>b/*st/*t/bn/*t/bn/}/4c{ob>*a}/4a{>t}"},
    {37, "1p3/0a{n>}/1s{eb>*ib/*ist/*it/*ibn/*it/*ibn/}/4a{>*n}"},  // gebn: gib, gegebn
    {38, "1p4/0a{en>}/4a{>*en}"},                                   // kumen: gekumen
    {39, "1p4/0a{en>}/4c{e>*u}/4a{>en}"},                           // nemen: genumen
    {40, "1p4/0a{en>}/4c{i>*u}/4a{>en}"},                           // trinken: getrunken
};
// clang-format on

constexpr auto kTable = common::LayOutRules<40>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_yid

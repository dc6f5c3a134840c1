// Rule table of Turkish (language id 31): the rule string of each model
// number. A rule gives the verb's vowel pattern in its "0v" item: the a/e
// vowel of its endings, the vowel of its aorist and its four-way harmony
// vowel. Models 1 and 2 (gitmek, etmek) also turn a final t into d before a
// vowel ("0a{v:t>*d}"). The quoted first item names the stem's last vowel or
// ending and is not read. Texts are Windows-1252.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_tur {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0a{v:t>*d}/0v{>eei}"},
    {2, "0a{v:t>*d}/0v{>eei}"},
    {10, "\"a\"/0v{>aaI}"},
    {11, "\"I\"/0v{>aII}"},
    {12, "\"o\"/0v{>aoo}"},
    {13, "\"u\"/0v{>auu}"},
    {15, "\"e\"/0v{>eei}"},
    {16, "\"i\"/0v{>eii}"},
    {17, "\"ö\"/0v{>eöö}"_cp},
    {18, "\"ü\"/0v{>eüü}"_cp},
    {20, "\"amak\"/0v{>aaI}"},
    {21, "\"Imak\"/0v{>aII}"},
    {22, "\"omak\"/0v{>aoo}"},
    {23, "\"umak\"/0v{>auu}"},
    {25, "\"emek\"/0v{>eei}"},
    {26, "\"imek\"/0v{>eii}"},
    {27, "\"ömek\"/0v{>eöö}"_cp},
    {28, "\"ümek\"/0v{>eüü}"_cp},
    {30, "\"a,u\"/0v{>aau}"},
    {31, "\"e,ü\"/0v{>eeü}"_cp},
    {32, "\"amak,u\"/0v{>aau}"},
    {33, "\"emek,ü\"/0v{>eeü}"_cp},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_tur

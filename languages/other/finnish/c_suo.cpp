// Rule table of Finnish (language id 10): the rule string of each model
// number. The rows name the verb type or the verbs each model stands for;
// the tense routines (taiv_suo.cpp) act on the model number itself and read
// of the texts only the item "1c" (model 50). Texts are Windows-1252.
#include "kernel/rule_tables.h"

namespace tamlor::C_suo {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "olla-verbi"},
    {2, "vokaali+a -verbit  I konjugaatio"},
    {3, "vokaali+\xE4 -verbit  I konjugaatio"},
    {4, "lla-verbit         III konjugaatio"},
    {5, "ll\xE4-verbit         III konjugaatio"},
    {6, "nna-verbit         III konjugaatio"},
    {7, "nn\xE4-verbit         III konjugaatio"},
    {8, "sta-verbit         III konjugaatio"},
    {9, "st\xE4-verbit         III konjugaatio"},
    {10, "rra-verbit         III konjugaatio"},
    {11, "ata-verbit         IV konjugaatio"},
    {12, "\xE4t\xE4-verbit         IV konjugaatio"},
    {13, "ita-verbit         V konjugaatio"},
    {14, "it\xE4-verbit         V konjugaatio"},
    {15, "da-verbit          II konjugaatio"},
    {16, "d\xE4-verbit          II konjugaatio"},
    {17, "eta-verbit         VI konjugaatio"},
    {18, "et\xE4-verbit         VI konjugaatio"},
    {19, "imperfektiss\xE4 vartalon t -> s"},
    {20, "preseens ep\xE4s\xE4\xE4nn\xF6llinen: tehd\xE4,n\xE4hd\xE4."},
    {21, "4:nnen konjugaation ita/it\xE4-verbit (selvit\xE4, h\xE4vit\xE4)"},
    {22, "lis\xE4\xE4 k vartaloon preesensiss\xE4"},
    {23, "eta/et\xE4-verbitp\xE4\xE4tteet (helpota, m\xE4" "d\xE4t\xE4)"},
    {24, "imperfekti ep\xE4s. k\xE4yd\xE4  (y->v) k\xE4vi."},
    {25, "kuten 22, mutta poista imperfektin yks.3 vartalosta \"a\" (koota)"},
    {26, "kuten 21, mutta KPT-vaihtelua (ruveta, kiivet\xE4, haljeta...) sek\xE4 sama poisto kuin 25:ss\xE4"},
    {27, "tavata (taivutus merkityksen mukaan)"},
    {28, "-vata/-v\xE4t\xE4, ei v->p -vaihtelua"},
    {29, "-oida/\xF6id\xE4 verbit, joilla my\xF6s -itse-muoto (metel\xF6i-tse-n)"},
    {30, "-eta/et\xE4 verbit, ei KPT-vaihtelua"},
    {31, "lis\xE4\xE4 k vartaloon preesensiss\xE4 (juo-sta)-tyyppisille"},
    {32, "kuten 21, mutta lis\xE4\xE4 k vartaloon"},
    {33, "aueta -> aukean; aukenen..."},
    {34, "lla/ll\xE4-verbit ilman kpt-vaihtelua (V+illa)"},
    {35, "ata-\xE4t\xE4-verbit ilman kpt-vaihtelua"},
    {36, "ita-it\xE4-verbit ilman kpt-vaihtelua"},
    {37, "da-d\xE4-verbit ilman kpt-vaihtelua"},
    {38, "eta-et\xE4-verbit ilman kpt-vaihtelua"},
    {39, "a-\xE4-verbit ilma kpt-vaihtelua"},
    {40, "ta-t\xE4 -verbit ilman kpt-vaihtelua"},
    {41, "lis\xE4\xE4 o imperfektiin"},
    {42, "poista o imperfektist\xE4"},
    {43, "hiukoa, laukoa (imperfekti ep\xE4s.)"},
    {44, "liukua,       (prees. yks 1. ja 2. heittomerkki uu)"},
    {45, "rvota-verbit (rv->rp)"},
    {46, "hylki\xE4 (lk->lj)"},
    {47, "seist\xE4"},
    {48, "kerit\xE4"},
    {49, "iljet\xE4"},
    {50, "lohkoa/1c{h>hk}"},
    {51, "auella"},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_suo

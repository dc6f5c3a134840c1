// Rule table of Finnish (language id 10): the rule string of each model
// number. The rows name the verb type or the verbs each model stands for;
// the tense routines (taiv_suo.cpp) act on the model number itself and read
// of the texts only the item "1c" (model 50). Texts are Windows-1252.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_suo {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "olla-verbi"},
    {2, "vokaali+a -verbit  I konjugaatio"},
    {3, "vokaali+ä -verbit  I konjugaatio"_cp},
    {4, "lla-verbit         III konjugaatio"},
    {5, "llä-verbit         III konjugaatio"_cp},
    {6, "nna-verbit         III konjugaatio"},
    {7, "nnä-verbit         III konjugaatio"_cp},
    {8, "sta-verbit         III konjugaatio"},
    {9, "stä-verbit         III konjugaatio"_cp},
    {10, "rra-verbit         III konjugaatio"},
    {11, "ata-verbit         IV konjugaatio"},
    {12, "ätä-verbit         IV konjugaatio"_cp},
    {13, "ita-verbit         V konjugaatio"},
    {14, "itä-verbit         V konjugaatio"_cp},
    {15, "da-verbit          II konjugaatio"},
    {16, "dä-verbit          II konjugaatio"_cp},
    {17, "eta-verbit         VI konjugaatio"},
    {18, "etä-verbit         VI konjugaatio"_cp},
    {19, "imperfektissä vartalon t -> s"_cp},
    {20, "preseens epäsäännöllinen: tehdä,nähdä."_cp},
    {21, "4:nnen konjugaation ita/itä-verbit (selvitä, hävitä)"_cp},
    {22, "lisää k vartaloon preesensissä"_cp},
    {23, "eta/etä-verbitpäätteet (helpota, mädätä)"_cp},
    {24, "imperfekti epäs. käydä  (y->v) kävi."_cp},
    {25, "kuten 22, mutta poista imperfektin yks.3 vartalosta \"a\" (koota)"},
    {26, "kuten 21, mutta KPT-vaihtelua (ruveta, kiivetä, haljeta...) sekä sama poisto kuin 25:ssä"_cp},
    {27, "tavata (taivutus merkityksen mukaan)"},
    {28, "-vata/-vätä, ei v->p -vaihtelua"_cp},
    {29, "-oida/öidä verbit, joilla myös -itse-muoto (metelöi-tse-n)"_cp},
    {30, "-eta/etä verbit, ei KPT-vaihtelua"_cp},
    {31, "lisää k vartaloon preesensissä (juo-sta)-tyyppisille"_cp},
    {32, "kuten 21, mutta lisää k vartaloon"_cp},
    {33, "aueta -> aukean; aukenen..."},
    {34, "lla/llä-verbit ilman kpt-vaihtelua (V+illa)"_cp},
    {35, "ata-ätä-verbit ilman kpt-vaihtelua"_cp},
    {36, "ita-itä-verbit ilman kpt-vaihtelua"_cp},
    {37, "da-dä-verbit ilman kpt-vaihtelua"_cp},
    {38, "eta-etä-verbit ilman kpt-vaihtelua"_cp},
    {39, "a-ä-verbit ilma kpt-vaihtelua"_cp},
    {40, "ta-tä -verbit ilman kpt-vaihtelua"_cp},
    {41, "lisää o imperfektiin"_cp},
    {42, "poista o imperfektistä"_cp},
    {43, "hiukoa, laukoa (imperfekti epäs.)"_cp},
    {44, "liukua,       (prees. yks 1. ja 2. heittomerkki uu)"},
    {45, "rvota-verbit (rv->rp)"},
    {46, "hylkiä (lk->lj)"_cp},
    {47, "seistä"_cp},
    {48, "keritä"_cp},
    {49, "iljetä"_cp},
    {50, "lohkoa/1c{h>hk}"},
    {51, "auella"},
    {52, "lj->lk -vaihtelu (hyljätä, peljätä)"_cp},
    {53, "kahdentuva konsonantti (lobata -> lobbaan, blogata -> bloggaan)"},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_suo

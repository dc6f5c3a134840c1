// Rule table of Swedish (language id 21, also read for language 19): the rule
// string of each model number; rules 1 to 58, each with the verb it is named
// after, and notes on item codes 61 to 69. Texts are Windows-1252.
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_sve {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1a{>ar}/2a{>ade}/3a{>at}/7a{>ad/at/ade/}"},  // kalla
    {2, "1a{>er}/2a{>de}/3a{>t}/7a{>d/t/da/}"},  // ställa
    {3, "1a{>er}/2a{>te}/3a{>t}/7a{>t/t/ta/}"},  // väcka
    {4, "1b{>r}/2b{>+dde}/3b{>+tt}/7a{>dd/tt/dda/}"},  // bo
    {5, "1a{>er}/2c{u>*ö}/2f{>o}/3a{>it}/7a{>en/et/na/}"_cp},  // bjuda
    {6, "1a{>er}/2c{älj>*al}/2a{>de}/3c{älj>*al}/3a{>t}/7x{älj>*al}/7a{>d/t/da/}"_cp},  // välja
    {7, "1b{>r}/2b{ö>*og}/3b{>+tt}/7x{>_}/7a{>dd/tt/dda/}"_cp},  // dö
    {8, "1a{>}/2a{>de}/3a{>t}/5a{a>}/7a{>d/t/da/}"},  // höra
    {9, "1a{>er}/2a{>de}/3a{d>tt}/7a{d>dd/tt/dda/}"},  // leda
    {10, "1a{>er}/2a{t>tte}/3a{t>tt}/7a{t>tt/tt/tta/}"},  // möta
    {11, "1a{>er}/2a{d>de}/3a{d>t}/7a{d>d/t/da/}"},  // vända
    {12, "1a{>er}/2a{m>+de}/3a{m>+t}/5a{mm>m}/7a{m>+d/+t/+da/}"},  // glömma
    {13, "1a{>er}/2a{n>+de}/3a{n>+t}/7a{n>+d/+t/+da/}"},  // känna
    {14, "1a{>ar}/2a{>ade}/3a{>aft}/5a{>a}/7x{>_}/7a{>avd/avt/avda/}"},  // ha
    {15, "1a{>er}/2c{igg>*åg}/2f{>o}/3c{igg>*eg}/3a{>at}/7x{igg>_*eg}/7a{>ad/at/ade/}"_cp},  // ligga
    {16, "1a{>er}/2c{i>*a}/3a{>*it}/2f{>o}/2g{a>*å}/3c{>\u00BD}/5f{giv>/giv//givom/given//}/7a{>en/et/na/}"_cp},  // giva
    {17, "1a{>r}/2c{e>*ad}/2f{>o}/3a{>+tt}/7a{>dd/tt/dda/}"},  // be
    {18, "1a{>r}/2c{e>*åg}/2f{>o}/3a{>+tt}/7a{>dd/tt/dda/}"_cp},  // se
    {19, "1a{>r}/2c{å>*og}/2f{>o}/3c{å>*a}/3a{>git}/7x{å>*a}/7a{>gen/get/gna/}"_cp},  // slå
    {20, "1a{>er}/2c{i>*e}/2f{>o}/3a{>it}/7a{>en/et/na/}"},  // skriva
    {21, "1a{>er}/2c{y>*ö}/2f{>o}/3c{y>*u}/3a{>it}/7x{y>*u}/7a{>en/et/na/}"_cp},  // flyga
    {22, "1a{>er}/2c{ju>*ö}/2f{>o}/3a{>it}/7a{>en/et/na/}"_cp},  // skjuta
    {23, "1a{>er}/2c{i>*a}/2f{>o}/2g{a>u}/3c{i>*u}/3a{>it}/7x{i>*u}/7a{>en/et/na/}"},  // binda
    {24, "1a{>r}/2c{å>*i}/2a{>ck}/2f{>o}/3a{>+tt}/7a{>dd/tt/dda/}"_cp},  // få
    {25, "1a{>r}/2c{å>*i}/2a{>ck}/2f{>o}/3a{>+tt}/5f{gå>/gå//gåm/gån//}/7x{å>*ång}/7a{>en/et/na/}"_cp},  // gå
    {26, "1a{>}/2c{ä>*a}/2f{>o}/2g{a>u}/3c{ä>*u}/3a{>it}/7x{ä>*u}/7a{>en/et/na/}"_cp},  // bära
    {27, "1a{>}/2c{ä>*o}/2f{>o}/2g{o>u}/3c{ä>*u}/3a{>it}/7x{ä>*u}/7a{>en/et/na/}"_cp},  // svära
    {28, "1a{>}/2c{a>*o}/2f{>o}/3a{>it}/7a{>en/et/na/}"},  // fara
    {29, "1a{>er}/2c{ä>*å}/2f{>o}/3a{>it}/7a{>en/et/na/}"_cp},  // äta
    {30, "1a{>er}/2c{å>*ä}/2f{>o}/3a{>it}/7a{>en/et/na/}"_cp},  // gråta
    {31, "1a{>er}/2c{å>*ö}/2f{>o}/3a{>it}/7a{>en/et/na/}"_cp},  // hålla
    {32, "1a{>ar}/2a{>*og}/2f{>o}/3a{>agit}/7a{>agen/aget/agna/}"},  // ta
    {33, "1a{>r}/2c{e>*av}/2f{>o}/3a{>+tt}/3d{e+tt>i*vit}/7x{e>*iv}/7a{>en/et/na/}"},  // ge
    {34, "1a{>r}/2c{e>*og}/3a{>+tt}/7x{>_}/7a{>dd/tt/dda/}"},  // le
    {35, "1a{>er}/2c{a>*ö}/2f{>o}/3a{>it}/7a{>en/et/na/}"_cp},  // falla
    {36, "1a{>r}/2c{å>*od}/2f{>o}/3a{>+tt}/7a{>dd/tt/dda/}"_cp},  // stå
    {37, "1a{var>*är}/2f{>o}/2g{a>o}/3a{>*it}/5a{a>}/5f{var>/var//varom/varen//}/7x{>_}/7a{>///}"_cp},  // vara
    {38, "1a{>}/2a{>de}/3a{>t}/7x{>_}/7a{>d/t/da/}"},  // trivas
    {39, "1a{>}/2c{jä>*a}/2f{>o}/2g{a>u}/3c{jä>*u}/3a{>it}/7x{jä>*u}/7a{>en/et/na/}"_cp},  // stjäla
    {40, "1a{>er}/2c{älj>*ål}/2a{>de}/3c{älj>*ål}/3a{>t}/7x{älj>*ål}/7a{>d/t/da/}"_cp},  // sälja
    {41, "1a{>er}/2c{ä>*a}/2a{>e}/3c{ä>*a}/7x{ä>*a}/7a{>/t/a/}"_cp},  // sätta
    {42, "1a{>}/2a{et>*isste}/3a{>at}/7x{>_}/7a{>///}"},  // veta
    {43, "1a{>er}/2c{änj>*an}/2a{>de}/3c{änj>*an}/3a{>t}/7x{änj>*an}/7a{>d/t/da/}"_cp},  // vänja
    {44, "1a{>er}/2c{ölj>*ol}/2a{>de}/3c{ölj>*ol}/3a{>t}/7y{ölj>*ol}/7a{>d/t/da/}"_cp},  // dölja
    {45, "1a{j>er}/2c{j>}/2a{>de}/3c{dj>}/3a{>tt}/5a{j>}/7x{j>}/7a{d>dd/tt/dda/}"},  // stödja
    {46, "1a{>er}/2c{äg>*a}/2a{>de}/3c{äg>*ag}/3a{>t}/7x{äg>*ag}/7a{>d/t/da/}"_cp},  // säga
    {47, "1c{unn>*an}/1a{>}/2c{u>*u}/2a{n>de}/3a{>at}/7x{>_}/7a{>///}"},  // kunna
    {48, "1c{o>a}/1a{skal>*skall;*ska}/2c{o>u}/2a{l>lle}/3a{>at}/7x{>_}/7a{>///}"},  // skola
    {49, "1a{>}/2a{ör>*orde}/3a{ör>*ort}/7x{>_}/7a{>///}"_cp},  // böra
    {50, "1a{>er}/2c{ägg>*a}/2a{>de}/3c{ägg>*ag}/3a{>t}/7x{ägg>*ag}/7a{>d/t/da/}"_cp},  // lägga
    {51, "1a{>er}/2c{mm>*m}/2f{>o}/3a{>it}/5a{ma>}/7a{>en/et/na/}"},  // komma
    {52, "1a{>ar}/2a{>ade}/3a{>at}/7a{>ad/at/ade/}/7b{>en/et/na/}"},  // besluta
    {53, "1a{>er}/2a{>te}/3a{>at}/7x{>_}/7a{>///}"},  // heta
    {54, "1a{>r}/2c{i>*ev}/2f{>o}/3a{>vit}/7a{>ven/vet/vna/}"},  // bli
    {55, "1a{>}/2a{ör>*jorde}/3c{ör>*jor}/3a{>t}/5a{a>}/7x{ör>*jor}/7a{>d/t/da/}"_cp},  // göra
    {56, "1a{j>*l}/2a{j>*le}/3c{ilj>*el}/3a{>at}/5a{ja>*l}/7x{ilj>_*el}/7a{>ad/at/ade/}"},  // vilja
    {57, "1a{>}/2a{>tte}/3a{>tt}/7x{>_}/7a{>///}"},  // må
    {58, "1a{>er}/2c{d>*t}/2f{>o}/3c{ard>*ort}/3a{>it}/7x{ard>*ord}/7a{>en/et/na/}"},  // varda
    {61, "1a liitä (vaihda) vartaloon"_cp},
    {62, "1b liitä koko sanaan"_cp},
    {64, "2c vartalon vokaalin vaihtuminen"},
    {65, "2f vanha mon. imperfekti"},
    {67, "supiini"},
    {68, "3c vartalon vokaalin vaihtuminen"},
    {69, "3d lisää uusi muoto; vartalon vokaalin vaihtuminen"_cp},
};
// clang-format on

constexpr auto kTable = common::LayOutRules<69>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_sve

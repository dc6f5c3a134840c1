// Rule table of Swedish (language id 21, also read for language 19): the rule
// string of each model number; rules 1 to 58, each with the verb it is named
// after, and notes on item codes 61 to 69. Texts are Windows-1252.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_sve {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1a{>ar}/2a{>ade}/3a{>at}/7a{>ad/at/ade/}"},  // kalla
    {2, "1a{>er}/2a{>de}/3a{>t}/7a{>d/t/da/}"},  // ställa
    {3, "1a{>er}/2a{>te}/3a{>t}/7a{>t/t/ta/}"},  // väcka
    {4, "1b{>r}/2b{>+dde}/3b{>+tt}/7a{>dd/tt/dda/}"},  // bo
    {5, "1a{>er}/2c{u>*\xF6}/2f{>o}/3a{>it}/7a{>en/et/na/}"},  // bjuda
    {6, "1a{>er}/2c{\xE4lj>*al}/2a{>de}/3c{\xE4lj>*al}/3a{>t}/7x{\xE4lj>*al}/7a{>d/t/da/}"},  // välja
    {7, "1b{>r}/2b{\xF6>*og}/3b{>+tt}/7x{>_}/7a{>dd/tt/dda/}"},  // dö
    {8, "1a{>}/2a{>de}/3a{>t}/5a{a>}/7a{>d/t/da/}"},  // höra
    {9, "1a{>er}/2a{>de}/3a{d>tt}/7a{d>dd/tt/dda/}"},  // leda
    {10, "1a{>er}/2a{t>tte}/3a{t>tt}/7a{t>tt/tt/tta/}"},  // möta
    {11, "1a{>er}/2a{d>de}/3a{d>t}/7a{d>d/t/da/}"},  // vända
    {12, "1a{>er}/2a{m>+de}/3a{m>+t}/5a{mm>m}/7a{m>+d/+t/+da/}"},  // glömma
    {13, "1a{>er}/2a{n>+de}/3a{n>+t}/7a{n>+d/+t/+da/}"},  // känna
    {14, "1a{>ar}/2a{>ade}/3a{>aft}/5a{>a}/7x{>_}/7a{>avd/avt/avda/}"},  // ha
    {15, "1a{>er}/2c{igg>*\xE5g}/2f{>o}/3c{igg>*eg}/3a{>at}/7x{igg>_*eg}/7a{>ad/at/ade/}"},  // ligga
    {16, "1a{>er}/2c{i>*a}/3a{>*it}/2f{>o}/2g{a>*\xE5}/3c{>\xBD}/5f{giv>/giv//givom/given//}/7a{>en/et/na/}"},  // giva
    {17, "1a{>r}/2c{e>*ad}/2f{>o}/3a{>+tt}/7a{>dd/tt/dda/}"},  // be
    {18, "1a{>r}/2c{e>*\xE5g}/2f{>o}/3a{>+tt}/7a{>dd/tt/dda/}"},  // se
    {19, "1a{>r}/2c{\xE5>*og}/2f{>o}/3c{\xE5>*a}/3a{>git}/7x{\xE5>*a}/7a{>gen/get/gna/}"},  // slå
    {20, "1a{>er}/2c{i>*e}/2f{>o}/3a{>it}/7a{>en/et/na/}"},  // skriva
    {21, "1a{>er}/2c{y>*\xF6}/2f{>o}/3c{y>*u}/3a{>it}/7x{y>*u}/7a{>en/et/na/}"},  // flyga
    {22, "1a{>er}/2c{ju>*\xF6}/2f{>o}/3a{>it}/7a{>en/et/na/}"},  // skjuta
    {23, "1a{>er}/2c{i>*a}/2f{>o}/2g{a>u}/3c{i>*u}/3a{>it}/7x{i>*u}/7a{>en/et/na/}"},  // binda
    {24, "1a{>r}/2c{\xE5>*i}/2a{>ck}/2f{>o}/3a{>+tt}/7a{>dd/tt/dda/}"},  // få
    {25, "1a{>r}/2c{\xE5>*i}/2a{>ck}/2f{>o}/3a{>+tt}/5f{g\xE5>/g\xE5//g\xE5m/g\xE5n//}/7x{\xE5>*\xE5ng}/7a{>en/et/na/}"},  // gå
    {26, "1a{>}/2c{\xE4>*a}/2f{>o}/2g{a>u}/3c{\xE4>*u}/3a{>it}/7x{\xE4>*u}/7a{>en/et/na/}"},  // bära
    {27, "1a{>}/2c{\xE4>*o}/2f{>o}/2g{o>u}/3c{\xE4>*u}/3a{>it}/7x{\xE4>*u}/7a{>en/et/na/}"},  // svära
    {28, "1a{>}/2c{a>*o}/2f{>o}/3a{>it}/7a{>en/et/na/}"},  // fara
    {29, "1a{>er}/2c{\xE4>*\xE5}/2f{>o}/3a{>it}/7a{>en/et/na/}"},  // äta
    {30, "1a{>er}/2c{\xE5>*\xE4}/2f{>o}/3a{>it}/7a{>en/et/na/}"},  // gråta
    {31, "1a{>er}/2c{\xE5>*\xF6}/2f{>o}/3a{>it}/7a{>en/et/na/}"},  // hålla
    {32, "1a{>ar}/2a{>*og}/2f{>o}/3a{>agit}/7a{>agen/aget/agna/}"},  // ta
    {33, "1a{>r}/2c{e>*av}/2f{>o}/3a{>+tt}/3d{e+tt>i*vit}/7x{e>*iv}/7a{>en/et/na/}"},  // ge
    {34, "1a{>r}/2c{e>*og}/3a{>+tt}/7x{>_}/7a{>dd/tt/dda/}"},  // le
    {35, "1a{>er}/2c{a>*\xF6}/2f{>o}/3a{>it}/7a{>en/et/na/}"},  // falla
    {36, "1a{>r}/2c{\xE5>*od}/2f{>o}/3a{>+tt}/7a{>dd/tt/dda/}"},  // stå
    {37, "1a{var>*\xE4r}/2f{>o}/2g{a>o}/3a{>*it}/5a{a>}/5f{var>/var//varom/varen//}/7x{>_}/7a{>///}"},  // vara
    {38, "1a{>}/2a{>de}/3a{>t}/7x{>_}/7a{>d/t/da/}"},  // trivas
    {39, "1a{>}/2c{j\xE4>*a}/2f{>o}/2g{a>u}/3c{j\xE4>*u}/3a{>it}/7x{j\xE4>*u}/7a{>en/et/na/}"},  // stjäla
    {40, "1a{>er}/2c{\xE4lj>*\xE5l}/2a{>de}/3c{\xE4lj>*\xE5l}/3a{>t}/7x{\xE4lj>*\xE5l}/7a{>d/t/da/}"},  // sälja
    {41, "1a{>er}/2c{\xE4>*a}/2a{>e}/3c{\xE4>*a}/7x{\xE4>*a}/7a{>/t/a/}"},  // sätta
    {42, "1a{>}/2a{et>*isste}/3a{>at}/7x{>_}/7a{>///}"},  // veta
    {43, "1a{>er}/2c{\xE4nj>*an}/2a{>de}/3c{\xE4nj>*an}/3a{>t}/7x{\xE4nj>*an}/7a{>d/t/da/}"},  // vänja
    {44, "1a{>er}/2c{\xF6lj>*ol}/2a{>de}/3c{\xF6lj>*ol}/3a{>t}/7y{\xF6lj>*ol}/7a{>d/t/da/}"},  // dölja
    {45, "1a{j>er}/2c{j>}/2a{>de}/3c{dj>}/3a{>tt}/7x{j>}/7a{d>dd/tt/dda/}"},  // stödja
    {46, "1a{>er}/2c{\xE4g>*a}/2a{>de}/3c{\xE4g>*ag}/3a{>t}/7x{\xE4g>*ag}/7a{>d/t/da/}"},  // säga
    {47, "1c{unn>*an}/1a{>}/2c{u>*u}/2a{n>de}/3a{>at}/7x{>_}/7a{>///}"},  // kunna
    {48, "1c{o>a}/1a{skal>*skall;*ska}/2c{o>u}/2a{l>lle}/3a{>at}/7x{>_}/7a{>///}"},  // skola
    {49, "1a{>}/2a{\xF6r>*orde}/3a{\xF6r>*ort}/7x{>_}/7a{>///}"},  // böra
    {50, "1a{>er}/2c{\xE4gg>*a}/2a{>de}/3c{\xE4gg>*ag}/3a{>t}/7x{\xE4gg>*ag}/7a{>d/t/da/}"},  // lägga
    {51, "1a{>er}/2c{mm>*m}/2f{>o}/3a{>it}/5a{ma>}/7a{>en/et/na/}"},  // komma
    {52, "1a{>ar}/2a{>ade}/3a{>at}/7a{>ad/at/ade/}/7b{>en/et/na/}"},  // besluta
    {53, "1a{>er}/2a{>te}/3a{>at}/7x{>_}/7a{>///}"},  // heta
    {54, "1a{>r}/2c{i>*ev}/2f{>o}/3a{>vit}/7a{>ven/vet/vna/}"},  // bli
    {55, "1a{>}/2a{\xF6r>*jorde}/3c{\xF6r>*jor}/3a{>t}/5a{a>}/7x{\xF6r>*jor}/7a{>d/t/da/}"},  // göra
    {56, "1a{j>*l}/2a{j>*le}/3c{ilj>*el}/3a{>at}/5a{ja>*l}/7x{ilj>_*el}/7a{>ad/at/ade/}"},  // vilja
    {57, "1a{>}/2a{>tte}/3a{>tt}/7x{>_}/7a{>///}"},  // må
    {58, "1a{>er}/2c{d>*t}/2f{>o}/3c{ard>*ort}/3a{>it}/7x{ard>*ord}/7a{>en/et/na/}"},  // varda
    {61, "1a liit\xE4 (vaihda) vartaloon"},
    {62, "1b liit\xE4 koko sanaan"},
    {64, "2c vartalon vokaalin vaihtuminen"},
    {65, "2f vanha mon. imperfekti"},
    {67, "supiini"},
    {68, "3c vartalon vokaalin vaihtuminen"},
    {69, "3d lis\xE4\xE4 uusi muoto; vartalon vokaalin vaihtuminen"},
};
// clang-format on

constexpr auto kTable = common::LayOutRules<69>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_sve

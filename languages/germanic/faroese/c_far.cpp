// Rule table of Faroese (language id 75): the rule string of each model number,
// the model's exemplar verb in the comment. Texts are Windows-1252.
// In "3E{CC>C}" (and a "3a" or "4a" item from "CC") "CC" stands for any doubled
// final letter and "C" for that letter once.
//
// The items (read by taiv_far.cpp): 0x the stem cut from the infinitive; 1a,
// 1d, 1j, 1g present stem changes of all persons, person 2, person 3 and
// persons 4-6; 1p the present's ending group; 1s the present persons given
// whole; 3a, 3c, 3d, 3D, 3e, 3E past stem changes of all persons, persons 4-6,
// persons 1-3 (twice) and person 2; 3p the past's ending group; 3m past
// alternatives; 4a, 4p the participle; 6a imperative persons.
// Ending groups: 4 -i/-ur, 5 -i/-t/-, 6 -i/-ir, 7 -i/-ar, 15 -i/-/- (present);
// 8 strong, 10 -di, 11 -a\xF0i, 13 -ti, 14 -\xF0i (past).
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_far {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {10, "0x{a>}/1p4/3d{e>*a}/3E{CC>C}/3c{e>*u}/3p8/4a{e>*u}/4p{>in}"},  // spretta
    {11, "0x{a>}/1p4/3a{\xED>*i}/3d{*i>*ei}/3p8/4a{\xED>*i}/4p{>in}"},  // bíta
    {12, "0x{a>}/1d{ja>*e}/1j{ja>*e}/1p4/3d{ja>*a}/3D{d>+t}/3e{+t>}/3c{ja>*u}/3p8/4a{ja>*o}/4p{>in}"},  // gjalda
    {13, "0x{a>}/1d{j\xF3>*\xFD}/1j{j\xF3>*\xFD}/1p4/3a{j\xF3>*u}/3d{*u>*ey}/3p8/4a{j\xF3>*o}/4p{>in}"},  // bjóða
    {14, "0x{a>}/1d{\xFA>*\xFD}/1j{\xFA>*\xFD}/1p4/3a{\xFA>*u}/3d{*u>*ey}/3p8/4a{\xFA>*o}/4p{>in}"},  // krúpa
    {15, "0x{va>}/1a{>v}/1d{\xFAgv>*\xFDg}/1j{\xFAgv>*\xFDg}/1p4/3d{\xFA>*ey}/3c{\xFA>*u}/3p8/4a{\xFA>*o}/4p{>in}"},  // flúgva
    {16, "0x{a>}/1p4/3d{i>*a}/3E{CC>C}/3c{i>*u}/3p8/4a{i>*u}/4p{>in}"},  // finna
    {17, "0x{a>}/1p4/3d{e>*a}/3E{CC>C}/3c{e>*u}/3p8/4a{e>*o}/4p{>in}"},  // detta
    {18, "0x{a>}/1p4/3d{e>*a}/3e{kk>k}/3c{e>*u}/3p8/4a{e>*u}/4p{>in}"},  // drekka
    {20, "0x{a>}/1p4/3d{i>*a}/3D{d>+t}/3e{+t>}/3c{i>*u}/3p8/4a{i>*u}/4p{>in}"},  // binda
    {21, "0x{a>}/1p4/3a{e>*\xF3}/3d{*\xF3>*a}/3p8/4a{e>*o}/4p{>in}"},  // verða
    {22, "0x{a>}/1p4/3d{e>*a}/3c{e>*u}/3p8/4a{e>*o}/4p{>in}"},  // skelva
    {23, "0x{a>}/1p4/3d{\xF8>*a}/3c{\xF8>*u}/3p8/4a{\xF8>*o}/4p{>in}"},  // søkka
    {24, "0x{a>}/1p4/3a{\xF8>*u}/3d{*u>*a}/3p8/4a{hv\xF8>*ho}/4p{>in}"},  // hvørva
    {25, "0x{a>}/1p5/3d{e>*a}/3c{e>*\xF3}/3p8/3m{rst>/rt/////}/4a{e>*o}/4p{>in}"},  // bera
    {26, "0x{a>}/1p5/3d{e>*a}/3c{e>*u}/3p8/4a{e>*o}/4p{>in}"},  // skera
    {27, "0x{a>}/1p4/3a{e>*\xF3}/3d{*\xF3>*a}/3p8/4a{e>*i}/4p{>in}"},  // geva
    {28, "0x{a>}/1p4/3d{e>*a}/3e{as>a}/3c{e>*\xF3}/3p8/4a{e>*i}/4p{>in}"},  // lesa
    {29, "0x{gva>}/1a{>gv}/1d{\xFAgv>*\xFDrt}/1j{\xFAgv>*\xFDr}/1p15/3d{>\xF0i}/3c{>\xF0u}/4p{>\xF0}"},  // trúgva
    {30, "0x{a>}/1p4/3a{i>*\xF3}/3d{*\xF3>*a}/3p8/4a{i>*i}/4p{>in}"},  // sita
    {31, "0x{ja>}/1a{>j}/1d{j>}/1j{j>}/1p4/3d{i\xF0>*a\xF0}/3c{i\xF0>*\xF3\xF0}/3p8/4a{i>*i}/4p{>in}"},  // biðja
    {32, "0x{ja>}/1a{>j}/1d{j>}/1j{j>}/1p4/3d{igg>*\xE1}/3c{igg>*\xF3g}/3p8/4a{gg>g}/4p{>i\xF0}"},  // liggja
    {33, "0x{a>}/1d{o>*e}/1j{o>*e}/1p4/3p8/4a{o>*o}/4p{>in}"},  // koma
    {34, "0x{a>}/1d{o>*ve}/1j{o>*ve}/1p4/3d{o>*va}/3c{ov>*v\xF3v}/3p8/4a{o>*o}/4p{>in}"},  // sova
    {35, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3c{a>*\xF3}/3p8/4a{ja>*o}/4p{>in}"},  // stjala
    {36, "0x{a>}/1d{a>*e}/1j{a>*e}/1p5/3a{a>*\xF3}/3p8/3m{rst>/rt/////}/4a{a>*a}/4p{>in}"},  // fara
    {37, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3a{a>*\xF3}/3p8/4a{a>*i}/4p{>in}"},  // taka
    {38, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3a{ag>*\xF3}/3c{*\xF3>*\xF3g}/3p8/4a{a>*i}/4p{>in}"},  // draga
    {40, "0x{a>}/1d{and>*end}/1j{and>*end}/1p4/3a{and>*\xF3\xF0}/3p8/4a{and>*a\xF0i}/4p{>n}"},  // standa
    {41, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3d{av>*\xF3v}/3c{av>*\xF3v}/3p8/4a{a>*i}/4p{>in}"},  // grava
    {50, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3d{a>*e}/3D{d>+t}/3e{+t>}/3c{a>*i}/3p8/4a{a>*i}/4p{>in}"},  // halda
    {51, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3d{a>*e}/3e{ll>l}/3c{a>*u}/3p8/4a{a>*a}/4p{>in}"},  // falla
    {52, "0x{a>}/1d{a>*o}/1j{a>*o}/1p4/3d{ang>*ekk}/3e{kk>k}/3c{a>*i}/3p8/4a{a>*i}/4p{>in}"},  // ganga
    {53, "0x{a>}/1d{\xE1>*\xE6r}/1j{\xE1>*\xE6r}/1p5/3d{\xE1>*ekk}/3e{kk>k}/3c{\xE1>*ing}/3p8/4a{\xE1>*ing}/4p{>in}"},  // fáa
    {54, "0x{a>}/1d{\xE1>*\xE6}/1j{\xE1>*\xE6}/1p4/3d{\xE1>*\xE6}/3c{\xE1>*\xF3}/3p8/4p{>in}"},  // láta
    {55, "0x{a>}/1d{\xE1>*\xE6}/1j{\xE1>*\xE6}/1p4/3d{\xE1s>*es}/3e{s>}/3c{\xE1>*\xF3}/3p8/4a{\xE1>*\xE1}/4p{>in}"},  // blása
    {60, "0x{a>}/1p7/3p11/4p{>a\xF0}/6a{>/a/////}"},  // byrja
    {61, "0x{a>}/1p4/3d{ing>*akk}/3e{kk>k}/3c{i>*u}/3p8/4a{i>*u}/4p{>in}"},  // springa
    {62, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3c{a>*u}/3p8/4a{a>*a}/4p{>in}"},  // vaksa
    {63, "0x{a>}/1d{\xE1>*\xE6r}/1j{\xE1>*\xE6r}/1p5/3a{\xE1>*\xF3}/3c{*\xF3>*\xF3g}/3p8/4a{\xE1>*eg}/4p{>in}"},  // sláa
    {64, "0x{a>}/1p4/3c{ey>*u}/3p8/4a{ey>*o}/4p{>in}"},  // leypa
    {65, "0x{a>}/1p4/3a{\xF8>*\xF3}/3d{*\xF3>*a}/3p8/4a{\xF8>*e}/4p{>in}"},  // kvøða
    {66, "0x{gva>}/1a{>gv}/1d{\xFAgv>*\xFDrt}/1j{\xFAgv>*\xFDr}/1p15/3p14/4p{>\xF0}"},  // búgva
    {67, "0x{a>}/1p4/3d{i>*e}/3c{i>*\xF8}/3p14/4a{ig>*ag}/4p{>t}"},  // siga
    {80, "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{e>*a}/3p10/4a{e>*a}/4p{>t}"},  // telja
    {81, "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3p10/4p{>t}"},  // skilja
    {82, "0x{a>}/1s{>*eri/*ert/*er/*eru/*eru/*eru/}/3a{er>*ar}/3c{*ar>*\xF3r}/3p8/3m{rst>/rt/////}/4p{>i\xF0}"},  // vera
    {90, "0x{a>}/1s{v>*eit/*eitst/*eit/ita/ita/ita/}/3a{t>*s}/3p13/4p{>a\xF0}"},  // vita
    {91, "0x{a>}/1s{k>*ann/*anst/*ann/unnu/unnu/unnu/}/3a{n>+}/3p10/4p{>a\xF0}"},  // kunna
    {92, "0x{a>}/1s{m*>an(n)/an(s)t/an(n)/unna;*munnu/unna;*munnu/unna;*munnu/}/3a{n>+}/3p10/4p{>a\xF0}"},  // munna
    {93, "0x{a>}/1s{sk>*al/*alt/*al/ulu/ulu/ulu/}/3p10/4p{>a\xF0}"},  // skula
    {94, "0x{ja>}/1s{vi*>l/lt/l/lja/lja/lja/}/3p10/4p{>ja\xF0}"},  // vilja
    {95, "0x{ega>}/1s{m>*\xE1/*\xE1st/*\xE1/*ugu/*ugu/*ugu/}/3a{>*\xE1t}/3p13/4a{>*\xE1t}/4p{>t}"},  // mega
    {96, "0x{a>}/1s{s>\xEDggi/*\xE6rt/*\xE6r/\xEDggja/\xEDggja/\xEDggja/}/3d{\xEDggj>*\xE1}/3c{\xEDggj>*\xF3}/3p8/4a{\xEDggj>*\xE6}/4p{>\xF0}"},  // síggja
    {97, "0x{a>}/1s{>*ann/*anst/*ann/unna/unna/unna/}/3a{nn>+n}/3p13/4a{nn>+n}/4p{>t}"},  // unna
    {100, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3d{av>*ev}/3c{av>*\xF8v}/3p14/3m{\xF0u>///du/du/du/}/4p{>t}"},  // hava
    {101, "0x{a>}/1j{er>*er}/1p5/3a{e>*j\xF8}/3p10/4a{e>*j\xF8}/4p{>t}"},  // gera
    {102, "0x{a>}/1p4/3a{eig>*\xE1t}/3p13/4a{eig>*\xE1t}/4p{>t}"},  // eiga
    {103, "0x{ja>}/1g{>j}/1p6/3a{CC>C}/3p10/4a{CC>C}/4p{>t}"},  // byggja
    {105, "0x{ja>}/1a{>j}/1d{j>}/1j{j>}/1p4/3d{egg>*eg}/3c{egg>*\xF8g}/3p14/3m{\xF0u>///du/du/du/}/4a{egg>*ag}/4p{>t}"},  // leggja
    {106, "0x{ja>}/1a{>j}/1d{j>}/1j{j>}/1p5/3a{y>*u}/3p10/4a{y>*u}/4p{>t}"},  // spyrja
    {107, "0x{ja>}/1a{>j}/1d{j>}/1j{j>}/1p5/3a{e>*a}/3p10/4a{e>*a}/4p{>t}"},  // berja
    {108, "0x{ja>}/1g{>j}/1p6/3p13/4p{>t}"},  // søkja
    {110, "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{ev>*av}/3p10/4a{ev>*av}/4p{>t}"},  // krevja
    {111, "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{em>*am}/3p10/4a{em>*am}/4p{>t}"},  // temja
    {112, "0x{a>}/1p6/3a{d>}/3p10/4a{d>}/4p{>t}"},  // senda
    {113, "0x{a>}/1p4/3p13/4p{>t}"},  // seta
    {114, "0x{a>}/1p4/3a{y>*u}/3p13/4a{y>*u}/4p{>t}"},  // flyta
    {115, "0x{a>}/1p6/3p13/4p{>t}"},  // keypa
    {116, "0x{a>}/1p6/3a{CC>C}/3p13/4a{CC>C}/4p{>t}"},  // missa
    {117, "0x{a>}/1p6/3a{CC>C}/3p10/4a{CC>C}/4p{>t}"},  // kenna
    {118, "0x{a>}/1p4/3a{eg>*\xF3}/3c{*\xF3>*\xF3g}/3p8/4a{e>*i}/4p{>in}"},  // vega
    {119, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3a{a>*\xF3}/3p8/4p{>in}"},  // ala
    {120, "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{en>*an}/3p10/4a{en>*an}/4p{>t}"},  // venja
    {121, "0x{a>}/1p6/3a{\xF0>d}/3p10/4a{\xF0>}/4p{>tt}"},  // leiða
    {122, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3c{a>*\xF3}/3p8/4p{>in}"},  // lata
    {123, "0x{a>}/1d{j\xFA>*\xFD}/1j{j\xFA>*\xFD}/1p4/3a{j\xFA>*u}/3d{*u>*ey}/3p8/4a{j\xFA>*o}/4p{>in}"},  // fjúka
    {124, "0x{a>}/1p6/3a{t>}/3p13/4p{>}"},  // lyfta
    {125, "0x{a>}/1p6/3p10/4p{>a\xF0}"},  // duga
    {126, "0x{a>}/1p6/3p13/4p{>a\xF0}"},  // vaka
    {130, "0x{a>}/1p6/3p10/4p{>t}"},  // døma
    {140, "0x{a>}/1p7/3p11/4p{>a\xF0}"},  // kasta
    {131, "0x{va>}/1a{>v}/1d{oggv>*egg}/1j{oggv>*egg}/1p4/3d{ogg>*j\xF3}/3c{ogg>*jugg}/3p8/4p{>in}"},  // hoggva
    {135, "0x{va>}/1a{>v}/1d{v>}/1j{v>}/1p4/3d{\xF8>*a}/3c{\xF8>*u}/3p8/4a{\xF8>*o}/4p{>in}"},  // sløkkva
    {136, "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{y>*u}/3p10/4a{y>*u}/4p{>t}"},  // dylja
    {150, "0x{ja>}/1a{>j}/1d{j>}/1j{j>}/1p5/3d{e>*\xF3}/3c{e>*\xF3}/3p8/4a{e>*o}/4p{>in}"},  // sverja
    {151, "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{\xF8>*a}/3p10/4a{\xF8>*a}/4p{>t}"},  // dvølja
    {152, "0x{a>}/1p4/3a{e>*\xE1}/3p8/4a{e>*e}/4p{>in}"},  // eta
    {153, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3a{a>*\xF3}/3p8/4a{a>*e}/4p{>in}"},  // aka
    {154, "0x{a>}/1d{\xE1>*\xE6}/1j{\xE1>*\xE6}/1p4/3a{\xE1>*\xE6}/3c{*\xE6>*\xF3}/3p8/4a{\xE1>*\xE1}/4p{>in}"},  // gráta
};
// clang-format on

constexpr auto kTable = common::LayOutRules<154>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_far

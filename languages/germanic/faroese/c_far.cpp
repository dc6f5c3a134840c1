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
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_far {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {10, "0x{a>}/1p4/3d{e>*a}/3E{CC>C}/3c{e>*u}/3p8/4a{e>*u}/4p{>in}"},  // spretta
    {11, "0x{a>}/1p4/3a{í>*i}/3d{*i>*ei}/3p8/4a{í>*i}/4p{>in}"_cp},  // bíta
    {12, "0x{a>}/1d{ja>*e}/1j{ja>*e}/1p4/3d{ja>*a}/3D{d>+t}/3e{+t>}/3c{ja>*u}/3p8/4a{ja>*o}/4p{>in}"},  // gjalda
    {13, "0x{a>}/1d{jó>*ý}/1j{jó>*ý}/1p4/3a{jó>*u}/3d{*u>*ey}/3p8/4a{jó>*o}/4p{>in}"_cp},  // bjóða
    {14, "0x{a>}/1d{ú>*ý}/1j{ú>*ý}/1p4/3a{ú>*u}/3d{*u>*ey}/3p8/4a{ú>*o}/4p{>in}"_cp},  // krúpa
    {15, "0x{va>}/1a{>v}/1d{úgv>*ýg}/1j{úgv>*ýg}/1p4/3d{ú>*ey}/3c{ú>*u}/3p8/4a{ú>*o}/4p{>in}"_cp},  // flúgva
    {16, "0x{a>}/1p4/3d{i>*a}/3E{CC>C}/3c{i>*u}/3p8/4a{i>*u}/4p{>in}"},  // finna
    {17, "0x{a>}/1p4/3d{e>*a}/3E{CC>C}/3c{e>*u}/3p8/4a{e>*o}/4p{>in}"},  // detta
    {18, "0x{a>}/1p4/3d{e>*a}/3e{kk>k}/3c{e>*u}/3p8/4a{e>*u}/4p{>in}"},  // drekka
    {20, "0x{a>}/1p4/3d{i>*a}/3D{d>+t}/3e{+t>}/3c{i>*u}/3p8/4a{i>*u}/4p{>in}"},  // binda
    {21, "0x{a>}/1p4/3a{e>*ó}/3d{*ó>*a}/3p8/4a{e>*o}/4p{>in}"_cp},  // verða
    {22, "0x{a>}/1p4/3d{e>*a}/3c{e>*u}/3p8/4a{e>*o}/4p{>in}"},  // skelva
    {23, "0x{a>}/1p4/3d{ø>*a}/3c{ø>*u}/3p8/4a{ø>*o}/4p{>in}"_cp},  // søkka
    {24, "0x{a>}/1p4/3a{ø>*u}/3d{*u>*a}/3p8/4a{hvø>*ho}/4p{>in}"_cp},  // hvørva
    {25, "0x{a>}/1p5/3d{e>*a}/3c{e>*ó}/3p8/3m{rst>/rt/////}/4a{e>*o}/4p{>in}"_cp},  // bera
    {26, "0x{a>}/1p5/3d{e>*a}/3c{e>*u}/3p8/4a{e>*o}/4p{>in}"},  // skera
    {27, "0x{a>}/1p4/3a{e>*ó}/3d{*ó>*a}/3p8/4a{e>*i}/4p{>in}"_cp},  // geva
    {28, "0x{a>}/1p4/3d{e>*a}/3e{as>a}/3c{e>*ó}/3p8/4a{e>*i}/4p{>in}"_cp},  // lesa
    {29, "0x{gva>}/1a{>gv}/1d{úgv>*ýrt}/1j{úgv>*ýr}/1p15/3d{>ði}/3c{>ðu}/4p{>ð}"_cp},  // trúgva
    {30, "0x{a>}/1p4/3a{i>*ó}/3d{*ó>*a}/3p8/4a{i>*i}/4p{>in}"_cp},  // sita
    {31, "0x{ja>}/1a{>j}/1d{j>}/1j{j>}/1p4/3d{ið>*að}/3c{ið>*óð}/3p8/4a{i>*i}/4p{>in}"_cp},  // biðja
    {32, "0x{ja>}/1a{>j}/1d{j>}/1j{j>}/1p4/3d{igg>*á}/3c{igg>*óg}/3p8/4a{gg>g}/4p{>ið}"_cp},  // liggja
    {33, "0x{a>}/1d{o>*e}/1j{o>*e}/1p4/3p8/4a{o>*o}/4p{>in}"},  // koma
    {34, "0x{a>}/1d{o>*ve}/1j{o>*ve}/1p4/3d{o>*va}/3c{ov>*vóv}/3p8/4a{o>*o}/4p{>in}"_cp},  // sova
    {35, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3c{a>*ó}/3p8/4a{ja>*o}/4p{>in}"_cp},  // stjala
    {36, "0x{a>}/1d{a>*e}/1j{a>*e}/1p5/3a{a>*ó}/3p8/3m{rst>/rt/////}/4a{a>*a}/4p{>in}"_cp},  // fara
    {37, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3a{a>*ó}/3p8/4a{a>*i}/4p{>in}"_cp},  // taka
    {38, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3a{ag>*ó}/3c{*ó>*óg}/3p8/4a{a>*i}/4p{>in}"_cp},  // draga
    {40, "0x{a>}/1d{and>*end}/1j{and>*end}/1p4/3a{and>*óð}/3p8/4a{and>*aði}/4p{>n}"_cp},  // standa
    {41, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3d{av>*óv}/3c{av>*óv}/3p8/4a{a>*i}/4p{>in}"_cp},  // grava
    {50, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3d{a>*e}/3D{d>+t}/3e{+t>}/3c{a>*i}/3p8/4a{a>*i}/4p{>in}"},  // halda
    {51, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3d{a>*e}/3e{ll>l}/3c{a>*u}/3p8/4a{a>*a}/4p{>in}"},  // falla
    {52, "0x{a>}/1d{a>*o}/1j{a>*o}/1p4/3d{ang>*ekk}/3e{kk>k}/3c{a>*i}/3p8/4a{a>*i}/4p{>in}"},  // ganga
    {53, "0x{a>}/1d{á>*ær}/1j{á>*ær}/1p5/3d{á>*ekk}/3e{kk>k}/3c{á>*ing}/3p8/4a{á>*ing}/4p{>in}"_cp},  // fáa
    {54, "0x{a>}/1d{á>*æ}/1j{á>*æ}/1p4/3d{á>*æ}/3c{á>*ó}/3p8/4p{>in}"_cp},  // láta
    {55, "0x{a>}/1d{á>*æ}/1j{á>*æ}/1p4/3d{ás>*es}/3e{s>}/3c{á>*ó}/3p8/4a{á>*á}/4p{>in}"_cp},  // blása
    {60, "0x{a>}/1p7/3p11/4p{>að}/6a{>/a/////}"_cp},  // byrja
    {61, "0x{a>}/1p4/3d{ing>*akk}/3e{kk>k}/3c{i>*u}/3p8/4a{i>*u}/4p{>in}"},  // springa
    {62, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3c{a>*u}/3p8/4a{a>*a}/4p{>in}"},  // vaksa
    {63, "0x{a>}/1d{á>*ær}/1j{á>*ær}/1p5/3a{á>*ó}/3c{*ó>*óg}/3p8/4a{á>*eg}/4p{>in}"_cp},  // sláa
    {64, "0x{a>}/1p4/3c{ey>*u}/3p8/4a{ey>*o}/4p{>in}"},  // leypa
    {65, "0x{a>}/1p4/3a{ø>*ó}/3d{*ó>*a}/3p8/4a{ø>*e}/4p{>in}"_cp},  // kvøða
    {66, "0x{gva>}/1a{>gv}/1d{úgv>*ýrt}/1j{úgv>*ýr}/1p15/3p14/4p{>ð}"_cp},  // búgva
    {67, "0x{a>}/1p4/3d{i>*e}/3c{i>*ø}/3p14/4a{ig>*ag}/4p{>t}"_cp},  // siga
    {80, "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{e>*a}/3p10/4a{e>*a}/4p{>t}"},  // telja
    {81, "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3p10/4p{>t}"},  // skilja
    {82, "0x{a>}/1s{>*eri/*ert/*er/*eru/*eru/*eru/}/3a{er>*ar}/3c{*ar>*ór}/3p8/3m{rst>/rt/////}/4p{>ið}/6a{>///um/ið//}"_cp},  // vera
    {90, "0x{a>}/1s{v>*eit/*eitst/*eit/ita/ita/ita/}/3a{t>*s}/3p13/4p{>að}"_cp},  // vita
    {91, "0x{a>}/1s{k>*ann/*anst/*ann/unnu/unnu/unnu/}/3a{n>+}/3p10/4p{>að}"_cp},  // kunna
    {92, "0x{a>}/1s{m*>an(n)/an(s)t/an(n)/unna;*munnu/unna;*munnu/unna;*munnu/}/3a{n>+}/3p10/4p{>að}"_cp},  // munna
    {93, "0x{a>}/1s{sk>*al/*alt/*al/ulu/ulu/ulu/}/3p10/4p{>að}"_cp},  // skula
    {94, "0x{ja>}/1s{vi*>l/lt/l/lja/lja/lja/}/3p10/4p{>jað}"_cp},  // vilja
    {95, "0x{ega>}/1s{m>*á/*ást/*á/*ugu/*ugu/*ugu/}/3a{>*át}/3p13/4a{>*át}/4p{>t}"_cp},  // mega
    {96, "0x{a>}/1s{s>íggi/*ært/*ær/íggja/íggja/íggja/}/3d{íggj>*á}/3c{íggj>*ó}/3p8/4a{íggj>*æ}/4p{>ð}"_cp},  // síggja
    {97, "0x{a>}/1s{>*ann/*anst/*ann/unna/unna/unna/}/3a{nn>+n}/3p13/4a{nn>+n}/4p{>t}"},  // unna
    {100, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3d{av>*ev}/3c{av>*øv}/3p14/3m{ðu>///du/du/du/}/4p{>t}"_cp},  // hava
    {101, "0x{a>}/1j{er>*er}/1p5/3a{e>*jø}/3p10/4a{e>*jø}/4p{>t}"_cp},  // gera
    {102, "0x{a>}/1p4/3a{eig>*át}/3p13/4a{eig>*át}/4p{>t}"_cp},  // eiga
    {103, "0x{ja>}/1g{>j}/1p6/3a{CC>C}/3p10/4a{CC>C}/4p{>t}"},  // byggja
    {105, "0x{ja>}/1a{>j}/1d{j>}/1j{j>}/1p4/3d{egg>*eg}/3c{egg>*øg}/3p14/3m{ðu>///du/du/du/}/4a{egg>*ag}/4p{>t}"_cp},  // leggja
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
    {118, "0x{a>}/1p4/3a{eg>*ó}/3c{*ó>*óg}/3p8/4a{e>*i}/4p{>in}"_cp},  // vega
    {119, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3a{a>*ó}/3p8/4p{>in}"_cp},  // ala
    {120, "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{en>*an}/3p10/4a{en>*an}/4p{>t}"},  // venja
    {121, "0x{a>}/1p6/3a{ð>d}/3p10/4a{ð>}/4p{>tt}"_cp},  // leiða
    {122, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3c{a>*ó}/3p8/4p{>in}"_cp},  // lata
    {123, "0x{a>}/1d{jú>*ý}/1j{jú>*ý}/1p4/3a{jú>*u}/3d{*u>*ey}/3p8/4a{jú>*o}/4p{>in}"_cp},  // fjúka
    {124, "0x{a>}/1p6/3a{t>}/3p13/4p{>}"},  // lyfta
    {125, "0x{a>}/1p6/3p10/4p{>að}"_cp},  // duga
    {126, "0x{a>}/1p6/3p13/4p{>að}"_cp},  // vaka
    {130, "0x{a>}/1p6/3p10/4p{>t}"},  // døma
    {140, "0x{a>}/1p7/3p11/4p{>að}"_cp},  // kasta
    {131, "0x{va>}/1a{>v}/1d{oggv>*egg}/1j{oggv>*egg}/1p4/3d{ogg>*jó}/3c{ogg>*jugg}/3p8/4p{>in}"_cp},  // hoggva
    {135, "0x{va>}/1a{>v}/1d{v>}/1j{v>}/1p4/3d{ø>*a}/3c{ø>*u}/3p8/4a{ø>*o}/4p{>in}"_cp},  // sløkkva
    {136, "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{y>*u}/3p10/4a{y>*u}/4p{>t}"},  // dylja
    {150, "0x{ja>}/1a{>j}/1d{j>}/1j{j>}/1p5/3d{e>*ó}/3c{e>*ó}/3p8/4a{e>*o}/4p{>in}"_cp},  // sverja
    {151, "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{ø>*a}/3p10/4a{ø>*a}/4p{>t}"_cp},  // dvølja
    {152, "0x{a>}/1p4/3a{e>*á}/3p8/4a{e>*e}/4p{>in}"_cp},  // eta
    {153, "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3a{a>*ó}/3p8/4a{a>*e}/4p{>in}"_cp},  // aka
    {154, "0x{a>}/1d{á>*æ}/1j{á>*æ}/1p4/3a{á>*æ}/3c{*æ>*ó}/3p8/4a{á>*á}/4p{>in}"_cp},  // gráta
};
// clang-format on

constexpr auto kTable = common::LayOutRules<154>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_far

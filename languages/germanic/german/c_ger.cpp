// Rule table of German (language id 22): the rule string of each model number;
// rules 1 to 101, 103, 105 to 110 and 115, each with the verb it is named after.
// Texts are Windows-1252; forms are in the reformed spelling (du musst, er isst).
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_ger {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p1/1q8/1b{b>*}/3a{b>*tt}/3b{>e}/3p5/3c{a>ä}/3q8/4a{>t}"_cp},  // haben
    {2, "E/0d{in>}/1s{se>*bin/*bist/*ist/*sind/*seid/*sind/}/1t{>*i/*iest/*i/*ien/*iet/*ien/}/3a{se>*war}/3p19/3c{a>ä}/3q8/5p5/4a{se>wesen*}/6a{>*iend}"_cp},  // sein
    {3, "E/1p17/1q8/1b{erd>*ir}/3a{erd>*urd}/3p8/3c{u>ü}/3q8/3f{erd>\u00BDard*/\u00BDardst*/\u00BDard*/}/4c{e>o*}/4a{>en}"_cp},  // werden
    {4, "1p1/1q8/3a{>t}/3p8/3q8/4a{>t}/5c{e>+}"},  // sagen
    {5, "1p3/1q8/3a{ei>*ie}/3p7/3q8/4c{ei>ie*}/4a{>en}/5c{e>+}"},  // meiden
    {6, "1p1/1q8/1b{a>*ä}/4a{>*en}/3a{ac>*u}/3p18/3c{u>ü}/3q8/3f{>te/test/te/ten/tet/ten/}/F22001"_cp},  // backen
    {7, "1p2/1q8/3a{ei>*ie}/3p12/3q8/4c{ei>ie*}/4a{>en}/5c{e>+}"},  // preisen
    {8, "1p1/1q8/3a{eif>*iff}/3p6/3q8/4c{eif>iff*}/4a{>en}/5c{e>+}"},  // greifen
    {9, "1p2/1q8/3a{eiß>*iss}/3p12/3q8/4c{eiß>iss*}/4a{>en}/5c{e>+}"_cp},  // beißen
    {10, "1p3/1q8/3a{eit>*itt}/3p7/3q8/4c{eit>itt*}/4a{>en}/5c{e>+}"},  // reiten
    {11, "1p3/1q8/3a{eid>*itt}/3p7/3q8/4c{eid>itt*}/4a{>en}/5c{e>+}"},  // leiden
    {12, "1p1/1q8/3a{ei>*i}/3p6/3q8/4c{ei>i*}/4a{>en}/5c{e>+}"},  // gleichen
    {13, "1p1/1q8/3a{ei>*ie}/3p5/3q8/4c{ei>ie*}/4a{>n}/5c{e>+}"},  // schreien
    {14, "1p1/1q8/3a{ie>*o}/3p6/3c{o>ö}/3q8/4c{ie>o*}/4a{>en}/5c{e>+}"_cp},  // biegen
    {15, "1p2/1q8/3a{ieß>*oss}/3p12/3c{o>ö}/3q8/4c{ieß>oss*}/4a{>en}/5c{e>+}"_cp},  // fließen
    {16, "1p3/1q8/3a{ie>*o}/3p7/3c{o>ö}/3q8/4c{ie>o*}/4a{>en}/5c{e>+}"_cp},  // bieten
    {17, "1p1/1q8/3a{ieh>*og}/3p6/3c{o>ö}/3q8/4c{ieh>og*}/4a{>en}/5c{e>+}"_cp},  // ziehen
    {18, "1p1/1q8/3a{ü>*o}/3p6/3c{o>ö}/3q8/4c{ü>o*}/4a{>en}/5c{e>+}"_cp},  // lügen
    {19, "1p1/1q8/1b{e>*ie}/3a{e>*a}/3p6/3c{a>ö}/3d{ö>ä}/3q8/4c{e>o*}/4a{>en}/5p3"_cp},  // befehlen
    {20, "E/1p1/1q8/3a{eh>*ing}/3p6/3q8/4c{eh>ang*}/4a{>en}/5c{e>+}"},  // gehen
    {21, "1p1/1q8/1b{au>*äu}/3a{auf>*off}/3p6/3c{o>ö}/3q8/4c{auf>off*}/4a{>en}/5c{e>+}"_cp},  // saufen
    {22, "1p1/1q8/3a{au>*o}/3p6/3c{o>ö}/3q8/3f{>te/test/te/ten/tet/ten/}/4c{au>o*}/4a{>en}/5c{e>+}"_cp},  // saugen
    {23, "1p1/1q8/3a{ö>*o}/3p6/3c{o>ö}/3d{ö>ü}/3q8/4c{ö>o*}/4a{>en}/5c{e>+}"_cp},  // schwören
    {24, "1p1/1q8/4c{i>o*}/4a{>en}/3a{i>*a}/3p19/3c{a>ö}/3q8/2/5c{e>+}"_cp},  // schwimmen
    {25, "1p1/1q8/3a{i>*a}/3p6/3c{a>ä}/3q8/4c{i>u*}/4a{>en}/5c{e>+}"_cp},  // singen
    {26, "1p3/1q8/3a{i>*a}/3p7/3c{a>ä}/3q8/4c{i>u*}/4a{>en}/5c{e>+}"_cp},  // finden
    {27, "1p1/1q8/3a{i>*a}/3p6/3c{a>ä}/3d{ä>ö}/3q8/4c{i>o*}/4a{>en}/5c{e>+}"_cp},  // beginnen
    {28, "1p1/1q8/1b{e>*i}/3a{e>*a}/3p6/3c{a>ü}/3d{ü>ä}/3q8/4c{e>o*}/4a{>en}/5p3"_cp},  // helfen
    {29, "1p1/1q8/3a{ei>*ie}/3p6/3q8/4c{ei>ie*}/4a{>en}/5c{e>+}"},  // bleiben
    {30, "E/1p1/1q8/3a{omm>*am}/3p6/3c{a>ä}/3q8/4a{>en}/5c{e>+}"_cp},  // kommen
    {31, "1p1/1q8/1b{e>*i}/3a{e>*a}/3p6/3c{a>ä}/3q8/4c{e>o*}/4a{>en}/5b{e>*i}"_cp},  // brechen
    {32, "1p1/1q8/1b{ehm>*imm}/3a{e>*a}/3p6/3c{a>ä}/3q8/4c{ehm>omm*}/4a{>en}/5p3"_cp},  // nehmen
    {33, "1p1/1q8/1b{e>*i}/3a{eff>*af}/3p6/3c{a>ä}/3q8/4c{e>o*}/4a{>en}/5p3"_cp},  // treffen
    {34, "1p13/1q8/1b{e>*i}/3a{e>*a}/3p7/3c{a>ö}/3d{ö>ä}/3q8/4c{e>o*}/4a{>en}/5b{e>*i}"_cp},  // gelten
    {35, "1p1/1q8/1b{e>*i}/3a{e>*o}/3p6/3c{o>ö}/3q8/4c{e>o*}/4a{>en}/5b{e>*i}"_cp},  // dreschen
    {36, "1p13/1q8/1b{e>*i}/1e{ht>+h}/3a{e>*o}/3p7/3c{o>ö}/3q8/4c{e>o*}/4a{>en}/5b{e>*i}"_cp},  // fechten
    {37, "1p1/1q8/3a{ei>*ie}/3p6/3q8/4c{ei>ie*}/4a{>en}/5c{e>+}"},  // schreiben
    {38, "1p1/1q8/1b{e>*i}/3a{eck>*ak}/3p6/3c{a>ä}/3q8/4c{e>o*}/4a{>en}/5b{e>*i}"_cp},  // erschrecken
    {39, "1p1/1q8/3a{aff>*uf}/3p6/3c{u>ü}/3q8/3f{>te/test/te/ten/tet/ten/}/4a{>en}/5c{e>+}/F22002"_cp},  // schaffen
    {40, "1p1/1q8/3a{ä>*a}/3p6/3c{a>ä}/3q8/4c{ä>o*}/4a{>en}/5c{e>+}"_cp},  // gebären
    {41, "1p1/1q8/3a{e>*o}/3p6/3c{o>ö}/3q8/4c{e>o*}/4a{>en}/5c{e>+}"_cp},  // heben
    {42, "1p1/1q8/1b{e>*i}/3a{e>*a}/3p6/3c{a>ä}/3q8/4a{>en}/5p3"_cp},  // geben
    {43, "1p2/1q8/1b{e>*ie}/3a{e>*a}/3p12/3c{a>ä}/3q8/4a{>en}/5p3"_cp},  // lesen
    {44, "1p1/1q8/1b{e>*ie}/3a{e>*a}/3p6/3c{a>ä}/3q8/4a{>en}/5p3"_cp},  // sehen
    {45, "1p1/1q8/3a{e>*o}/3p6/3c{o>ö}/3q8/3f{>te/test/te/ten/tet/ten/}/4c{e>o*}/4a{>en}/5c{e>+}/F22003"_cp},  // bewegen
    {46, "1p2/1q8/3a{e>*a}/3p12/3c{a>ä}/3q8/4a{>en}/5c{e>+}"_cp},  // genesen
    {47, "1p2/1q8/1b{e>*i}/3a{ess>*aß}/3p12/3c{a>ä}/3q8/4c{ess>gess*}/4a{>en}/5p3"_cp},  // essen
    {48, "1p2/1q8/1b{e>*i}/3a{ess>*aß}/3p12/3c{a>ä}/3q8/4a{>en}/5p3"_cp},  // fressen
    {49, "1p13/1q8/1b{et>*itt}/3a{e>*a}/3p7/3c{a>ä}/3q8/4a{>en}/5b{et>*itt}"_cp},  // treten
    {50, "1p3/1q8/3a{itt>*at}/3p7/3c{a>ä}/3q8/4c{itt>et*}/4a{>en}/5c{e>+}"_cp},  // bitten
    {51, "1p1/1q8/3a{ie>*a}/3p6/3c{a>ä}/3q8/4c{ie>e*}/4a{>en}/5c{e>+}"_cp},  // liegen
    {52, "1p2/1q8/3a{itz>*aß}/3p12/3c{a>ä}/3q8/4c{itz>ess*}/4a{>en}/5c{e>+}"_cp},  // sitzen
    {53, "1p1/1q8/1b{a>*ä}/3a{a>*u}/3p6/3c{u>ü}/3q8/4a{>en}/5c{e>+}"_cp},  // fahren
    {54, "1p1/1q8/3a{ä>*i}/3p6/3q8/4c{ä>a*}/4a{>en}/5c{e>+}/F22004"_cp},  // hängen
    {55, "1p2/1q8/1b{a>*ä}/3a{a>*u}/3p12/3c{u>ü}/3q8/4a{>en}/5c{e>+}"_cp},  // wachsen
    {56, "2/1p2/1q8/1b{e>*i}/4c{e>o*}/4a{>en}/3a{e>*o}/3p12/3c{o>ö}/3q8/5b{e>*i}"_cp},  // schmelzen
    {57, "1p14/1q8/1b{a>*ä}/3a{a>*u}/3p7/3c{u>ü}/3q8/4a{>en}/5c{e>+}"_cp},  // laden
    {58, "1p1/1q8/1b{a>*ä}/3a{a>*ie}/3p6/3q8/4a{>en}/5c{e>+}"_cp},  // schlafen
    {59, "1p2/1q8/1b{a>*ä}/3a{a>*ie}/3p12/3q8/4a{>en}/5c{e>+}"_cp},  // blasen
    {60, "1p13/1q8/1b{a>*ä}/3a{a>*ie}/3p7/3q8/4a{>en}/5c{e>+}"_cp},  // halten
    {61, "1p2/1q8/1b{a>*ä}/3a{ass>*ieß}/3p12/3q8/4a{>en}/5c{e>+}"_cp},  // lassen
    {62, "1p1/1q8/1b{a>*ä}/3a{a>*i}/3p6/3q8/4a{>en}/5c{e>+}"_cp},  // fangen
    {63, "1p1/1q8/1b{a>*ä}/3a{all>*iel}/3p6/3q8/4a{>en}/5c{e>+}"_cp},  // fallen
    {64, "1p1/1q8/1b{au>*äu}/3a{au>*ie}/3p6/3q8/4a{>en}/5c{e>+}"_cp},  // laufen
    {65, "1p1/1q8/3a{>t}/3p8/3q8/3f{au>*ieb/*iebst/*ieb/*ieben/*iebt/*ieben/}/4a{>en}/5c{e>+}"},  // hauen
    {66, "1p2/1q8/1b{o>*ö}/3a{o>*ie}/3p12/3q8/4a{>en}/5c{e>+}"_cp},  // stoßen
    {67, "1p1/1q8/3a{u>*ie}/3p6/3q8/4a{>en}/5c{e>+}"},  // rufen
    {68, "1p1/1q8/3a{eh>*and}/3p7/3c{a>ü}/3d{ü>ä}/3q8/4c{eh>and*}/4a{>en}/5c{e>+}"_cp},  // stehen
    {69, "0d{n>}/1p4/1q8/3a{u>*at}/3p7/3c{a>ä}/3q8/4a{u>*an}/5c{e>+}"_cp},  // tun
    {70, "1p1/1q8/3a{ing>*ach}/3b{>te}/3p5/3c{ach>ächt}/3q8/4c{ing>ach*}/4a{>t}/5c{e>+}"_cp},  // bringen
    {71, "1p1/1q8/3a{enk>*ach}/3b{>te}/3p5/3c{ach>ächt}/3q8/4c{enk>ach*}/4a{>t}/5c{e>+}"_cp},  // denken
    {72, "1p1/1q8/3a{e>*a}/3b{>te}/3p5/3c{*ann>ennt}/3q8/4c{e>a*}/4a{>t}/5c{e>+}"},  // brennen
    {73, "1p3/1q8/3a{e>*a}/3b{>te}/3p5/3c{*and>end}/3q21/3f{>ete/etest/ete/eten/etet/eten/}/4c{e>a*}/4a{>t}/4b{a*ndt>endet}/5c{e>+}"},  // senden
    {74, "1p1/1q8/3a{>t}/3p8/3q8/4a{>en}/5c{e>+}"},  // mahlen
    {75, "1p2/1q8/3a{>t}/3p8/3q8/4a{>en}/5c{e>+}"},  // salzen
    {76, "U/1p1/1q8/1b{ö>*i}/5p3/4c{ö>o*}/4a{>en}/3a{ö>*o}/3p18/3c{o>ö}/3q8"_cp},  // erlöschen
    {77, "1p3/1q8/3a{i>*u}/3p7/3c{u>ü}/3q8/4c{i>u*}/4a{>en}/5c{e>+}"_cp},  // schinden
    {78, "1p1/1q8/3a{i>*o}/3p6/3c{o>ö}/3q8/3f{>te/test/te/ten/tet/ten/}/4c{i>o*}/4a{>en}/5c{e>+}"_cp},  // glimmen
    {79, "1p1/1q8/3a{>t}/3p8/3q8/3f{elk>*olk/*olkst/*olk/*olken/*olkt/*olken/}/4c{e>o*}/4a{>en}/4b{o*lken>elkt}/5c{e>+}"},  // melken
    {80, "1p1/1q8/3a{>t}/3p8/3q8/3f{eb>*ob/*obst/*ob/*oben/*obt/*oben/}/4a{>t}/4b{ebt>o*ben}/5c{e>+}"},  // weben
    {81, "1p3/1q8/3a{ied>*ott}/3p7/3c{o>ö}/3q8/3f{>ete/etest/ete/eten/etet/eten/}/4c{ied>ott*}/4a{>en}/5c{e>+}"_cp},  // sieden
    {82, "1p1/1q8/3a{>t}/3p8/3q8/3f{eck>*ak/*akst/*ak/*aken/*akt/*aken/}/4a{>t}/5c{e>+}"},  // stecken
    {83, "1p1/1q8/3a{ä>*o}/3p6/3c{o>ö}/3q8/3f{>te/test/te/ten/tet/ten/}/4c{ä>o*}/4a{>en}/5c{e>+}"_cp},  // gären
    {84, "1p1/1q8/3a{>t}/3p8/3q8/3f{all>*oll/*ollst/*oll/*ollen/*ollt/*ollen/}/4a{>t}/5c{e>+}"},  // schallen
    {85, "1p1/1q8/3a{>t}/3p8/3q8/3f{ief>*off/*offst/*off/*offen/*offt/*offen/}/4a{>t}/5c{e>+}"},  // triefen
    {86, "1p1/1q8/3a{omm>*am}/3p6/3c{a>ä}/3q8/4a{>en}/5c{e>+}"_cp},  // bekommen
    {87, "I/1p1/1q8/1f{ünk>euch\u00BD/euch\u00BD/}/3a{>t}/3p8/3q8/3f{ünk>euchte\u00BD/euchtest\u00BD/euchte\u00BD/}/4a{>t}/4b{ünk>euch\u00BD}"_cp},  // dünken
    {88, "I/1p1/1q8/3a{i>*a}/3p6/3c{a>ä}/3q8/4c{i>u*}/4a{>en}"_cp},  // gelingen
    {89, "1p1/1q8/3a{eh>*ing}/3p6/3q8/4c{eh>ang*}/4a{>en}/5c{e>+}"},  // begehen
    {90, "1p1/1q8/3a{>t}/3p8/3q8/4a{>t}/4b{inkt>u*nken}/5c{e>+}"},  // winken
    {91, "1p15/1q8/1g{ö>*a}/5b{ö>_a}/4c{ö>o*}/4a{>t}/3a{ö>*o}/3b{>te}/3p5/3c{onn>önnt}/3q8/y09/y22/y32"_cp},  // können
    {92, "1p15/1q8/1g{ürf>*arf}/5b{ü>_a}/4c{ü>u*}/4a{>t}/3a{ü>*u}/3b{>te}/3p5/3c{urf>ürft}/3q8/y09/y22/y32"_cp},  // dürfen
    {93, "1p15/1q8/1g{ög>*ag}/5b{ö>_a}/4c{ög>och*}/4a{>t}/3a{ög>*och}/3b{>te}/3p5/3c{och>öcht}/3q8/y09/y22/y32"_cp},  // mögen
    {94, "1p11/1q8/1g{ü>*u}/5b{ü>_u}/4c{ü>u*}/4a{>t}/3a{ü>*u}/3b{>te}/3p5/3c{uss>üsst}/3q8/y09/y22/y32"_cp},  // müssen
    {95, "1p15/1q8/1g{oll>*ill}/5b{o>_o}/4a{>t}/3a{>t}/3b{>e}/3p5/3q8/y09/y22/y32"},  // wollen
    {96, "1p15/1q8/5b{o>_o}/4a{>t}/3a{>t}/3b{>e}/3p5/3q8"},  // sollen
    {97, "1p11/1q8/1g{iss>*eiß}/3a{i>*u}/3b{>te}/3p5/3c{uss>üsst}/3q8/4c{i>u*}/4a{>t}/5b{>e}"_cp},  // wissen
    {98, "1p1/1q8/3a{>t}/3p8/3q8/3f{ag>*ug\xBD/*ugst\xBD/*ug\xBD/*ugen\xBD/*ugt\xBD/*ugen\xBD/}/4a{>t}/5c{e>+}"},  // fragen
    {99, "1p2/1q8/3a{eiß>*ieß}/3p12/3q8/4a{>en}/5c{e>+}"_cp},  // heißen
    {100, "0d{n>}/1p4/1q8/1s{>/st/t/n/t/n/}/1t{>/st//n/t/n/}/3a{>t}/3p8/3q8/4a{>t}/6a{>nd}"},  // knien
    {101, "1p1/1q8/3a{ä>*o}/3p6/3c{o>ö}/3q8/4c{ä>o*}/4a{>en}/5c{e>+}"_cp},  // erwägen
    {103, "1p1/1q8/3a{aff>*uf}/3p6/3c{u>ü}/3q8/4a{>en}/5c{e>+}"_cp},  // erschaffen
    {105, "1p3/1q8/3p21/3q21/4a{>et}"},  // arbeiten
    {106, "0d{n>}/1c{e>+}/1p4/1q16/3a{>t}/3p8/3q8/4a{>t}/6a{>+nd}"},  // sammeln
    {107, "0d{n>}/1h{er>r+}/1p4/1q16/3a{>t}/3p8/3q8/4a{>t}/6a{>+nd}"},  // wandern
    {108, "1p1/1q8/3a{>t}/3p8/3q8/4a{>t}/5c{e>+}"},  // studieren
    {109, "1p2/1q8/3a{>t}/3p8/3q8/4a{>t}/5c{e>+}"},  // hassen
    {110, "1p2/1q8/3p20/3q20/4a{>t}/5c{e>+}"},  // tanzen
    {115, "1p3/1q8/3p21/3q21/4a{>en}/5c{e>+}"},  // spalten
};
// clang-format on

constexpr auto kTable = common::LayOutRules<115>(kRows);

}  // namespace

// Model is the number at the head of a row, not the row's place in kRows: 102, 104 and 111 to 114
// have no row, so model 105 is the 103rd entry. The routines of Taiv_ger fetch the string on each
// call and read the items they need by tag. With model 53 and the stem "fahr", Present applies
// 1b{a>*ä} to persons 2 and 3 and adds ending row 1 (f*ährst, f*ährt), Past applies 3a{a>*u} and
// row 6 (f*uhr, f*uhrst), and Participle appends the "en" of 4a to "gefahr". A changed row
// therefore changes every verb of its model.
Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_ger

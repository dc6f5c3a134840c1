// Rule table of German (language id 22): the rule string of each model number;
// rules 1 to 98, 105 to 110 and 115, each with the verb it is named after.
// Texts are Windows-1252; forms are in the reformed spelling (du musst, er isst).
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_ger {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p1/1q8/1b{b>*}/3a{b>*tt}/3b{>e}/3p5/3c{a>\xE4}/3q8/4a{>t}"},  // haben
    {2, "E/0d{in>}/1s{se>*bin/*bist/*ist/*sind/*seid/*sind/}/1t{>*i/*iest/*i/*ien/*iet/*ien/}/3a{se>*war}/3p19/3c{a>\xE4}/3q8/5p5/4a{se>wesen*}/6a{>*iend}"},  // sein
    {3, "E/1p17/1q8/1b{erd>*ir}/3a{erd>*urd}/3p8/3c{u>\xFC}/3q8/3f{erd>\xBD" "ard*/\xBD" "ardst*/\xBD" "ard*/}/4c{e>o*}/4a{>en}"},  // werden
    {4, "1p1/1q8/3a{>t}/3p8/3q8/4a{>t}/5c{e>+}"},  // sagen
    {5, "1p3/1q8/3a{ei>*ie}/3p7/3q8/4c{ei>ie*}/4a{>en}/5c{e>+}"},  // meiden
    {6, "1p1/1q8/1b{a>*\xE4}/4a{>*en}/3a{ac>*u}/3p18/3c{u>\xFC}/3q8/3f{>te/test/te/ten/tet/ten/}/F22001"},  // backen
    {7, "1p2/1q8/3a{ei>*ie}/3p12/3q8/4c{ei>ie*}/4a{>en}/5c{e>+}"},  // preisen
    {8, "1p1/1q8/3a{eif>*iff}/3p6/3q8/4c{eif>iff*}/4a{>en}/5c{e>+}"},  // greifen
    {9, "1p2/1q8/3a{ei\xDF>*iss}/3p12/3q8/4c{ei\xDF>iss*}/4a{>en}/5c{e>+}"},  // beißen
    {10, "1p3/1q8/3a{eit>*itt}/3p7/3q8/4c{eit>itt*}/4a{>en}/5c{e>+}"},  // reiten
    {11, "1p3/1q8/3a{eid>*itt}/3p7/3q8/4c{eid>itt*}/4a{>en}/5c{e>+}"},  // leiden
    {12, "1p1/1q8/3a{ei>*i}/3p6/3q8/4c{ei>i*}/4a{>en}/5c{e>+}"},  // gleichen
    {13, "1p1/1q8/3a{ei>*ie}/3p5/3q8/4c{ei>ie*}/4a{>n}/5c{e>+}"},  // schreien
    {14, "1p1/1q8/3a{ie>*o}/3p6/3c{o>\xF6}/3q8/4c{ie>o*}/4a{>en}/5c{e>+}"},  // biegen
    {15, "1p2/1q8/3a{ie\xDF>*oss}/3p12/3c{o>\xF6}/3q8/4c{ie\xDF>oss*}/4a{>en}/5c{e>+}"},  // fließen
    {16, "1p3/1q8/3a{ie>*o}/3p7/3c{o>\xF6}/3q8/4c{ie>o*}/4a{>en}/5c{e>+}"},  // bieten
    {17, "1p1/1q8/3a{ieh>*og}/3p6/3c{o>\xF6}/3q8/4c{ieh>og*}/4a{>en}/5c{e>+}"},  // ziehen
    {18, "1p1/1q8/3a{\xFC>*o}/3p6/3c{o>\xF6}/3q8/4c{\xFC>o*}/4a{>en}/5c{e>+}"},  // lügen
    {19, "1p1/1q8/1b{e>*ie}/3a{e>*a}/3p6/3c{a>\xF6}/3d{\xF6>\xE4}/3q8/4c{e>o*}/4a{>en}/5p3"},  // befehlen
    {20, "E/1p1/1q8/3a{eh>*ing}/3p6/3q8/4c{eh>ang*}/4a{>en}/5c{e>+}"},  // gehen
    {21, "1p1/1q8/1b{au>*\xE4u}/3a{auf>*off}/3p6/3c{o>\xF6}/3q8/4c{auf>off*}/4a{>en}/5c{e>+}"},  // saufen
    {22, "1p1/1q8/3a{au>*o}/3p6/3c{o>\xF6}/3q8/3f{>te/test/te/ten/tet/ten/}/4c{au>o*}/4a{>en}/5c{e>+}"},  // saugen
    {23, "1p1/1q8/3a{\xF6>*o}/3p6/3c{o>\xF6}/3d{\xF6>\xFC}/3q8/4c{\xF6>o*}/4a{>en}/5c{e>+}"},  // schwören
    {24, "1p1/1q8/4c{i>o*}/4a{>en}/3a{i>*a}/3p19/3c{a>\xF6}/3q8/2/5c{e>+}"},  // schwimmen
    {25, "1p1/1q8/3a{i>*a}/3p6/3c{a>\xE4}/3q8/4c{i>u*}/4a{>en}/5c{e>+}"},  // singen
    {26, "1p3/1q8/3a{i>*a}/3p7/3c{a>\xE4}/3q8/4c{i>u*}/4a{>en}/5c{e>+}"},  // finden
    {27, "1p1/1q8/3a{i>*a}/3p6/3c{a>\xE4}/3d{\xE4>\xF6}/3q8/4c{i>o*}/4a{>en}/5c{e>+}"},  // beginnen
    {28, "1p1/1q8/1b{e>*i}/3a{e>*a}/3p6/3c{a>\xFC}/3d{\xFC>\xE4}/3q8/4c{e>o*}/4a{>en}/5p3"},  // helfen
    {29, "1p1/1q8/3a{ei>*ie}/3p6/3q8/4c{ei>ie*}/4a{>en}/5c{e>+}"},  // bleiben
    {30, "E/1p1/1q8/3a{omm>*am}/3p6/3c{a>\xE4}/3q8/4a{>en}/5c{e>+}"},  // kommen
    {31, "1p1/1q8/1b{e>*i}/3a{e>*a}/3p6/3c{a>\xE4}/3q8/4c{e>o*}/4a{>en}/5b{e>*i}"},  // brechen
    {32, "1p1/1q8/1b{ehm>*imm}/3a{e>*a}/3p6/3c{a>\xE4}/3q8/4c{ehm>omm*}/4a{>en}/5p3"},  // nehmen
    {33, "1p1/1q8/1b{e>*i}/3a{eff>*af}/3p6/3c{a>\xE4}/3q8/4c{e>o*}/4a{>en}/5p3"},  // treffen
    {34, "1p13/1q8/1b{e>*i}/3a{e>*a}/3p7/3c{a>\xF6}/3d{\xF6>\xE4}/3q8/4c{e>o*}/4a{>en}/5b{e>*i}"},  // gelten
    {35, "1p1/1q8/1b{e>*i}/3a{e>*o}/3p6/3c{o>\xF6}/3q8/4c{e>o*}/4a{>en}/5b{e>*i}"},  // dreschen
    {36, "1p13/1q8/1b{e>*i}/1e{ht>+h}/3a{e>*o}/3p7/3c{o>\xF6}/3q8/4c{e>o*}/4a{>en}/5b{e>*i}"},  // fechten
    {37, "1p1/1q8/3a{ei>*ie}/3p6/3q8/4c{ei>ie*}/4a{>en}/5c{e>+}"},  // schreiben
    {38, "1p1/1q8/1b{e>*i}/3a{eck>*ak}/3p6/3c{a>\xE4}/3q8/4c{e>o*}/4a{>en}/5b{e>*i}"},  // erschrecken
    {39, "1p1/1q8/3a{aff>*uf}/3p6/3c{u>\xFC}/3q8/3f{>te/test/te/ten/tet/ten/}/4a{>en}/5c{e>+}/F22002"},  // schaffen
    {40, "1p1/1q8/3a{\xE4>*a}/3p6/3c{a>\xE4}/3q8/4c{\xE4>o*}/4a{>en}/5c{e>+}"},  // gebären
    {41, "1p1/1q8/3a{e>*o}/3p6/3c{o>\xF6}/3q8/4c{e>o*}/4a{>en}/5c{e>+}"},  // heben
    {42, "1p1/1q8/1b{e>*i}/3a{e>*a}/3p6/3c{a>\xE4}/3q8/4a{>en}/5p3"},  // geben
    {43, "1p2/1q8/1b{e>*ie}/3a{e>*a}/3p12/3c{a>\xE4}/3q8/4a{>en}/5p3"},  // lesen
    {44, "1p1/1q8/1b{e>*ie}/3a{e>*a}/3p6/3c{a>\xE4}/3q8/4a{>en}/5p3"},  // sehen
    {45, "1p1/1q8/3a{e>*o}/3p6/3c{o>\xF6}/3q8/3f{>te/test/te/ten/tet/ten/}/4c{e>o*}/4a{>en}/5c{e>+}/F22003"},  // bewegen
    {46, "1p2/1q8/3a{e>*a}/3p12/3c{a>\xE4}/3q8/4a{>en}/5c{e>+}"},  // genesen
    {47, "1p2/1q8/1b{e>*i}/3a{ess>*a\xDF}/3p12/3c{a>\xE4}/3q8/4c{ess>gess*}/4a{>en}/5p3"},  // essen
    {48, "1p2/1q8/1b{e>*i}/3a{ess>*a\xDF}/3p12/3c{a>\xE4}/3q8/4a{>en}/5p3"},  // fressen
    {49, "1p13/1q8/1b{et>*itt}/3a{e>*a}/3p7/3c{a>\xE4}/3q8/4a{>en}/5b{et>*itt}"},  // treten
    {50, "1p3/1q8/3a{itt>*at}/3p7/3c{a>\xE4}/3q8/4c{itt>et*}/4a{>en}/5c{e>+}"},  // bitten
    {51, "1p1/1q8/3a{ie>*a}/3p6/3c{a>\xE4}/3q8/4c{ie>e*}/4a{>en}/5c{e>+}"},  // liegen
    {52, "1p2/1q8/3a{itz>*a\xDF}/3p12/3c{a>\xE4}/3q8/4c{itz>ess*}/4a{>en}/5c{e>+}"},  // sitzen
    {53, "1p1/1q8/1b{a>*\xE4}/3a{a>*u}/3p6/3c{u>\xFC}/3q8/4a{>en}/5c{e>+}"},  // fahren
    {54, "1p1/1q8/3a{\xE4>*i}/3p6/3q8/4c{\xE4>a*}/4a{>en}/5c{e>+}/F22004"},  // hängen
    {55, "1p2/1q8/1b{a>*\xE4}/3a{a>*u}/3p12/3c{u>\xFC}/3q8/4a{>en}/5c{e>+}"},  // wachsen
    {56, "2/1p2/1q8/1b{e>*i}/4c{e>o*}/4a{>en}/3a{e>*o}/3p6/3c{o>\xF6}/3q8/5b{e>*i}"},  // schmelzen
    {57, "1p14/1q8/1b{a>*\xE4}/3a{a>*u}/3p7/3c{u>\xFC}/3q8/4a{>en}/5c{e>+}"},  // laden
    {58, "1p1/1q8/1b{a>*\xE4}/3a{a>*ie}/3p6/3q8/4a{>en}/5c{e>+}"},  // schlafen
    {59, "1p2/1q8/1b{a>*\xE4}/3a{a>*ie}/3p12/3q8/4a{>en}/5c{e>+}"},  // blasen
    {60, "1p13/1q8/1b{a>*\xE4}/3a{a>*ie}/3p7/3q8/4a{>en}/5c{e>+}"},  // halten
    {61, "1p2/1q8/1b{a>*\xE4}/3a{ass>*ie\xDF}/3p12/3q8/4a{>en}/5c{e>+}"},  // lassen
    {62, "1p1/1q8/1b{a>*\xE4}/3a{a>*i}/3p6/3q8/4a{>en}/5c{e>+}"},  // fangen
    {63, "1p1/1q8/1b{a>*\xE4}/3a{all>*iel}/3p6/3q8/4a{>en}/5c{e>+}"},  // fallen
    {64, "1p1/1q8/1b{au>*\xE4u}/3a{au>*ie}/3p6/3q8/4a{>en}/5c{e>+}"},  // laufen
    {65, "1p1/1q8/3a{>t}/3p8/3q8/3f{au>*ieb/*iebst/*ieb/*ieben/*iebt/*ieben/}/4a{>en}/5c{e>+}"},  // hauen
    {66, "1p2/1q8/1b{o>*\xF6}/3a{o>*ie}/3p12/3q8/4a{>en}/5c{e>+}"},  // stoßen
    {67, "1p1/1q8/3a{u>*ie}/3p6/3q8/4a{>en}/5c{e>+}"},  // rufen
    {68, "1p1/1q8/3a{eh>*and}/3p7/3c{a>\xFC}/3d{\xFC>\xE4}/3q8/4c{eh>and*}/4a{>en}/5c{e>+}"},  // stehen
    {69, "0d{n>}/1p4/1q8/3a{u>*at}/3p7/3c{a>\xE4}/3q8/4a{u>*an}/5c{e>+}"},  // tun
    {70, "1p1/1q8/3a{ing>*ach}/3b{>te}/3p5/3c{ach>\xE4" "cht}/3q8/4c{ing>ach*}/4a{>t}/5c{e>+}"},  // bringen
    {71, "1p1/1q8/3a{enk>*ach}/3b{>te}/3p5/3c{ach>\xE4" "cht}/3q8/4c{enk>ach*}/4a{>t}/5c{e>+}"},  // denken
    {72, "1p1/1q8/3a{e>*a}/3b{>te}/3p5/3c{*ann>ennt}/3q8/4c{e>a*}/4a{>t}/5c{e>+}"},  // brennen
    {73, "1p3/1q8/3a{e>*a}/3b{>te}/3p5/3c{*and>end}/3q21/3f{>ete/etest/ete/eten/etet/eten/}/4c{e>a*}/4a{>t}/4b{a*ndt>endet}/5c{e>+}"},  // senden
    {74, "1p1/1q8/3a{>t}/3p8/3q8/4a{>en}/5c{e>+}"},  // mahlen
    {75, "1p2/1q8/3a{>t}/3p8/3q8/4a{>en}/5c{e>+}"},  // salzen
    {76, "U/1p1/1q8/1b{\xF6>*i}/5p3/4c{\xF6>o*}/4a{>en}/3a{\xF6>*o}/3p18/3c{o>\xF6}/3q8"},  // erlöschen
    {77, "1p3/1q8/3a{i>*u}/3p7/3c{u>\xFC}/3q8/4c{i>u*}/4a{>en}/5c{e>+}"},  // schinden
    {78, "1p1/1q8/3a{i>*o}/3p6/3c{o>\xF6}/3q8/3f{>te/test/te/ten/tet/ten/}/4c{i>o*}/4a{>en}/5c{e>+}"},  // glimmen
    {79, "1p1/1q8/3a{>t}/3p8/3q8/3f{elk>*olk/*olkst/*olk/*olken/*olkt/*olken/}/4c{e>o*}/4a{>en}/4b{o*lken>elkt}/5c{e>+}"},  // melken
    {80, "1p1/1q8/3a{>t}/3p8/3q8/3f{eb>*ob/*obst/*ob/*oben/*obt/*oben/}/4a{>t}/4b{ebt>o*ben}/5c{e>+}"},  // weben
    {81, "1p3/1q8/3a{ied>*ott}/3p7/3c{o>\xF6}/3q8/3f{>ete/etest/ete/eten/etet/eten/}/4c{ied>ott*}/4a{>en}/5c{e>+}"},  // sieden
    {82, "1p1/1q8/3a{>t}/3p8/3q8/3f{eck>*ak/*akst/*ak/*aken/*akt/*aken/}/4a{>t}/5c{e>+}"},  // stecken
    {83, "1p1/1q8/3a{\xE4>*o}/3p6/3c{o>\xF6}/3q8/3f{>te/test/te/ten/tet/ten/}/4c{\xE4>o*}/4a{>en}/5c{e>+}"},  // gären
    {84, "1p1/1q8/3a{>t}/3p8/3q8/3f{all>*oll/*ollst/*oll/*ollen/*ollt/*ollen/}/4a{>t}/5c{e>+}"},  // schallen
    {85, "1p1/1q8/3a{>t}/3p8/3q8/3f{ief>*off/*offst/*off/*offen/*offt/*offen/}/4a{>t}/5c{e>+}"},  // triefen
    {86, "1p1/1q8/3a{omm>*am}/3p6/3c{a>\xE4}/3q8/4a{>en}/5c{e>+}"},  // bekommen
    {87, "I/1p1/1q8/1f{\xFCnk>euch\xBD/euch\xBD/}/3a{>t}/3p8/3q8/3f{\xFCnk>euchte\xBD/euchtest\xBD/euchte\xBD/}/4a{>t}/4b{\xFCnk>euch\xBD}"},  // dünken
    {88, "I/1p1/1q8/3a{i>*a}/3p6/3c{a>\xE4}/3q8/4c{i>u*}/4a{>en}"},  // gelingen
    {89, "1p1/1q8/3a{eh>*ing}/3p6/3q8/4c{eh>ang*}/4a{>en}/5c{e>+}"},  // begehen
    {90, "1p1/1q8/3a{>t}/3p8/3q8/4a{>t}/4b{inkt>u*nken}/5c{e>+}"},  // winken
    {91, "1p15/1q8/1g{\xF6>*a}/5b{\xF6>_a}/4c{\xF6>o*}/4a{>t}/3a{\xF6>*o}/3b{>te}/3p5/3c{onn>\xF6nnt}/3q8/y09/y22/y32"},  // können
    {92, "1p15/1q8/1g{\xFCrf>*arf}/5b{\xFC>_a}/4c{\xFC>u*}/4a{>t}/3a{\xFC>*u}/3b{>te}/3p5/3c{urf>\xFCrft}/3q8/y09/y22/y32"},  // dürfen
    {93, "1p15/1q8/1g{\xF6g>*ag}/5b{\xF6>_a}/4c{\xF6g>och*}/4a{>t}/3a{\xF6g>*och}/3b{>te}/3p5/3c{och>\xF6" "cht}/3q8/y09/y22/y32"},  // mögen
    {94, "1p11/1q8/1g{\xFC>*u}/5b{\xFC>_u}/4c{\xFC>u*}/4a{>t}/3a{\xFC>*u}/3b{>te}/3p5/3c{uss>\xFCsst}/3q8/y09/y22/y32"},  // müssen
    {95, "1p15/1q8/1g{oll>*ill}/5b{o>_o}/4a{>t}/3a{>t}/3b{>e}/3p5/3q8/y09/y22/y32"},  // wollen
    {96, "1p15/1q8/5b{o>_o}/4a{>t}/3a{>t}/3b{>e}/3p5/3q8"},  // sollen
    {97, "1p11/1q8/1g{iss>*ei\xDF}/3a{i>*u}/3b{>te}/3p5/3c{uss>\xFCsst}/3q8/4c{i>u*}/4a{>t}/5b{>e}"},  // wissen
    {98, "1p1/1q8/3a{>t}/3p8/3q8/3f{ag>*ug\xBD/*ugst\xBD/*ug\xBD/*ugen\xBD/*ugt\xBD/*ugen\xBD/}/4a{>t}/5c{e>+}"},  // fragen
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

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_ger

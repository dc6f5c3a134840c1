// Rule table of Dutch (language id 24): the rule string of each model number;
// rules 1 to 89, 100 to 102 and 110 to 130, models 90-99 and 103-109 have
// none. Texts are Windows-1252; the comment names the model's exemplar verb.
// Models 1-89 are the strong and irregular verbs, 100 "zijn", 110-130 the weak
// verbs (110 werken -te, 111 bouwen -de, and the spelling classes of the
// stem's last letters, which the guesser picks by ending).
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_ned {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p1/1b{v>+f}/1c{v>+f}/3a{ij>*ee}/3b{v>f}/3c{ee>e}/3p5/4c{ij>e*}/4a{>en}"},  // blijven
    {2, "1p1/3a{ij>*ee}/3c{ee>e}/3p5/4c{ij>e*}/4a{>en}"},  // bijten
    {3, "1p1/1b{z>+s}/1c{z>+s}/3a{ij>*ee}/3b{z>s}/3c{ee>e}/3p5/4c{ij>e*}/4a{>en}"},  // wijzen
    {4, "1p1/3a{ie>*oo}/3c{oo>o}/3p5/4a{ieg>*ogen}"},  // vliegen
    {5, "1p1/3a{ie>*oo}/3c{oo>o}/3p5/4c{ie>o*}/4a{>en}"},  // bieden
    {6, "1p1/1b{z>+s}/1c{z>+s}/3a{ie>*oo}/3b{z>s}/3c{oo>o}/3p5/4c{ie>o*}/4a{>en}"},  // kiezen
    {7, "1p1/1b{z>+s}/1c{z>+s}/3a{iez>*oor}/3c{oo>o}/3p5/4c{iez>o*r}/4a{>en}"},  // vriezen
    {8, "1p1/3a{ui>*oo}/3c{oo>o}/3p5/4c{ui>o*}/4a{>en}"},  // sluiten
    {9, "1p1/1b{v>+f}/1c{v>+f}/3a{ui>*oo}/3b{v>f}/3c{oo>o}/3p5/4c{ui>o*}/4a{>en}"},  // schuiven
    {10, "1p1/3a{i>*o}/3p5/4c{i>o*}/4a{>en}"},  // vinden
    {11, "1p1/1u1/3a{i>*o}/3u1/3p5/4c{i>o*}/4a{>en}"},  // beginnen
    {12, "1p1/1u1/3a{e>*o}/3u1/3p5/4c{e>o*}/4a{>en}"},  // trekken
    {13, "1p1/3a{e>*ie}/3p5/4c{e>o*}/4a{>en}"},  // helpen
    {14, "1p1/1b{v>+f}/1c{v>+f}/3a{e>*ie}/3b{v>f}/3p5/4c{e>o*}/4a{>en}"},  // sterven
    {15, "1p1/3a{e>*o}/3p5/4c{e>o*}/4a{>en}"},  // vechten
    {16, "1p1/3a{ie>*o}/3u2/3p5/4a{ieg>*ogen}"},  // bedriegen
    {17, "1p1/3a{ij>*oo}/3c{oo>o}/3p5/4c{ij>o*}/4a{>en}"},  // tijgen
    {18, "1p1/3a{oud>*ield}/3p5/4a{>en}"},  // houden
    {19, "1p1/1u2/3a{o>*ie}/3p5/4a{>en}"},  // lopen
    {20, "1p1/3a{oe>*ie}/3p5/4a{>en}"},  // roepen
    {21, "1p1/1u2/3a{a>*ie}/3p5/4a{>en}"},  // slapen
    {22, "1p1/1b{z>+s}/1c{z>+s}/1u2/3a{a>*ie}/3b{z>s}/3p5/4a{>en}"},  // blazen
    {23, "1p1/1u1/3a{all>*iel}/3p5/4a{>en}"},  // vallen
    {24, "0d{an>}/1s{>+/at/at/an/an/an/}/3a{a>*oeg}/3p5/4c{a>*ag}/4a{>en}"},  // slaan
    {25, "1s{hebb>heb/hebt/*heeft/hebben/hebben/hebben/}/3a{ebb>*ad}/3c{d>dd}/3p5/4c{ebb>*a}/4a{>d}"},  // hebben
    {26, "1p1/1b{v>+f}/1c{v>+f}/1u2/3a{e>*a}/3b{v>f}/3p5/4a{>en}"},  // geven
    {27, "1p1/1b{z>+s}/1c{z>+s}/1u2/3a{e>*a}/3b{z>s}/3p5/4a{>en}"},  // lezen
    {28, "0d{an>}/1s{>+/at/at/an/an/an/}/3a{a>*ing}/3p5/4a{>*an}"},  // gaan
    {29, "1p1/1u2/3a{e>*a}/3p5/4a{>en}"},  // meten
    {30, "1p1/1u2/3a{e>*a}/3p5/4c{et>*get}/4a{>en}"},  // eten
    {31, "1p1/1u2/3a{e>*a}/3p5/4c{e>o*}/4a{>en}"},  // nemen
    {32, "1p1/3a{o>*wa}/3p5/4a{>en}"},  // komen
    {33, "1p2/1u1/3a{itt>*at}/3p5/4c{itt>*et}/4a{>en}"},  // zitten
    {34, "1p1/1u1/3a{igg>*ag}/3p5/4c{igg>*eg}/4a{>en}"},  // liggen
    {35, "1p1/1u1/3a{idd>*ad}/3p5/4c{idd>*ed}/4a{>en}"},  // bidden
    {36, "1p1/1b{i>+ie}/1c{i>+ie}/3a{i>*ag}/3p5/4a{>*en}"},  // zien
    {37, "1p1/1b{o>+oe}/1c{o>+oe}/3a{o>*eed}/3c{eed>ed}/3p5/4c{o>*a}/4a{>an}"},  // doen
    {38, "1p1/1u2/3a{et>*ist}/3p5/4a{>en}"},  // weten
    {39, "1p1/1u2/3a{op>*ocht}/3p5/4c{op>*o}/4a{>cht}"},  // kopen
    {40, "1s{kunn>*kan/*kunt;*kan/*kan/kunnen/kunnen/kunnen/}/3a{unn>*on}/3c{n>nd}/3p5/4c{nn>n*}/4a{>d}"},  // kunnen
    {41, "1p1/3a{eng>*acht}/3p5/4c{e>*a}/4a{ng>cht}"},  // brengen
    {42, "1p1/3a{enk>*acht}/3p5/4c{e>*a}/4a{nk>cht}"},  // denken
    {43, "1p1/3a{oek>*ocht}/3p5/4c{oe>*o}/4a{k>cht}"},  // zoeken
    {44, "1p1/1u2/3a{a>*oe}/3p5/3f{ag>aagde/aagde/aagde/aagden/aagden/aagden/}/4u2/4a{>d}"},  // vragen
    {45, "1p1/1u1/3a{egg>*ei}/3c{ei>eid}/3p5/3f{egg>\xBD" "egde/\xBD" "egde/\xBD" "egde/\xBD" "egden/\xBD" "egden/\xBD" "egden/}/4u1/4a{>d}"},  // zeggen
    {46, "1p5/1b{og>*ag}/1c{og>*ag}/3a{og>*ocht}/3p5/4a{>*en}"},  // mogen
    {47, "1p1/3a{oet>*oest}/3p5/4a{>en}"},  // moeten
    {48, "0d{an>}/1s{>+/at/at/an/an/an/}/3a{a>*ond}/3p5/4a{>*an}"},  // staan
    {49, "1p1/3a{o>*e}/3p5/4a{>en}"},  // worden
    {50, "1p1/1u2/3a{e>*a}/3p5/4a{>en}"},  // vergeten
    {51, "1p1/1u2/3a{e>*oo}/3c{oo>o}/3p5/4c{e>o*}/4a{>en}"},  // wegen
    {52, "1p1/1u1/3a{e>*ie}/3u1/3c{ff>v}/3p5/4c{ff>*v}/4a{>en}"},  // heffen
    {53, "1p1/1u1/3a{e>*ie}/3u1/3c{pp>p}/3p5/4c{epp>*ap}/4a{>en}"},  // scheppen
    {54, "1p1/1u2/3a{a>*oe}/3p5/4a{>en}"},  // dragen
    {55, "1p5/1b{og>*ag}/1c{og>*ag}/3a{og>*ocht}/3p5/4a{>*en}"},  // vermogen
    {56, "1p1/1b{v>+f}/1c{v>+f}/1u2/3a{a>*oe}/3b{v>f}/3p5/4a{>en}"},  // graven
    {57, "1s{zull>*zal/*zult;*zal/*zal/zullen/zullen/zullen/}/3a{ull>*ou}/3c{u>ud}/3p5/4a{>_}"},  // zullen
    {58, "1p1/3a{aai>*oei}/3p5/3f{>de/de/de/den/den/den/}/4a{>d}"},  // waaien
    {59, "1p1/3p3/4a{>*en}"},  // lachen
    {60, "1p1/1u1/3a{kk>+k}/3p3/4a{>*en}"},  // bakken
    {61, "1p1/1u2/3a{e>+ee}/3p3/4a{>*en}"},  // heten
    {62, "1p1/1u2/3u4/3p4/4a{>*en}"},  // malen
    {63, "1s{will>wil/wilt;wil/wil/willen/willen/willen/}/3a{ll>l}/3p4/3f{ill>*ou/*ou/*ou/*ouden/*ouden/*ouden/}/4c{ll>l}/4a{>d}"},  // willen
    {64, "1p1/3a{e>*oo}/3c{oo>o}/3p5/3f{er>*oer;zweerde/*oer;zweerde/*oer;zweerde/*oeren;zweerden/*oeren;zweerden/*oeren;zweerden/}/4c{e>o*}/4a{>en}/1u2"},  // zweren
    {65, "1p1/1u1/3u3/3p4/4a{>*en}"},  // spannen
    {66, "1p1/3p4/4a{>*en}"},  // vouwen
    {67, "1p1/3p4/4a{>*en}/4b{*en>d}"},  // brouwen
    {68, "1p1/3p3/4a{>*en}/4b{*en>}"},  // zouten
    {69, "1p1/3a{e>*o}/3p5/3f{>te/te/te/ten/ten/ten/}/4c{e>o*}/4a{>en}/4b{o*lken>elkt}"},  // melken
    {70, "1p1/1b{v>+f}/1c{v>+f}/3a{e>*o}/3b{v>f}/3p5/3f{v>fde/fde/fde/fden/fden/fden/}/4c{e>o*}/4a{>en}/4b{o*rven>erfd}"},  // kerven
    {71, "1p1/1u2/3u4/3p3/4c{e>o*}/4a{>en}/4b{o*ken>+eekt}"},  // wreken
    {72, "1p1/1u2/3u4/3p4/3f{ug>*oog/*oog/*oog/*ogen/*ogen/*ogen/}/4u2/4a{>d}/4b{uugd>*ogen}"},  // spugen
    {73, "1p1/1u2/3u4/3p3/3f{ot>*iet/*iet/*iet/*ieten/*ieten/*ieten/}/4a{>en}"},  // stoten
    {74, "1p1/1u2/3u4/3p4/3f{eg>*acht/*acht/*acht/*achten/*achten/*achten/}/4u2/4a{>d}"},  // plegen
    {75, "1p1/3p3/3f{unk>*ocht/*ocht/*ocht/*ochten/*ochten/*ochten/}/4a{>t}"},  // dunken
    {76, "1p1/1b{v>+f}/1c{v>+f}/3a{v>+f}/3p4/3f{urv>*orst/*orst/*orst/*orsten/*orsten/*orsten/}/4c{v>+f}/4a{>d}"},  // durven
    {77, "1p1/1b{z>+s}/1c{z>+s}/3a{ij>*ee}/3b{z>s}/3c{ee>e}/3p5/3f{z>sde/sde/sde/sden/sden/sden/}/4c{ij>e*}/4a{>en}/4b{e*zen>ijsd}"},  // prijzen
    {78, "1p1/3a{e>*o}/3p5/3f{>de/de/de/den/den/den/}/4c{e>o*}/4a{>en}"},  // zwelgen
    {79, "1p1/3a{ui>*oo}/3c{oo>o}/3p5/3f{>de/de/de/den/den/den/}/4c{ui>o*}/4a{>en}/4b{o*len>uild}"},  // schuilen
    {80, "1p1/3a{ui>*oo}/3c{oo>o}/3p5/4a{uik>*oken}"},  // duiken
    {81, "1p1/3p4/4a{>en}"},  // scheiden
    {82, "1p1/3a{a>*i}/3p5/4a{>en}"},  // hangen
    {83, "1p1/3a{ouw>*ieuw}/3p5/4a{>en}"},  // houwen
    {84, "1p1/3p4/3f{ied>*ood/*ood/*ood/*oden/*oden/*oden/}/4c{ie>o*}/4a{>en}"},  // zieden
    {85, "1p1/3a{a>*i}/3p5/4a{>en}"},  // vangen
    {86, "1p1/1b{v>+f}/1c{v>+f}/1u2/3a{v>+f}/3u4/3p4/4a{>en}"},  // weven
    {87, "1p1/1u1/3u3/3p3/3f{ass>\xBD*ies/\xBD*ies/\xBD*ies/\xBD*iesen/\xBD*iesen/\xBD*iesen/}/4a{>*en}"},  // wassen
    {88, "1p1/1g{d>\xBD}/3a{ie>*oo}/3c{oo>o}/3p5/4c{ie>o*}/4a{>en}"},  // vlieden
    {89, "1p1/1b{z>+s}/1c{z>+s}/3a{iez>*oor}/3c{oo>o}/3p5/4c{iez>*or}/4a{>en}"},  // verliezen
    {100, "E/0d{jn>}/1s{zi>*ben/*bent/*is/zijn/zijn/zijn/}/3a{zi>*wa}/3p6/4a{zi>weest*}/5b{zi>*wees}/6a{>*end}"},  // zijn
    {101, "1p1/1u2/3u4/3p4/4u2/4a{>d}/3f{er>*oor/*oor/*oor/*oren/*oren/*oren/}"},  // zweren, to fester
    {102, "1p1/1u2/3a{e>*a}/3p5/4c{e>o*}/4a{>en}/3f{el>\xBD" "eelde/\xBD" "eelde/\xBD" "eelde/\xBD" "eelden/\xBD" "eelden/\xBD" "eelden/}"},  // bevelen, old weak past
    {110, "1p1/3p3/4a{>t}"},  // werken
    {111, "1p1/3p4/4a{>d}"},  // bouwen
    {112, "1p1/1b{z>+s}/1c{z>+s}/3a{z>+s}/3p4/4c{z>+s}/4a{>d}"},  // reizen
    {113, "1p1/1b{v>+f}/1c{v>+f}/1u2/3a{v>+f}/3u4/3p4/4u2/4c{v>+f}/4a{>d}"},  // leven
    {114, "1p1/1u2/3u4/3p4/4u2/4a{>d}"},  // leren
    {115, "1p1/3p4/4a{>+}"},  // branden
    {116, "1p1/1u1/3u3/3p3/4u1/4a{>t}"},  // stoppen
    {117, "1p1/3p4/4a{>+}/1u2/3u4/4u2"},  // baden
    {118, "1p1/1u2/3u4/3p3/4u2/4a{>t}"},  // maken
    {119, "1p1/3p3/4a{>+}"},  // rusten
    {120, "1p1/1u1/3u3/3p4/4u1/4a{>d}"},  // bellen
    {121, "1p1/1u2/3u4/3p3/4u2/4a{>+}"},  // praten
    {122, "1p1/1b{v>+f}/1c{v>+f}/3a{v>+f}/3p4/4c{v>+f}/4a{>d}"},  // durven
    {123, "1p2/1u1/3a{tt>+t}/3p3/4u1/4a{>+}"},  // zetten
    {124, "1p1/1b{z>+s}/1c{z>+s}/1u2/3a{z>+s}/3u4/3p4/4u2/4c{z>+s}/4a{>d}"},  // blozen
    {125, "1p1/3p4/4a{>+}/1u2/3u4/4u2"},  // waden
    {126, "1p1/3a{ij>*ee}/3c{ee>e}/3p5/4a{ijk>*eken}"},  // kijken
    {127, "1p1/3a{ez>*a}/3p6/4a{>en}"},  // wezen
    {128, "1p1/3a{ij>*e}/3u2/3p5/4a{ijn>*enen}"},  // schijnen
    {129, "1p1/1u1/3a{gg>+g}/3p4/4u1/4a{>d}"},  // leggen
    {130, "1p1/1u1/3u3/3p4/4u1/4a{>+}"},  // schudden
};
// clang-format on

constexpr auto kTable = common::LayOutRules<130>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_ned

// Rule table of Norwegian, bokmål (language id 25): the rule string of each
// model number, 1 to 103. Texts are Windows-1252.
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_nor {
namespace {

// One row per model, its exemplar verb in the comment.
// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0a{e>}/1p3/1a{vær>*er}/3p3/3a{ær>*ar}/4a{>+t}"_cp},  // være
    {2, "1p4/3p6/4a{>+tt}"},  // ha
    {3, "0a{e>}/1p1/3p5/4a{>et}"},  // hoppe
    {4, "1p4/3p6/4a{>+dd}"},  // bo
    {5, "0a{e>}/1p1/3p5"},  // kaste
    {6, "0a{e>}/1p1/3p8/4a{>t}"},  // spise
    {7, "0a{e>}/1p1/3p7/4a{>d}"},  // leve
    {8, "0a{e>}/1p1/3a{nn>n+}/3p8/4x{nn>n+}/4a{>t}"},  // kjenne
    {9, "0a{e>}/1p1/3a{mm>m+}/3p8/4x{mm>m+}/4a{>t}"},  // glemme
    {10, "0a{e>}/1p1/3a{ll>l+}/3p8/4x{ll>l+}/4a{>t}"},  // fylle
    {11, "0a{e>}/1p1/3a{gg>g+}/3p7/3f{>et}/4x{gg>g+}/4a{>d}"},  // bygge
    {12, "0a{e>}/1p1/3p5/3f{>de}"},  // lage
    {13, "0a{e>}/1p1/3p8/3f{>et}/4a{>t}"},  // smake
    {14, "0a{e>}/1p1/3a{i>*e}/3p3/4x{i>*e}"},  // skrive
    {15, "0a{e>}/1p1/3a{i>*e}/3p3/4a{>t}"},  // bite
    {16, "0a{e>}/1p1/3a{i>*e}/3p3/4a{>d}"},  // lide
    {17, "0a{e>}/1p1/3a{i>*e}/3p3/3f{>de}/4x{i>*e}"},  // hive
    {18, "0a{e>}/1p1/3a{i>*a}/3p3/4x{i>*u}"},  // drikke
    {19, "0a{e>}/1p1/3a{inn>*ant}/3p3/4x{i>*u}"},  // finne
    {20, "0a{e>}/1p1/3a{ind>*andt}/3p3/4x{i>*u}"},  // binde
    {21, "0a{e>}/1p1/3a{y>*a}/3p3/4x{y>*u}"},  // synge
    {22, "0a{e>}/1p1/3a{i>*a}/3p3"},  // sitte
    {23, "0a{e>}/1p1/3a{e>*a}/3p3/4x{e>*u}"},  // treffe
    {24, "0a{e>}/1p1/3a{y>*ø}/3p3/4a{yt>*utt}"_cp},  // bryte
    {25, "0a{e>}/1p1/3a{y>*jø}/3p3/4a{yt>*utt}"_cp},  // skyte
    {26, "0a{e>}/1p1/3a{y>*ø}/3p3/4a{>t}"_cp},  // nyte
    {27, "0a{e>}/1p1/3a{y>*ø}/3p3/4x{y>*ø}"_cp},  // krype
    {28, "0a{e>}/1p1/3a{yg>*øy}/3p3/4x{yg>*øy}"_cp},  // lyge
    {29, "0a{e>}/1p1/3a{yv>*øy}/3p3/4x{yv>*øy}"_cp},  // lyve
    {30, "0a{e>}/1p1/3a{y>*ø}/3p3/4x{ys>*oss}"_cp},  // fryse
    {31, "0a{e>}/1p1/3a{y>*jø}/3p3/4x{y>*jø}"_cp},  // skyve
    {32, "0a{e>}/1p1/3a{y>*jø}/3p3/4a{>t}"_cp},  // gyse
    {33, "0a{e>}/1p1/3a{æ>*a}/3p3/4x{æ>*å}"_cp},  // bære
    {34, "0a{e>}/1p1/3a{jæ>*a}/3p3/4x{jæ>*å}"_cp},  // skjære
    {35, "1p4/3a{å>*ikk}/3p3/4a{>tt}"_cp},  // gå
    {36, "0a{e>}/1p1/3a{e>*a}/3p3/4x{e>*å}"_cp},  // stjele
    {37, "0a{e>}/1p1/3a{mm>*m}/3p3/4a{>et}"},  // komme
    {38, "0a{e>}/1p1/3a{>*}/3p3/4a{>et}"},  // sove
    {39, "0a{e>}/1p1/3p3/4a{>t}"},  // løpe
    {40, "0a{e>}/1p1/3a{ll>*lt}/3p3/4x{ll>*lt}/4a{>}"},  // falle
    {41, "0a{e>}/1p1/3p11/4a{>t}"},  // holde
    {42, "0a{e>}/1p1/3a{e>*a}/3p3/4a{>t}"},  // henge
    {43, "0a{e>}/1p1/3a{je>*ja}/3p3/4x{je>*ju}"},  // hjelpe
    {44, "0a{e>}/1p1/3a{eld>*aldt}/3p3/4a{>t}"},  // gjelde
    {45, "0a{e>}/1p1/3a{je>*a}/3p3/4a{>et}"},  // skjelve
    {46, "0a{e>}/1p1/3a{igg>*å}/3p3"_cp},  // ligge
    {47, "0a{e>}/1p1/3a{egg>*a}/3p3/4a{egg>*agt}"},  // legge
    {48, "0a{e>}/1p1/3a{ett>*at}/3p8/4x{ett>*at}/4a{>t}"},  // sette
    {49, "0a{e>}/1p1/3a{av>*ov}/3p3/4a{>d}"},  // grave
    {50, "0a{e>}/1p1/3a{al>*ol}/3p3/4a{>t}"},  // gale
    {51, "0a{e>}/1p1/3a{ar>*or}/3p3/4a{>t}"},  // fare
    {52, "0a{e>}/1p1/3a{e>*å}/3p3/4a{>t}"_cp},  // ete
    {53, "0a{e>}/1p1/3a{ett>*att}/3p3/4a{>et}"},  // dette
    {54, "0a{e>}/1p1/3a{idd>*add}/3p3"},  // gidde
    {55, "1p4/3a{a>*ot}/3p3/4a{>+tt}"},  // la
    {56, "0a{e>}/1p1/3a{enn>*ant}/3p3/4x{nn>n+}/4a{>t}"},  // renne
    {57, "0a{e>}/1p1/3a{ell>*alt}/3p3/4x{ll>l+}/4a{>t}"},  // smelle
    {58, "0a{e>}/1p1/3a{erg>*or}/3p3/3f{>et}/4x{erg>*or}"},  // sverge
    {59, "0a{e>}/1p1/3a{ekk>*ak}/3p8/4x{ekk>*ak}/4a{>t}"},  // strekke
    {60, "0a{e>}/1p1/3a{ell>*al}/3p8/4x{ell>*al}/4a{>t}"},  // telle
    {61, "0a{e>}/1p1/3a{e>*a}/3p8/4x{e>*a}/4a{>t}"},  // velge
    {62, "0a{e>}/1p1/3a{ø>*u}/3p8/4x{ø>*u}/4a{>t}"_cp},  // følge
    {63, "0a{e>}/1p1/3a{e>*o}/3p8/4x{e>*o}/4a{>t}"},  // selge
    {64, "0a{e>}/1p3/3a{ø>*o}/3p7/4x{ø>*o}/4a{>t}"_cp},  // gjøre
    {65, "0a{e>}/1p1/3a{ing>*ak}/3p8/4a{ing>*akt}"},  // bringe
    {66, "1p4/3a{å>*ikk}/3p3/4a{>tt}"_cp},  // få
    {67, "0a{e>}/1a{r>*}/1p3/3p8/3a{ør>*u}/4x{ør>*u}/4a{>t}"_cp},  // spørre
    {68, "0a{e>}/1a{o>*ø}/1p3/3p7/4a{>t}"_cp},  // tore
    {69, "0a{e>}/1a{urd>*ør}/1p3/3p2"_cp},  // burde
    {70, "0a{e>}/1a{unn>*an}/1p3/3p2"},  // kunne
    {71, "0a{e>}/1a{ull>*al}/1p3/3p2"},  // skulle
    {72, "0a{e>}/1a{ll>*l}/1p3/3p2"},  // ville
    {73, "0a{e>}/1a{tt>*}/1p3/3p2"},  // måtte
    {74, "0a{e>}/1a{i>*e}/1p3/3a{t>*sst}/3p2/4x{t>*sst}/4a{>}"},  // vite
    {75, "1p1/3a{i>*a}/3p3/4x{i>*ag}/4a{>t}"},  // si
    {76, "1p4/3a{i>*a}/3p3/4a{>tt}"},  // gi
    {77, "1p4/3a{i>*e}/3p3/4a{>tt}"},  // bli
    {78, "1p4/3a{a>*ok}/3p3/4a{>tt}"},  // ta
    {79, "1p4/3a{a>*o}/3p3/4a{>tt}"},  // dra
    {80, "1p4/3a{å>*o}/3p3/4a{>tt}"_cp},  // stå
    {81, "1p4/3a{e>*å}/3p3/4a{>tt}"_cp},  // se
    {82, "0a{e>}/1p1/3a{>*a}/3p3/4a{>edt}"},  // be
    {83, "1p4/3a{e>*o}/3p3/4a{>dd}"},  // le
    {84, "1p4/3p7/4a{>d}"},  // dø
    {85, "1p4/3a{y>*ød}/3p3/4x{y>*u}/4a{>dt}"_cp},  // by
    {86, "1p4/3a{y>*øy}/3p3/4x{y>*øy}/4a{>et}"_cp},  // fly
    {87, "1p4/3a{i>*ed}/3p3/4a{>dd}"},  // gli
    {88, "1p4/3a{i>*ei}/3p3/4a{>dd}"},  // svi
    {89, "0a{e>}/1p1/3a{>*åd}/3p8/4x{>*åd}/4a{>t}"_cp},  // tre
    {90, "0a{e>}/1p1/3p6/4a{>+dd}"},  // tie
    {91, "0a{e>}/1p1/3a{ei>*i}/3p6/4x{ei>*i}/4a{>+dd}"},  // teie
    {92, "0a{e>}/1p1/3p3/4x{gg>g+}/4a{>d}"},  // hogge
    {93, "0a{e>}/1p1/3a{a>*o}/3p3/4a{>t}"},  // late
    {94, "0a{e>}/1p1/3p8/4r{>t}"},  // synes
    {95, "0a{e>}/1p1/3p7/4r{>d}"},  // trives
    {96, "0a{e>}/1p1/3a{nn>n+}/3p8/4r{nn>n+t}"},  // minnes
    {97, "0a{e>}/1p1/3a{kk>k+}/3p8/4r{kk>k+t}"},  // lykkes
    {98, "0a{e>}/1p1/3a{inn>*ant}/3p2/4r{i>*u}"},  // finnes
    {99, "0a{e>}/1p1/3p5/4r{>}"},  // undres
    {100, "0a{e>}/1p1/3a{i>*a}/3p3/4x{i>*u}/4a{>et}"},  // springe
    {101, "0a{e>}/1p1/3a{a>*o}/3p3/4a{>d}"},  // gnage
    {102, "0a{e>}/1p1/3a{e>*a}/3p3/4x{e>*o}"},  // verpe
    {103, "1p4/3a{>*d}/3p8/4x{>*d}/4a{>t}"},  // trå
};
// clang-format on

constexpr auto kTable = common::LayOutRules<103>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_nor

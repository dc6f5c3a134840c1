// Rule table of Norwegian, Nynorsk (language id 77): the rule string of each
// model number. Texts are Windows-1252.
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_nyn {
namespace {

// One row per model, its exemplar verb in the comment.
// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0a{e>}/1p1/3p2/4a{>a}"},  // kaste
    {2, "0a{a>}/1p1/3p2/4a{>a}"},  // kasta
    {3, "0a{e>}/1p5/3p11/3f{>te/te/te/te/te/te/}/4a{>t}"},  // lære
    {4, "0a{e>}/1p5/3p11/4a{>d}"},  // leve
    {5, "0a{e>}/1p5/3p12/4a{>t}"},  // kjøpe
    {6, "0a{e>}/1p5/3p11/4a{>d}/4b{d>t}"},  // høyre
    {7, "0a{e>}/1p5/3a{nn>n+}/3p11/3f{nn>n+te/n+te/n+te/n+te/n+te/n+te/}/4a{nn>n+t}"},  // kjenne
    {8, "0a{e>}/1p5/3a{mm>m+}/3p12/4a{mm>m+t}"},  // glemme
    {9, "0a{e>}/1p5/3a{ll>l+}/3p12/4a{ll>l+t}"},  // fylle
    {10, "0a{e>}/1p5/3a{gg>g+}/3p11/4a{gg>g+d}"},  // bygge
    {11, "0a{je>}/1p3/3p12/4a{>t}"},  // setje
    {12, "0a{je>}/1p3/3p11/4a{>t}"},  // selje
    {13, "0a{e>}/1p5/3a{pp>p+}/3p12/4a{pp>p+t}"},  // klippe
    {14, "0a{e>}/1p5/3a{ss>s+}/3p12/4a{ss>s+t}"},  // drysse
    {15, "0a{e>}/1p5/3a{kk>k+}/3p12/4a{kk>k+t}"},  // flekke
    {16, "0a{e>}/1p5/3a{gj>g}/3p11/4a{gj>gt}"},  // fylgje
    {17, "0a{e>}/1p5/3a{øy>ø+g}/3p11/4a{øy>ø+gd}"_cp},  // nøye
    {18, "0a{e>}/1p3/3a{e>*a}/3p3/4a{e>*a}/4c{>e}"},  // vekse
    {20, "0a{e>}/1p5/3a{kj>k}/3p12/4a{kj>kt}"},  // tenkje
    {21, "0a{e>}/1p3/1f{>er}/3a{i>*ei}/3p3/4c{>e}"},  // skrive
    {22, "0a{e>}/1p3/3a{i>*a}/3p3/4a{i>*u}/4c{>e}"},  // drikke
    {30, "0a{e>}/1p3/3a{inn>*ann}/3p3/4a{i>*u}/4c{>e}"},  // finne
    {31, "0a{e>}/1p3/3a{ind>*att}/3p3/4a{i>*u}/4c{>e}"},  // binde
    {32, "0a{e>}/1p3/3a{y>*o}/3p3/4a{y>*u}/4c{>e}"},  // synge
    {33, "0a{e>}/1p3/3a{y>*au}/3p3/4a{y>*o}/4c{>e}"},  // bryte
    {34, "0a{e>}/1p3/3a{e>*a}/3p3/4a{e>*o}/4c{>e}"},  // bere
    {35, "0a{e>}/1p3/3a{je>*a}/3p3/4a{je>*o}/4c{>e}"},  // skjere
    {40, "0a{e>}/1a{o>*je}/1p3/3p3/4c{>e}"},  // kome
    {41, "0a{e>}/1a{o>*ø}/1p3/3p3/1f{>er}/4c{>e}"_cp},  // sove
    {42, "0a{e>}/1p1/3a{a>*o}/3p3/4c{>e}"},  // grave
    {43, "0a{me>}/1a{o>*je}/1p3/3p3/4c{>me}"},  // komme
    {44, "1p6/3a{a>*og}/3p3/4a{>tt}"},  // dra
    {45, "1p6/3a{e>*o}/3p3/4a{>dd}/4b{dd>tt}"},  // le
    {46, "1p6/3a{e>*ad}/3p3/4a{>de}"},  // be
    {47, "0a{e>}/1p5/3a{>+g}/3p11/4a{>+gd}"},  // bøye
    {48, "0a{je>}/1p3/3a{y>*u}/3p11/4a{y>*u}/4c{>t}"},  // symje
    {49, "0a{je>}/1p3/3a{ø>*u}/3p11/4a{ø>*u}/4c{>t}"_cp},  // dølje
    {50, "1a{a>*ek}/1p3/1f{>r}/3a{a>*ok}/3p3/4a{a>*ek}/4c{>e}"},  // ta
    {51, "0a{e>}/1a{a>*e}/1p3/1f{g>r}/3a{a>*o}/3p3/4a{a>*e}/4c{>e}"},  // drage
    {52, "1p6/3a{å>*jekk}/3p3/4a{>tt}"_cp},  // gå
    {53, "1p6/3a{å>*od}/3p3/4a{>tt}"_cp},  // stå
    {54, "1p6/3a{å>*o}/3p3/4a{>tt}"_cp},  // slå
    {55, "1p6/3a{å>*ekk}/3p3/4a{>tt}"_cp},  // få
    {56, "1a{jå>*e}/1p6/3a{jå>*åg}/3p3/4a{jå>*ett}"_cp},  // sjå
    {57, "0a{je>}/1a{>*jev}/1p3/3a{>*av}/3p3/4c{>*jeve}"},  // gje
    {58, "0a{e>}/1p5/3a{ei>*a}/3p3/4a{ei>*ag}/4c{>t}"},  // seie
    {60, "0a{e>}/1a{ver>*er}/1p3/3a{er>*ar}/3p3/4a{er>*or}/4c{>e}"},  // vere
    {61, "1p6/3p8/4a{>tt}"},  // ha
    {62, "0a{e>}/1p3/3a{e>*o}/3p11/4a{er>*or}/4c{>t}"},  // gjere
    {63, "0a{e>}/1a{i>*ei}/1p3/3a{t>*sst}/3p2/4a{t>*ss}/4c{>t}"},  // vite
    {64, "0a{je>}/1p3/3a{>*l}/3p4/4a{>*la}"},  // vilje
    {65, "0a{e>}/1a{ull>*al}/1p3/3p4/4a{>a}"},  // skulle
    {66, "0a{e>}/1a{unn>*an}/1p3/3p4/4a{>a}"},  // kunne
    {67, "0a{e>}/1a{tt>*}/1p3/3p4/4a{>a}"},  // måtte
    {68, "0a{e>}/1a{urd>*ør}/1p3/3p4/4a{d>t}"_cp},  // burde
    {69, "0a{e>}/1a{o>*ø}/1p3/3p11/4a{>t}"_cp},  // tore
    {70, "0a{je>}/1p3/3a{e>*a}/3p11/4a{el>*al}/4c{>t}"},  // velje
    {71, "0a{je>}/1p3/3a{egg>*a}/3p3/4a{egg>*ag}/4c{>t}"},  // leggje
    {72, "0a{je>}/1p3/3a{ø>*u}/3p11/3f{ør>*urte/*urte/*urte/*urte/*urte/*urte/}/4a{ør>*ur}/4c{>t}"_cp},  // spørje
    {73, "0a{je>}/1p3/3a{ev>*av}/3p11/4a{ev>*av}/4c{>d}"},  // krevje
    {74, "0a{e>}/1p3/3a{igg>*åg}/3p3/4a{igg>*eg}/4c{>e}"_cp},  // ligge
    {75, "0a{je>}/1p3/3a{i>*a}/3p3/4a{i>*e}/4c{>e}"},  // sitje
    {76, "0a{e>}/1a{a>*je}/1p3/3a{ang>*jekk}/3p3/4a{ang>*jeng}/4c{>*e}"},  // gange
    {77, "0a{e>}/1a{a>*e}/1p3/3p3/4c{>e}"},  // falle
    {78, "0a{e>}/1a{a>*e}/1p3/3a{ald>*eldt}/3p3/4c{>e}"},  // halde
    {80, "0a{e>}/1a{a>*e}/1p3/3a{a>*e}/3p3/4c{>e}"},  // late
    {81, "0a{e>}/1a{å>*æ}/1p3/3a{å>*e}/3p3/4c{>e}"_cp},  // gråte
    {85, "1p6/3p8/4a{>dd}/4b{dd>tt}"},  // nå
    {86, "0a{je>}/1p3/3a{e>*o}/3p3/4a{e>*o}/4c{>e}"},  // sverje
    {87, "0a{e>}/1p5/3p8/4a{>dd}"},  // tie
    {90, "0a{e>}/1p3/1f{d>r}/3a{e>*a}/3p3/4c{>e}"},  // bede
    {91, "1p6/3a{i>*ei}/3p3/4a{>tt}"},  // bli
    {92, "0a{e>}/1p3/3a{e>*å}/3p3/4c{>e}"_cp},  // ete
    {93, "0a{e>}/1p3/3a{e>*a}/3p3/4a{e>*u}/4c{>e}"},  // renne
    {94, "0a{e>}/1p3/3a{ø>*o}/3p3/4a{ø>*o}/4c{>e}"_cp},  // søkke
    {95, "0a{e>}/1a{a>*e}/1p3/1f{>ar}/3p3/4c{>e}"},  // hange
    {96, "0a{e>}/1p3/3p3/4c{>e}"},  // hogge
    {100, "0a{e>}/1p3/3a{er>*ar}/3p3/4a{er>*or}/4c{>e}"},  // verte
};
// clang-format on

constexpr auto kTable = common::LayOutRules<100>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_nyn

// Rule table of Danish (language id 26): the rule string of each model number,
// 1 to 76. Texts are Windows-1252.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_dan {
namespace {

// One row per model, its exemplar verb in the comment.
// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0a{e>}/1p3/1a{v\xE6r>*er}/3p3/3a{\xE6r>*ar}"},  // være
    {2, "0a{e>}/1p4/1a{v>*}/3p7/4x{v>*f}/4a{>+t}"},  // have
    {3, "0a{e>}/1p1/3p5"},  // kaste
    {4, "0a{e>}/1p1/3p8/4a{>t}"},  // spise
    {5, "1p4/3p5"},  // bo
    {6, "0a{e>}/1p1/3a{mm>m+}/3p8/4x{mm>m+}/4a{>t}"},  // glemme
    {7, "0a{e>}/1p1/3a{\xE6ll>*al}/3p8/4x{\xE6ll>*al}/4a{>t}"},  // tælle
    {8, "0a{e>}/1p1/3a{\xE6>*a}/3p8/4x{\xE6>*a}/4a{>t}"},  // vælge
    {9, "0a{e>}/1p1/3a{\xE6>*o}/3p8/4x{\xE6>*o}/4a{>t}"},  // sælge
    {10, "0a{e>}/1p1/3a{\xF8>*u}/3p8/4x{\xF8>*u}/4a{>t}"},  // følge
    {11, "1p4/3a{\xE5>*ik}/3p3"},  // gå
    {12, "0a{e>}/1p1/3a{\xE6gg>*ag}/3p7/4x{\xE6gg>*ag}/4a{>t}"},  // lægge
    {13, "0a{e>}/1p1/3a{\xE6tt>*at}/3p8/4x{\xE6tt>*at}/4a{>}"},  // sætte
    {14, "0a{e>}/1p1/3a{\xF8r>*ur}/3p8/4x{\xF8r>*ur}/4a{>t}"},  // spørge
    {15, "0a{e>}/1p3/3a{\xF8>*jo}/3p7/4x{\xF8>*jo}/4a{>t}"},  // gøre
    {16, "0a{e>}/1a{urd>*\xF8r}/1p3/3p2"},  // burde
    {17, "0a{e>}/1p1/3a{ig>*ag}/3p7/4a{ig>*agt}"},  // sige
    {18, "0a{e>}/1p1/3a{a>*o}/3p3"},  // tage
    {19, "0a{e>}/1p1/3a{i>*a}/3p3"},  // give
    {20, "0a{e>}/1p1/3a{i>*e}/3p3/4x{i>*e}"},  // skrive
    {21, "0a{e>}/1p1/3a{i>*e}/3p3/4a{>t}"},  // bide
    {22, "0a{e>}/1p1/3a{ind>*andt}/3p3/4x{i>*u}"},  // finde
    {23, "0a{e>}/1p1/3a{ikk>*ak}/3p3/4x{i>*u}"},  // drikke
    {24, "0a{e>}/1p1/3a{i>*a}/3p3/4x{i>*u}"},  // springe
    {25, "0a{e>}/1p1/3a{y>*a}/3p3/4x{y>*u}"},  // synge
    {26, "0a{e>}/1p1/3a{j\xE6>*ja}/3p3/4x{j\xE6>*ju}"},  // hjælpe
    {27, "0a{e>}/1p1/3a{\xE6ld>*jaldt}/3p3/4a{>t}"},  // gælde
    {28, "0a{e>}/1p1/3a{mm>*m}/3p3/4a{>et}"},  // komme
    {29, "0a{e>}/1a{i>*e}/1p3/3p8/3a{>*s}/4x{>*s}/4a{>t}/5b{i>*e}"},  // vide
    {30, "0a{e>}/1p1/3p3"},  // sove
    {31, "0a{e>}/1p1/3a{dd>*d}/3p3"},  // hedde
    {32, "0a{e>}/1a{urd>*\xF8r}/1p3/3p2"},  // turde
    {33, "0a{e>}/1p1/3p11/4a{>t}"},  // holde
    {34, "0a{e>}/1p1/3p11"},  // falde
    {35, "1p4/3a{\xE5>*od}/3p3"},  // stå
    {36, "1p4/3a{\xE5>*og}/3p3"},  // slå
    {37, "1p4/3a{e>*\xE5}/3p3/4a{>t}"},  // se
    {38, "1p4/3a{e>*o}/3p3"},  // le
    {39, "1p4/3p7/4a{>d}"},  // dø
    {40, "0a{e>}/1p1/3a{igg>*\xE5}/3p3"},  // ligge
    {41, "0a{e>}/1p1/3a{idd>*ad}/3p3"},  // sidde
    {42, "0a{e>}/1p1/3a{\xE6>*a}/3p3/4x{\xE6>*\xE5}"},  // bære
    {43, "0a{e>}/1p1/3a{y>*\xF8}/3p3/4x{ys>*oss}"},  // fryse
    {44, "0a{e>}/1p1/3a{y>*\xF8}/3p3/4a{>t}"},  // nyde
    {45, "0a{e>}/1p1/3a{y>*\xF8}/3p3/4a{yd>*udt}"},  // byde
    {46, "0a{e>}/1p1/3a{y>*\xF8}/3p3/4x{y>*\xF8}"},  // krybe
    {47, "0a{e>}/1p1/3a{yv>*\xF8j}/3p3/4x{yv>*\xF8j}"},  // flyve
    {48, "0a{e>}/1p1/3a{e>*a}/3p3/4a{>t}"},  // bede
    {49, "0a{e>}/1p1/3a{\xE6>*\xE5}/3p8/4x{\xE6>*\xE5}/4a{>t}"},  // træde
    {50, "1p4/3a{\xE5>*ik}/3p3"},  // få
    {51, "0a{e>}/1p1/3p3/4a{>t}"},  // græde
    {52, "0a{e>}/1p1/3a{\xE6>*\xE5}/3p3/4a{>t}"},  // æde
    {53, "0a{e>}/1a{ll>*l}/1p3/3p2"},  // ville
    {54, "0a{e>}/1a{ull>*al}/1p3/3p2"},  // skulle
    {55, "0a{e>}/1a{unn>*an}/1p3/3p2"},  // kunne
    {56, "0a{tte>}/1p3/3a{>*tt}/3p2/4a{>ttet}"},  // måtte
    {57, "0a{e>}/1p1/3a{\xE6k>*ak}/3p8/4x{\xE6k>*ak}/4a{>t}"},  // strække
    {58, "0a{e>}/1p1/3a{v\xE6rg>*vor}/3p3/4x{v\xE6rg>*vor}"},  // sværge
    {59, "0a{e>}/1p1/3a{\xE6>*a}/3p3/4a{>t}"},  // hænge
    {60, "0a{e>}/1p1/3a{i>*av}/3p3"},  // tie
    {61, "0a{e>}/1p1/3a{>e}/3p8"},  // ske
    {62, "0a{e>}/1p1/3a{ing>*ag}/3p8/4a{ing>*agt}"},  // bringe
    {63, "0a{e>}/1p1/3a{\xE6kk>*ak}/3p3/4x{\xE6kk>*ukk}"},  // trække
    {64, "0a{e>}/1p1/3a{\xE6" "ff>*af}/3p3/4x{\xE6" "ff>*uff}"},  // træffe
    {65, "0a{e>}/1p1/3a{ipp>*ap}/3p3/4x{i>*u}"},  // slippe
    {66, "0a{e>}/1p1/3p8/3f{>ede}/4b{et>t}"},  // lyse
    {67, "1p4/3p5/4a{>et}"},  // fri
    {68, "0a{e>}/1p1/3a{ll>l+}/3p8/4x{ll>l+}/4a{>t}"},  // skille
    {69, "0a{e>}/1p1/3a{y>*\xF8}/3p3"},  // betyde
    {70, "0a{e>}/1p1/3a{iv>*ev}/3p3/4x{iv>*ev}"},  // blive
    {71, "0a{e>}/1p1/3a{ig>*eg}/3p3/4x{ig>*eg}"},  // stige
    {72, "0a{e>}/1p1/3p3/4a{>et}"},  // løbe
    {73, "0a{e>}/1p1/3a{a>*o}/3p3/4a{>et}"},  // lade
    {74, "0a{e>}/1p1/3a{ar>*or}/3p3"},  // fare
    {75, "0a{e>}/1p1/3a{id>*ad}/3p3"},  // gide
    {76, "0a{e>}/1p1/3a{yn>*an}/3p3/4x{yn>*un}"},  // synke
};
// clang-format on

constexpr auto kTable = common::LayOutRules<76>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_dan

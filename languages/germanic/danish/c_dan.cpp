// Rule table of Danish (language id 26): the rule string of each model number,
// 1 to 76. Texts are Windows-1252.
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_dan {
namespace {

// One row per model, its exemplar verb in the comment.
// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0a{e>}/1p3/1a{vær>*er}/3p3/3a{ær>*ar}"_cp},  // være
    {2, "0a{e>}/1p4/1a{v>*}/3p7/4x{v>*f}/4a{>+t}"},  // have
    {3, "0a{e>}/1p1/3p5"},  // kaste
    {4, "0a{e>}/1p1/3p8/4a{>t}"},  // spise
    {5, "1p4/3p5"},  // bo
    {6, "0a{e>}/1p1/3a{mm>m+}/3p8/4x{mm>m+}/4a{>t}"},  // glemme
    {7, "0a{e>}/1p1/3a{æll>*al}/3p8/4x{æll>*al}/4a{>t}"_cp},  // tælle
    {8, "0a{e>}/1p1/3a{æ>*a}/3p8/4x{æ>*a}/4a{>t}"_cp},  // vælge
    {9, "0a{e>}/1p1/3a{æ>*o}/3p8/4x{æ>*o}/4a{>t}"_cp},  // sælge
    {10, "0a{e>}/1p1/3a{ø>*u}/3p8/4x{ø>*u}/4a{>t}"_cp},  // følge
    {11, "1p4/3a{å>*ik}/3p3"_cp},  // gå
    {12, "0a{e>}/1p1/3a{ægg>*ag}/3p7/4x{ægg>*ag}/4a{>t}"_cp},  // lægge
    {13, "0a{e>}/1p1/3a{ætt>*at}/3p8/4x{ætt>*at}/4a{>}"_cp},  // sætte
    {14, "0a{e>}/1p1/3a{ør>*ur}/3p8/4x{ør>*ur}/4a{>t}"_cp},  // spørge
    {15, "0a{e>}/1p3/3a{ø>*jo}/3p7/4x{ø>*jo}/4a{>t}"_cp},  // gøre
    {16, "0a{e>}/1a{urd>*ør}/1p3/3p2"_cp},  // burde
    {17, "0a{e>}/1p1/3a{ig>*ag}/3p7/4a{ig>*agt}"},  // sige
    {18, "0a{e>}/1p1/3a{a>*o}/3p3"},  // tage
    {19, "0a{e>}/1p1/3a{i>*a}/3p3"},  // give
    {20, "0a{e>}/1p1/3a{i>*e}/3p3/4x{i>*e}"},  // skrive
    {21, "0a{e>}/1p1/3a{i>*e}/3p3/4a{>t}"},  // bide
    {22, "0a{e>}/1p1/3a{ind>*andt}/3p3/4x{i>*u}"},  // finde
    {23, "0a{e>}/1p1/3a{ikk>*ak}/3p3/4x{i>*u}"},  // drikke
    {24, "0a{e>}/1p1/3a{i>*a}/3p3/4x{i>*u}"},  // springe
    {25, "0a{e>}/1p1/3a{y>*a}/3p3/4x{y>*u}"},  // synge
    {26, "0a{e>}/1p1/3a{jæ>*ja}/3p3/4x{jæ>*ju}"_cp},  // hjælpe
    {27, "0a{e>}/1p1/3a{æld>*jaldt}/3p3/4a{>t}"_cp},  // gælde
    {28, "0a{e>}/1p1/3a{mm>*m}/3p3/4a{>et}"},  // komme
    {29, "0a{e>}/1a{i>*e}/1p3/3p8/3a{>*s}/4x{>*s}/4a{>t}/5b{i>*e}"},  // vide
    {30, "0a{e>}/1p1/3p3"},  // sove
    {31, "0a{e>}/1p1/3a{dd>*d}/3p3"},  // hedde
    {32, "0a{e>}/1a{urd>*ør}/1p3/3p2"_cp},  // turde
    {33, "0a{e>}/1p1/3p11/4a{>t}"},  // holde
    {34, "0a{e>}/1p1/3p11"},  // falde
    {35, "1p4/3a{å>*od}/3p3"_cp},  // stå
    {36, "1p4/3a{å>*og}/3p3"_cp},  // slå
    {37, "1p4/3a{e>*å}/3p3/4a{>t}"_cp},  // se
    {38, "1p4/3a{e>*o}/3p3"},  // le
    {39, "1p4/3p7/4a{>d}"},  // dø
    {40, "0a{e>}/1p1/3a{igg>*å}/3p3"_cp},  // ligge
    {41, "0a{e>}/1p1/3a{idd>*ad}/3p3"},  // sidde
    {42, "0a{e>}/1p1/3a{æ>*a}/3p3/4x{æ>*å}"_cp},  // bære
    {43, "0a{e>}/1p1/3a{y>*ø}/3p3/4x{ys>*oss}"_cp},  // fryse
    {44, "0a{e>}/1p1/3a{y>*ø}/3p3/4a{>t}"_cp},  // nyde
    {45, "0a{e>}/1p1/3a{y>*ø}/3p3/4a{yd>*udt}"_cp},  // byde
    {46, "0a{e>}/1p1/3a{y>*ø}/3p3/4x{y>*ø}"_cp},  // krybe
    {47, "0a{e>}/1p1/3a{yv>*øj}/3p3/4x{yv>*øj}"_cp},  // flyve
    {48, "0a{e>}/1p1/3a{e>*a}/3p3/4a{>t}"},  // bede
    {49, "0a{e>}/1p1/3a{æ>*å}/3p8/4x{æ>*å}/4a{>t}"_cp},  // træde
    {50, "1p4/3a{å>*ik}/3p3"_cp},  // få
    {51, "0a{e>}/1p1/3p3/4a{>t}"},  // græde
    {52, "0a{e>}/1p1/3a{æ>*å}/3p3/4a{>t}"_cp},  // æde
    {53, "0a{e>}/1a{ll>*l}/1p3/3p2"},  // ville
    {54, "0a{e>}/1a{ull>*al}/1p3/3p2"},  // skulle
    {55, "0a{e>}/1a{unn>*an}/1p3/3p2"},  // kunne
    {56, "0a{tte>}/1p3/3a{>*tt}/3p2/4a{>ttet}"},  // måtte
    {57, "0a{e>}/1p1/3a{ækk>*ak}/3p8/4x{ækk>*ak}/4a{>t}"_cp},  // strække
    {58, "0a{e>}/1p1/3a{værg>*vor}/3p3/4x{værg>*vor}"_cp},  // sværge
    {59, "0a{e>}/1p1/3a{æ>*a}/3p3/4a{>t}"_cp},  // hænge
    {60, "0a{e>}/1p1/3a{i>*av}/3p3"},  // tie
    {61, "0a{e>}/1p1/3a{>e}/3p8"},  // ske
    {62, "0a{e>}/1p1/3a{ing>*ag}/3p8/4a{ing>*agt}"},  // bringe
    {63, "0a{e>}/1p1/3a{ækk>*ak}/3p3/4x{ækk>*ukk}"_cp},  // trække
    {64, "0a{e>}/1p1/3a{æff>*af}/3p3/4x{æff>*uff}"_cp},  // træffe
    {65, "0a{e>}/1p1/3a{ipp>*ap}/3p3/4x{i>*u}"},  // slippe
    {66, "0a{e>}/1p1/3p8/3f{>ede}/4b{et>t}"},  // lyse
    {67, "1p4/3p5/4a{>et}"},  // fri
    {68, "0a{e>}/1p1/3a{ll>l+}/3p8/4x{ll>l+}/4a{>t}"},  // skille
    {69, "0a{e>}/1p1/3a{y>*ø}/3p3"_cp},  // betyde
    {70, "0a{e>}/1p1/3a{iv>*ev}/3p3/4x{iv>*ev}"},  // blive
    {71, "0a{e>}/1p1/3a{ig>*eg}/3p3/4x{ig>*eg}"},  // stige
    {72, "0a{e>}/1p1/3p3/4a{>et}"},  // løbe
    {73, "0a{e>}/1p1/3a{a>*o}/3p3/4a{>et}"},  // lade
    {74, "0a{e>}/1p1/3a{ar>*or}/3p3"},  // fare
    {75, "0a{e>}/1p1/3a{id>*ad}/3p3"},  // gide
    {76, "0a{e>}/1p1/3a{yn>*an}/3p3/4x{yn>*un}"},  // synke
    {77, "0a{e>}/1p1/3a{kk>k+}/3p8/4x{kk>k+}/4a{>t}"},  // udtrykke
};
// clang-format on

constexpr auto kTable = common::LayOutRules<77>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_dan

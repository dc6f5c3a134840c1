// Rule table of English (language id 20): the rule string of each model number.
// Rules 1 to 102 name only the departures from the regular forms: group 1 the
// present (third person), 2 the past, 3 the past participle, 4 the form in -ing;
// the comment names verbs of the model. Rows 104 to 122 are notes on item codes,
// in Finnish. Texts are Windows-1252.
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_eng {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "2e{>d}/3v{>d}"},  // love
    {2, "2e{>ed}/3v{>ed}"},  // walk
    {3, "1a{y>+ie}/2v{y>+i}/2e{>ed}/3v{y>+i}/3e{>ed}"},  // carry
    {4, "1f/1a{>+e}/2f/3f/4f/2e{>ed}/3v{>ed}"},  // quiz
    {5, "4v{>+k}/2e{>+ked}/3v{>+ked}"},  // panic
    {6, "4v{e>e+}/2e{>d}/3e{>d}"},  // hoe
    {7, "1k{be>*am/*are/*i/*are/*are/*are/}/2k{be>*was/*were/*was/*were/*were/*were/}/3e{>*en}"},  // be
    {8, "2g{ake>*oke/aked/}/3g{ake>*oken/aked/}"},  // awake
    {9, "4v{ie>+y}/2e{>d}/3e{>d}"},  // die
    {10, "2f/3f/4f/2e{>ed}/3v{>ed}"},  // stop
    {11, "2v{ear>*ore}/3g{ear>*orne/*orn/}"},  // bear
    {12, "2v{ear>*ore}/3v{ear>*orn}"},  // tear
    {13, "2v{>*}/3e{>*en}"},  // beat
    {14, "2v{ome>*ame}/3v{>*}"},  // come
    {15, "2v{et>*ot}/3g{et>*ot/*otten(U)/}"},  // get
    {16, "2v{in>*an}/3v{in>*un}/4f"},  // begin
    {17, "2v{im>*am}/3v{im>*um}/4f"},  // swim
    {18, "2v{in>*on}/3v{in>*on}/4f"},  // win
    {19, "2v{it>*at}/3v{it>*at}/4f"},  // sit
    {20, "2g{it>*at/it*/}/3g{it>*at/it*/}/4f"},  // spit
    {21, "2v{i>*u}/3v{i>*u}/4f"},  // dig, spin
    {22, "2g{>+ded/*/}/3g{>+ded/*/}/4f"},  // wed
    {23, "2v{>*}/3e{>*}/4f"},  // cut
    {24, "2g{>*/+ted/}/3g{>*/+ted/}/4f"},  // bet
    {25, "2v{u>*a}/3v{>*}"},  // run
    {26, "2g{>+ted/*(U)/}/3g{>+ted/*(U)/}/4f"},  // fit
    {27, "2v{et>*ot}/3v{et>*otten}"},  // forget
    {28, "2g{id>*id/*ade/}/3g{id>*id/*idden/}/4f"},  // bid
    {29, "2g{id>*ade/*ad/}/3v{id>*idden}/4f"},  // forbid
    {30, "2v{d>*t}/3v{d>*t}"},  // bend
    {31, "2v{>*}/3v{>*}"},  // cast
    {32, "2v{i>*ou}/3v{i>*ou}"},  // bind
    {33, "2v{te>*t}/3v{te>*tten}"},  // bite
    {34, "2v{de>*d}/3g{de>*dden/*d/}"},  // hide
    {35, "2v{e>*}/3v{e>*}"},  // bleed, meet, slide
    {36, "2g{eed>*ed/eeded/}/3g{eed>*ed/eeded/}"},  // speed
    {37, "2v{ead>*ed}/3v{ead>*ed}"},  // lead
    {38, "2g{ead>eaded/*ed(U)/}/3g{ead>eaded/*ed(U)/}"},  // plead
    {39, "2v{ow>*ew}/3e{>*n}"},  // blow
    {40, "2v{aw>*ew}/3e{>*n}"},  // draw
    {41, "2e{>ed}/3g{>*n/ed/}"},  // show
    {42, "2e{>ed}/3g{ell>*ollen/elled/}"},  // swell
    {43, "2v{ea>*o}/2e{>e}/3v{ea>*o}/3e{>en}"},  // break, steal, speak
    {44, "2v{eeze>*oze}/3v{eeze>*oze}/3e{>n}"},  // freeze
    {45, "2v{oose>*ose}/3v{oose>*ose}/3e{>n}"},  // choose
    {46, "2g{eave>*ove/eaved/}/3g{eave>*oven/eaved/}"},  // weave
    {47, "2v{ead>*od}/3g{ead>*odden/*od/}"},  // tread
    {48, "2v{ing>*ought}/3v{ing>*ought}"},  // bring
    {49, "2v{ink>*ought}/3v{ink>*ought}"},  // think
    {50, "2v{uy>*ought}/3v{uy>*ought}"},  // buy
    {51, "2v{eek>*ought}/3v{eek>*ought}"},  // seek
    {52, "2v{ight>*ought}/3v{ight>*ought}"},  // fight
    {53, "1a{>+e}/2g{eech>*ought/eeched/}/3g{eech>*ought/eeched/}"},  // beseech
    {54, "1a{>+e}/2v{each>*aught}/3v{each>*aught}"},  // teach
    {55, "1a{>+e}/2v{atch>*aught}/3v{atch>*aught}"},  // catch
    {56, "2g{>ed/*t/}/3g{>ed/*t/}"},  // burn
    {57, "2g{l>led/*t/}/3g{l>led/*t/}"},  // spell
    {58, "2g{eel>*elt/eeled/}/3g{eel>*elt/eeled/}"},  // kneel
    {59, "2e{>*t}/3e{>*t}"},  // deal, mean
    {60, "2v{e>*}/2e{>t}/3v{e>*}/3e{>t}"},  // feel, keep, lose
    {61, "2v{eave>*eft}/3v{eave>*eft}"},  // leave
    {62, "2v{ke>*de}/3v{ke>*de}"},  // make
    {63, "1b{ve>*s}/2v{ve>*}/2e{>d}/3v{ve>*}/3e{>d}"},  // have
    {64, "1b{>*es}/2v{o>*id}/3e{>*ne}"},  // do
    {65, "1a{>e}/2v{go>*went}/3e{>*ne}"},  // go
    {66, "2e{y>*id}/3v{y>*i}/3e{>d}"},  // say, pay, lay
    {67, "2e{>*d}/3e{>*d}"},  // hear
    {68, "2v{ell>*old}/3v{ell>*old}"},  // sell, tell
    {69, "2v{and>*ood}/3v{and>*ood}"},  // stand
    {70, "2v{ake>*ook}/3e{>*n}"},  // take, shake
    {71, "2v{i>*a}/3e{>*n}"},  // give
    {72, "2v{eat>*ate}/3e{>*en}"},  // eat
    {73, "2v{a>*e}/3e{>*en}"},  // fall
    {74, "2v{ee>*aw}/3e{>*n}"},  // see
    {75, "2g{ive>ived(U)/*ove(E)/}/3g{ive>ived(U)/*iven(E)/}"},  // thrive
    {76, "2v{i>*o}/3e{>*n}"},  // drive, rise
    {77, "2v{i>*o}/3v{te>*tten}"},  // write, smite
    {78, "2v{i>*o}/3v{de>*dden}"},  // ride, stride
    {79, "2v{i>*a}/3v{i>*u}"},  // drink, sing
    {80, "2g{i>*a/*u/}/3v{i>*u}"},  // shrink
    {81, "2v{i>*u}/3v{i>*u}"},  // cling, stick
    {82, "2g{ang>*ung/anged/}/3g{ang>*ung/anged/}"},  // hang
    {83, "1a{y>+ie}/2v{y>*ew}/3v{y>*own}"},  // fly
    {84, "2v{ie>*ay}/3v{ie>*ain}"},  // lie
    {85, "2g{ine>*one/ined/}/3g{ine>*one/ined/}"},  // shine
    {86, "2v{oot>*ot}/3v{oot>*ot}"},  // shoot
    {87, "2g{ight>*it/ighted/}/3g{ight>*it/ighted/}"},  // light
    {88, "2v{o>*e}/3v{o>*e}"},  // hold
    {89, "2g{ive>ived/*ove(U)/}/3e{>d}"},  // dive
    {90, "2g{ive>*ove/ived/}/3g{ive>*iven/ived/}"},  // strive
    {91, "2g{ike>iked/*uck/}/3g{ike>iked/*uck/*icken(U)/}"},  // strike
    {92, "2e{>d}/3g{>d/*n/}"},  // prove
    {93, "2e{>ed}/3g{ear>*orn/eared/}"},  // shear
    {94, "2g{eak>eaked/*uck(U)/}/3g{eak>eaked/*uck(U)/}"},  // sneak
    {95, "2g{>*/ed/}/3g{>*/ed/}"},  // sweat
    {96, "2g{eave>eaved/*eft/}/3g{eave>eaved/*eft/}"},  // bereave
    {97, "2v{ee>*e}/2e{>d}/3v{ee>*e}/3e{>d}"},  // flee
    {98, "1a{>+e}/2e{>ed}/3v{>ed}"},  // push
    {99, "2h/3h/4h/F20005"},  // travel
    {100, "1b{>*}/2v{an>*ould}/3v{an>*ould}"},  // can
    {101, "1b{>*}/2v{>*}/3v{>*}"},  // must
    {102, "1b{>*}/2v{all>*ould}/3v{all>*ould}"},  // shall
    {104, "1k koko muoto"},
    {105, "1a prees. yks.3"},
    {106, "1b ainoastaan prees. yks.3"},
    {108, "2v imperf vartalo"},
    {109, "2e lisää loppuun"_cp},
    {110, "2f kahdenna loppukonsonantti"},
    {111, "2g kaksi muotoa"},
    {112, "2h kahdenna loppukonsonantti rinnakkaismuodoksi"},
    {114, "3e lisää loppuun"_cp},
    {115, "3f kahdenna loppukonsonantti"},
    {116, "3g kaksi muotoa"},
    {117, "3h kahdenna loppukonsonantti rinnakkaismuodoksi"},
    {118, "3v partisiippi vartalo"},
    {120, "4h kahdenna loppukonsonantti rinnakkaismuodoksi"},
    {121, "4f kahdenna loppukonsonantti"},
    {122, "4v gerundi vartalo"},
};
// clang-format on

constexpr auto kTable = common::LayOutRules<122>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_eng

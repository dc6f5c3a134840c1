// Rule table of Middle High German (language id 27): the rule string of each
// model number, each with the verb it is named after. Texts are plain
// Windows-1252: "\xDF\xDF" and "\xDF" the sibilant written z(z) in the
// grammars, "\xEB" the open e, "\xE2" ... "\xFB" the long vowels, "\xE6" and
// "\x9C" the long umlauts.
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_mge {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {2, "1l{iß>*ei}/1d{ß>+}/1p1/1q2/2v{ßß>+s}/3p9/3q9/3h{+st>+ss}/3f{wi>wë}/4a{>*en}/4b{ßß>st+}"_cp},  // wißßen
    {3, "1l{ug>*ouc}/1d{cst>+ht}/1p1/1q2/2v{ug>*öht}/2w{ug>*oht}/3p12/3q12/4c{>_}/4a{>}/5g{>_}"_cp},  // tugen
    {4, "1l{ünn>*an}/1p1/1q2/1h{ü>+u}/2v{ünn>*ünd}/2w{ünn>*und}/3p12/3q12/4a{ünn>*unnen}/5g{>_}"_cp},  // günnen
    {5, "1l{ünn>*an}/1p1/1q2/1h{ü>+u}/2v{ünn>*ünd}/2w{ünn>*und}/3p12/3q12/4a{ünn>*unt}/5g{>_}"_cp},  // künnen
    {6, "1l{ürf>*arf}/1d{fst>+ft}/1p1/1q2/1h{ü>+u}/2v{ürf>*örft}/2w{ürf>*orft}/3p12/3q12/4c{>_}/4a{>}/5g{>_}"_cp},  // dürfen
    {7, "1l{ürr>*ar}/1p1/1q2/1h{ü>+u}/2v{ürr>*örst}/2w{ürr>*orst}/3p12/3q12/4c{>_}/4a{>}/5g{>_}"_cp},  // türren
    {8, "0z{>n}/1l{u>*o}/1d{lst>+lt}/1p1/1q2/2v{ul>*öld}/2w{ul>*old}/3p12/3q12/3f{d>+t}/4c{>_}/4a{>}/5g{>_}"_cp},  // suln
    {9, "1l{üg>*ac}/1d{cst>+ht}/1p1/1q2/1h{ü>+u}/2v{üg>*öht}/2w{üg>*oht}/3p12/3q12/4c{>_}/4a{>}/5g{>_}"_cp},  // mügen
    {10, "1l{üeß>*uoß}/1d{ßst>+st}/1p1/1q2/2v{üeß>*üest}/2w{üeß>*uost}/3p12/3q12/4c{>_}/4a{>}/5g{>_}"_cp},  // müeßen
    {11, "1g{abe>*â}/1p5/1q2/2v{ab>*ât}/3p12/3q12/3f{*â>*æ}/4b{ab>*ât}/5g{>e}"_cp},  // haben
    {12, "1s{ell>*il/*il;w*ilt/*il/ellen/ellet/ellent/}/1p5/1q2/2v{ell>*old}/3p12/3q12/3f{*o>*e}/4a{ell>*olt}/5g{>_}"},  // wellen
    {13, "0z{>n}/1s{sî>*bin/*bist/*ist/*birn;*sîn/*birt;*sît/*sint/}/1p3/1q2/1i{îe>î}/2v{sî>*wær}/2c{wær>was}/2e{æ>â}/3p11/3q12/4a{sî>wës*en}/4b{î>*în}/5g{bi>wis}/5i{>;wëset*}"_cp},  // sîn
    {20, "1p5/1q2/2v{î>*i}/2c{*i>*ei}/3p11/3q12/5p2/4c{î>*i}/4a{>*en}"_cp},  // rîten
    {21, "1p5/1q2/2v{î>*i}/2c{*ib>*eip}/3p11/3q12/5p2/4c{î>*i}/4a{>*en}/5g{b>+p}"_cp},  // schrîben
    {22, "1p5/1q2/2v{î>*i}/2c{*ig>*eic}/3p11/3q12/5p2/4c{î>*i}/4a{>*en}/5g{g>+c}"_cp},  // stîgen
    {23, "1p5/1q2/2v{îd>*it}/2c{*it>*eit}/3p11/3q12/5p2/4c{îd>*it}/4a{>*en}/5g{d>+t}"_cp},  // snîden
    {24, "1p5/1q2/2v{îh>*ig}/2c{*ig>*êch}/3p11/3q12/5p2/4c{îh>*ig}/4a{>*en}/5g{h>+ch}"_cp},  // zîhen
    {25, "1p5/1q2/2v{î>*i}/2c{*ih>*êch}/3p11/3q12/5p2/4c{î>*i}/4a{>*en}/5g{h>+ch}"_cp},  // lîhen
    {30, "1l{ie>*iu}/1p5/1q2/2v{ie>*ü}/2c{*üg>*ouc}/2e{ü>u}/3p11/3q12/5p2/4c{ie>*o}/4a{>*en}/5g{g>+c}"_cp},  // biegen
    {31, "1l{ie>*iu}/1p5/1q2/2v{ie>*ü}/2c{*ü>*ô}/2e{ü>u}/3p11/3q12/5p2/4c{ie>*o}/4a{>*en}"_cp},  // bieten
    {32, "1l{ie>*iu}/1p5/1q2/2v{ies>*ür}/2c{*ür>*ôs}/2e{ü>u}/3p11/3q12/5p2/4c{ies>*or}/4a{>*en}"_cp},  // kiesen
    {33, "1l{ie>*iu}/1p5/1q2/2v{ieh>*üg}/2c{*üg>*ôch}/2e{ü>u}/3p11/3q12/5p2/4c{ieh>*og}/4a{>*en}/5g{h>+ch}"_cp},  // ziehen
    {34, "1p5/1q2/2v{û>*ü}/2c{*üg>*ouc}/2e{ü>u}/3p11/3q12/5p2/4c{û>*o}/4a{>*en}/5g{g>+c}"_cp},  // sûgen
    {40, "1l{ë>*i}/1p5/1q2/2v{ë>*æ}/2c{æ>a}/2e{æ>â}/3p11/3q12/5p2/4c{ë>*o}/4a{>*en}"_cp},  // nëmen
    {41, "0z{>n}/1l{ë>*i}/1p5/1q6/2v{ë>*æ}/2c{æ>a}/2e{æ>â}/3p11/3q12/5p2/4c{ë>*o}/4a{>*en}"_cp},  // bërn
    {42, "1l{o>*u}/1p5/1q2/2v{o>*æ}/2c{æ>a}/2e{æ>â}/3p11/3q12/5p2/4a{>*en}"_cp},  // komen
    {43, "1l{ë>*i}/1p5/1q2/2v{ëff>*æf}/2c{æ>a}/2e{æ>â}/3p11/3q12/5p2/4c{ë>*o}/4a{>*en}/5g{ff>+f}"_cp},  // trëffen
    {50, "1l{ë>*i}/1p5/1q2/2v{ë>*æ}/2c{æb>ap}/2e{æ>â}/3p11/3q12/5p2/4a{>*en}/5g{b>+p}"_cp},  // gëben
    {51, "1l{ë>*i}/1p5/1q2/2v{ë>*æ}/2c{æ>a}/2e{æ>â}/3p11/3q12/5p2/4a{>*en}"_cp},  // lësen
    {52, "1l{ë>*i}/1p5/1q2/2v{ëßß>*æß}/2c{æ>â}/2e{æ>â}/3p11/3q12/5p2/4a{ëßß>gëßß*en}/5g{ßß>+ß}"_cp},  // ëßßen
    {53, "1p5/1q2/2v{i>*æ}/2c{æg>ac}/2e{æ>â}/3p11/3q12/5p2/4c{i>*ë}/4a{>*en}/5g{g>+c}"_cp},  // ligen
    {54, "1p5/1q2/2v{itz>*æß}/2c{æ>a}/2e{æ>â}/3p11/3q12/5p2/4c{itz>*ëßß}/4a{>*en}"_cp},  // sitzen
    {55, "1p5/1q2/2v{itt>*æt}/2c{æ>a}/2e{æ>â}/3p11/3q12/5p2/4c{itt>*ët}/4a{>*en}/5g{tt>+t}"_cp},  // bitten
    {56, "1l{ë>*i}/1p5/1q2/2v{ë>*æ}/2c{æh>ach}/2e{æ>â}/3p11/3q12/5p2/4a{>*en}/5g{h>+ch}"_cp},  // sëhen
    {57, "1l{ë>*i}/1p5/1q2/2v{ës>*ær}/2c{ær>as}/2e{æ>â}/3p11/3q12/5p2/4a{>*en}"_cp},  // wësen
    {60, "1k{a>*e}/1p5/1q2/2v{a>*üe}/2c{*üeg>*uoc}/2e{üe>uo}/3p11/3q12/5p2/4a{>*en}/5g{g>+c}"_cp},  // tragen
    {61, "0z{>n}/1k{a>*e}/1p3/1q2/2v{a>*üe}/2c{üe>uo}/2e{üe>uo}/3p11/3q12/5p2/4a{>*n}/5g{a>+ar}"_cp},  // varn
    {62, "1k{a>*e}/1p5/1q2/2v{a>*üe}/2c{*üeb>*uop}/2e{üe>uo}/3p11/3q12/5p2/4a{>*en}/5g{b>+p}"_cp},  // graben
    {63, "1k{a>*e}/1p5/1q2/2v{ah>*üeg}/2c{*üeg>*uoc}/2e{üe>uo}/3p11/3q12/5p2/4c{ah>ag}/4a{>*en}/4b{ag>*ahen}/5g{h>+ch}"_cp},  // slahen
    {64, "1p5/1q2/2v{e>*üe}/2c{*üeb>*uop}/2e{üe>uo}/3p11/3q12/5p2/4c{e>*a}/4a{>*en}/5g{b>+p}"_cp},  // heben
    {65, "0z{>n}/1p3/1q2/2v{e>*üe}/2c{üe>uo}/2e{üe>uo}/3p11/3q12/5p2/4c{e>*o}/4a{>*n}/5g{e>+er}"_cp},  // swern
    {66, "1k{a>*e}/1p5/1q2/2v{a>*üe}/2c{üe>uo}/2e{üe>uo}/3p11/3q12/5p2/4a{>*en}"_cp},  // waschen
    {67, "1k{a>*e}/1p5/1q2/2v{a>*üe}/2c{*üed>*uot}/2e{üe>uo}/3p11/3q12/5p2/4a{>*en}/5g{d>+t}"_cp},  // laden
    {70, "1k{a>*e}/1p5/1q2/2v{all>*iel}/3p11/3q12/5p2/4a{>*en}/5g{ll>+l}"},  // vallen
    {71, "1k{a>*e}/1p5/1q2/2v{a>*ie}/3p11/3q12/5p2/4a{>*en}"},  // halten
    {72, "1k{â>*æ}/1p5/1q2/2v{âh>*ieng}/2c{*ieng>*ienc}/3p11/3q12/5p2/4c{âh>*ang}/4a{>*en}/5g{h>+ch}"_cp},  // vâhen
    {73, "1k{â>*æ}/1p5/1q2/2v{â>*ie}/3p11/3q12/5p2/4a{>*en}"_cp},  // lâßen
    {74, "1p5/1q2/2v{ei>*ie}/3p11/3q12/5p2/4a{>*en}"},  // heißen
    {75, "1p5/1q2/2v{ann>*ien}/3p11/3q12/5p2/4a{>*en}/5g{nn>+n}"},  // spannen
    {80, "1p5/1q2/2v{ou>*ie}/3p11/3q12/5p2/4a{>*en}"},  // loufen
    {81, "1k{ô>*œ}/1p5/1q2/2v{ô>*ie}/3p11/3q12/5p2/4a{>*en}"_cp},  // stôßen
    {82, "1p5/1q2/2v{uo>*ie}/3p11/3q12/5p2/4a{>*en}"},  // ruofen
    {83, "1p5/1q2/2v{ouw>*iuw}/2c{iuw>iu}/3p11/3q12/5p2/4a{>*en}/5g{w>}"},  // houwen
    {90, "0z{>n}/1p3/1q2/1t{uo>*uo/*uost/*uo/*uon/*uot/*uon/}/2v{uo>*æt}/2c{æt>ete}/2e{æ>â}/3p11/3q12/4a{uo>*ân}/5g{u>+uo}"_cp},  // tuon
    {91, "0z{>n}/1s{>n/st/t/n/t/nt/}/1t{â>*âße/*âßest/*âße/*âßen/*âßet/*âßen/}/2v{â>*ieß}/3p11/3q12/4a{>*n}/4b{>*ßen}"_cp},  // lân
    {92, "1p5/1q2/2v{ing>*æht}/2w{ing>*âht}/3p12/3q12/4a{ing>*âht}/5g{g>+c}"_cp},  // bringen
    {93, "0z{>n}/1s{>n;gên*/st;gêst*/t;gêt*/n;gên*/t;gêt*/nt;gênt*/}/1t{â>*ê/*êst/*ê/*ên/*êt/*ên/}/1i{ê>â}/2v{â>*ieng}/2c{ieng>ienc}/3p11/3q12/4c{â>*ang}/4a{>en}/5g{n;gên>;gê}"_cp},  // gân
    {94, "0z{>n}/1s{>n;stên*/st;stêst*/t;stêt*/n;stên*/t;stêt*/nt;stênt*/}/1t{â>*ê/*êst/*ê/*ên/*êt/*ên/}/1i{ê>â}/2v{â>*üend}/2c{üend>uont}/2e{üe>uo}/3p11/3q12/4a{>*n}"_cp},  // stân
    {100, "1p5/1q2/2v{enk>*æht}/2w{enk>*âht}/3p12/3q12/4a{enk>*âht}/5g{>e}"_cp},  // denken
    {101, "1p5/1q2/2v{ünk>*iuht}/2w{ünk>*ûht}/3p12/3q12/4a{ünk>*ûht}/5g{>e}"_cp},  // dünken
    {102, "1p5/1q2/2v{ürk>*orht}/3p12/3q12/4a{ürk>*orht}/5g{>e}"_cp},  // würken
    {103, "1p5/1q2/2v{ürht>*orht}/3p12/3q12/4a{ürht>*orht}/5g{>e}"_cp},  // vürhten
    {104, "1p5/1q2/3p10/3q10/5g{>e}"},  // manen
    {110, "1p5/1q2/2v{i>*ü}/2c{*ünd>*ant}/2e{ü>u}/3p11/3q12/5p2/4c{i>*u}/4a{>*en}/5g{d>+t}"_cp},  // binden
    {111, "1p5/1q2/2v{i>*ü}/2c{*ünn>*an}/2e{ü>u}/3p11/3q12/5p2/4c{i>*u}/4a{>*en}/5g{nn>+n}"_cp},  // rinnen
    {112, "1p5/1q2/2v{i>*ü}/2c{*üng>*anc}/2e{ü>u}/3p11/3q12/5p2/4c{i>*u}/4a{>*en}/5g{g>+c}"_cp},  // singen
    {113, "1l{ë>*i}/1p5/1q2/2v{ë>*ü}/2c{*ü>*a}/2e{ü>u}/3p11/3q12/5p2/4c{ë>*o}/4a{>*en}"_cp},  // hëlfen
    {114, "1l{ë>*i}/1g{de>}/1p5/1q2/2v{ë>*ü}/2c{*ürd>*art}/2e{ü>u}/3p11/3q12/5p2/4c{ë>*o}/4a{>*en}/5g{d>+t}"_cp},  // wërden
    {115, "1p5/1q2/2v{i>*ü}/2c{*ümm>*am}/2e{ü>u}/3p11/3q12/5p2/4c{i>*u}/4a{>*en}/5g{mm>+m}"_cp},  // swimmen
    {116, "1l{ë>*i}/1p5/1q2/2v{ë>*ü}/2c{*ürg>*arc}/2e{ü>u}/3p11/3q12/5p2/4c{ë>*o}/4a{>*en}/5g{g>+c}"_cp},  // bërgen
    {117, "1l{ë>*i}/1p5/1q2/2v{ë>*ü}/2c{*üll>*al}/2e{ü>u}/3p11/3q12/5p2/4c{ë>*o}/4a{>*en}/5g{ll>+l}"_cp},  // swëllen
    {120, "1p5/1q2/2v{enn>*ant}/3p12/3q12/3f{*a>*e}/4a{enn>*ant}/4b{>et}/5g{>e}"},  // brennen
    {121, "1p5/1q2/2v{end>*ant}/3p12/3q12/3f{*a>*e}/4a{end>*ant}/4b{>et}/5g{>e}"},  // senden
    {122, "1p5/1q2/2v{etz>*azt}/3p12/3q12/4a{etz>*azt}/4b{>et}/5g{>e}"},  // setzen
    {123, "1p5/1q2/2v{œr>*ôrt}/3p12/3q12/4a{œr>*ôrt}/4b{>et}/5g{>e}"_cp},  // hœren
    {124, "1p5/1q2/2v{üer>*uort}/3p12/3q12/4a{üer>*uort}/4b{>et}/5g{>e}"_cp},  // vüeren
    {125, "1p5/1q2/2v{>t}/3p12/3q12/4a{>t}/4b{>et}/5g{>e}"},  // teilen
    {126, "1p5/1q2/2v{ück>*uc}/2a{>t}/3p12/3q12/4b{ück>*uct}/5g{>e}"_cp},  // zücken
    {127, "1p5/1q2/2v{>t}/3p12/3q12/4b{>t}/5g{>e}"},  // suochen
    {128, "1g{age>ei}/1p5/1q2/3p8/3q8/3f{age>ei}/4b{ag>eit}/5g{>e}"},  // sagen
    {129, "1g{ëge>ei}/1p5/1q2/3p8/3q8/3f{ëge>ei}/4b{ëg>eit}/5g{>e}"_cp},  // lëgen
    {130, "1p5/1q2/2v{eck>*aht}/3p12/3q12/4a{eck>*aht}/4b{>et}/5g{>e}"},  // decken
    {131, "1p5/1q2/2v{æn>*ând}/3p12/3q12/4b{æn>*ânt}/5g{>e}"_cp},  // wænen
    {135, "1p5/1q2/2v{üet>*uot}/3p12/3q12/4a{üet>*uot}/4b{>et}/5g{>e}"_cp},  // hüeten
    {136, "1p5/1q2/2v{üeß>*uoßt}/3p12/3q12/4a{üeß>*uoßt}/4b{>et}/5g{>e}"_cp},  // grüeßen
    {137, "1p5/1q2/3p12/3q12/4b{>}/5g{>e}"},  // leiten
    {140, "1p5/1q2/3p10/3q10/4b{>t}/5g{>e}"},  // wünschen
    {141, "1p5/1q2/3p8/3q8/3f{gete>cte}/4b{g>ct}/5g{>e}"},  // vrâgen
    {142, "1p5/1q2/3p10/3q10/5g{>e}"},  // wonen
    {143, "1l{ë>*i}/1p5/1q2/2v{ëßß>*æß}/2c{æ>a}/2e{æ>â}/3p11/3q12/5p2/4a{>*en}/5g{ßß>+ß}"_cp},  // mëßßen
    {144, "1p5/1q2/3p10/3q10/3o{w>+}/5g{>e}"},  // vröuwen
    {145, "1p5/1q2/3p12/3q12/5g{>e}"},  // arbeiten
    {146, "1p5/1q2/3p8/3q8/5g{>e}"},  // enden
    {150, "0z{>n}/0b{>len}/1p3/1q3/3p9/3q9/4a{>(le)t}"},  // zeln
    {151, "0z{>n}/1p3/1q2/2v{>t}/3p12/3q12/4a{>t}/5g{>r}"},  // vordern
    {152, "0z{>n}/1p3/1q2/2v{>t}/3p12/3q12/4a{>t}/4b{>et}/5g{>l}"},  // wandeln
};
// clang-format on

constexpr auto kTable = common::LayOutRules<152>(kRows);

}  // namespace

// Model is the number that opens a row of kRows, not its position there: the numbering has gaps
// (nothing for 1 or 14 to 19), and the 152 given to LayOutRules is the highest number listed.
// AnalyseVerb tests the rule for emptiness and drops the model to 0 when it is empty, so a number
// without a row, such as the guess 1 for "-ân", has to yield an empty text. The items work
// together: for model 20 the stem "rît" becomes "r*it" by 2v, 2c makes persons 1 and 3 "r*eit",
// and 3p11 adds slots 61 to 66, giving "r*ite" for person 2.
Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_mge

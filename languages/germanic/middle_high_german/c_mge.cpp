// Rule table of Middle High German (language id 27): the rule string of each
// model number, each with the verb it is named after. Texts are plain
// Windows-1252: "\xDF\xDF" and "\xDF" the sibilant written z(z) in the
// grammars, "\xEB" the open e, "\xE2" ... "\xFB" the long vowels, "\xE6" and
// "\x9C" the long umlauts.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_mge {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {2, "1l{i\xDF>*ei}/1d{\xDF>+}/1p1/1q2/2v{\xDF\xDF>+s}/3p9/3q9/3h{+st>+ss}/3f{wi>w\xEB}/4a{>*en}/4b{\xDF\xDF>st+}"},  // wißßen
    {3, "1l{ug>*ouc}/1d{cst>+ht}/1p1/1q2/2v{ug>*\xF6ht}/2w{ug>*oht}/3p12/3q12/4c{>_}/4a{>}/5g{>_}"},  // tugen
    {4, "1l{\xFCnn>*an}/1p1/1q2/1h{\xFC>+u}/2v{\xFCnn>*\xFCnd}/2w{\xFCnn>*und}/3p12/3q12/4a{\xFCnn>*unnen}/5g{>_}"},  // günnen
    {5, "1l{\xFCnn>*an}/1p1/1q2/1h{\xFC>+u}/2v{\xFCnn>*\xFCnd}/2w{\xFCnn>*und}/3p12/3q12/4a{\xFCnn>*unt}/5g{>_}"},  // künnen
    {6, "1l{\xFCrf>*arf}/1d{fst>+ft}/1p1/1q2/1h{\xFC>+u}/2v{\xFCrf>*\xF6rft}/2w{\xFCrf>*orft}/3p12/3q12/4c{>_}/4a{>}/5g{>_}"},  // dürfen
    {7, "1l{\xFCrr>*ar}/1p1/1q2/1h{\xFC>+u}/2v{\xFCrr>*\xF6rst}/2w{\xFCrr>*orst}/3p12/3q12/4c{>_}/4a{>}/5g{>_}"},  // türren
    {8, "0z{>n}/1l{u>*o}/1d{lst>+lt}/1p1/1q2/2v{ul>*\xF6ld}/2w{ul>*old}/3p12/3q12/3f{d>+t}/4c{>_}/4a{>}/5g{>_}"},  // suln
    {9, "1l{\xFCg>*ac}/1d{cst>+ht}/1p1/1q2/1h{\xFC>+u}/2v{\xFCg>*\xF6ht}/2w{\xFCg>*oht}/3p12/3q12/4c{>_}/4a{>}/5g{>_}"},  // mügen
    {10, "1l{\xFC" "e\xDF>*uo\xDF}/1d{\xDFst>+st}/1p1/1q2/2v{\xFC" "e\xDF>*\xFC" "est}/2w{\xFC" "e\xDF>*uost}/3p12/3q12/4c{>_}/4a{>}/5g{>_}"},  // müeßen
    {11, "1g{abe>*\xE2}/1p5/1q2/2v{ab>*\xE2t}/3p12/3q12/3f{*\xE2>*\xE6}/4b{ab>*\xE2t}/5g{>e}"},  // haben
    {12, "1s{ell>*il/*il;w*ilt/*il/ellen/ellet/ellent/}/1p5/1q2/2v{ell>*old}/3p12/3q12/3f{*o>*e}/4a{ell>*olt}/5g{>_}"},  // wellen
    {13, "0z{>n}/1s{s\xEE>*bin/*bist/*ist/*birn;*s\xEEn/*birt;*s\xEEt/*sint/}/1p3/1q2/1i{\xEE" "e>\xEE}/2v{s\xEE>*w\xE6r}/2c{w\xE6r>was}/2e{\xE6>\xE2}/3p11/3q12/4a{s\xEE>w\xEBs*en}/4b{\xEE>*\xEEn}/5g{bi>wis}/5i{>;w\xEBset*}"},  // sîn
    {20, "1p5/1q2/2v{\xEE>*i}/2c{*i>*ei}/3p11/3q12/5p2/4c{\xEE>*i}/4a{>*en}"},  // rîten
    {21, "1p5/1q2/2v{\xEE>*i}/2c{*ib>*eip}/3p11/3q12/5p2/4c{\xEE>*i}/4a{>*en}/5g{b>+p}"},  // schrîben
    {22, "1p5/1q2/2v{\xEE>*i}/2c{*ig>*eic}/3p11/3q12/5p2/4c{\xEE>*i}/4a{>*en}/5g{g>+c}"},  // stîgen
    {23, "1p5/1q2/2v{\xEE" "d>*it}/2c{*it>*eit}/3p11/3q12/5p2/4c{\xEE" "d>*it}/4a{>*en}/5g{d>+t}"},  // snîden
    {24, "1p5/1q2/2v{\xEEh>*ig}/2c{*ig>*\xEA" "ch}/3p11/3q12/5p2/4c{\xEEh>*ig}/4a{>*en}/5g{h>+ch}"},  // zîhen
    {25, "1p5/1q2/2v{\xEE>*i}/2c{*ih>*\xEA" "ch}/3p11/3q12/5p2/4c{\xEE>*i}/4a{>*en}/5g{h>+ch}"},  // lîhen
    {30, "1l{ie>*iu}/1p5/1q2/2v{ie>*\xFC}/2c{*\xFCg>*ouc}/2e{\xFC>u}/3p11/3q12/5p2/4c{ie>*o}/4a{>*en}/5g{g>+c}"},  // biegen
    {31, "1l{ie>*iu}/1p5/1q2/2v{ie>*\xFC}/2c{*\xFC>*\xF4}/2e{\xFC>u}/3p11/3q12/5p2/4c{ie>*o}/4a{>*en}"},  // bieten
    {32, "1l{ie>*iu}/1p5/1q2/2v{ies>*\xFCr}/2c{*\xFCr>*\xF4s}/2e{\xFC>u}/3p11/3q12/5p2/4c{ies>*or}/4a{>*en}"},  // kiesen
    {33, "1l{ie>*iu}/1p5/1q2/2v{ieh>*\xFCg}/2c{*\xFCg>*\xF4" "ch}/2e{\xFC>u}/3p11/3q12/5p2/4c{ieh>*og}/4a{>*en}/5g{h>+ch}"},  // ziehen
    {34, "1p5/1q2/2v{\xFB>*\xFC}/2c{*\xFCg>*ouc}/2e{\xFC>u}/3p11/3q12/5p2/4c{\xFB>*o}/4a{>*en}/5g{g>+c}"},  // sûgen
    {40, "1l{\xEB>*i}/1p5/1q2/2v{\xEB>*\xE6}/2c{\xE6>a}/2e{\xE6>\xE2}/3p11/3q12/5p2/4c{\xEB>*o}/4a{>*en}"},  // nëmen
    {41, "0z{>n}/1l{\xEB>*i}/1p5/1q6/2v{\xEB>*\xE6}/2c{\xE6>a}/2e{\xE6>\xE2}/3p11/3q12/5p2/4c{\xEB>*o}/4a{>*en}"},  // bërn
    {42, "1l{o>*u}/1p5/1q2/2v{o>*\xE6}/2c{\xE6>a}/2e{\xE6>\xE2}/3p11/3q12/5p2/4a{>*en}"},  // komen
    {43, "1l{\xEB>*i}/1p5/1q2/2v{\xEB" "ff>*\xE6" "f}/2c{\xE6>a}/2e{\xE6>\xE2}/3p11/3q12/5p2/4c{\xEB>*o}/4a{>*en}/5g{ff>+f}"},  // trëffen
    {50, "1l{\xEB>*i}/1p5/1q2/2v{\xEB>*\xE6}/2c{\xE6" "b>ap}/2e{\xE6>\xE2}/3p11/3q12/5p2/4a{>*en}/5g{b>+p}"},  // gëben
    {51, "1l{\xEB>*i}/1p5/1q2/2v{\xEB>*\xE6}/2c{\xE6>a}/2e{\xE6>\xE2}/3p11/3q12/5p2/4a{>*en}"},  // lësen
    {52, "1l{\xEB>*i}/1p5/1q2/2v{\xEB\xDF\xDF>*\xE6\xDF}/2c{\xE6>\xE2}/2e{\xE6>\xE2}/3p11/3q12/5p2/4a{\xEB\xDF\xDF>g\xEB\xDF\xDF*en}/5g{\xDF\xDF>+\xDF}"},  // ëßßen
    {53, "1p5/1q2/2v{i>*\xE6}/2c{\xE6g>ac}/2e{\xE6>\xE2}/3p11/3q12/5p2/4c{i>*\xEB}/4a{>*en}/5g{g>+c}"},  // ligen
    {54, "1p5/1q2/2v{itz>*\xE6\xDF}/2c{\xE6>a}/2e{\xE6>\xE2}/3p11/3q12/5p2/4c{itz>*\xEB\xDF\xDF}/4a{>*en}"},  // sitzen
    {55, "1p5/1q2/2v{itt>*\xE6t}/2c{\xE6>a}/2e{\xE6>\xE2}/3p11/3q12/5p2/4c{itt>*\xEBt}/4a{>*en}/5g{tt>+t}"},  // bitten
    {56, "1l{\xEB>*i}/1p5/1q2/2v{\xEB>*\xE6}/2c{\xE6h>ach}/2e{\xE6>\xE2}/3p11/3q12/5p2/4a{>*en}/5g{h>+ch}"},  // sëhen
    {57, "1l{\xEB>*i}/1p5/1q2/2v{\xEBs>*\xE6r}/2c{\xE6r>as}/2e{\xE6>\xE2}/3p11/3q12/5p2/4a{>*en}"},  // wësen
    {60, "1k{a>*e}/1p5/1q2/2v{a>*\xFC" "e}/2c{*\xFC" "eg>*uoc}/2e{\xFC" "e>uo}/3p11/3q12/5p2/4a{>*en}/5g{g>+c}"},  // tragen
    {61, "0z{>n}/1k{a>*e}/1p3/1q2/2v{a>*\xFC" "e}/2c{\xFC" "e>uo}/2e{\xFC" "e>uo}/3p11/3q12/5p2/4a{>*n}/5g{a>+ar}"},  // varn
    {62, "1k{a>*e}/1p5/1q2/2v{a>*\xFC" "e}/2c{*\xFC" "eb>*uop}/2e{\xFC" "e>uo}/3p11/3q12/5p2/4a{>*en}/5g{b>+p}"},  // graben
    {63, "1k{a>*e}/1p5/1q2/2v{ah>*\xFC" "eg}/2c{*\xFC" "eg>*uoc}/2e{\xFC" "e>uo}/3p11/3q12/5p2/4c{ah>ag}/4a{>*en}/4b{ag>*ahen}/5g{h>+ch}"},  // slahen
    {64, "1p5/1q2/2v{e>*\xFC" "e}/2c{*\xFC" "eb>*uop}/2e{\xFC" "e>uo}/3p11/3q12/5p2/4c{e>*a}/4a{>*en}/5g{b>+p}"},  // heben
    {65, "0z{>n}/1p3/1q2/2v{e>*\xFC" "e}/2c{\xFC" "e>uo}/2e{\xFC" "e>uo}/3p11/3q12/5p2/4c{e>*o}/4a{>*n}/5g{e>+er}"},  // swern
    {66, "1k{a>*e}/1p5/1q2/2v{a>*\xFC" "e}/2c{\xFC" "e>uo}/2e{\xFC" "e>uo}/3p11/3q12/5p2/4a{>*en}"},  // waschen
    {67, "1k{a>*e}/1p5/1q2/2v{a>*\xFC" "e}/2c{*\xFC" "ed>*uot}/2e{\xFC" "e>uo}/3p11/3q12/5p2/4a{>*en}/5g{d>+t}"},  // laden
    {70, "1k{a>*e}/1p5/1q2/2v{all>*iel}/3p11/3q12/5p2/4a{>*en}/5g{ll>+l}"},  // vallen
    {71, "1k{a>*e}/1p5/1q2/2v{a>*ie}/3p11/3q12/5p2/4a{>*en}"},  // halten
    {72, "1k{\xE2>*\xE6}/1p5/1q2/2v{\xE2h>*ieng}/2c{*ieng>*ienc}/3p11/3q12/5p2/4c{\xE2h>*ang}/4a{>*en}/5g{h>+ch}"},  // vâhen
    {73, "1k{\xE2>*\xE6}/1p5/1q2/2v{\xE2>*ie}/3p11/3q12/5p2/4a{>*en}"},  // lâßen
    {74, "1p5/1q2/2v{ei>*ie}/3p11/3q12/5p2/4a{>*en}"},  // heißen
    {75, "1p5/1q2/2v{ann>*ien}/3p11/3q12/5p2/4a{>*en}/5g{nn>+n}"},  // spannen
    {80, "1p5/1q2/2v{ou>*ie}/3p11/3q12/5p2/4a{>*en}"},  // loufen
    {81, "1k{\xF4>*\x9C}/1p5/1q2/2v{\xF4>*ie}/3p11/3q12/5p2/4a{>*en}"},  // stôßen
    {82, "1p5/1q2/2v{uo>*ie}/3p11/3q12/5p2/4a{>*en}"},  // ruofen
    {83, "1p5/1q2/2v{ouw>*iuw}/2c{iuw>iu}/3p11/3q12/5p2/4a{>*en}/5g{w>}"},  // houwen
    {90, "0z{>n}/1p3/1q2/1t{uo>*uo/*uost/*uo/*uon/*uot/*uon/}/2v{uo>*\xE6t}/2c{\xE6t>ete}/2e{\xE6>\xE2}/3p11/3q12/4a{uo>*\xE2n}/5g{u>+uo}"},  // tuon
    {91, "0z{>n}/1s{>n/st/t/n/t/nt/}/1t{\xE2>*\xE2\xDF" "e/*\xE2\xDF" "est/*\xE2\xDF" "e/*\xE2\xDF" "en/*\xE2\xDF" "et/*\xE2\xDF" "en/}/2v{\xE2>*ie\xDF}/3p11/3q12/4a{>*n}/4b{>*\xDF" "en}"},  // lân
    {92, "1p5/1q2/2v{ing>*\xE6ht}/2w{ing>*\xE2ht}/3p12/3q12/4a{ing>*\xE2ht}/5g{g>+c}"},  // bringen
    {93, "0z{>n}/1s{>n;g\xEAn*/st;g\xEAst*/t;g\xEAt*/n;g\xEAn*/t;g\xEAt*/nt;g\xEAnt*/}/1t{\xE2>*\xEA/*\xEAst/*\xEA/*\xEAn/*\xEAt/*\xEAn/}/1i{\xEA>\xE2}/2v{\xE2>*ieng}/2c{ieng>ienc}/3p11/3q12/4c{\xE2>*ang}/4a{>en}/5g{n;g\xEAn>;g\xEA}"},  // gân
    {94, "0z{>n}/1s{>n;st\xEAn*/st;st\xEAst*/t;st\xEAt*/n;st\xEAn*/t;st\xEAt*/nt;st\xEAnt*/}/1t{\xE2>*\xEA/*\xEAst/*\xEA/*\xEAn/*\xEAt/*\xEAn/}/1i{\xEA>\xE2}/2v{\xE2>*\xFC" "end}/2c{\xFC" "end>uont}/2e{\xFC" "e>uo}/3p11/3q12/4a{>*n}"},  // stân
    {100, "1p5/1q2/2v{enk>*\xE6ht}/2w{enk>*\xE2ht}/3p12/3q12/4a{enk>*\xE2ht}/5g{>e}"},  // denken
    {101, "1p5/1q2/2v{\xFCnk>*iuht}/2w{\xFCnk>*\xFBht}/3p12/3q12/4a{\xFCnk>*\xFBht}/5g{>e}"},  // dünken
    {102, "1p5/1q2/2v{\xFCrk>*orht}/3p12/3q12/4a{\xFCrk>*orht}/5g{>e}"},  // würken
    {103, "1p5/1q2/2v{\xFCrht>*orht}/3p12/3q12/4a{\xFCrht>*orht}/5g{>e}"},  // vürhten
    {104, "1p5/1q2/3p10/3q10/5g{>e}"},  // manen
    {110, "1p5/1q2/2v{i>*\xFC}/2c{*\xFCnd>*ant}/2e{\xFC>u}/3p11/3q12/5p2/4c{i>*u}/4a{>*en}/5g{d>+t}"},  // binden
    {111, "1p5/1q2/2v{i>*\xFC}/2c{*\xFCnn>*an}/2e{\xFC>u}/3p11/3q12/5p2/4c{i>*u}/4a{>*en}/5g{nn>+n}"},  // rinnen
    {112, "1p5/1q2/2v{i>*\xFC}/2c{*\xFCng>*anc}/2e{\xFC>u}/3p11/3q12/5p2/4c{i>*u}/4a{>*en}/5g{g>+c}"},  // singen
    {113, "1l{\xEB>*i}/1p5/1q2/2v{\xEB>*\xFC}/2c{*\xFC>*a}/2e{\xFC>u}/3p11/3q12/5p2/4c{\xEB>*o}/4a{>*en}"},  // hëlfen
    {114, "1l{\xEB>*i}/1g{de>}/1p5/1q2/2v{\xEB>*\xFC}/2c{*\xFCrd>*art}/2e{\xFC>u}/3p11/3q12/5p2/4c{\xEB>*o}/4a{>*en}/5g{d>+t}"},  // wërden
    {115, "1p5/1q2/2v{i>*\xFC}/2c{*\xFCmm>*am}/2e{\xFC>u}/3p11/3q12/5p2/4c{i>*u}/4a{>*en}/5g{mm>+m}"},  // swimmen
    {116, "1l{\xEB>*i}/1p5/1q2/2v{\xEB>*\xFC}/2c{*\xFCrg>*arc}/2e{\xFC>u}/3p11/3q12/5p2/4c{\xEB>*o}/4a{>*en}/5g{g>+c}"},  // bërgen
    {117, "1l{\xEB>*i}/1p5/1q2/2v{\xEB>*\xFC}/2c{*\xFCll>*al}/2e{\xFC>u}/3p11/3q12/5p2/4c{\xEB>*o}/4a{>*en}/5g{ll>+l}"},  // swëllen
    {120, "1p5/1q2/2v{enn>*ant}/3p12/3q12/3f{*a>*e}/4a{enn>*ant}/4b{>et}/5g{>e}"},  // brennen
    {121, "1p5/1q2/2v{end>*ant}/3p12/3q12/3f{*a>*e}/4a{end>*ant}/4b{>et}/5g{>e}"},  // senden
    {122, "1p5/1q2/2v{etz>*azt}/3p12/3q12/4a{etz>*azt}/4b{>et}/5g{>e}"},  // setzen
    {123, "1p5/1q2/2v{\x9Cr>*\xF4rt}/3p12/3q12/4a{\x9Cr>*\xF4rt}/4b{>et}/5g{>e}"},  // hœren
    {124, "1p5/1q2/2v{\xFC" "er>*uort}/3p12/3q12/4a{\xFC" "er>*uort}/4b{>et}/5g{>e}"},  // vüeren
    {125, "1p5/1q2/2v{>t}/3p12/3q12/4a{>t}/4b{>et}/5g{>e}"},  // teilen
    {126, "1p5/1q2/2v{\xFC" "ck>*uc}/2a{>t}/3p12/3q12/4b{\xFC" "ck>*uct}/5g{>e}"},  // zücken
    {127, "1p5/1q2/2v{>t}/3p12/3q12/4b{>t}/5g{>e}"},  // suochen
    {128, "1g{age>ei}/1p5/1q2/3p8/3q8/3f{age>ei}/4b{ag>eit}/5g{>e}"},  // sagen
    {129, "1g{\xEBge>ei}/1p5/1q2/3p8/3q8/3f{\xEBge>ei}/4b{\xEBg>eit}/5g{>e}"},  // lëgen
    {130, "1p5/1q2/2v{eck>*aht}/3p12/3q12/4a{eck>*aht}/4b{>et}/5g{>e}"},  // decken
    {131, "1p5/1q2/2v{\xE6n>*\xE2nd}/3p12/3q12/4b{\xE6n>*\xE2nt}/5g{>e}"},  // wænen
    {135, "1p5/1q2/2v{\xFC" "et>*uot}/3p12/3q12/4a{\xFC" "et>*uot}/4b{>et}/5g{>e}"},  // hüeten
    {136, "1p5/1q2/2v{\xFC" "e\xDF>*uo\xDFt}/3p12/3q12/4a{\xFC" "e\xDF>*uo\xDFt}/4b{>et}/5g{>e}"},  // grüeßen
    {137, "1p5/1q2/3p12/3q12/4b{>}/5g{>e}"},  // leiten
    {140, "1p5/1q2/3p10/3q10/4b{>t}/5g{>e}"},  // wünschen
    {141, "1p5/1q2/3p8/3q8/3f{gete>cte}/4b{g>ct}/5g{>e}"},  // vrâgen
    {142, "1p5/1q2/3p10/3q10/5g{>e}"},  // wonen
    {143, "1l{\xEB>*i}/1p5/1q2/2v{\xEB\xDF\xDF>*\xE6\xDF}/2c{\xE6>a}/2e{\xE6>\xE2}/3p11/3q12/5p2/4a{>*en}/5g{\xDF\xDF>+\xDF}"},  // mëßßen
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

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_mge

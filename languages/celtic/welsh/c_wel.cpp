// Rule table of Welsh (language id 29): the rule string of each model number,
// 1 to 76. Texts are Windows-1252 in the language's transcription ("y^" for y
// with circumflex).
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_wel {
namespace {

// One row per model, its exemplar verb (or what sets it apart) in the comment.
// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // canu
    {2, "1p4/1c{a>}/1q8/2p6/3p5/3q5/4p7/6p10/6s{>///////}/7a{>adwy}"},  // gallu: bare third singular gall, no imperative
    {3, "1p4/1c{a>+}/1d{a>*ai}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // third singular present: a to ai
    {4, "0a{ed>}/1p4/1c{a>+}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // cerdded, yfed: stem less -ed, bare third singular cerdd
    {5, "0a{eg>}/1p4/1c{a>+}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // rhedeg: stem rhed-, third singular rhed
    {6, "1p4/1c{a>+}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // eistedd, edrych, dysgu: bare third singular eistedd, edrych, dysg
    {7, "0a{efyll>af}/1p4/1c{a>+}/1d{a>*ai}/1q8/2p6/3p5/3q5/4p7/6p10/6a{*aif+>af}/7a{>adwy}"},  // sefyll: stem saf-, saif, imperative saf
    {8, "1p4/1c{a>+}/1d{o>*y}/1e{rr>r}/1q8/2E{rr>+r}/2p6/3p5/3q5/4p7/6p10/6a{*yr+>or}/7a{>adwy}"},  // torri: tyr, imperative tor, torasom
    {9, "0a{an>}/1p4/1q8/2p6/3p5/3b{i>}/3q5/4p7/6p10/7a{>adwy}"},  // tisian: stem tisi-, imperfect tisit, tisid
    {10, "1p4/1c{a>+}/1d{o>y}/1e{a>*e}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // agor, aros, adrodd, datod: third singular egyr, erys, edrydd, detyd
    {11, "1p4/1c{a>+}/1d{o>y}/1e{o>*e}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // gosod: third singular gesyd
    {12, "1p4/1q8/2E{nn>+n}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // plannu, rhannu, synnu: nn to n before the stressed past endings (planasom, planaswn, planadwy)
    {13, "1p4/1c{a>+}/1d{e>y}/1e{a>*e}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // ateb: third singular etyb
    {14, "1p4/1c{a>+}/1d{od>*yfyd}/1q8/2p6/3p5/3q5/4p7/6p10/6a{c*yfyd+>c*yfod}/7a{>adwy}"},  // codi: third singular cyfyd, imperative cyfod
    {20, "0a{d>}/1p4/1c{a>+}/1d{e>*ê}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"_cp},  // gweld: stem gwel-, third singular gw\xEAl
    {21, "0a{weud>ywed}/1p4/1c{a>+}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // dweud: stem dywed-
    {22, "0a{i>dd}/1p4/1c{a>+}/1d{odd>*ydd}/1q8/2p6/3p5/3q5/4p7/6p10/6a{*ydd+>*o}/7a{>edig}"},  // rhoi: stem rhodd-, rhydd, imperative rho
    {23, "0a{ryd>er}/1p4/1c{a>+}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // cymryd: stem cymer-
    {24, "1p4/1c{a>+}/1d{a>y}/1e{a>*e}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // siarad: third singular sieryd
    {25, "1p4/1c{a>+}/1d{y>*y^}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // third singular present: y to y^
    {30, "0a{hau>}/1p11/1q15/2p13/3p12/3q12/4p14/6p17/7a{>haol}"},  // glanhau
    {31, "1p4/1q8/2E{rr>+r}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // pentyrru: rr to r before the stressed past endings (pentyrasom)
    {32, "0a{od>}/1p25/1q29/2p27/3p26/3q26/4p28/6p30/7a{>yddus}"},  // gwybod, adnabod, canfod: gwybyddaf, gwyb\xFBm
    {33, "0a{i>}/1p31/1d{o>*y}/1q35/2p33/3p32/3q32/4p34/6p37/6a{*y>o}/7a{>adwy}"},  // troi: trof, try, trois, trodd
    {40, "0a{áu>}/1p18/1q22/2p20/3p19/3q19/4p7/6p24/7a{>adwy}"_cp},  // cas\xE1u: cas\xE2f, cas\xE1, caseais, casaodd
    {41, "1p4/1c{a>+}/1e{rr>r}/1q8/2E{rr>+r}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // gyrru: third singular and imperative gyr, gyrasom
    {42, "1p4/1c{a>+}/1e{nn>n}/1q8/2E{nn>+n}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // tynnu: third singular and imperative tyn, tynasom
    {43, "1p4/1c{a>}/1d{a>*ei}/1q8/2p6/3p5/3q5/4p7/6p10/6a{*ei>a}/7a{>adwy}"},  // taflu, galw, cadw: third singular teifl, geilw, ceidw; imperative tafl, galw, cadw
    {44, "1p4/1c{awa>y}/1d{a>*e}/1q8/2p6/2n{awa>+ewa/+ewa//aw/aw/aw//}/3b{aw>+ew}/3p5/3q5/4p7/4n{awa>aw/aw/aw/aw/aw/aw/aw/}/6p10/7a{>adwy}"},  // gadael, gwrando: stem gadaw-, gwrandaw-; gedy, gwrendy; gadewais, gadawsom, gadewid
    {45, "0a{ae>ae}/1p4/1c{araea>*ery}/1q8/2p6/3p5/3q5/4p7/6p10/6a{*ery>arae}/7a{>adwy}"},  // chwarae: the whole verb-noun as stem, third singular chwery, imperative chwarae
    {46, "0a{ed>}/1p4/1c{a>+}/1q8/2p6/2n{wa>///w/w/w//}/3p5/3q5/4p7/4n{wa>w/w/w/w/w/w/w/}/6p10/7a{>adwy}"},  // clywed: stem clyw-, third singular clyw, clywsom, clywswn
    {47, "0a{rr>rh}/1p4/1c{a>}/1d{rh>*rr}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // cyrraedd: stem cyrhaedd-, third singular and imperative cyrraedd
    {48, "0a{nn>nh}/1p4/1c{a>}/1d{nh>*nn}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // cynnwys: stem cynhwys-, third singular and imperative cynnwys
    {50, "1p4/1d{o>*y}/1q8/2E{nn>+n}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // third singular present: o to y; nn to n before the stressed past endings
    {51, "0a{anc>hang}/1p4/1c{a>+}/1d{ihang>*ianc}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // dianc: stem dihang-, third singular and imperative dianc
    {52, "0a{wl>yli}/1p4/1d{ylia>*wl}/1q8/2p6/3p5/3b{i>}/3q5/4p7/6p10/6a{*wl>ylia}/7a{>adwy}"},  // meddwl: stem meddyli-, third singular meddwl, imperative meddylia
    {53, "0a{nn>n}/1p4/1c{a>}/1d{n>*nn}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // ennill, annog: stem enill-, anog-; third singular and imperative ennill, annog
    {60, "1p4/1q8/2E{nn>+n}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // the same as model 12
    {61, "0a{yd>}/1p4/1c{a>}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // dychwelyd: stem dychwel-, third singular and imperative dychwel
    {62, "0a{l>li}/1p4/1c{ia>}/1d{a>*ei}/1q8/2p6/3p5/3q5/4p7/6p10/6a{*ei>a}/7a{>adwy}"},  // dal: stem dali-, third singular deil, imperative dal
    {63, "0a{erthin>ardd}/1p4/1c{a>}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // chwerthin: stem chwardd-, third singular and imperative chwardd
    {64, "0a{ain>eini}/1p4/1c{einia>*ain}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // arwain: stem arweini-, third singular and imperative arwain
    {70, "0a{od>ydd}/1s{bydd>*wyf/*wyt/*yw;*mae/*y^m/*y^ch/*y^nt/*ydys/}/2s{bydd>*bûm/*buost/*bu/*buom/*buoch/*buont/*buwyd/}/3p5/3t{bydd>*bawn/*bait/*bai/*baem/*baech/*baen(t)/*baid/}/4a{ydd>}/4p28/6s{bydd>/*bydd/*bydded/*byddwn/*byddwch/*bydden(t)/*bydder/}/6p10"_cp},  // bod
    {71, "0a{wyn>yg}/1p4/1c{a>}/1d{y>*w}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // dwyn, ymddwyn: stem dyg-, third singular and imperative dwg
    {72, "0a{nnig>nigi}/1p4/1c{nigia>*nnig}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},  // cynnig: stem cynigi-, third singular and imperative cynnig
    {73, "1s{mynd>*af/*ei/*â/*awn/*ewch/*ânt/*eir/}/1g{mynd>*el}/1q8/3a{mynd>*a}/3p5/3f{a>el}/3q9/2s{mynd>*euthum/*aethost/*aeth/*aethom/*aethoch/*aethont/*aethpwyd/}/4s{mynd>*aethwn/*aethit/*aethai/*aethem/*aethech/*aethent/*aethid/}/6a{mynd>*a}/6p10/7a{>}"_cp},  // mynd
    {74, "1s{eud>*af/*ei/*a/*awn/*ewch/*ânt/*eir/}/1g{eud>*el}/1q8/3a{eud>*a}/3p5/3f{a>el}/3q9/2s{eud>*euthum/*aethost/*aeth/*aethom/*aethoch/*aethant/*aethpwyd/}/4s{eud>*aethwn/*aethit/*aethai/*aethem/*aethech/*aethent/*aethid/}/6a{eud>*a}/6p10/7a{>}"_cp},  // gwneud
    {75, "0a{od>}/1a{>o}/1p31/1d{o>*aw}/1g{o>*el}/1q8/2s{>*euthum/*aethost/*aeth/*aethom/*aethoch/*aethant/*aethpwyd/}/3a{>*eu}/3p5/3f{eu>el}/3q9/4a{>*aeth}/4p5/6s{d>/*tyrd;*tyred/*doed/*down/*dewch/*doent/*doer/}/6p10/7a{>}"},  // dod
    {76, "0a{el>}/1s{a>af/*ei/*aiff/awn/*ewch/*ânt/*eir/}/1g{a>*aff}/1q8/2s{a>*efais/*efaist/*afodd/*awsom/*awsoch/*awsant/*afwyd/}/3s{a>awn/aet/âi/aem/aech/aent/*eid/}/3f{a>*aff}/3q9/3p5/4a{a>*aws}/4p5/6s{a>//*affed/*affwn/*affwch/*affent/*affer/}/6p10/7a{>}"_cp},  // cael
};
// clang-format on

constexpr auto kTable = common::LayOutRules<76>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_wel

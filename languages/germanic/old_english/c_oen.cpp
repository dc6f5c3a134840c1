// Rule table of Old English (language id 23): the rule string of each model
// number, each with the verb it is named after. Texts are Windows-1252 in the
// language's transcription: long vowels "\xE4", "\xEB", "\xEF", "\xF6", "\xFC" (a, e,
// i, o, u with a length mark on the page), ":\xE6" the long ash. A 0x item
// gives the stem the long vowel of its model where the verb list writes the
// short letter (the list writes the ash of lǣtan as "æ").
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_oen {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p1/1k/1j{s(t)>est}/3p1/5p1/5g{ie>e}"},  // nerian
    {2, "1p1/1k/1j{s(t)>est}/3p1/5p1/5g{ie>e}"},  // herian
    {3, "1p1/3p3/5p2"},  // dēman
    {4, "0x{\xE6>:\xE6}/1p1/2v{>t}/3p2/5p2"},  // cēpan
    {5, "1p3/3p3/5p2"},  // hīeran
    {6, "1p4/1k/1n{ie>ige}/2v{>o}/2h{od>ud}/3p3/5p2/4a{i>od}/5g{i>a}"},  // lufian
    {7, "1p6/1v{a>*\xE6}/1c{*\xE6" "bb>*afa}/1h{afa>\xE6" "f}/1i{*\xE6>a}/2c{abb>*\xE6" "f}/2d{abb>*\xE6" "f}/3p3/5p2/4a{abb>*\xE6" "fd}/5g{bb>*fa}"},  // habban
    {8, "1p6/1c{ecg>*eg}/1i{g>g(e)}/2c{ecg>*eg}/2d{ecg>*eg}/2h{eg>\xEB}/3p3/5p2/4a{ecg>*egd}/4b{ecg>*\xEB" "d}/5g{ecg>*ege}"},  // lecgan
    {9, "1p3/2k/3p3/5p2"},  // sendan
    {10, "1p2/1c{tt>t}/2k/2v{>t}/3p2/5p2/4a{tt>ted}/4b{t>*(t)}/5g{tt>*te}"},  // settan
    {11, "0x{i>\xEF}/1p2/1g{d(t)>t}/1j{dst>tst}/2v{\xEF>*i}/2c{*i>*\xE4}/3p4/5p2/4c{\xEF>*i}/4a{>*en}"},  // rīdan
    {12, "0x{eo>\xEBo}/1p2/1c{\xEBod>*\xEF" "et}/1g{(t)>t}/2c{\xEBo>*\xEB" "a}/2d{\xEBo>*u}/3p4/5p2/4c{\xEBo>*o}/4a{>*en}"},  // bēodan
    {13, "0x{u>\xFC}/1p3/2c{\xFC>*\xEB" "a}/2d{\xFC>*u}/3p4/5p2/4c{\xFC>*o}/4a{>*en}"},  // lūcan
    {14, "1p2/1g{(t)>\xFE}/2c{i>*a}/2d{i>*u}/2e{*a>*o}/3p4/5p2/4c{i>*u}/4a{>*en}"},  // drincan
    {15, "1p2/1c{e>*i}/1g{(t)>\xFE}/2c{e>*ea}/2d{e>*u}/3p4/5p2/4c{e>*o}/4a{>*en}"},  // helpan
    {16, "1p2/1c{eo>*ie}/1g{(t)>\xFE}/2c{eo>*ea}/2d{eo>*u}/3p4/5p2/4c{eo>*o}/4a{>*en}"},  // weorpan
    {17, "1p2/1c{e>*i}/1g{(t)>\xFE}/2c{e>*\xE6}/2d{e>*:\xE6}/3p4/5p2/4c{e>*o}/4a{>*en}"},  // beran
    {18, "1p2/1c{e>*i}/1g{(t)>\xFE}/2c{e>*\xE6}/2d{e>*:\xE6}/3p4/5p2/4a{>*en}"},  // sprecan
    {19, "1p2/1c{a>*\xE6}/1g{(t)>\xFE}/2c{a>*\xF6}/2d{a>*\xF6}/3p4/5p2/4a{>*en}"},  // faran
    {20, "0x{a>\xE4}/1p2/1c{\xE4>*:\xE6}/1g{(t)>}/2c{\xE4>*\xEB}/2d{\xE4>*\xEB}/3p4/5p2/4a{>*en}"},  // hātan
    {21, "1p2/1c{ea>*ie}/1f{llst>lst}/1g{ll(t)>l\xFE}/2c{ea>*\xEBo}/2d{ea>*\xEBo}/2e{ll>l}/3p4/5p2/4a{>*en}"},  // feallan
    {22, "0x{o>\xF6}/1p3/2c{\xF6>*\xEBo}/2d{\xF6>*\xEBo}/3p4/5p2/4a{>*en}"},  // grōwan
    {23, "0x{\xE6>:\xE6}/1p1/3p3/5p2"},  // lǣran
    {24, "1p11/1l{i>*\xE4}/1j{te>st}/2c{t>*st}/2d{t>*st}/3p2/5p1/4a{>en}"},  // witan
    {25, "1p2/1c{d>+t}/1g{(t)>}/2c{i>*a}/2d{i>*u}/2e{*a>*o}/3p4/5p2/4c{i>*u}/4a{>*en}"},  // bindan
    {26, "1p11/1l{u>*a}/1f{anne>ane}/1j{ne>nst}/1q{*a>*o}/2v{unn>*\xFC\xFE}/2c{n>nd}/2d{n>nd}/3p2/5p2/4a{>en}"},  // cunnan
    {27, "1p11/1l{a>*\xE6}/1j{\xE6ge>eaht}/2c{ag>*eaht}/2d{ag>*eaht}/3p2/5p2/4a{>_}"},  // magan
    {28, "1p11/1l{ul>*eal}/1j{le>lt}/1m{ul>*eol}/2v{ul>*eol}/3p3/5p2/4a{>_}"},  // sculan
    {29, "0x{o>\xF6}/1p11/1j{te>st}/2c{t>*st}/2d{t>*st}/3p2/5p2/4a{>_}"},  // mōtan
    {30, "1p11/1l{u>*ea}/1f{arre>arst}/1j{fe>ft}/2v{urr>*orst}/2c{urf>*orft}/2d{urf>*orft}/3p2/5p2/4a{>_}"},  // þurfan
    {31, "1o2/1p6/1c{g>*g:\xE6}/2c{g>*\xEBod}/2d{g>*\xEBod}/3p2/5p2/4a{>\xE4n}"},  // gān
    {32, "0x{a>\xE4}/1p11/1j{ge>hst}/1g{g>h}/2c{g>*ht}/2d{g>*ht}/3p2/5p2/4a{>en}"},  // āgan
    {33, "1p3/3p1/5p1"},  // nemnan
    {34, "1p3/1j{lest>t}/1g{le\xFE>e}/1n{ll>l}/1q{y>e}/2c{yll>*ol}/2d{yll>*ol}/3p3/5p2/4a{>_}"},  // nyllan
    {35, "1p11/1l{ug>*\xEB" "ah}/1j{he>ht}/2c{ug>*oht}/2d{ug>*oht}/3p2/5p2/4a{>_}"},  // dugan
    {36, "1p3/1j{lest>t}/1g{le\xFE>e}/1n{ll>l}/1q{i>y}/2c{ill>*ol}/2d{ill>*ol}/3p3/5p2/4a{>_}"},  // willan
    {37, "0x{\xE6>:\xE6}/1p3/3p3/5p2"},  // lǣdan
    {38, "1p3/3p2/5p2/4a{>(ed)}"},  // restan
    {39, "1p3/2c{ll>l}/2d{ll>l}/3p3/5p2"},  // fyllan
    {40, "1p3/1c{cc>c}/2c{ecc>*eaht}/2d{ecc>*eaht}/3p2/5p2/4a{ecc>*eaht}/5g{cc>*ce}"},  // reccan
    {41, "0x{a>\xE4}/1p3/2c{\xE4>*\xEBo}/2d{\xE4>*\xEBo}/3p4/5p2/4a{>en}"},  // cnāwan
    {42, "1p2/1g{(t)>\xFE}/2c{ync>*\xFCht}/2d{ync>*\xFCht}/3p2/5p2/4a{ync>*\xFCht}"},  // þyncan
    {43, "1p2/1c{ie>*i}/1g{(t)>\xFE}/2c{ie>*ea}/2d{ie>*\xEB" "a}/2e{*ea>*\xE6}/2g{\xEB" "a>\xEB}/3p4/5p2/4a{>*en}"},  // giefan
    {44, "1p2/1c{e>*i}/1g{(t)>}/2c{e>*:\xE6}/2d{e>*:\xE6}/3p4/5p2/4a{>*en}"},  // etan
    {45, "1p2/1g{(t)>\xFE}/2c{i>*a}/2e{*a>*\xF6}/2d{i>*\xF6}/2g{*\xF6>*\xE4}/3p4/5p2/4c{i>*u}/4a{>*en}"},  // niman
    {46, "1p2/1c{and>*ent}/1g{(t)>}/2c{and>*\xF6" "d}/2d{and>*\xF6" "d}/3p4/5p2/4a{>*en}"},  // standan
    {47, "0x{eo>\xEBo}/1p2/1c{\xEBo>*\xEF" "e}/1g{(t)>t}/1j{sst>st}/2c{\xEBo>*\xEB" "a}/2d{\xEBos>*ur}/3p4/5p2/4c{\xEBos>*or}/4a{>*en}"},  // cēosan
    {48, "0x{i>\xEF}/1p2/1g{(t)>}/2c{\xEF>*\xE4}/2d{\xEF\xFE>*id}/3p4/5p2/4c{\xEF\xFE>*id}/4a{>*en}"},  // snīþan
    {49, "0x{ea>\xEB" "a}/1p3/2c{\xEB" "a>*\xEBo}/2d{\xEB" "a>*\xEBo}/3p4/5p2/4a{>*en}"},  // hēawan
    {50, "1p3/1c{mm>m}/2c{mm>m}/2d{mm>m}/3p1/5p2/4a{mm>med}/5g{mm>*me}"},  // fremman
    {51, "1p2/1g{(t)>\xFE}/2c{\xEB" "c>*\xF6ht}/2d{\xEB" "c>*\xF6ht}/3p2/5p2/4a{\xEB" "c>*\xF6ht}"},  // sēcan
    {52, "1p3/2c{ing>*\xF6ht}/2d{ing>*\xF6ht}/3p2/5p2/4a{ing>*\xF6ht}"},  // bringan
    {53, "1p2/1g{(t)>\xFE}/2c{enc>*\xF6ht}/2d{enc>*\xF6ht}/3p2/5p2/4a{enc>*\xF6ht}"},  // þencan
    {54, "0x{\xE6>:\xE6}/1p2/1g{(t)>\xFE}/2c{c>*ht}/2d{c>*ht}/3p2/5p2/4a{c>*ht}"},  // tǣcan
    {55, "1p3/1c{ll>l}/2c{ell>*eal}/2d{ell>*eal}/3p3/5p2/4a{ell>*eald}/5g{ll>*le}"},  // sellan
    {56, "1p6/1c{bb>*fa}/2c{bb>*f}/2d{bb>*f}/3p3/5p2/4a{bb>*fd}/5g{bb>*fa}"},  // libban
    {57, "1p2/1g{(t)>\xFE}/2c{yrc>*orht}/2d{yrc>*orht}/3p2/5p2/4a{yrc>*orht}"},  // wyrcan
    {58, "1p2/1c{u>*y}/1g{(t)>\xFE}/2c{um>*\xF6m}/2d{um>*\xF6m}/2f{\xF6>w\xF6}/3p4/5p2/4a{>*en}"},  // cuman
    {59, "1p3/2c{idd>*\xE6" "d}/2d{idd>*:\xE6" "d}/3p4/5p2/4a{idd>*eden}/5g{dd>*de}"},  // biddan
    {60, "1p3/2c{icg>*\xE6g}/2d{icg>*:\xE6g}/3p4/5p2/4a{icg>*egen}/5g{cg>*ge}"},  // licgan
    {61, "1p3/2c{itt>*\xE6t}/2d{itt>*:\xE6t}/3p4/5p2/4a{itt>*eten}/5g{tt>*te}"},  // sittan
    {62, "1p6/1c{ebb>*ef}/2c{ebb>*\xF6" "f}/2d{ebb>*\xF6" "f}/3p4/5p2/4c{ebb>*af}/4a{>*en}/5g{bb>*fe}"},  // hebban
    {63, "0x{\xE6>:\xE6}/1p2/1g{(t)>\xFE}/2c{:\xE6>*\xEB}/2d{:\xE6>*\xEB}/3p4/5p2/4a{>*en}"},  // lǣtan
    {64, "1p3/2c{iepp>*\xF6p}/2d{iepp>*\xF6p}/2e{*\xF6>*e\xF6}/3p4/5p2/4a{iepp>*eapen}/5g{pp>*pe}"},  // scieppan
    {65, "1p3/2c{a>*\xEBo}/2d{a>*\xEBo}/2e{*\xEBo>*\xEB}/3p4/5p2/4a{>*en}"},  // spannan
    {66, "1p2/1g{(t)>\xFE}/2c{\xEB>*\xEBo}/2d{\xEB>*\xEBo}/3p4/5p2/4a{\xEBp>*\xF6pen}"},  // wēpan
    {67, "1p6/1c{cg>*g}/2c{ycg>*oht}/2d{ycg>*oht}/3p2/5p2/4a{ycg>*oht}/5g{cg>*ge}"},  // bycgan
    {68, "1p2/1d{>+e}/1g{(t)>}/3p2/5p2"},  // ēhtan
    {69, "1p1/1k/1j{s(t)>est}/1n{ie>ige}/3p1/5p1/5g{ie>e}"},  // styrian
    {70, "0x{o>\xF6}/1p4/1k/1n{ie>ige}/2v{>o}/3p3/5p2/4a{i>od}/5g{i>a}"},  // lōcian
    {71, "0x{a>\xE4}/1p4/1k/2v{>o}/3p3/5p2/4a{i>od}/5g{i>a}"},  // ārian
    {72, "1p6/1c{ycg>*oga}/1h{oga>yg}/2c{ycg>*og}/2d{ycg>*og}/3p3/5p1/4a{ycg>*ogd}/5g{ycge>*yge}/5h{*yge>*oga}"},  // hycgan
    {73, "0x{i>\xEF}/1p2/1g{(t)>\xFE}/2c{\xEF>*\xE4}/2d{\xEF>*i}/3p4/5p2/4c{\xEF>*i}/4a{>*en}"},  // drīfan
    {74, "0x{i>\xEF}/1p2/1g{(t)>t}/1j{sst>st}/2c{\xEF>*\xE4}/2d{\xEF>*i}/3p4/5p2/4c{\xEF>*i}/4a{>*en}"},  // ārīsan
    {75, "0x{i>\xEF}/1p2/1g{(t)>\xFE}/2c{\xEF>*\xE4}/2d{\xEF>*i}/2e{g>h}/3p4/5p2/4c{\xEF>*i}/4a{>*en}"},  // stīgan
    {76, "0z/1o3/1v{\xF6>}/1p2/1c{>*\xEBh}/1g{(t)>\xFE}/2c{\xF6>*\xEBng}/2d{\xF6>*\xEBng}/3p4/5p2/4a{\xF6>*angen}/5a{>+nde}/5g{\xF6\xF6>\xF6h}/5i{\xF6\xF6>\xF6}"},  // fōn
    {77, "1p1/1i{g>g(e)}/1c{ecg>*aga}/1h{aga>\xE6g}/1g{e>}/1f{(t)>t}/3p3/2c{ec>*\xE6}/2d{ec>*\xE6}/5p1/4c{ec>*\xE6}/4a{>d}/5g{ecge>*aga}/5h{aga>\xE6ge}/5i{g>g(e)}"},  // secgan
    {78, "0x{eo>\xEBo}/1p3/2c{\xEBo>*\xEB" "a}/2d{\xEBo>*u}/3p4/5p2/4c{\xEBo>*o}/4a{>*en}"},  // crēopan
    {79, "0x{\xE6>:\xE6}/1p3/3p2/5p2/4a{>(ed)}"},  // lǣstan
    {80, "0x{eo>\xEBo}/1p3/2c{\xEBo>*\xEB" "a}/2d{\xEBo>*u}/2e{g>h}/3p4/5p2/4c{\xEBo>*o}/4a{>*en}"},  // flēogan
    {81, "0x{ie>\xEF" "e}/1p1/3p3/5p2/4a{>(e)d}"},  // gīeman
    {82, "1o1/1p6/1c{\xEB>*\xEF" "eh}/2c{\xEB>*\xEB" "ah}/2d{\xEB>*ug}/3p4/5p2/4c{\xEB>*og}/4a{>en}/5a{>onde}"},  // tēon
    {83, "1p2/1g{d(t)>t}/1j{dst>tst}/2c{i>*a}/2d{i>*u}/2e{*and>*unde}/3p4/5p2/4c{i>*u}/4a{>*en}"},  // findan
    {84, "1p2/1g{d(t)>t}/1j{dst>tst}/2c{ie>*ea}/2d{ie>*u}/3p4/5p2/4a{ield>*olden}"},  // gieldan
    {85, "1p2/1g{(t)>\xFE}/3p3/5p2"},  // fēran
    {86, "1p3/2c{eo>*ea}/2d{eor\xFE>*urd}/3p4/5p2/4c{eor\xFE>*ord}/4a{>*en}"},  // weorþan
    {87, "1p3/2c{eo>*ea}/2d{eoh>*uh}/3p4/5p2/4c{eoh>*oh}/4a{>*en}"},  // feohtan
    {88, "1p2/1g{d(t)>t}/3p3/5p2/4a{>(e)d}"},  // fēdan
    {89, "0x{\xE6>:\xE6}/1p6/3p3/5p2/4a{>(e)d}"},  // dǣlan
    {90, "1p2/1g{(t)>\xFE}/2c{ie>*a}/2d{ie>*u}/2e{*a>*o}/3p4/5p2/4c{ie>*u}/4a{>*en}"},  // iernan
    {91, "1p6/3p3/5p2"},  // bærnan
    {92, "1p2/1g{(t)>}/2c{ie>*ea}/2d{ie>*\xEB" "a}/3p4/5p2/4a{>*en}"},  // gietan
    {93, "1p3/2c{e>*\xE6}/2d{e\xFE>*:\xE6" "d}/2g{:\xE6>\xEB}/3p4/5p2/4a{e\xFE>*eden}"},  // cweþan
    {94, "1v{wes>*s\xEF}/1p11/1c{*s\xEF>*ear}/1l{*s\xEF>*eom}/1i{*s\xEF>*sind}/1g{*ear>*is}/1j{e>t}/1m{don>t}/1n{\xEF" "e>\xEF}/2c{e>*\xE6}/2d{es>*:\xE6r}/3p4/5p2/4a{>en}"},  // wesan
    {95, "1o1/1p6/1c{\xEB>*ieh}/2c{\xEB>*eah}/2d{\xEB>*\xE4w}/2g{\xE4w>:\xE6g}/3p4/5p2/4c{\xEB>*ew}/4a{>en}/4b{*ew>*egen}/5a{>onde}/5g{\xEBoh>eoh}"},  // sēon
    {96, "1o1/1p2/1c{b\xEB>*bi}/1g{(t)>\xFE}/2c{b\xEB>*w\xE6s}/2d{b\xEB>*w:\xE6r}/3p4/5p2/4a{>_}/5c{b\xEB>*wes}/5g{oh>o}"},  // bēon
    {97, "1v{\xEB>\xEB" "a}/1p5/1c{\xEB" "a>*\xEF" "eh}/2c{\xEB>*\xF6g}/2d{\xEB>*\xF6g}/2e{g>h}/3p4/5p2/4c{\xEB>*\xE6g}/4a{>en}/4b{*\xE6g>*agen}/5a{>ande}/5g{\xEB>eah}"},  // slēan
    {98, "0x{ie>\xEF" "e}/1p6/3p3/5p2/4a{>(e)d}"},  // hīenan
    {99, "1p1/1k/1j{s(t)>est}/2c{er+>*\xF6r}/2d{er+>*\xF6r}/3p4/5p1/4c{eri>*or}/4a{>*en}/5g{ie>e}"},  // swerian
    {100, "0x{a>\xE4}/1p3/2c{\xE4>*\xEB}/2d{\xE4>*\xEB}/2f{*\xEB>*eol}/3p4/5p2/4a{>*en}"},  // lācan
    {101, "1p3/2c{ea>*\xEBo}/2d{ea>*\xEBo}/3p4/5p2/4a{>*en}"},  // healdan
    {102, "1p1/3p3/5p2/4a{>(e)d}"},  // bīegan
    {103, "0x{\xE6>:\xE6}/1p2/1g{d(t)>t}/1j{dst>tst}/2c{:\xE6>*\xEB}/2d{:\xE6>*\xEB}/2f{*\xEB>*eor}/3p4/5p2/4a{>*en}"},  // rǣdan
    {104, "1o3/1p6/1c{d>*d\xEB}/2c{d>*dyd}/2d{d>*dyd}/2h{y>i}/3p2/5p2/4a{>\xF6n}"},  // dōn
};
// clang-format on

constexpr auto kTable = common::LayOutRules<104>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_oen

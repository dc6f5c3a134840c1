// Rule table of Old English (language id 23): the rule string of each model
// number, each with the verb it is named after. Texts are Windows-1252 in the
// language's transcription: long vowels "\xE4", "\xEB", "\xEF", "\xF6", "\xFC" (a, e,
// i, o, u with a length mark on the page), ":\xE6" the long ash. A 0x item
// gives the stem the long vowel of its model where the verb list writes the
// short letter (the list writes the ash of lǣtan as "æ").
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_oen {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p1/1k/1j{s(t)>est}/3p1/5p1/5g{ie>e}"},  // nerian
    {2, "1p1/1k/1j{s(t)>est}/3p1/5p1/5g{ie>e}"},  // herian
    {3, "1p1/3p3/5p2"},  // dēman
    {4, "0x{æ>:æ}/1p1/2v{>t}/3p2/5p2"_cp},  // cēpan
    {5, "1p3/3p3/5p2"},  // hīeran
    {6, "1p4/1k/1n{ie>ige}/2v{>o}/2h{od>ud}/3p3/5p2/4a{i>od}/5g{i>a}"},  // lufian
    {7, "1p6/1v{a>*æ}/1c{*æbb>*afa}/1h{afa>æf}/1i{*æ>a}/2c{abb>*æf}/2d{abb>*æf}/3p3/5p2/4a{abb>*æfd}/5g{bb>*fa}"_cp},  // habban
    {8, "1p6/1c{ecg>*eg}/1i{g>g(e)}/2c{ecg>*eg}/2d{ecg>*eg}/2h{eg>ë}/3p3/5p2/4a{ecg>*egd}/4b{ecg>*ëd}/5g{ecg>*ege}"_cp},  // lecgan
    {9, "1p3/2k/3p3/5p2"},  // sendan
    {10, "1p2/1c{tt>t}/2k/2v{>t}/3p2/5p2/4a{tt>ted}/4b{t>*(t)}/5g{tt>*te}"},  // settan
    {11, "0x{i>ï}/1p2/1g{d(t)>t}/1j{dst>tst}/2v{ï>*i}/2c{*i>*ä}/3p4/5p2/4c{ï>*i}/4a{>*en}"_cp},  // rīdan
    {12, "0x{eo>ëo}/1p2/1c{ëod>*ïet}/1g{(t)>t}/2c{ëo>*ëa}/2d{ëo>*u}/3p4/5p2/4c{ëo>*o}/4a{>*en}"_cp},  // bēodan
    {13, "0x{u>ü}/1p3/2c{ü>*ëa}/2d{ü>*u}/3p4/5p2/4c{ü>*o}/4a{>*en}"_cp},  // lūcan
    {14, "1p2/1g{(t)>þ}/2c{i>*a}/2d{i>*u}/2e{*a>*o}/3p4/5p2/4c{i>*u}/4a{>*en}"_cp},  // drincan
    {15, "1p2/1c{e>*i}/1g{(t)>þ}/2c{e>*ea}/2d{e>*u}/3p4/5p2/4c{e>*o}/4a{>*en}"_cp},  // helpan
    {16, "1p2/1c{eo>*ie}/1g{(t)>þ}/2c{eo>*ea}/2d{eo>*u}/3p4/5p2/4c{eo>*o}/4a{>*en}"_cp},  // weorpan
    {17, "1p2/1c{e>*i}/1g{(t)>þ}/2c{e>*æ}/2d{e>*:æ}/3p4/5p2/4c{e>*o}/4a{>*en}"_cp},  // beran
    {18, "1p2/1c{e>*i}/1g{(t)>þ}/2c{e>*æ}/2d{e>*:æ}/3p4/5p2/4a{>*en}"_cp},  // sprecan
    {19, "1p2/1c{a>*æ}/1g{(t)>þ}/2c{a>*ö}/2d{a>*ö}/3p4/5p2/4a{>*en}"_cp},  // faran
    {20, "0x{a>ä}/1p2/1c{ä>*:æ}/1g{(t)>}/2c{ä>*ë}/2d{ä>*ë}/3p4/5p2/4a{>*en}"_cp},  // hātan
    {21, "1p2/1c{ea>*ie}/1f{llst>lst}/1g{ll(t)>lþ}/2c{ea>*ëo}/2d{ea>*ëo}/2e{ll>l}/3p4/5p2/4a{>*en}"_cp},  // feallan
    {22, "0x{o>ö}/1p3/2c{ö>*ëo}/2d{ö>*ëo}/3p4/5p2/4a{>*en}"_cp},  // grōwan
    {23, "0x{æ>:æ}/1p1/3p3/5p2"_cp},  // lǣran
    {24, "1p11/1l{i>*ä}/1j{te>st}/2c{t>*st}/2d{t>*st}/3p2/5p1/4a{>en}"_cp},  // witan
    {25, "1p2/1c{d>+t}/1g{(t)>}/2c{i>*a}/2d{i>*u}/2e{*a>*o}/3p4/5p2/4c{i>*u}/4a{>*en}"},  // bindan
    {26, "1p11/1l{u>*a}/1f{anne>ane}/1j{ne>nst}/1q{*a>*o}/2v{unn>*üþ}/2c{n>nd}/2d{n>nd}/3p2/5p2/4a{>en}"_cp},  // cunnan
    {27, "1p11/1l{a>*æ}/1j{æge>eaht}/2c{ag>*eaht}/2d{ag>*eaht}/3p2/5p2/4a{>_}"_cp},  // magan
    {28, "1p11/1l{ul>*eal}/1j{le>lt}/1m{ul>*eol}/2v{ul>*eol}/3p3/5p2/4a{>_}"},  // sculan
    {29, "0x{o>ö}/1p11/1j{te>st}/2c{t>*st}/2d{t>*st}/3p2/5p2/4a{>_}"_cp},  // mōtan
    {30, "1p11/1l{u>*ea}/1f{arre>arst}/1j{fe>ft}/2v{urr>*orst}/2c{urf>*orft}/2d{urf>*orft}/3p2/5p2/4a{>_}"},  // þurfan
    {31, "1o2/1p6/1c{g>*g:æ}/2c{g>*ëod}/2d{g>*ëod}/3p2/5p2/4a{>än}"_cp},  // gān
    {32, "0x{a>ä}/1p11/1j{ge>hst}/1g{g>h}/2c{g>*ht}/2d{g>*ht}/3p2/5p2/4a{>en}"_cp},  // āgan
    {33, "1p3/3p1/5p1"},  // nemnan
    {34, "1p3/1j{lest>t}/1g{leþ>e}/1n{ll>l}/1q{y>e}/2c{yll>*ol}/2d{yll>*ol}/3p3/5p2/4a{>_}"_cp},  // nyllan
    {35, "1p11/1l{ug>*ëah}/1j{he>ht}/2c{ug>*oht}/2d{ug>*oht}/3p2/5p2/4a{>_}"_cp},  // dugan
    {36, "1p3/1j{lest>t}/1g{leþ>e}/1n{ll>l}/1q{i>y}/2c{ill>*ol}/2d{ill>*ol}/3p3/5p2/4a{>_}"_cp},  // willan
    {37, "0x{æ>:æ}/1p3/3p3/5p2"_cp},  // lǣdan
    {38, "1p3/3p2/5p2/4a{>(ed)}"},  // restan
    {39, "1p3/2c{ll>l}/2d{ll>l}/3p3/5p2"},  // fyllan
    {40, "1p3/1c{cc>c}/2c{ecc>*eaht}/2d{ecc>*eaht}/3p2/5p2/4a{ecc>*eaht}/5g{cc>*ce}"},  // reccan
    {41, "0x{a>ä}/1p3/2c{ä>*ëo}/2d{ä>*ëo}/3p4/5p2/4a{>en}"_cp},  // cnāwan
    {42, "1p2/1g{(t)>þ}/2c{ync>*üht}/2d{ync>*üht}/3p2/5p2/4a{ync>*üht}"_cp},  // þyncan
    {43, "1p2/1c{ie>*i}/1g{(t)>þ}/2c{ie>*ea}/2d{ie>*ëa}/2e{*ea>*æ}/2g{ëa>ë}/3p4/5p2/4a{>*en}"_cp},  // giefan
    {44, "1p2/1c{e>*i}/1g{(t)>}/2c{e>*:æ}/2d{e>*:æ}/3p4/5p2/4a{>*en}"_cp},  // etan
    {45, "1p2/1g{(t)>þ}/2c{i>*a}/2e{*a>*ö}/2d{i>*ö}/2g{*ö>*ä}/3p4/5p2/4c{i>*u}/4a{>*en}"_cp},  // niman
    {46, "1p2/1c{and>*ent}/1g{(t)>}/2c{and>*öd}/2d{and>*öd}/3p4/5p2/4a{>*en}"_cp},  // standan
    {47, "0x{eo>ëo}/1p2/1c{ëo>*ïe}/1g{(t)>t}/1j{sst>st}/2c{ëo>*ëa}/2d{ëos>*ur}/3p4/5p2/4c{ëos>*or}/4a{>*en}"_cp},  // cēosan
    {48, "0x{i>ï}/1p2/1g{(t)>}/2c{ï>*ä}/2d{ïþ>*id}/3p4/5p2/4c{ïþ>*id}/4a{>*en}"_cp},  // snīþan
    {49, "0x{ea>ëa}/1p3/2c{ëa>*ëo}/2d{ëa>*ëo}/3p4/5p2/4a{>*en}"_cp},  // hēawan
    {50, "1p3/1c{mm>m}/2c{mm>m}/2d{mm>m}/3p1/5p2/4a{mm>med}/5g{mm>*me}"},  // fremman
    {51, "1p2/1g{(t)>þ}/2c{ëc>*öht}/2d{ëc>*öht}/3p2/5p2/4a{ëc>*öht}"_cp},  // sēcan
    {52, "1p3/2c{ing>*öht}/2d{ing>*öht}/3p2/5p2/4a{ing>*öht}"_cp},  // bringan
    {53, "1p2/1g{(t)>þ}/2c{enc>*öht}/2d{enc>*öht}/3p2/5p2/4a{enc>*öht}"_cp},  // þencan
    {54, "0x{æ>:æ}/1p2/1g{(t)>þ}/2c{c>*ht}/2d{c>*ht}/3p2/5p2/4a{c>*ht}"_cp},  // tǣcan
    {55, "1p3/1c{ll>l}/2c{ell>*eal}/2d{ell>*eal}/3p3/5p2/4a{ell>*eald}/5g{ll>*le}"},  // sellan
    {56, "1p6/1c{bb>*fa}/2c{bb>*f}/2d{bb>*f}/3p3/5p2/4a{bb>*fd}/5g{bb>*fa}"},  // libban
    {57, "1p2/1g{(t)>þ}/2c{yrc>*orht}/2d{yrc>*orht}/3p2/5p2/4a{yrc>*orht}"_cp},  // wyrcan
    {58, "1p2/1c{u>*y}/1g{(t)>þ}/2c{um>*öm}/2d{um>*öm}/2f{ö>wö}/3p4/5p2/4a{>*en}"_cp},  // cuman
    {59, "1p3/2c{idd>*æd}/2d{idd>*:æd}/3p4/5p2/4a{idd>*eden}/5g{dd>*de}"_cp},  // biddan
    {60, "1p3/2c{icg>*æg}/2d{icg>*:æg}/3p4/5p2/4a{icg>*egen}/5g{cg>*ge}"_cp},  // licgan
    {61, "1p3/2c{itt>*æt}/2d{itt>*:æt}/3p4/5p2/4a{itt>*eten}/5g{tt>*te}"_cp},  // sittan
    {62, "1p6/1c{ebb>*ef}/2c{ebb>*öf}/2d{ebb>*öf}/3p4/5p2/4c{ebb>*af}/4a{>*en}/5g{bb>*fe}"_cp},  // hebban
    {63, "0x{æ>:æ}/1p2/1g{(t)>þ}/2c{:æ>*ë}/2d{:æ>*ë}/3p4/5p2/4a{>*en}"_cp},  // lǣtan
    {64, "1p3/2c{iepp>*öp}/2d{iepp>*öp}/2e{*ö>*eö}/3p4/5p2/4a{iepp>*eapen}/5g{pp>*pe}"_cp},  // scieppan
    {65, "1p3/2c{a>*ëo}/2d{a>*ëo}/2e{*ëo>*ë}/3p4/5p2/4a{>*en}"_cp},  // spannan
    {66, "1p2/1g{(t)>þ}/2c{ë>*ëo}/2d{ë>*ëo}/3p4/5p2/4a{ëp>*öpen}"_cp},  // wēpan
    {67, "1p6/1c{cg>*g}/2c{ycg>*oht}/2d{ycg>*oht}/3p2/5p2/4a{ycg>*oht}/5g{cg>*ge}"},  // bycgan
    {68, "1p2/1d{>+e}/1g{(t)>}/3p2/5p2"},  // ēhtan
    {69, "1p1/1k/1j{s(t)>est}/1n{ie>ige}/3p1/5p1/5g{ie>e}"},  // styrian
    {70, "0x{o>ö}/1p4/1k/1n{ie>ige}/2v{>o}/3p3/5p2/4a{i>od}/5g{i>a}"_cp},  // lōcian
    {71, "0x{a>ä}/1p4/1k/2v{>o}/3p3/5p2/4a{i>od}/5g{i>a}"_cp},  // ārian
    {72, "1p6/1c{ycg>*oga}/1h{oga>yg}/2c{ycg>*og}/2d{ycg>*og}/3p3/5p1/4a{ycg>*ogd}/5g{ycge>*yge}/5h{*yge>*oga}"},  // hycgan
    {73, "0x{i>ï}/1p2/1g{(t)>þ}/2c{ï>*ä}/2d{ï>*i}/3p4/5p2/4c{ï>*i}/4a{>*en}"_cp},  // drīfan
    {74, "0x{i>ï}/1p2/1g{(t)>t}/1j{sst>st}/2c{ï>*ä}/2d{ï>*i}/3p4/5p2/4c{ï>*i}/4a{>*en}"_cp},  // ārīsan
    {75, "0x{i>ï}/1p2/1g{(t)>þ}/2c{ï>*ä}/2d{ï>*i}/2e{g>h}/3p4/5p2/4c{ï>*i}/4a{>*en}"_cp},  // stīgan
    {76, "0z/1o3/1v{ö>}/1p2/1c{>*ëh}/1g{(t)>þ}/2c{ö>*ëng}/2d{ö>*ëng}/3p4/5p2/4a{ö>*angen}/5a{>+nde}/5g{öö>öh}/5i{öö>ö}"_cp},  // fōn
    {77, "1p1/1i{g>g(e)}/1c{ecg>*aga}/1h{aga>æg}/1g{e>}/1f{(t)>t}/3p3/2c{ec>*æ}/2d{ec>*æ}/5p1/4c{ec>*æ}/4a{>d}/5g{ecge>*aga}/5h{aga>æge}/5i{g>g(e)}"_cp},  // secgan
    {78, "0x{eo>ëo}/1p3/2c{ëo>*ëa}/2d{ëo>*u}/3p4/5p2/4c{ëo>*o}/4a{>*en}"_cp},  // crēopan
    {79, "0x{æ>:æ}/1p3/3p2/5p2/4a{>(ed)}"_cp},  // lǣstan
    {80, "0x{eo>ëo}/1p3/2c{ëo>*ëa}/2d{ëo>*u}/2e{g>h}/3p4/5p2/4c{ëo>*o}/4a{>*en}"_cp},  // flēogan
    {81, "0x{ie>ïe}/1p1/3p3/5p2/4a{>(e)d}"_cp},  // gīeman
    {82, "1o1/1p6/1c{ë>*ïeh}/2c{ë>*ëah}/2d{ë>*ug}/3p4/5p2/4c{ë>*og}/4a{>en}/5a{>onde}"_cp},  // tēon
    {83, "1p2/1g{d(t)>t}/1j{dst>tst}/2c{i>*a}/2d{i>*u}/2e{*and>*unde}/3p4/5p2/4c{i>*u}/4a{>*en}"},  // findan
    {84, "1p2/1g{d(t)>t}/1j{dst>tst}/2c{ie>*ea}/2d{ie>*u}/3p4/5p2/4a{ield>*olden}"},  // gieldan
    {85, "1p2/1g{(t)>þ}/3p3/5p2"_cp},  // fēran
    {86, "1p3/2c{eo>*ea}/2d{eorþ>*urd}/3p4/5p2/4c{eorþ>*ord}/4a{>*en}"_cp},  // weorþan
    {87, "1p3/2c{eo>*ea}/2d{eoh>*uh}/3p4/5p2/4c{eoh>*oh}/4a{>*en}"},  // feohtan
    {88, "1p2/1g{d(t)>t}/3p3/5p2/4a{>(e)d}"},  // fēdan
    {89, "0x{æ>:æ}/1p6/3p3/5p2/4a{>(e)d}"_cp},  // dǣlan
    {90, "1p2/1g{(t)>þ}/2c{ie>*a}/2d{ie>*u}/2e{*a>*o}/3p4/5p2/4c{ie>*u}/4a{>*en}"_cp},  // iernan
    {91, "1p6/3p3/5p2"},  // bærnan
    {92, "1p2/1g{(t)>}/2c{ie>*ea}/2d{ie>*ëa}/3p4/5p2/4a{>*en}"_cp},  // gietan
    {93, "1p3/2c{e>*æ}/2d{eþ>*:æd}/2g{:æ>ë}/3p4/5p2/4a{eþ>*eden}"_cp},  // cweþan
    {94, "1v{wes>*sï}/1p11/1c{*sï>*ear}/1l{*sï>*eom}/1i{*sï>*sind}/1g{*ear>*is}/1j{e>t}/1m{don>t}/1n{ïe>ï}/2c{e>*æ}/2d{es>*:ær}/3p4/5p2/4a{>en}"_cp},  // wesan
    {95, "1o1/1p6/1c{ë>*ieh}/2c{ë>*eah}/2d{ë>*äw}/2g{äw>:æg}/3p4/5p2/4c{ë>*ew}/4a{>en}/4b{*ew>*egen}/5a{>onde}/5g{ëoh>eoh}"_cp},  // sēon
    {96, "1o1/1p2/1c{bë>*bi}/1g{(t)>þ}/2c{bë>*wæs}/2d{bë>*w:ær}/3p4/5p2/4a{>_}/5c{bë>*wes}/5g{oh>o}"_cp},  // bēon
    {97, "1v{ë>ëa}/1p5/1c{ëa>*ïeh}/2c{ë>*ög}/2d{ë>*ög}/2e{g>h}/3p4/5p2/4c{ë>*æg}/4a{>en}/4b{*æg>*agen}/5a{>ande}/5g{ë>eah}"_cp},  // slēan
    {98, "0x{ie>ïe}/1p6/3p3/5p2/4a{>(e)d}"_cp},  // hīenan
    {99, "1p1/1k/1j{s(t)>est}/2c{er+>*ör}/2d{er+>*ör}/3p4/5p1/4c{eri>*or}/4a{>*en}/5g{ie>e}"_cp},  // swerian
    {100, "0x{a>ä}/1p3/2c{ä>*ë}/2d{ä>*ë}/2f{*ë>*eol}/3p4/5p2/4a{>*en}"_cp},  // lācan
    {101, "1p3/2c{ea>*ëo}/2d{ea>*ëo}/3p4/5p2/4a{>*en}"_cp},  // healdan
    {102, "1p1/3p3/5p2/4a{>(e)d}"},  // bīegan
    {103, "0x{æ>:æ}/1p2/1g{d(t)>t}/1j{dst>tst}/2c{:æ>*ë}/2d{:æ>*ë}/2f{*ë>*eor}/3p4/5p2/4a{>*en}"_cp},  // rǣdan
    {104, "1o3/1p6/1c{d>*dë}/2c{d>*dyd}/2d{d>*dyd}/2h{y>i}/3p2/5p2/4a{>ön}"_cp},  // dōn
};
// clang-format on

constexpr auto kTable = common::LayOutRules<104>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_oen

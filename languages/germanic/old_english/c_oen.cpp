// Rule table of Old English (language id 23): the rule string of each model
// number, each with the verb it is named after. Texts are Windows-1252 in the
// language's transcription: long vowels "\xE4", "\xEB", "\xEF", "\xF6", "\xFC" (a, e,
// i, o, u with a length mark on the page), ":\xE6" the long ash.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_oen {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p1/1k/3p1/5p1"},  // nerian
    {2, "1p1/1k/3p1/5p1"},  // herian
    {3, "1p1/3p3/5p2"},  // dëman
    {4, "1p1/2v{>t}/3p2/5p2"},  // cëpan
    {5, "1p3/3p3/5p2"},  // hïran
    {6, "1p4/1k/2v{>o}/3p3/5p2/4a{i>od}/5g{i>a}"},  // lufian
    {7, "1p6/1c{abb>*\xE6" "f}/1r{a>\xE6" "}/2v{abb>*\xE6" "f}/3p3/5p2/4a{abb>*\xE6" "fd}/5g{bb>*fa}"},  // habban
    {8, "1p6/1c{ecg>*eg}/2v{ecg>*eg}/3p3/5p2/4a{ecg>*egd}/5g{ecg>*ege}"},  // lecgan
    {9, "1p3/2k/3p3/5p2"},  // sendan
    {10, "1p3/2k/2v{>t}/3p2/5p2/4a{tt>ted}"},  // settan
    {11, "1p3/2c{\xEF" ">*\xE4" "}/2d{\xEF" ">*i}/3p4/5p2/4c{\xEF" ">*i}/4a{>*en}"},  // rïdan
    {12, "1p3/1c{\xEB" "o>*\xEF" "e}/2c{\xEB" "o>*\xEB" "a}/2d{\xEB" "o>*u}/3p4/5p2/4c{\xEB" "o>*o}/4a{>*en}"},  // bëodan
    {13, "1p3/2c{\xFC" ">*\xEB" "a}/2d{\xFC" ">*u}/3p4/5p2/4c{\xFC" ">*o}/4a{>*en}"},  // lücan
    {14, "1p3/2c{i>*a}/2d{i>*u}/3p4/5p2/4c{i>*u}/4a{>*en}"},  // drincan
    {15, "1p3/1c{e>*i}/2c{e>*ea}/2d{e>*u}/3p4/5p2/4c{e>*o}/4a{>*en}"},  // helpan
    {16, "1p3/1c{eo>*ie}/2c{eo>*ea}/2d{eo>*u}/3p4/5p2/4c{eo>*o}/4a{>*en}"},  // weorpan
    {17, "1p3/1c{e>*i}/2c{e>*\xE6" "}/2d{e>*:\xE6" "}/3p4/5p2/4c{e>*o}/4a{>*en}"},  // beran
    {18, "1p3/1c{e>*i}/2c{e>*\xE6" "}/2d{e>*:\xE6" "}/3p4/5p2/4a{>*en}"},  // sprecan
    {19, "1p3/1c{a>*\xE6" "}/2c{a>*\xF6" "}/2d{a>*\xF6" "}/3p4/5p2/4a{>*en}"},  // faran
    {20, "1p3/2c{\xE4" ">*\xEB" "}/2d{\xE4" ">*\xEB" "}/3p4/5p2/4a{>*en}"},  // hätan
    {21, "1p3/1c{ea>*ie}/2c{ea>*\xEB" "o}/2d{ea>*\xEB" "o}/3p4/5p2/4a{>*en}"},  // feallan
    {22, "1p3/2c{\xF6" ">*\xEB" "o}/2d{\xF6" ">*\xEB" "o}/3p4/5p2/4a{>*en}"},  // gröwan
    {24, "1p11/1l{i>*\xE4" "}/1j{te>st}/2v{t>*st}/3p2/5p2/4a{>en}/5g{t>te}"},  // witan
    {25, "1p2/1c{d>+t}/1g{(t)>}/2c{i>*a}/2d{i>*u}/2e{*a>*o}/3p4/5p2/4c{i>*u}/4a{>*en}"},  // bindan
    {26, "1p11/1l{u>*a}/1j{nne>nst}/2v{unn>*\xFC" "\xFE" "}/3p2/5p2/4a{>en}"},  // cunnan
    {27, "1p11/1l{a>*\xE6" "}/1j{\xE6" "ge>eaht}/2v{ag>*eaht}/3p2/5p2/4a{>_}"},  // magan
    {28, "1p11/1l{ul>*eal}/1j{le>lt}/1m{ul>*eol}/2v{ul>*eol}/3p3/5p2/4a{>_}"},  // sculan
    {29, "1p11/1j{te>st}/2v{t>*st}/3p2/5p2/4a{>_}"},  // mötan
    {30, "1p11/1l{u>*ea}/1j{fe>ft}/2v{urf>*orft}/3p2/5p2/4a{>en}"},  // þurfan
    {31, "1p11/1l{u>*ea}/1j{rre>rst}/2v{urr>*orst}/3p2/5p2/4a{>_}"},  // durran
    {32, "1p11/1l{g>*h}/1j{he>hst}/2v{g>*ht}/3p2/5p2/4a{>en}"},  // ägan
    {33, "1p11/1l{u>*a}/1j{ne>nst}/3p3/5p2/4a{>en}"},  // munan
    {34, "1p11/1l{u>*a}/1j{nne>nst}/2v{unn>*\xFC" "\xFE" "}/3p2/5p2/4a{>en}"},  // unnan
    {35, "1p11/1l{ug>*\xEB" "ah}/1j{he>ht}/2v{ug>*oht}/3p2/5p2/4a{>_}"},  // dugan
    {36, "1p3/1j{lest>t}/1g{le\xFE" ">e}/2v{ill>*ol}/3p3/5p2/4a{>_}"},  // willan
    {41, "1p3/2c{\xE4" ">*\xEB" "o}/2d{\xE4" ">*\xEB" "o}/3p4/5p2/4a{>en}"},  // cnäwan
    {43, "1p3/2c{ie>*ea}/2d{ie>*\xEB" "a}/3p4/5p2/4a{>*en}"},  // giefan
    {44, "1p3/1c{e>*i}/2c{e>*:\xE6" "}/2d{e>*:\xE6" "}/3p4/5p2/4a{>*en}"},  // etan
    {45, "1p3/2c{i>*a}/2e{*a>*\xF6" "}/2d{i>*\xF6" "}/3p4/5p2/4c{i>*u}/4a{>*en}"},  // niman
    {46, "1p3/1c{a>*e}/2c{and>*\xF6" "d}/2d{and>*\xF6" "d}/3p4/5p2/4a{>*en}"},  // standan
    {47, "1p3/1c{\xEB" "o>*\xEF" "e}/2c{\xEB" "o>*\xEB" "a}/2d{\xEB" "os>*ur}/3p4/5p2/4c{\xEB" "os>*or}/4a{>*en}"},  // cëosan
    {48, "1p3/2c{\xEF" ">*\xE4" "}/2d{\xEF" "\xFE" ">*id}/3p4/5p2/4c{\xEF" "\xFE" ">*id}/4a{>*en}"},  // snïþan
    {49, "1p3/2c{\xEB" "a>*\xEB" "o}/2d{\xEB" "a>*\xEB" "o}/3p4/5p2/4a{>*en}"},  // hëawan
    {50, "1p3/1c{mm>m}/2v{mm>m}/3p1/5p2/4a{mm>med}/5g{mm>me}"},  // fremman
    {51, "1p3/2v{\xEB" "c>*\xF6" "ht}/3p2/5p2/4a{\xEB" "c>*\xF6" "ht}"},  // sëcan
    {52, "1p3/2v{ing>*\xF6" "ht}/3p2/5p2/4a{ing>*\xF6" "ht}"},  // bringan
    {53, "1p3/2v{enc>*\xF6" "ht}/3p2/5p2/4a{enc>*\xF6" "ht}"},  // þencan
    {54, "1p3/2v{c>*ht}/3p2/5p2/4a{c>*ht}"},  // tæcan
    {55, "1p3/1c{ll>l}/2v{ell>*eal}/3p3/5p2/4a{ell>*eald}"},  // sellan
    {56, "1p6/1c{bb>*fa}/2v{bb>*f}/3p3/5p2/4a{bb>*fd}/5g{bb>*fa}"},  // libban
    {57, "1p3/2v{yrc>*orht}/3p2/5p2/4a{yrc>*orht}"},  // wyrcan
    {58, "1p3/1c{u>*y}/2c{um>*\xF6" "m}/2d{um>*\xF6" "m}/3p4/5p2/4a{>*en}"},  // cuman
    {59, "1p3/1c{dd>d}/2c{idd>*\xE6" "d}/2d{idd>*:\xE6" "d}/3p4/5p2/4c{idd>*ed}/4a{>*en}"},  // biddan
    {60, "1p3/1c{cg>g}/2c{icg>*\xE6" "g}/2d{icg>*:\xE6" "g}/3p4/5p2/4c{icg>*eg}/4a{>*en}"},  // licgan
    {61, "1p3/1c{tt>t}/2c{itt>*\xE6" "t}/2d{itt>*:\xE6" "t}/3p4/5p2/4c{itt>*et}/4a{>*en}"},  // sittan
    {62, "1p3/1c{ebb>*ef}/2c{ebb>*\xF6" "f}/2d{ebb>*\xF6" "f}/3p4/5p2/4c{ebb>*af}/4a{>*en}"},  // hebban
    {63, "0x{\xE6" ">:\xE6" "}/1p2/1g{(t)>\xFE" "}/2c{:\xE6" ">*\xEB" "}/2d{:\xE6" ">*\xEB" "}/3p4/5p2/4a{>*en}"},  // lætan
    {64, "1p3/2c{iepp>*\xF6" "p}/2d{iepp>*\xF6" "p}/3p4/5p2/4c{iepp>*eap}/4a{>*en}"},  // scieppan
    {65, "1p3/2c{a>*\xEB" "o}/2d{a>*\xEB" "o}/3p4/5p2/4a{>*en}"},  // spannan
    {66, "1p3/2c{\xEB" ">*\xEB" "o}/2d{\xEB" ">*\xEB" "o}/3p4/5p2/4a{>*en}"},  // wëpan
    {77, "1p1/1i{g>g(e)}/1c{ecg>*aga}/1h{aga>\xE6" "g}/1g{e>}/1j{(t)>t}/3p3/2c{ec>*\xE6" "}/2d{ec>*\xE6" "}/5p1/4c{ec>*\xE6" "}/4a{>d}/5g{ecge>*aga}/5h{aga>\xE6" "ge}/5i{g>g(e)}"},  // secgan
};
// clang-format on

constexpr auto kTable = germanic::LayOutRules<104>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_oen

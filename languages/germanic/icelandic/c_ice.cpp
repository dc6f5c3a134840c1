// Rule table of Icelandic (language id 28): the rule string of each model
// number; rules 1 to 162 but 114, 131 and 147. Texts are Windows-1252.
// Only the rows below are written so far (the exemplar verb of each model in
// its comment); every other model gives the empty text. Models 10, 28 and
// 55, 20 and 78, 27 and 56, 29 and 60, 83 and 84, 1 and 160 share their text.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_ice {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0x{ja>}/1p21/1q12/3a{>t}/3b{e>*a}/3c{*a>*\xF6}/3p11/3q11/4a{e>*a}/4p{>i\xF0}"},  // vekja
    {2, "0x{ja>}/1p5/1q12/3a{\xFD>*\xFA\xF0}/3f{*\xFA\xF0>\xFD\xF0}/3p11/3q11/4a{\xFD>*\xFA}/4p{>i\xF0}"},  // flýja
    {3, "0x{a>}/1p7/1q10/3a{>d}/3f{o>*y}/3p11/3q11/4p{>a\xF0}/6b{>/du/////}"},  // þola
    {4, "0x{ja>}/1p4/1f{>j}/1q10/3a{>d}/3b{e>*a}/3c{*a>*\xF6}/3p11/3q11/4a{e>*a}/4p{>i\xF0}"},  // telja
    {5, "0x{a>}/1p7/1q10/3a{>d}/3f{u>*y}/3p11/3q11/4p{>a\xF0}/6b{>/du/////}"},  // una
    {6, "0x{ja>}/1p4/1f{>j}/1q10/3a{>\xF0}/3b{e>*a}/3c{*a>*\xF6}/3p11/3q11/4a{e>*a}/4p{>i\xF0}"},  // krefja
    {7, "0x{a>}/1p7/1q10/3a{>\xF0}/3f{o>*y}/3p11/3q11/4p{>a\xF0}/6b{>/\xF0u/////}"},  // þora
    {8, "0x{a>}/1p7/1q10/3a{>\xF0}/3f{u>*y}/3p11/3q11/4p{>a\xF0}/6b{>/\xF0u/////}"},  // duga
    {9, "0x{ja>}/1p4/1f{>j}/1q10/3a{>d}/3b{y>*u}/3p11/3q11/4a{y>*u}/4p{>i\xF0}"},  // hylja
    {10, "0x{a>}/1p7/1q10/3a{>\xF0}/3p11/3q11/4p{>t}/6b{>/\xF0u/////}"},  // horfa
    {11, "0x{a>}/1e{\xF6kkv>*ekk}/1p14/1q10/3a{kkv>kkt}/3p11/3q11/4a{kkv>kk}/4p{>t}/6a{kkv>/kk/////}"},  // slökkva
    {12, "0x{ja>}/1p21/1q12/3a{ygg>*ugg\xF0}/3f{*ugg\xF0>ygg\xF0}/3p11/3q11/4a{y>*u}/4p{>i\xF0}"},  // tyggja
    {13, "0x{ja>}/1p21/1q12/3a{ygg>*ug\xF0}/3f{*ug\xF0>*yg\xF0}/3p11/3q11/4a{ygg>*ug}/4p{>a\xF0}"},  // hyggja
    {14, "0x{ja>}/1p4/1f{>j}/1q10/3a{\xF0>dd}/3b{e>*a}/3c{*a>*\xF6}/3p11/3q11/4a{e\xF0>*at}/4p{>t}"},  // gleðja
    {15, "0x{ja>}/1p4/1f{>j}/1q10/3a{\xF0>dd}/3b{y>*u}/3p11/3q11/4a{y\xF0>*ut}/4p{>t}"},  // ryðja
    {16, "0x{a>}/1p14/1q10/3a{>d}/3b{e>*a}/3c{*a>*\xF6}/3p11/3q11/4a{e>*a}/4p{>i\xF0}"},  // fela
    {17, "0x{a>}/1b{a>+\xF6}/1e{a>*e}/1p14/1q10/3a{va>*\xF3}/3f{*\xF3>*v\xE6}/3p17/3q11/4p{>i\xF0}"},  // vaða
    {18, "0x{a>}/1e{ggv>gg}/1p14/1q10/3a{\xF6ggv>*j\xF3}/3c{*j\xF3>*jugg}/3f{*j\xF3>*ygg}/3p17/3q20/4p{>i\xF0}/6a{ggv>/gg/////}"},  // höggva
    {19, "0x{a>}/1p14/1q10/3b{ind>*att}/3c{v*att>*und}/3f{vi>*y}/3j{>/st/////}/3p17/3q11/4a{vi>*u}/4p{>i\xF0}"},  // vinda
    {20, "0x{a>}/1e{j\xF3>*\xFD}/1p14/1q10/3b{j\xF3>*au}/3c{*au>*u}/3f{j\xF3>*y}/3j{>/st/////}/3p17/3q11/4a{j\xF3>*o}/4p{>i\xF0}"},  // ljósta
    {21, "0x{ja>}/1p4/1f{>j}/1q10/3a{>t}/3p11/3q11/4p{>t}"},  // setja
    {22, "0x{ja>}/1p4/1f{>j}/1q10/3a{>\xF0}/3b{y>*u}/3p11/3q11/4a{y>*u}/4p{>i\xF0}"},  // kryfja
    {23, "0x{ja>}/1p21/1q12/3a{>t}/3b{y>*u}/3p11/3q11/4a{y>*u}/4p{>t}"},  // lykja
    {24, "1e{\xE1>*\xE6}/1p16/1q10/3a{j\xE1>*\xE9\xF0}/3p11/3q11/4a{j\xE1>*\xE9}/4p{>\xF0}/5a{>a}"},  // ljá
    {25, "0x{a>}/1p7/1q10/3a{\xF0>t}/3p11/3q11/4a{\xF0>}/4p{>t}/6b{\xF0>/tu/////}"},  // virða
    {26, "0x{a>}/1c{j>+}/1p9/1f{j>+}/1q12/3a{>a\xF0}/3c{a\xF0>u\xF0}/3g{a\xF0>u\xF0}/3p11/3q11/4p{>a\xF0}/6a{>/a/////}/6b{>/a\xF0u/////}"},  // virkja
    {27, "0x{a>}/1p7/1q10/3a{>d}/3p11/3q11/4p{>t}/6b{>/du/////}"},  // dæma
    {28, "0x{a>}/1p7/1q10/3a{>\xF0}/3p11/3q11/4p{>t}/6b{>/\xF0u/////}"},  // heyra
    {29, "0x{a>}/1p7/1q10/3a{>t}/3p11/3q11/4p{>t}/6b{>/tu/////}"},  // leysa
    {30, "0x{ja>}/1p8/1q12/3a{>d}/3p11/3q11/4p{>t}"},  // hengja
    {31, "0x{a>}/1p7/1q10/3a{\xF0>dd}/3p11/3q11/4a{\xF0>t}/4p{>t}"},  // eyða
    {32, "0x{ja>}/1p8/1q12/3a{>\xF0}/3p11/3q11/4p{>t}"},  // beygja
    {33, "0x{ja>}/1p8/1q12/3a{>t}/3p11/3q11/4p{>t}"},  // þekkja
    {34, "0x{a>}/1p7/1q10/3p11/3q11/4a{d>}/4p{>t}"},  // senda
    {35, "0x{a>}/1p7/1q10/3p11/3q11"},  // hitta
    {36, "0x{a>}/1e{j\xF3>*\xFD}/1p14/1q10/3b{j\xF3>*au}/3c{*au>*u}/3f{j\xF3>*y}/3p17/3q11/4a{j\xF3>*o}/4p{>i\xF0}"},  // bjóða
    {37, "0x{a>}/1p14/1q10/3b{\xED>*ei}/3c{*ei>*i}/3f{\xED>*i}/3p17/3q11/4a{\xED>*i}/4p{>i\xF0}"},  // bíða
    {38, "0x{ja>}/1p21/1q12/3b{\xED>*ei}/3c{*ei>*i}/3f{\xED>*i}/3p17/3q20/4a{\xED>*i}/4p{>i\xF0}"},  // svíkja
    {39, "0x{a>}/1e{j\xFA>*\xFD}/1p14/1q10/3b{j\xFA>*au}/3c{*au>*u}/3f{j\xFA>*y}/3p17/3q20/4a{j\xFA>*o}/4p{>i\xF0}"},  // ljúga
    {40, "0x{a>}/1e{\xFA>*\xFD}/1p14/1q10/3b{\xFA>*au}/3c{*au>*u}/3f{\xFA>*y}/3p17/3q11/4a{\xFA>*o}/4p{>i\xF0}"},  // súpa
    {41, "0x{a>}/1p14/1q10/3b{e>*a}/3c{v*a>*u}/3f{ve>*y}/3p17/3q11/4a{ve>*o}/4p{>i\xF0}"},  // verða
    {42, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*u}/3f{e>*y}/3j{>/st/////}/3p17/3q11/4a{e>*o}/4p{>i\xF0}"},  // detta
    {43, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*u}/3f{e>*y}/3p17/3q20/4a{e>*u}/4p{>i\xF0}"},  // drekka
    {44, "0x{a>}/1p14/1q10/3b{i>*a}/3c{v*a>*u}/3f{vi>*y}/3p17/3q11/4a{vi>*u}/4p{>i\xF0}"},  // vinna
    {45, "0x{a>}/1p14/1q10/3b{i>*a}/3c{*ann>*und}/3f{inn>*ynd}/3p17/3q11/4a{inn>*und}/4p{>i\xF0}"},  // finna
    {46, "0x{ja>}/1p21/1q12/3b{y>*\xF6}/3c{*\xF6>*u}/3p17/3q20/4a{y>*u}/4p{>i\xF0}"},  // syngja
    {47, "0x{a>}/1p14/1q10/3b{ing>*akk}/3c{*akk>*ung}/3f{i>*y}/3p17/3q20/4a{i>*u}/4p{>i\xF0}"},  // stinga
    {48, "0x{a>}/1p14/1q10/3b{ind>*att}/3c{*att>*und}/3f{i>*y}/3j{>/st/////}/3p17/3q11/4a{i>*u}/4p{>i\xF0}"},  // binda
    {49, "0x{a>}/1p22/1q10/3b{e>*a}/3c{*a>*\xE1}/3f{e>*\xE6}/3p17/3q11/4a{e>*o}/4p{>i\xF0}"},  // bera
    {50, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*\xE1}/3f{e>*\xE6}/3p17/3q11/4a{e>*o}/4p{>i\xF0}"},  // stela
    {51, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*\xE1}/3f{e>*\xE6}/3p17/3q11/4a{e>*u}/4p{>i\xF0}"},  // nema
    {52, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*\xE1}/3f{e>*\xE6}/3p17/3q11/4p{>i\xF0}"},  // gefa
    {53, "0x{a>}/1d{s>st}/1p23/1q10/3b{e>*a}/3c{*a>*\xE1}/3f{e>*\xE6}/3j{>/st/////}/3p17/3q11/4p{>i\xF0}"},  // lesa
    {54, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*\xE1}/3f{e>*\xE6}/3j{>/st/////}/3p17/3q11/4p{>i\xF0}"},  // meta
    {55, "0x{a>}/1p7/1q10/3a{>\xF0}/3p11/3q11/4p{>t}/6b{>/\xF0u/////}"},  // heyra
    {56, "0x{a>}/1p7/1q10/3a{>d}/3p11/3q11/4p{>t}/6b{>/du/////}"},  // dæma
    {57, "0x{a>}/1p7/1q10/3a{>\xF0}/3p11/3q11/4p{>a\xF0}/6b{>/\xF0u/////}"},  // trúa
    {58, "0x{ja>}/1p4/1f{>j}/1q10/3b{i>*a}/3c{*a>*\xE1}/3f{i>*\xE6}/3j{>/st/////}/3p17/3q11/4a{i>*e}/4p{>i\xF0}"},  // sitja
    {59, "0x{ja>}/1p21/1q12/3a{igg>*\xE1}/3c{*\xE1>*\xE1g}/3f{*\xE1>*\xE6g}/3p17/3q20/4a{igg>*eg}/4p{>i\xF0}"},  // liggja
    {60, "0x{a>}/1p7/1q10/3a{>t}/3p11/3q11/4p{>t}/6b{>/tu/////}"},  // leysa
    {61, "0x{ja>}/1p4/1f{>j}/1q10/3b{i>*a}/3c{*a>*\xE1}/3f{i>*\xE6}/3p17/3q11/4a{i>*e}/4p{>i\xF0}"},  // biðja
    {62, "0x{a>}/1b{a>+\xF6}/1e{a>*e}/1p22/1q10/3a{a>*\xF3}/3f{*\xF3>*\xE6}/3p17/3q11/4p{>i\xF0}"},  // fara
    {63, "0x{a>}/1b{a>+\xF6}/1e{a>*e}/1p14/1q10/3a{a>*\xF3}/3f{*\xF3>*\xE6}/3p17/3q20/4a{a>*e}/4p{>i\xF0}"},  // taka
    {64, "0x{a>}/1b{a>+\xF6}/1e{a>*e}/1p14/1q10/3a{a>*\xF3}/3f{*\xF3>*\xE6}/3p17/3q11/4p{>i\xF0}"},  // grafa
    {65, "0x{a>}/1b{a>+\xF6}/1p9/1q10/3k{>a\xF0}/3l{a>+\xF6}/3c{>u\xF0}/3g{>u\xF0}/3p11/3q11/4p{>a\xF0}/6a{>/a/////}/6b{>/a\xF0u/////}"},  // kalla
    {66, "0x{a>}/1p9/1q10/3a{>a\xF0}/3c{a\xF0>u\xF0}/3g{a\xF0>u\xF0}/3p11/3q11/4p{>a\xF0}/6a{>/a/////}/6b{>/a\xF0u/////}"},  // borða
    {67, "0x{a>}/1b{a>+\xF6}/1e{a>*e}/1p14/1q10/3a{and>*\xF3\xF0}/3f{*\xF3>*\xE6}/3p17/3q11/4a{nd>*\xF0}/4p{>i\xF0}"},  // standa
    {68, "0x{a>}/1b{a>+\xF6}/1e{a>*e}/1p14/1q10/3a{a>*\xE9}/3p17/3q11/4p{>i\xF0}"},  // falla
    {69, "0x{a>}/1b{a>+\xF6}/1e{a>*e}/1p14/1q10/3a{ald>*\xE9l}/3d{>t}/3c{>d}/3f{>d}/3j{>/st/////}/3p17/3q11/4p{>i\xF0}"},  // halda
    {70, "0x{a>}/1p14/1q10/3b{\xED>*ei}/3c{*ei>*i}/3f{\xED>*i}/3j{>/st/////}/3p17/3q11/4a{\xED>*i}/4p{>i\xF0}"},  // bíta
    {71, "0x{a>}/1p23/1q10/3b{\xED>*ei}/3c{*ei>*i}/3f{\xED>*i}/3j{>/st/////}/3p17/3q11/4a{\xED>*i}/4p{>i\xF0}"},  // rísa
    {72, "0x{a>}/1e{\xE1>*\xE6}/1p14/1q10/3a{\xE1>*\xE9}/3j{>/st/////}/3p17/3q11/4p{>i\xF0}"},  // láta
    {73, "0x{a>}/1p18/1q10/3d{\xED>*ei}/3c{\xED>*i}/3p17/3f{\xED>+i}/3q11/4a{\xED>+i}/4p{>i\xF0}/1m{>/+ir/////}/3m{\xEDn>/ein*dist/////}"},  // no verb listed
    {74, "0x{a>}/1e{\xE1>*\xE6}/1p14/1q10/3a{\xE1>*\xE9}/3p17/3q11/4p{>i\xF0}"},  // ráða
    {75, "0x{a>}/1d{s>st}/1e{\xE1>*\xE6}/1p23/1q10/3a{\xE1>*\xE9}/3j{>/st/////}/3p17/3q11/4p{>i\xF0}"},  // blása
    {76, "0x{a>}/1b{a>+\xF6}/1e{a>*e}/1p14/1q10/3a{a>*e}/3d{ng>kk}/3p17/3q20/4a{a>*e}/4p{>i\xF0}"},  // ganga
    {77, "1e{\xE1>*\xE6}/1p16/1q10/3d{\xE1>*\xE9kk}/3c{\xE1>*eng}/3f{\xE1>*eng}/3p17/3q20/4a{\xE1>*eng}/4p{>i\xF0}/5a{>a}"},  // fá
    {78, "0x{a>}/1e{j\xF3>*\xFD}/1p14/1q10/3b{j\xF3>*au}/3c{*au>*u}/3f{j\xF3>*y}/3j{>/st/////}/3p17/3q11/4a{j\xF3>*o}/4p{>i\xF0}"},  // skjóta
    {79, "1e{j\xE1>*\xE9}/1p16/1q10/3a{j\xE1>*\xE1}/3f{*\xE1>*\xE6}/3p17/3q20/4a{j\xE1>*\xE9}/4p{>\xF0}/5a{>a}"},  // sjá
    {80, "0x{a>}/1p14/1q10/3b{\xED>*ei}/3c{*ei>*i}/3f{\xED>*i}/3p17/3q20/4a{\xED>*i}/4p{>i\xF0}"},  // stíga
    {81, "0x{a>}/1d{s>st}/1e{j\xF3>*\xFD}/1p23/1q10/3b{j\xF3>*au}/3c{*au>*u}/3f{j\xF3>*y}/3p24/3q11/4a{j\xF3>*o}/4p{>i\xF0}"},  // kjósa
    {82, "0x{a>}/1e{o>*e}/1p14/1q10/3f{o>*\xE6}/3p17/3q11/4p{>i\xF0}"},  // koma
    {83, "0x{a>}/1e{o>*e}/1p14/1q10/3b{o>*va}/3c{*va>*v\xE1}/3f{o>*v\xE6}/3p17/3q11/4p{>i\xF0}"},  // sofa
    {84, "0x{a>}/1e{o>*e}/1p14/1q10/3b{o>*va}/3c{*va>*v\xE1}/3f{o>*v\xE6}/3p17/3q11/4p{>i\xF0}"},  // sofa
    {85, "0x{a>}/1h{>a}/1e{\xFA>*\xFD}/1p16/1q10/3d{\xFA>*j\xF3}/3c{\xFA>*jugg}/3f{\xFA>*ygg}/3p17/3q20/4p{>i\xF0}"},  // búa
    {86, "0x{ja>}/1p21/1q12/3b{\xED>*\xE9}/3c{*\xE9>*i}/3f{\xED>*i}/3p17/3q20/4a{\xED>*i}/4p{>i\xF0}"},  // víkja
    {87, "0x{ja>}/1p8/1q12/3a{eg>*ag\xF0}/3c{*a>*\xF6}/3f{*ag\xF0>eg\xF0}/3p11/3q11/4a{eg>*ag}/4p{>t}"},  // segja
    {88, "0x{ja>}/1p8/1q12/3a{eg>*ag\xF0}/3c{*a>*\xF6}/3f{*ag\xF0>eg\xF0}/3p11/3q11/4a{eg>*ag}/4p{>a\xF0}"},  // þegja
    {89, "0x{a>}/1d{t>st}/1e{i>*ei}/1p23/1q10/3a{t>*ss}/3p11/3q11/4p{>a\xF0}"},  // vita
    {90, "0x{a>}/1d{eig>*\xE1tt}/1e{eig>*\xE1}/1p23/1q10/3a{eig>*\xE1tt}/3f{*\xE1>*\xE6}/3p11/3q11/4a{eig>*\xE1tt}/4p{>}"},  // eiga
    {91, "0x{a>}/1d{>t}/1e{u>*a}/1p23/1q10/3f{u>*y}/3p11/3q11/4p{>a\xF0}"},  // kunna
    {92, "0x{a>}/1d{eg>*\xE1tt}/1e{eg>*\xE1}/1p23/1q10/3a{eg>*\xE1tt}/3f{*\xE1>*\xE6}/3p11/3q11/4a{eg>*\xE1tt}/4p{>}"},  // mega
    {93, "0x{a>}/1d{>t}/1e{u>*a}/1p23/1q10/3a{>t}/3f{u>*y}/3p11/3q11/4p{>t}"},  // þurfa
    {97, "0x{a>}/1d{>st}/1e{u>*a}/1p23/1q10/3a{>d}/3f{u>*y}/3p11/3q11/4p{>a\xF0}"},  // muna
    {98, "0x{ja>}/1p21/1q12/3a{egg>*ag\xF0}/3f{*ag\xF0>eg\xF0}/3c{*a>*\xF6}/3p11/3q11/4a{egg>*ag}/4p{>t}"},  // leggja
    {99, "0x{ja>}/1p6/1f{>j}/1q10/3a{yr>*ur\xF0}/3f{*ur\xF0>yr\xF0}/3p11/3q11/4a{yr>*ur}/4p{>t}"},  // spyrja
    {100, "0x{ja>}/1p4/1f{>j}/1q10/3a{>t}/3b{y>*u}/3p11/3q11/4a{y>*u}/4p{>t}"},  // flytja
    {101, "0x{ja>}/1p8/1q12/3a{\xE6k>*\xF3tt}/3f{*\xF3tt>\xE6kt}/3p11/3q11/4a{\xE6k>*\xF3tt}/4p{>}"},  // sækja
    {102, "0x{ja>}/1p8/1q12/3a{yk>*\xF3tt}/3f{*\xF3tt>\xE6tt}/3p11/3q11/4a{yk>*\xF3tt}/4p{>}"},  // þykja
    {103, "0x{a>}/1p7/1q10/3a{aup>*eypt}/3p11/3q11/4a{aup>*eypt}/4p{>}"},  // kaupa
    {104, "0x{a>}/1e{au>*ey}/1p14/1q10/3b{au>*j\xF3}/3c{*j\xF3>*u}/3f{au>*y}/3p17/3q11/4p{>i\xF0}"},  // hlaupa
    {105, "0x{a>}/1p7/1q10/3a{ei>*\xE9}/3j{>/st/////}/3p17/3q11/4p{>i\xF0}"},  // heita
    {106, "0x{ja>}/1p6/1f{>j}/1q10/3a{>\xF0}/3b{e>*a}/3c{*a>*\xF6}/3p11/3q11/4a{e>*a}/4p{>i\xF0}"},  // berja
    {107, "1e{o>*\xE6}/1p16/1q10/3a{>\xF0}/3p11/3q11/4a{o>*eg}/4p{>i\xF0}/5a{>a}"},  // þvo
    {108, "1e{\xE1>*\xE6}/1p16/1q10/3a{\xE1>*\xF3}/3c{*\xF3>*\xF3g}/3f{*\xF3>*\xE6g}/3p17/3q20/4a{\xE1>*eg}/4p{>i\xF0}/5a{>a}"},  // slá
    {109, "0x{a>}/1b{a>+\xF6}/1e{a>*e}/1p14/1q10/3d{ag>*\xF3}/3c{a>*\xF3}/3f{a>*\xE6}/3p17/3q20/4a{a>*e}/4p{>i\xF0}"},  // draga
    {110, "0x{ja>}/1p5/1q12/3a{ey>*\xF3}/3f{*\xF3>*\xE6}/3p17/3q20/4a{ey>*\xE1}/4p{>i\xF0}"},  // deyja
    {111, "0x{ja>}/1p4/1f{>j}/1q10/3a{ef>*\xF3" "f}/3f{*\xF3" "f>\xE6" "f}/3p17/3q11/4a{ef>*af}/4p{>i\xF0}"},  // hefja
    {112, "0x{ja>}/1p6/1f{>j}/1q10/3a{ver>*\xF3r}/3f{*\xF3r>*v\xE6r}/3p17/3q11/4a{ver>*vari}/4p{>\xF0}"},  // sverja
    {113, "0x{a>}/1p14/1q10/3a{eg>*\xF3}/3c{*\xF3>*\xF3g}/3f{*\xF3>*\xE6g}/3p17/3q20/4p{>i\xF0}"},  // vega
    {115, "0x{ja>}/1p4/1f{>j}/1q10/3a{>d}/3p11/3q11/4p{>t}"},  // selja
    {116, "0x{ja>}/1p4/1f{>j}/1q10/3a{>d}/3p11/3q11/4p{>i\xF0}"},  // skilja
    {117, "0x{ja>}/1p4/1f{>j}/1q10/3a{>t}/3b{e>*a}/3c{*a>*\xF6}/3p11/3q11/4a{e>*a}/4p{>t}"},  // hvetja
    {118, "0x{a>}/1h{>a}/1e{\xFA>*\xFD}/1p16/1q10/3a{\xFA>e*}/3c{>r*}/3d{>r*}/3f{>*r}/3p11/3q11/4p{>i\xF0}"},  // snúa
    {119, "0x{a>}/1p14/1q10/3a{\xE9>*\xE1}/3f{*\xE1>*\xE6}/3j{>/st/////}/3p17/3q11/4p{>i\xF0}"},  // éta
    {120, "0x{ja>}/1p8/1q12/3a{yrk>*ort}/3f{*ort>yrt}/3p11/3q11/4a{yrk>*ort}/4p{>}"},  // yrkja
    {121, "0x{ja>}/1p21/1q12/3a{igg>*\xE1\xF0}/3f{*\xE1\xF0>*\xE6g}/3p11/3q20/4a{igg>*eg}/4p{>i\xF0}"},  // þiggja
    {122, "0x{ja>}/1p5/1q12/3a{\xE6>*\xF3}/3c{*\xF3>*\xF3g}/3f{*\xF3>*\xE6g}/3p17/3q20/4a{\xE6>*eg}/4p{>i\xF0}"},  // hlæja
    {123, "0x{a>}/1b{a>+\xF6}/1e{a>*e}/1p23/1q10/3a{va>*\xF3}/3c{*\xF3>*u}/3f{*\xF3>*y}/3p24/3q11/4p{>i\xF0}"},  // vaxa
    {124, "0x{a>}/1b{a>+\xF6}/1e{a>*e}/1p14/1q10/3a{vald>*oll}/3f{*o>*y}/3p11/3q11/4p{>i\xF0}"},  // valda
    {125, "0x{a>}/1e{o>*e}/1p14/1q10/3a{o>*\xF3}/3f{*\xF3>*\xE6}/3p17/3q11/4p{>i\xF0}"},  // troða
    {126, "0x{a>}/1b{a>+\xF6}/1p7/1q10/3a{ang>*\xE9ng}/3d{*\xE9ng>*\xE9kk}/3p17/3q20/4p{>i\xF0}"},  // hanga
    {127, "0x{a>}/1d{s>st}/1e{au>*ey}/1p23/1q10/3b{au>*j\xF3}/3c{*j\xF3>*ju}/3f{au>*y}/3j{>/st/////}/3p17/3q11/4p{>i\xF0}"},  // ausa
    {128, "0x{a>}/1e{au>*ey}/1p14/1q10/3b{au>*j\xF3}/3c{*j\xF3>*ju}/3f{au>*y}/3p17/3q20/4p{>i\xF0}"},  // auka
    {129, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*\xE1}/3f{e>*\xE6}/3p17/3q20/4p{>i\xF0}"},  // reka
    {130, "1e{\xE1>*\xE6}/1p16/1q10/3a{>\xF0}/3f{\xE1>*\xE6}/3p11/3q11/4p{>\xF0}/5a{>a}"},  // ná
    {132, "0x{a>}/1b{a>+\xF6}/1p7/1q10/3a{>t}/3c{a>+\xF6}/3f{a>*e}/3p11/3q11/4p{>a\xF0}"},  // vaka
    {133, "0x{a>}/1p14/1q10/3b{i>*a}/3c{*a>*u}/3f{i>*y}/3p17/3q11/4a{i>*u}/4p{>i\xF0}"},  // spinna
    {134, "0x{a>}/1p14/1q10/3a{ei>*\xE9}/3p17/3q20/4p{>i\xF0}"},  // leika
    {135, "0x{a>}/1e{j\xE1>*e}/1p14/1q10/3b{j\xE1>*a}/3c{*a>*u}/3f{j\xE1>*y}/3p17/3q11/4a{j\xE1>*o}/4p{>i\xF0}"},  // skjálfa
    {136, "0x{a>}/1b{a>+\xF6}/1e{ja>*e}/1p14/1q10/3b{ja>*a}/3d{ld>lt}/3c{*a>*u}/3f{ja>*y}/3j{>/st/////}/3p17/3q11/4a{ja>*o}/4p{>i\xF0}"},  // gjalda
    {137, "0x{a>}/1b{a>+\xF6}/1e{ja>*e}/1p14/1q10/3b{ja>*a}/3c{*a>*u}/3f{ja>*y}/3p17/3q11/4a{ja>*o}/4p{>i\xF0}"},  // gjalla
    {138, "0x{a>}/1e{\xF6kkv>*ekk}/1p14/1q10/3a{\xF6kkv>\xF6kk}/3c{\xF6>*u}/3f{\xF6>*y}/3p17/3q20/4a{\xF6kkv>*okk}/4p{>i\xF0}/6a{kkv>/kk/////}"},  // hrökkva
    {139, "0x{a>}/1p7/1q10/3b{\xED>*ei}/3c{*ei>*i}/3f{\xED>*i}/3p17/3q11/4a{\xED>*i}/4p{>i\xF0}"},  // kvíða
    {140, "0x{a>}/1p14/1q10/3d{eg\xF0>*\xE1}/3c{e>*u}/3f{e>*y}/3p17/3q11/4a{e>*u}/4p{>i\xF0}"},  // bregða
    {141, "0x{a>}/1p14/1q10/3a{e>*\xE1}/3f{*\xE1>*\xE6}/3j{>/st/////}/3p17/3q11/4p{>i\xF0}"},  // eta
    {142, "0x{a>}/1p7/1q10/3a{d>t}/3p11/3q11/4a{d>}/4p{>t}/6b{d>/tu/////}"},  // henda
    {143, "0x{a>}/1b{a>+\xF6}/1p7/1q10/3a{>t}/3c{a>+\xF6}/3g{a>+\xF6}/3p11/3q11/4p{>a\xF0}/6b{>/tu/////}"},  // gapa
    {144, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*u}/3f{e>*y}/3p17/3q11/4a{e>*o}/4p{>i\xF0}"},  // sleppa
    {145, "0x{a>}/1b{a>+\xF6}/1p7/1q10/3a{>\xF0}/3c{a>+\xF6}/3g{a>+\xF6}/3p11/3q11/4p{>a\xF0}/6b{>/\xF0u/////}"},  // stara
    {146, "0x{a>}/1p7/1q10/3a{>\xF0}/3f{\xFA>*y}/3p11/3q11/4p{>a\xF0}/6b{>/\xF0u/////}"},  // trúa
    {148, "0x{a>}/1h{>a}/1e{\xF3>*\xE6}/1p16/1q10/3a{\xF3>e*}/3c{>r*}/3d{>r*}/3f{>*r}/3p11/3q11/4p{>*i\xF0}/3m{\xF3>\xE9ri*/\xE9ri*r/\xE9ri*/\xE9rum*/\xE9ru\xF0*/\xE9ru*/}/3n{\xF3>\xE9ri*/\xE9ri*r/\xE9ri*/\xE9rum*/\xE9ru\xF0*/\xE9ru*/}"},  // róa
    {149, "0x{ja>}/1p4/1f{>j}/1q10/3a{>t}/3b{e>*a}/3c{*a>*\xF6}/3p11/3q11/4a{e>*a}/4p{>i\xF0}"},  // lepja
    {150, "0x{u>}/1p24/1q11/3a{>d}/3p11/3q11/4p{>a\xF0}/3n{un>*yndi/*yndir/*yndi/*yndum/*yndu\xF0/*yndu/}"},  // munu
    {151, "0x{u>}/1e{u>*a}/1p24/1q10/3a{ul>*yld}/3p11/3q11/4a{ul>*yld}/4p{>u}"},  // skulu
    {152, "0x{ja>}/1s{vil>/t/l/jum/ji\xF0/ja/}/1f{>j}/1q10/3a{>d}/3p11/3q11/4a{>j}/4p{>a\xF0}"},  // vilja
    {153, "0x{a>}/1e{j\xFA>*\xFD}/1p14/1q10/3b{j\xFA>*au}/3c{*au>*u}/3f{j\xFA>*y}/3p17/3q11/4a{j\xFA>*o}/4p{>i\xF0}"},  // krjúpa
    {154, "0x{a>}/1p7/1q10/3a{>\xF0}/3p11/3q11/4p{>\xF0}/6b{>/\xF0u/////}"},  // hlúa
    {155, "0x{a>}/1p14/1q10/3a{ve>*\xF3}/3f{*\xF3>*v\xE6}/3p17/3q11/4a{ve>*o}/4p{>i\xF0}"},  // vefa
    {156, "0x{a>}/1e{\xFA>*\xFD}/1p14/1q10/3b{\xFA>*au}/3c{*au>*u}/3f{\xFA>*y}/3j{>/st/////}/3p17/3q11/4a{\xFA>*o}/4p{>i\xF0}"},  // lúta
    {157, "0x{a>}/1b{a>+\xF6}/1p7/1q10/3c{a>+\xF6}/3g{a>+\xF6}/3p11/3q11/4p{>}"},  // blakta
    {158, "0x{a>}/1s{er*>/t//um/u\xF0/u/}/1t{s\xE9*>/rt//um/u\xF0/u/}/3a{er>*ar}/3c{a>o}/3f{a>\xE6}/3p17/3q11/4p{>i\xF0}"},  // vera
    {159, "0x{a>}/1b{a>+\xF6}/1e{a>*e}/1p14/1q10/1m{af>*efi//////}/3a{>\xF0}/3c{a>+\xF6}/3f{a>*e}/3p11/3q11/4p{>t}"},  // hafa
    {160, "0x{ja>}/1p21/1q12/3a{>t}/3b{e>*a}/3c{*a>*\xF6}/3p11/3q11/4a{e>*a}/4p{>i\xF0}"},  // rekja
    {161, "1p15/1q10/3a{>\xF0}/3p11/3q11/4p{>\xF0}/5a{>a}/6b{>/\xF0u/////}"},  // sp�
};
// clang-format on

constexpr auto kTable = common::LayOutRules<162>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_ice

// Rule table of Icelandic (language id 28): the rule string of each model
// number; rules 1 to 162 but 114, 131 and 147. Texts are Windows-1252.
// Only the rows below are written so far (the exemplar verb of each model in
// its comment); every other model gives the empty text. Models 10, 28 and
// 55, 20 and 78, 27 and 56, 29 and 60, 83 and 84, 1 and 160 share their text.
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_ice {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0x{ja>}/1p21/1q12/3a{>t}/3b{e>*a}/3c{*a>*ö}/3p11/3q11/4a{e>*a}/4p{>ið}"_cp},  // vekja
    {2, "0x{ja>}/1p5/1q12/3a{ý>*úð}/3f{*úð>ýð}/3p11/3q11/4a{ý>*ú}/4p{>ið}"_cp},  // flýja
    {3, "0x{a>}/1p7/1q10/3a{>d}/3f{o>*y}/3p11/3q11/4p{>að}/6b{>/du/////}"_cp},  // þola
    {4, "0x{ja>}/1p4/1f{>j}/1q10/3a{>d}/3b{e>*a}/3c{*a>*ö}/3p11/3q11/4a{e>*a}/4p{>ið}"_cp},  // telja
    {5, "0x{a>}/1p7/1q10/3a{>d}/3f{u>*y}/3p11/3q11/4p{>að}/6b{>/du/////}"_cp},  // una
    {6, "0x{ja>}/1p4/1f{>j}/1q10/3a{>ð}/3b{e>*a}/3c{*a>*ö}/3p11/3q11/4a{e>*a}/4p{>ið}"_cp},  // krefja
    {7, "0x{a>}/1p7/1q10/3a{>ð}/3f{o>*y}/3p11/3q11/4p{>að}/6b{>/ðu/////}"_cp},  // þora
    {8, "0x{a>}/1p7/1q10/3a{>ð}/3f{u>*y}/3p11/3q11/4p{>að}/6b{>/ðu/////}"_cp},  // duga
    {9, "0x{ja>}/1p4/1f{>j}/1q10/3a{>d}/3b{y>*u}/3p11/3q11/4a{y>*u}/4p{>ið}"_cp},  // hylja
    {10, "0x{a>}/1p7/1q10/3a{>ð}/3p11/3q11/4p{>t}/6b{>/ðu/////}"_cp},  // horfa
    {11, "0x{a>}/1e{ökkv>*ekk}/1p14/1q10/3a{kkv>kkt}/3p11/3q11/4a{kkv>kk}/4p{>t}/6a{kkv>/kk/////}"_cp},  // slökkva
    {12, "0x{ja>}/1p21/1q12/3a{ygg>*uggð}/3f{*uggð>yggð}/3p11/3q11/4a{y>*u}/4p{>ið}"_cp},  // tyggja
    {13, "0x{ja>}/1p21/1q12/3a{ygg>*ugð}/3f{*ugð>*ygð}/3p11/3q11/4a{ygg>*ug}/4p{>að}"_cp},  // hyggja
    {14, "0x{ja>}/1p4/1f{>j}/1q10/3a{ð>dd}/3b{e>*a}/3c{*a>*ö}/3p11/3q11/4a{eð>*at}/4p{>t}"_cp},  // gleðja
    {15, "0x{ja>}/1p4/1f{>j}/1q10/3a{ð>dd}/3b{y>*u}/3p11/3q11/4a{yð>*ut}/4p{>t}"_cp},  // ryðja
    {16, "0x{a>}/1p14/1q10/3a{>d}/3b{e>*a}/3c{*a>*ö}/3p11/3q11/4a{e>*a}/4p{>ið}"_cp},  // fela
    {17, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3a{va>*ó}/3f{*ó>*væ}/3p17/3q11/4p{>ið}"_cp},  // vaða
    {18, "0x{a>}/1e{ggv>gg}/1p14/1q10/3a{öggv>*jó}/3c{*jó>*jugg}/3f{*jó>*ygg}/3p17/3q20/4p{>ið}/6a{ggv>/gg/////}"_cp},  // höggva
    {19, "0x{a>}/1p14/1q10/3b{ind>*att}/3c{v*att>*und}/3f{vi>*y}/3j{>/st/////}/3p17/3q11/4a{vi>*u}/4p{>ið}"_cp},  // vinda
    {20, "0x{a>}/1e{jó>*ý}/1p14/1q10/3b{jó>*au}/3c{*au>*u}/3f{jó>*y}/3j{>/st/////}/3p17/3q11/4a{jó>*o}/4p{>ið}"_cp},  // ljósta
    {21, "0x{ja>}/1p4/1f{>j}/1q10/3a{>t}/3p11/3q11/4p{>t}"},  // setja
    {22, "0x{ja>}/1p4/1f{>j}/1q10/3a{>ð}/3b{y>*u}/3p11/3q11/4a{y>*u}/4p{>ið}"_cp},  // kryfja
    {23, "0x{ja>}/1p21/1q12/3a{>t}/3b{y>*u}/3p11/3q11/4a{y>*u}/4p{>t}"},  // lykja
    {24, "1e{á>*æ}/1p16/1q10/3a{já>*éð}/3p11/3q11/4a{já>*é}/4p{>ð}/5a{>a}"_cp},  // ljá
    {25, "0x{a>}/1p7/1q10/3a{ð>t}/3p11/3q11/4a{ð>}/4p{>t}/6b{ð>/tu/////}"_cp},  // virða
    {26, "0x{a>}/1c{j>+}/1p9/1f{j>+}/1q12/3a{>að}/3c{að>uð}/3g{að>uð}/3p11/3q11/4p{>að}/6a{>/a/////}/6b{>/aðu/////}"_cp},  // virkja
    {27, "0x{a>}/1p7/1q10/3a{>d}/3p11/3q11/4p{>t}/6b{>/du/////}"},  // dæma
    {28, "0x{a>}/1p7/1q10/3a{>ð}/3p11/3q11/4p{>t}/6b{>/ðu/////}"_cp},  // heyra
    {29, "0x{a>}/1p7/1q10/3a{>t}/3p11/3q11/4p{>t}/6b{>/tu/////}"},  // leysa
    {30, "0x{ja>}/1p8/1q12/3a{>d}/3p11/3q11/4p{>t}"},  // hengja
    {31, "0x{a>}/1p7/1q10/3a{ð>dd}/3p11/3q11/4a{ð>t}/4p{>t}"_cp},  // eyða
    {32, "0x{ja>}/1p8/1q12/3a{>ð}/3p11/3q11/4p{>t}"_cp},  // beygja
    {33, "0x{ja>}/1p8/1q12/3a{>t}/3p11/3q11/4p{>t}"},  // þekkja
    {34, "0x{a>}/1p7/1q10/3p11/3q11/4a{d>}/4p{>t}"},  // senda
    {35, "0x{a>}/1p7/1q10/3p11/3q11"},  // hitta
    {36, "0x{a>}/1e{jó>*ý}/1p14/1q10/3b{jó>*au}/3c{*au>*u}/3f{jó>*y}/3p17/3q11/4a{jó>*o}/4p{>ið}"_cp},  // bjóða
    {37, "0x{a>}/1p14/1q10/3b{í>*ei}/3c{*ei>*i}/3f{í>*i}/3p17/3q11/4a{í>*i}/4p{>ið}"_cp},  // bíða
    {38, "0x{ja>}/1p21/1q12/3b{í>*ei}/3c{*ei>*i}/3f{í>*i}/3p17/3q20/4a{í>*i}/4p{>ið}"_cp},  // svíkja
    {39, "0x{a>}/1e{jú>*ý}/1p14/1q10/3b{jú>*au}/3c{*au>*u}/3f{jú>*y}/3p17/3q20/4a{jú>*o}/4p{>ið}"_cp},  // ljúga
    {40, "0x{a>}/1e{ú>*ý}/1p14/1q10/3b{ú>*au}/3c{*au>*u}/3f{ú>*y}/3p17/3q11/4a{ú>*o}/4p{>ið}"_cp},  // súpa
    {41, "0x{a>}/1p14/1q10/3b{e>*a}/3c{v*a>*u}/3f{ve>*y}/3p17/3q11/4a{ve>*o}/4p{>ið}"_cp},  // verða
    {42, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*u}/3f{e>*y}/3j{>/st/////}/3p17/3q11/4a{e>*o}/4p{>ið}"_cp},  // detta
    {43, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*u}/3f{e>*y}/3p17/3q20/4a{e>*u}/4p{>ið}"_cp},  // drekka
    {44, "0x{a>}/1p14/1q10/3b{i>*a}/3c{v*a>*u}/3f{vi>*y}/3p17/3q11/4a{vi>*u}/4p{>ið}"_cp},  // vinna
    {45, "0x{a>}/1p14/1q10/3b{i>*a}/3c{*ann>*und}/3f{inn>*ynd}/3p17/3q11/4a{inn>*und}/4p{>ið}"_cp},  // finna
    {46, "0x{ja>}/1p21/1q12/3b{y>*ö}/3c{*ö>*u}/3p17/3q20/4a{y>*u}/4p{>ið}"_cp},  // syngja
    {47, "0x{a>}/1p14/1q10/3b{ing>*akk}/3c{*akk>*ung}/3f{i>*y}/3p17/3q20/4a{i>*u}/4p{>ið}"_cp},  // stinga
    {48, "0x{a>}/1p14/1q10/3b{ind>*att}/3c{*att>*und}/3f{i>*y}/3j{>/st/////}/3p17/3q11/4a{i>*u}/4p{>ið}"_cp},  // binda
    {49, "0x{a>}/1p22/1q10/3b{e>*a}/3c{*a>*á}/3f{e>*æ}/3p17/3q11/4a{e>*o}/4p{>ið}"_cp},  // bera
    {50, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*á}/3f{e>*æ}/3p17/3q11/4a{e>*o}/4p{>ið}"_cp},  // stela
    {51, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*á}/3f{e>*æ}/3p17/3q11/4a{e>*u}/4p{>ið}"_cp},  // nema
    {52, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*á}/3f{e>*æ}/3p17/3q11/4p{>ið}"_cp},  // gefa
    {53, "0x{a>}/1d{s>st}/1p23/1q10/3b{e>*a}/3c{*a>*á}/3f{e>*æ}/3j{>/st/////}/3p17/3q11/4p{>ið}"_cp},  // lesa
    {54, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*á}/3f{e>*æ}/3j{>/st/////}/3p17/3q11/4p{>ið}"_cp},  // meta
    {55, "0x{a>}/1p7/1q10/3a{>ð}/3p11/3q11/4p{>t}/6b{>/ðu/////}"_cp},  // heyra
    {56, "0x{a>}/1p7/1q10/3a{>d}/3p11/3q11/4p{>t}/6b{>/du/////}"},  // dæma
    {57, "0x{a>}/1p7/1q10/3a{>ð}/3p11/3q11/4p{>að}/6b{>/ðu/////}"_cp},  // trúa
    {58, "0x{ja>}/1p4/1f{>j}/1q10/3b{i>*a}/3c{*a>*á}/3f{i>*æ}/3j{>/st/////}/3p17/3q11/4a{i>*e}/4p{>ið}"_cp},  // sitja
    {59, "0x{ja>}/1p21/1q12/3a{igg>*á}/3c{*á>*ág}/3f{*á>*æg}/3p17/3q20/4a{igg>*eg}/4p{>ið}"_cp},  // liggja
    {60, "0x{a>}/1p7/1q10/3a{>t}/3p11/3q11/4p{>t}/6b{>/tu/////}"},  // leysa
    {61, "0x{ja>}/1p4/1f{>j}/1q10/3b{i>*a}/3c{*a>*á}/3f{i>*æ}/3p17/3q11/4a{i>*e}/4p{>ið}"_cp},  // biðja
    {62, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p22/1q10/3a{a>*ó}/3f{*ó>*æ}/3p17/3q11/4p{>ið}"_cp},  // fara
    {63, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3a{a>*ó}/3f{*ó>*æ}/3p17/3q20/4a{a>*e}/4p{>ið}"_cp},  // taka
    {64, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3a{a>*ó}/3f{*ó>*æ}/3p17/3q11/4p{>ið}"_cp},  // grafa
    {65, "0x{a>}/1b{a>+ö}/1p9/1q10/3k{>að}/3l{a>+ö}/3c{>uð}/3g{>uð}/3p11/3q11/4p{>að}/6a{>/a/////}/6b{>/aðu/////}"_cp},  // kalla
    {66, "0x{a>}/1p9/1q10/3a{>að}/3c{að>uð}/3g{að>uð}/3p11/3q11/4p{>að}/6a{>/a/////}/6b{>/aðu/////}"_cp},  // borða
    {67, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3a{and>*óð}/3f{*ó>*æ}/3p17/3q11/4a{nd>*ð}/4p{>ið}"_cp},  // standa
    {68, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3a{a>*é}/3p17/3q11/4p{>ið}"_cp},  // falla
    {69, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3a{ald>*él}/3d{>t}/3c{>d}/3f{>d}/3j{>/st/////}/3p17/3q11/4p{>ið}"_cp},  // halda
    {70, "0x{a>}/1p14/1q10/3b{í>*ei}/3c{*ei>*i}/3f{í>*i}/3j{>/st/////}/3p17/3q11/4a{í>*i}/4p{>ið}"_cp},  // bíta
    {71, "0x{a>}/1p23/1q10/3b{í>*ei}/3c{*ei>*i}/3f{í>*i}/3j{>/st/////}/3p17/3q11/4a{í>*i}/4p{>ið}"_cp},  // rísa
    {72, "0x{a>}/1e{á>*æ}/1p14/1q10/3a{á>*é}/3j{>/st/////}/3p17/3q11/4p{>ið}"_cp},  // láta
    {73, "0x{a>}/1p18/1q10/3d{í>*ei}/3c{í>*i}/3p17/3f{í>+i}/3q11/4a{í>+i}/4p{>ið}/1m{>/+ir/////}/3m{ín>/ein*dist/////}"_cp},  // no verb listed
    {74, "0x{a>}/1e{á>*æ}/1p14/1q10/3a{á>*é}/3p17/3q11/4p{>ið}"_cp},  // ráða
    {75, "0x{a>}/1d{s>st}/1e{á>*æ}/1p23/1q10/3a{á>*é}/3j{>/st/////}/3p17/3q11/4p{>ið}"_cp},  // blása
    {76, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3a{a>*e}/3d{ng>kk}/3p17/3q20/4a{a>*e}/4p{>ið}"_cp},  // ganga
    {77, "1e{á>*æ}/1p16/1q10/3d{á>*ékk}/3c{á>*eng}/3f{á>*eng}/3p17/3q20/4a{á>*eng}/4p{>ið}/5a{>a}"_cp},  // fá
    {78, "0x{a>}/1e{jó>*ý}/1p14/1q10/3b{jó>*au}/3c{*au>*u}/3f{jó>*y}/3j{>/st/////}/3p17/3q11/4a{jó>*o}/4p{>ið}"_cp},  // skjóta
    {79, "1e{já>*é}/1p16/1q10/3a{já>*á}/3f{*á>*æ}/3p17/3q20/4a{já>*é}/4p{>ð}/5a{>a}"_cp},  // sjá
    {80, "0x{a>}/1p14/1q10/3b{í>*ei}/3c{*ei>*i}/3f{í>*i}/3p17/3q20/4a{í>*i}/4p{>ið}"_cp},  // stíga
    {81, "0x{a>}/1d{s>st}/1e{jó>*ý}/1p23/1q10/3b{jó>*au}/3c{*au>*u}/3f{jó>*y}/3p24/3q11/4a{jó>*o}/4p{>ið}"_cp},  // kjósa
    {82, "0x{a>}/1e{o>*e}/1p14/1q10/3f{o>*æ}/3p17/3q11/4p{>ið}"_cp},  // koma
    {83, "0x{a>}/1e{o>*e}/1p14/1q10/3b{o>*va}/3c{*va>*vá}/3f{o>*væ}/3p17/3q11/4p{>ið}"_cp},  // sofa
    {84, "0x{a>}/1e{o>*e}/1p14/1q10/3b{o>*va}/3c{*va>*vá}/3f{o>*væ}/3p17/3q11/4p{>ið}"_cp},  // sofa
    {85, "0x{a>}/1h{>a}/1e{ú>*ý}/1p16/1q10/3d{ú>*jó}/3c{ú>*jugg}/3f{ú>*ygg}/3p17/3q20/4p{>ið}"_cp},  // búa
    {86, "0x{ja>}/1p21/1q12/3b{í>*é}/3c{*é>*i}/3f{í>*i}/3p17/3q20/4a{í>*i}/4p{>ið}"_cp},  // víkja
    {87, "0x{ja>}/1p8/1q12/3a{eg>*agð}/3c{*a>*ö}/3f{*agð>egð}/3p11/3q11/4a{eg>*ag}/4p{>t}"_cp},  // segja
    {88, "0x{ja>}/1p8/1q12/3a{eg>*agð}/3c{*a>*ö}/3f{*agð>egð}/3p11/3q11/4a{eg>*ag}/4p{>að}"_cp},  // þegja
    {89, "0x{a>}/1d{t>st}/1e{i>*ei}/1p23/1q10/3a{t>*ss}/3p11/3q11/4p{>að}"_cp},  // vita
    {90, "0x{a>}/1d{eig>*átt}/1e{eig>*á}/1p23/1q10/3a{eig>*átt}/3f{*á>*æ}/3p11/3q11/4a{eig>*átt}/4p{>}"_cp},  // eiga
    {91, "0x{a>}/1d{>t}/1e{u>*a}/1p23/1q10/3f{u>*y}/3p11/3q11/4p{>að}"_cp},  // kunna
    {92, "0x{a>}/1d{eg>*átt}/1e{eg>*á}/1p23/1q10/3a{eg>*átt}/3f{*á>*æ}/3p11/3q11/4a{eg>*átt}/4p{>}"_cp},  // mega
    {93, "0x{a>}/1d{>t}/1e{u>*a}/1p23/1q10/3a{>t}/3f{u>*y}/3p11/3q11/4p{>t}"},  // þurfa
    {94, "0x{a>}/1p23/1q10/3b{e>*a}/3c{v*a>*u}/3f{ve>*y}/3p17/3q11/4a{ve>*o}/4p{>ið}"_cp},  // þverra
    {95, "0x{ja>}/1p5/1q12/3a{ey>*áð}/3f{*áð>*æð}/3p11/3q11/4a{ey>*á}/4p{>ð}"_cp},  // heyja
    {96, "0x{a>}/1p14/1q10/3b{í>*ei}/3c{*ei>*i}/3f{í>*i}/3p17/3q11/4a{í>*e}/4p{>ið}"_cp},  // bíða
    {97, "0x{a>}/1d{>st}/1e{u>*a}/1p23/1q10/3a{>d}/3f{u>*y}/3p11/3q11/4p{>að}"_cp},  // muna
    {98, "0x{ja>}/1p21/1q12/3a{egg>*agð}/3f{*agð>egð}/3c{*a>*ö}/3p11/3q11/4a{egg>*ag}/4p{>t}"_cp},  // leggja
    {99, "0x{ja>}/1p6/1f{>j}/1q10/3a{yr>*urð}/3f{*urð>yrð}/3p11/3q11/4a{yr>*ur}/4p{>t}"_cp},  // spyrja
    {100, "0x{ja>}/1p4/1f{>j}/1q10/3a{>t}/3b{y>*u}/3p11/3q11/4a{y>*u}/4p{>t}"},  // flytja
    {101, "0x{ja>}/1p8/1q12/3a{æk>*ótt}/3f{*ótt>ækt}/3p11/3q11/4a{æk>*ótt}/4p{>}"_cp},  // sækja
    {102, "0x{ja>}/1p8/1q12/3a{yk>*ótt}/3f{*ótt>ætt}/3p11/3q11/4a{yk>*ótt}/4p{>}"_cp},  // þykja
    {103, "0x{a>}/1p7/1q10/3a{aup>*eypt}/3p11/3q11/4a{aup>*eypt}/4p{>}"},  // kaupa
    {104, "0x{a>}/1e{au>*ey}/1p14/1q10/3b{au>*jó}/3c{*jó>*u}/3f{au>*y}/3p17/3q11/4p{>ið}"_cp},  // hlaupa
    {105, "0x{a>}/1p7/1q10/3a{ei>*é}/3j{>/st/////}/3p17/3q11/4p{>ið}"_cp},  // heita
    {106, "0x{ja>}/1p6/1f{>j}/1q10/3a{>ð}/3b{e>*a}/3c{*a>*ö}/3p11/3q11/4a{e>*a}/4p{>ið}"_cp},  // berja
    {107, "1e{o>*æ}/1p16/1q10/3a{>ð}/3p11/3q11/4a{o>*eg}/4p{>ið}/5a{>a}"_cp},  // þvo
    {108, "1e{á>*æ}/1p16/1q10/3a{á>*ó}/3c{*ó>*óg}/3f{*ó>*æg}/3p17/3q20/4a{á>*eg}/4p{>ið}/5a{>a}"_cp},  // slá
    {109, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3d{ag>*ó}/3c{a>*ó}/3f{a>*æ}/3p17/3q20/4a{a>*e}/4p{>ið}"_cp},  // draga
    {110, "0x{ja>}/1p5/1q12/3a{ey>*ó}/3f{*ó>*æ}/3p17/3q20/4a{ey>*á}/4p{>ið}"_cp},  // deyja
    {111, "0x{ja>}/1p4/1f{>j}/1q10/3a{ef>*óf}/3f{*óf>æf}/3p17/3q11/4a{ef>*af}/4p{>ið}"_cp},  // hefja
    {112, "0x{ja>}/1p6/1f{>j}/1q10/3a{ver>*ór}/3f{*ór>*vær}/3p17/3q11/4a{ver>*vari}/4p{>ð}"_cp},  // sverja
    {113, "0x{a>}/1p14/1q10/3a{eg>*ó}/3c{*ó>*óg}/3f{*ó>*æg}/3p17/3q20/4p{>ið}"_cp},  // vega
    {115, "0x{ja>}/1p4/1f{>j}/1q10/3a{>d}/3p11/3q11/4p{>t}"},  // selja
    {116, "0x{ja>}/1p4/1f{>j}/1q10/3a{>d}/3p11/3q11/4p{>ið}"_cp},  // skilja
    {117, "0x{ja>}/1p4/1f{>j}/1q10/3a{>t}/3b{e>*a}/3c{*a>*ö}/3p11/3q11/4a{e>*a}/4p{>t}"_cp},  // hvetja
    {118, "0x{a>}/1h{>a}/1e{ú>*ý}/1p16/1q10/3a{ú>e*}/3c{>r*}/3d{>r*}/3f{>*r}/3p11/3q11/4p{>ið}"_cp},  // snúa
    {119, "0x{a>}/1p14/1q10/3a{é>*á}/3f{*á>*æ}/3j{>/st/////}/3p17/3q11/4p{>ið}"_cp},  // éta
    {120, "0x{ja>}/1p8/1q12/3a{yrk>*ort}/3f{*ort>yrt}/3p11/3q11/4a{yrk>*ort}/4p{>}"},  // yrkja
    {121, "0x{ja>}/1p21/1q12/3a{igg>*áð}/3f{*áð>*æg}/3p11/3q20/4a{igg>*eg}/4p{>ið}"_cp},  // þiggja
    {122, "0x{ja>}/1p5/1q12/3a{æ>*ó}/3c{*ó>*óg}/3f{*ó>*æg}/3p17/3q20/4a{æ>*eg}/4p{>ið}"_cp},  // hlæja
    {123, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p23/1q10/3a{va>*ó}/3c{*ó>*u}/3f{*ó>*y}/3p24/3q11/4p{>ið}"_cp},  // vaxa
    {124, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/3a{vald>*oll}/3f{*o>*y}/3p11/3q11/4p{>ið}"_cp},  // valda
    {125, "0x{a>}/1e{o>*e}/1p14/1q10/3a{o>*ó}/3f{*ó>*æ}/3p17/3q11/4p{>ið}"_cp},  // troða
    {126, "0x{a>}/1b{a>+ö}/1p7/1q10/3a{ang>*éng}/3d{*éng>*ékk}/3p17/3q20/4p{>ið}"_cp},  // hanga
    {127, "0x{a>}/1d{s>st}/1e{au>*ey}/1p23/1q10/3b{au>*jó}/3c{*jó>*ju}/3f{au>*y}/3j{>/st/////}/3p17/3q11/4p{>ið}"_cp},  // ausa
    {128, "0x{a>}/1e{au>*ey}/1p14/1q10/3b{au>*jó}/3c{*jó>*ju}/3f{au>*y}/3p17/3q20/4p{>ið}"_cp},  // auka
    {129, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*á}/3f{e>*æ}/3p17/3q20/4p{>ið}"_cp},  // reka
    {130, "1e{á>*æ}/1p16/1q10/3a{>ð}/3f{á>*æ}/3p11/3q11/4p{>ð}/5a{>a}"_cp},  // ná
    {132, "0x{a>}/1b{a>+ö}/1p7/1q10/3a{>t}/3c{a>+ö}/3f{a>*e}/3p11/3q11/4p{>að}"_cp},  // vaka
    {133, "0x{a>}/1p14/1q10/3b{i>*a}/3c{*a>*u}/3f{i>*y}/3p17/3q11/4a{i>*u}/4p{>ið}"_cp},  // spinna
    {134, "0x{a>}/1p14/1q10/3a{ei>*é}/3p17/3q20/4p{>ið}"_cp},  // leika
    {135, "0x{a>}/1e{já>*e}/1p14/1q10/3b{já>*a}/3c{*a>*u}/3f{já>*y}/3p17/3q11/4a{já>*o}/4p{>ið}"_cp},  // skjálfa
    {136, "0x{a>}/1b{a>+ö}/1e{ja>*e}/1p14/1q10/3b{ja>*a}/3d{ld>lt}/3c{*a>*u}/3f{ja>*y}/3j{>/st/////}/3p17/3q11/4a{ja>*o}/4p{>ið}"_cp},  // gjalda
    {137, "0x{a>}/1b{a>+ö}/1e{ja>*e}/1p14/1q10/3b{ja>*a}/3c{*a>*u}/3f{ja>*y}/3p17/3q11/4a{ja>*o}/4p{>ið}"_cp},  // gjalla
    {138, "0x{a>}/1e{ökkv>*ekk}/1p14/1q10/3a{ökkv>ökk}/3c{ö>*u}/3f{ö>*y}/3p17/3q20/4a{ökkv>*okk}/4p{>ið}/6a{kkv>/kk/////}"_cp},  // hrökkva
    {139, "0x{a>}/1p7/1q10/3b{í>*ei}/3c{*ei>*i}/3f{í>*i}/3p17/3q11/4a{í>*i}/4p{>ið}"_cp},  // kvíða
    {140, "0x{a>}/1p14/1q10/3d{egð>*á}/3c{e>*u}/3f{e>*y}/3p17/3q11/4a{e>*u}/4p{>ið}"_cp},  // bregða
    {141, "0x{a>}/1p14/1q10/3a{e>*á}/3f{*á>*æ}/3j{>/st/////}/3p17/3q11/4p{>ið}"_cp},  // eta
    {142, "0x{a>}/1p7/1q10/3a{d>t}/3p11/3q11/4a{d>}/4p{>t}/6b{d>/tu/////}"},  // henda
    {143, "0x{a>}/1b{a>+ö}/1p7/1q10/3a{>t}/3c{a>+ö}/3g{a>+ö}/3p11/3q11/4p{>að}/6b{>/tu/////}"_cp},  // gapa
    {144, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*u}/3f{e>*y}/3p17/3q11/4a{e>*o}/4p{>ið}"_cp},  // sleppa
    {145, "0x{a>}/1b{a>+ö}/1p7/1q10/3a{>ð}/3c{a>+ö}/3g{a>+ö}/3p11/3q11/4p{>að}/6b{>/ðu/////}"_cp},  // stara
    {146, "0x{a>}/1p7/1q10/3a{>ð}/3f{ú>*y}/3p11/3q11/4p{>að}/6b{>/ðu/////}"_cp},  // trúa
    {148, "0x{a>}/1h{>a}/1e{ó>*æ}/1p16/1q10/3a{ó>e*}/3c{>r*}/3d{>r*}/3f{>*r}/3p11/3q11/4p{>*ið}/3m{ó>éri*/éri*r/éri*/érum*/éruð*/éru*/}/3n{ó>éri*/éri*r/éri*/érum*/éruð*/éru*/}"_cp},  // róa
    {149, "0x{ja>}/1p4/1f{>j}/1q10/3a{>t}/3b{e>*a}/3c{*a>*ö}/3p11/3q11/4a{e>*a}/4p{>ið}"_cp},  // lepja
    {150, "0x{u>}/1p24/1q11/3a{>d}/3p11/3q11/4p{>að}/3n{un>*yndi/*yndir/*yndi/*yndum/*ynduð/*yndu/}"_cp},  // munu
    {151, "0x{u>}/1e{u>*a}/1p24/1q10/3a{ul>*yld}/3p11/3q11/4a{ul>*yld}/4p{>u}"},  // skulu
    {152, "0x{ja>}/1s{vil>/t/l/jum/jið/ja/}/1f{>j}/1q10/3a{>d}/3p11/3q11/4a{>j}/4p{>að}"_cp},  // vilja
    {153, "0x{a>}/1e{jú>*ý}/1p14/1q10/3b{jú>*au}/3c{*au>*u}/3f{jú>*y}/3p17/3q11/4a{jú>*o}/4p{>ið}"_cp},  // krjúpa
    {154, "0x{a>}/1p7/1q10/3a{>ð}/3p11/3q11/4p{>ð}/6b{>/ðu/////}"_cp},  // hlúa
    {155, "0x{a>}/1p14/1q10/3a{ve>*ó}/3f{*ó>*væ}/3p17/3q11/4a{ve>*o}/4p{>ið}"_cp},  // vefa
    {156, "0x{a>}/1e{ú>*ý}/1p14/1q10/3b{ú>*au}/3c{*au>*u}/3f{ú>*y}/3j{>/st/////}/3p17/3q11/4a{ú>*o}/4p{>ið}"_cp},  // lúta
    {157, "0x{a>}/1b{a>+ö}/1p7/1q10/3c{a>+ö}/3g{a>+ö}/3p11/3q11/4p{>}"_cp},  // blakta
    {158, "0x{a>}/1s{er*>/t//um/uð/u/}/1t{sé*>/rt//um/uð/u/}/3a{er>*ar}/3c{a>o}/3f{a>æ}/3p17/3q11/4p{>ið}/6a{ver>/ver//verum/verið//}/6b{ver>/vertu/////}"_cp},  // vera
    {159, "0x{a>}/1b{a>+ö}/1e{a>*e}/1p14/1q10/1m{af>*efi//////}/3a{>ð}/3c{a>+ö}/3f{a>*e}/3p11/3q11/4p{>t}"_cp},  // hafa
    {160, "0x{ja>}/1p21/1q12/3a{>t}/3b{e>*a}/3c{*a>*ö}/3p11/3q11/4a{e>*a}/4p{>ið}"_cp},  // rekja
    {161, "1p15/1q10/3a{>ð}/3p11/3q11/4p{>ð}/5a{>a}/6b{>/ðu/////}"_cp},  // spá
    {162, "0x{a>}/1p14/1q10/3b{e>*a}/3c{*a>*á}/3f{e>*æ}/3j{>/st/////}/3p17/3q11/4p{>að}"_cp},  // geta
};
// clang-format on

constexpr auto kTable = common::LayOutRules<162>(kRows);

}  // namespace

// The descriptor hands this lookup out as the language's rule table, and the Taiv_ice routines
// read the row by item tag, so the order of items within a row does not set the order in which
// changes apply. LookUpVerb lets model numbers up to 255 through, so numbers past 162 must be
// answered too. Model 21 as an example: 0x cuts setja to set, 3a makes it sett, and ending group
// 11 gives setti in the first person of the past. Infinitive runs 0x backwards to restore ja, so
// editing that item changes both directions.
Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_ice

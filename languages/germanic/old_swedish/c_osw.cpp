// Rule table of Old Swedish (language id 18): the rule string of each model
// number, each with the verb it is named after. Models go by verb class in
// steps of ten: 10-36 strong classes 1-3, 40-45 class 4, 50-59 class 5 (57
// vara), 60-72 class 6, 75-84 class 7, 100-107 the weak verbs in -aþe,
// 110-121 the long-stemmed weak verbs in -de, -þe, -te, 130-149 the weak
// verbs in -ia, 150-154 the weak verbs in a vowel, 160-178 irregular weak
// verbs and long stems (166-170 the stems in þ whose past doubles d),
// 180-188 the preterite-presents. A model whose verbs conjugate like another
// model's still has its own row, spelled on its exemplar's stem (taka
// 2a{ak>*ök} beside fara 2a{a>*ö}); 104 and 106 share one text, as do
// 150-152 and 143 with 165. Texts are Windows-1252 in the language's
// transcription: long vowels "\xE4", "\xEB", "\xEF", "\xF6", "\xFC" (a, e, i, o,
// u with a length mark on the page), ":\xE6" and ":\xF8" the long ash and long
// slashed o.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_osw {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {10, "0x{i>\xEF}/1p1/1q5/2a{\xEF>+i}/2b{+i>*\xEB}/3p8/3q6/4a{>*in}"},  // bita
    {20, "0x{u>\xFC}/1p1/1q5/2a{i\xFC>+u}/2b{+u>*\xF8}/3p8/3q6/4c{i\xFC>+u}/4a{>*in}"},  // biuþa
    {21, "0x{u>\xFC}/1p1/1q5/2a{\xFC>+u}/2b{+u>*:\xF8}/3p8/3q6/4c{\xFC>+u}/4a{>*in}/5g{er>}"},  // supa
    {22, "0x{u>\xFC}/1p1/1q5/2a{i\xFCs>+ur}/2b{+ur>*:\xF8s}/3p8/3q6/4c{i\xFCs>+ur}/4a{>*in}/5g{er>}"},  // kiusa
    {30, "1p1/1q5/2a{i>+u}/2b{+u>*a}/3p8/3q6/4c{i>+u}/4a{>*in}/5g{er>}"},  // binda
    {31, "1p1/1q5/2a{i\xE6>+u}/2b{+u>*a}/3p8/3q6/4c{i\xE6>+u}/4a{>*in}/5g{er>}"},  // hiælpa
    {32, "1p1/1q5/2a{\xE6>+u}/2b{+u>*a}/3p8/3q6/4c{\xE6>+u}/4a{>*in}/5g{er>}"},  // svælta
    {33, "1p1/1q5/2a{va>+u}/2b{+u>*va}/3p8/3q6/4c{a>+o}/4a{>*in}/5g{er>}"},  // varþa
    {34, "1p1/1q5/2a{ikk>+ukk}/2b{+ukk>*ak}/3p8/3q6/4c{ikk>+ukk}/4a{>*in}/5g{er>}"},  // drikka
    {35, "1p1/1q5/2a{imm>+umm}/2b{+umm>*am}/3p8/3q6/4c{imm>+umm}/4a{>*in}/5g{er>}"},  // simma
    {36, "1p1/1q5/2a{\xE6>+u}/2b{+u>*a}/3p8/3q6/4c{\xE6>*o}/4a{>*in}/5g{er>}"},  // værpa
    {40, "1p1/1q5/2a{\xE6>*\xE4}/2b{*\xE4>*a}/3p8/3q6/4c{\xE6>*o}/4a{>*in}/5g{er>}"},  // bæra
    {41, "1p1/1q5/2a{o>*\xF6}/2b{*\xF6>*o}/3p8/3q6/4a{>*in}/5g{er>}"},  // koma
    {42, "1p1/1q5/2a{i>*\xE4}/2b{*\xE4>*a}/3p8/3q6/3i{im>*\xF6me/*\xF6me/*\xF6me/*\xF6mom/*\xF6min/*\xF6me/}/4c{i>*u}/4a{>*in}/5g{er>}"},  // nima
    {43, "1p1/1q5/2a{i\xE6>*\xE4}/2b{*\xE4>*a}/3p8/3q6/4c{i\xE6>*o}/4a{>*in}/5g{er>}"},  // stiæla
    {44, "1p1/1q5/2a{ov>*v\xE4" "f}/2b{*v\xE4" "f>*vaf}/3p8/3q6/4a{>*in}/5g{er>}"},  // sova
    {45, "1p1/1q5/2a{\xE6r>*\xE4r}/2b{*\xE4r>*ar}/3p8/3q6/4c{\xE6r>*or}/4a{>*in}/5g{er>}"},  // skæra
    {50, "1p1/1q5/2a{i>*\xE4}/2b{*\xE4v>*af}/3p8/3q6/4a{>*in}/5g{er>}"},  // giva
    {51, "0x{i>}/0a{>ia}/1p4/1q7/1b{t>tt}/2a{i>*\xE4}/2b{*\xE4>*a}/3p8/3q6/4a{>*in}/5g{tter>t}/5a{>iande}"},  // sitia
    {52, "0x{i>}/0a{>ia}/1p4/1q7/2a{igg>*\xE4gh}/2b{*\xE4gh>*agh}/3p8/3q6/4c{igg>*egh}/4a{>*in}/5g{er>}/5a{>iande}"},  // liggia
    {53, "0x{i>}/0a{>ia}/1p4/1q7/2a{i>*\xE4}/2b{*\xE4>*a}/3p8/3q6/4c{i>*e}/4a{>*in}/5g{er>}/5a{>iande}"},  // biþia
    {54, "1p1/1q5/2a{\xE6>*\xE4}/3p8/3q6/4a{>*in}/5g{er>}"},  // æta
    {55, "1p1/1q5/2a{\xE6>*\xE4}/2b{*\xE4>*a}/3p8/3q6/4a{>*in}/5g{er>}"},  // dræpa
    {56, "0z{>}/1p23/1q30/1v{ea>\xEB}/2a{ea>*\xE4gh}/2b{*\xE4gh>*a}/3p8/3q6/4a{ea>*\xEBn}/5a{ea>\xEB" "ande}"},  // sea
    {57, "1s{\xE6*>m;\xE6r*/st/r/rum/rin/ru;*\xE6ra;**aru/}/1q5/1t{*>s\xEB;*s\xEBi;*s\xEF;(v)*\xE6ri/s\xEB;*s\xEBi;*s\xEF;(v)*\xE6ri/s\xEB;*s\xEBi;s\xEF*;(v)*\xE6ri/s\xEBin;*varin;*v\xE6rin/s\xEBn;*vari;*v\xE6rin/s\xEB/}/2a{ar>*}/2b{*>*ar}/3p22/3q24/4a{>*it}/5g{\xE6*m>*var}"},  // vara
    {58, "1p1/1q5/2a{\xE6>*\xE4}/2b{*\xE4v>*af}/3p8/3q6/4a{>*in}/5g{er>}"},  // væva
    {59, "1p1/1q5/2a{\xE6>*\xE4}/2b{*\xE4gh>*\xE4}/3p8/3q6/4a{>*in}/5g{er>}"},  // vægha
    {60, "1p1/1q5/2a{a>*\xF6}/2b{*\xF6>*o}/3p8/3q6/4a{>*in}/5g{er>}"},  // fara
    {61, "1p1/1q5/2a{and>*\xF6\xFE}/2b{*\xF6\xFE>*o\xFE}/3p8/3q6/4a{>*in}/5g{er>}"},  // standa
    {62, "0x{i>}/0a{>ia}/1p4/1q7/2a{\xE6>*\xF6}/2b{*\xF6>*o}/3p8/3q6/4c{\xE6>*o}/4a{>*in}/5g{er>}/5a{>iande}"},  // sværia
    {63, "0z{>}/0x{a>\xE4}/1p23/1q30/2a{\xE4>*\xF6gh}/2b{*\xF6gh>*o}/3p8/3q6/4c{\xE4>agh}/4a{>*in}"},  // sla
    {64, "1p1/1q5/2a{a>*\xF6}/2b{*\xF6v>*of}/3p8/3q6/4a{>*in}/5g{er>}"},  // grava
    {65, "1p1/1q5/2a{ak>*\xF6k}/2b{*\xF6k>*ok}/3p8/3q6/4a{>*in}/5g{er>}"},  // taka
    {66, "0x{i>}/0a{>ia}/1p4/1q7/2a{\xE6" "f>*\xF6v}/2b{*\xF6v>*of}/3p8/3q6/4c{\xE6" "f>*af}/4a{>*in}/5a{>iande}/5g{er>}"},  // hæfia
    {67, "1p1/1q5/2a{agh>*\xF6gh}/2b{*\xF6gh>*ogh}/3p8/3q6/4a{>*in}/5g{er>}"},  // dragha
    {68, "1p1/1q5/2a{al>*\xF6l}/2b{*\xF6l>*ol}/3p8/3q6/4a{>*in}/5g{er>}"},  // mala
    {69, "1p1/1q5/2a{a\xFE>*\xF6\xFE}/2b{*\xF6\xFE>*o\xFE}/3p8/3q6/4a{>*in}/5g{er>}"},  // laþa
    {70, "1p1/1q5/2a{ap>*\xF6p}/2b{*\xF6p>*op}/3p8/3q6/4a{>*in}/5g{er>}"},  // skapa
    {71, "1p1/1q5/2a{gal>g*\xF6l}/2b{g*\xF6l>g*ol}/3p8/3q6/4a{>*in}/5g{er>}"},  // gala
    {72, "0z{>}/0x{a>\xE4}/1p23/1q5/2a{\xFEw\xE4>*tw\xF6gh}/2b{tw\xF6gh>\xFEw\xF6}/3f{\xFEw\xF6>thw\xF6gh/thw\xF6gh/thw\xF6gh/}/3p9/3q5/4c{\xE4>agh}/4a{>*in}/4b{a>\xE6\xBD}"},  // þwa
    {75, "0x{e>\xEB}/1p1/1q5/3p8/3q6/4a{>in}/5g{er>}"},  // heta
    {76, "0x{at>\xE4t}/1p1/1q5/2a{\xE4>*\xEB}/3p8/3q6/4a{>in}/5g{er>}"},  // lata
    {77, "1p1/1q5/2a{a>*io}/3p8/3q6/4a{>in}/5g{er>}"},  // falla
    {78, "1p1/1q5/2a{ang>*ing}/2b{*ing>*ik}/3p8/3q6/4a{>in}/5g{er>}"},  // ganga
    {79, "0x{\xF8>:\xF8}/1p1/1q5/2a{:\xF8>*io}/3p8/3q6/4a{>in}/5g{er>}"},  // løpa
    {80, "0x{as>\xE4s}/1p1/1q5/2a{\xE4>*\xEB}/3p8/3q6/4a{>in}/5g{er>}"},  // blasa
    {81, "0x{a\xFE>\xE4\xFE}/1p1/1q5/2a{\xE4>*\xEB}/3p8/3q6/4a{>in}/5g{er>}"},  // raþa
    {82, "1p1/1q5/2a{u>*io}/3p8/3q6/4a{>in}/5g{er>}"},  // hugga
    {83, "1p1/1q5/2a{a>*io}/2b{*iold>*iolt}/3p8/3q6/4a{>in}/5g{er>}"},  // halda
    {84, "0z{>}/0x{a>\xE4}/1p23/1q30/2a{\xE4>*ing}/2b{*ing>*ik}/3p8/3q6/4c{\xE4>ang}/4a{>*in}"},  // fa
    {100, "1p3/1q5/3p10/3q12/4a{>a\xFE" "er}"},  // kalla
    {101, "1p3/1q5/3p10/3q12/4a{k>ka\xFE" "er}"},  // þakka
    {102, "1p3/1q5/3p10/3q12/4a{gh>gha\xFE" "er}"},  // lagha
    {103, "1p3/1q5/3p10/3q12/4a{t>ta\xFE" "er}"},  // hata
    {104, "1p3/1q5/3p10/3q12/4a{\xFE>\xFE" "a\xFE" "er}"},  // baþa (the text of 106)
    {105, "1p3/1q5/3p10/3q12/4a{v>va\xFE" "er}"},  // lova
    {106, "1p3/1q5/3p10/3q12/4a{\xFE>\xFE" "a\xFE" "er}"},  // skaþa
    {107, "0x{o>\xF6}/1p3/1q5/3p10/3q12/4a{>a\xFE" "er}"},  // ropa
    {110, "1p1/1q5/3p13/3q16/4a{>der}/5g{er>}"},  // døma
    {111, "1p1/1q5/3p11/3q15/4a{>\xFE" "er}/5g{er>}"},  // høra
    {112, "1p1/1q5/3p14/3q17/4a{>ter}/5g{er>}"},  // køpa
    {113, "1p1/1q5/2a{n>+}/3p13/3q16/4c{n>+}/4a{>der}/5g{er>}"},  // kænna
    {114, "1p1/1q5/2a{d>+}/3p13/3q16/4c{d>+}/4a{>der}/5g{er>}"},  // sænda
    {115, "1p1/1q5/2a{ss>+s}/3p14/3q17/4c{ss>+s}/4a{>ter}/5g{er>}"},  // kyssa
    {116, "1p1/1q5/2a{tt>+t}/3p14/3q17/4c{tt>+t}/4a{>ter}/5g{er>}"},  // hitta
    {117, "1p1/1q5/2a{t>+}/3p14/3q17/4c{t>+}/4a{>ter}/5g{er>}"},  // gifta
    {118, "1p1/1q5/2a{pp>+p}/3p14/3q17/4c{pp>+p}/4a{>ter}/5g{er>}"},  // tæppa
    {119, "1p1/1q5/2a{kk>+k}/3p14/3q17/4c{kk>+k}/4a{>ter}/5g{er>}"},  // slækka
    {120, "1p1/1q5/2a{ll>+l}/3p13/3q16/4c{ll>+l}/4a{>der}/5g{er>}"},  // fylla
    {121, "1p1/1q5/2a{mm>+m}/3p13/3q16/4c{mm>+m}/4a{>der}/5g{er>}"},  // glømma
    {130, "0x{i>}/0a{>ia}/1p4/1q7/1b{t>tt}/2a{\xE6t>*att}/3p20/3q21/4c{\xE6t>*att}/4a{>er}/5g{tter>t}/5a{>iande}"},  // sætia
    {131, "0x{i>}/0a{>ia}/1p4/1q7/2a{\xE6>*a}/3p13/3q16/4c{\xE6>*a}/4a{>der}/5g{er>}/5a{>iande}"},  // vælia
    {132, "0x{i>}/0a{>ia}/1p4/1q7/2a{\xE6gg>*ag}/3p11/3q15/4c{\xE6gg>*ag}/4a{>\xFE" "er}/5g{er>}/5a{>iande}"},  // læggia
    {133, "0x{i>}/0a{>ia}/1p4/1q7/2a{\xE6gh>*ag}/3p11/3q15/4c{\xE6gh>*ag}/4a{>\xFE" "er}/5g{er>}/5a{>iande}"},  // sæghia
    {134, "0x{i>}/0a{>ia}/1p4/1q7/2a{y>*u}/3p11/3q15/4c{y>*u}/4a{>\xFE" "er}/5g{er>}/5a{>iande}"},  // spyria
    {135, "0x{i>}/0a{>ia}/1p4/1q7/2a{yt>*ut}/3p14/3q17/4c{y>*u}/4a{>ter}/5g{er>}/5a{>iande}"},  // flytia
    {136, "0x{i>}/0a{>ia}/1p4/1q7/3p11/3q15/4a{>\xFE" "er}/5g{er>}/5a{>iande}"},  // fylghia
    {137, "0x{i>}/0a{>ia}/1p4/1q7/2a{\xE6>*a}/3p11/3q15/4c{\xE6>*a}/4a{>\xFE" "er}/5g{er>}/5a{>iande}"},  // væria
    {138, "0x{i>}/0a{>ia}/1p4/1q7/2a{\xE6k>*ak}/3p14/3q17/4c{\xE6k>*ak}/4a{>ter}/5g{er>}/5a{>iande}"},  // vækia
    {139, "0x{i>}/0a{>ia}/1p4/1q7/2a{\xF8k>*\xF6k}/3p14/3q17/4c{\xF8k>*\xF6k}/4a{>ter}/5g{er>}/5a{>iande}"},  // søkia
    {140, "0x{i>}/0a{>ia}/1p4/1q7/2a{y>*u}/3p13/3q16/4c{y>*u}/4a{>der}/5g{er>}/5a{>iande}"},  // dylia
    {141, "0x{i>}/0a{>ia}/1p4/1q7/2a{ygg>*ug}/3p11/3q15/4c{ygg>*ug}/4a{>\xFE" "er}/5g{er>}/5a{>iande}"},  // hyggia
    {142, "0x{i>}/0a{>ia}/1p4/1q7/2a{\xE6\xFE>*ad}/3p13/3q16/4c{\xE6\xFE>*ad}/4a{>der}/5g{er>}/5a{>iande}"},  // glæþia
    {143, "0x{i>}/0a{>ia}/1p4/1q7/2a{yrk>*ort}/3p20/3q21/4c{yrk>*ort}/4a{>er}/5a{>iande}/5g{er>}"},  // yrkia (the text of 165)
    {144, "0x{i>}/0a{>ia}/1p4/1q7/3p13/3q16/4a{>der}/5g{er>}/5a{>iande}"},  // skilia
    {145, "0x{i>}/0a{>ia}/1p4/1q7/2a{y\xFE>*ud}/3p13/3q16/4c{y\xFE>*ud}/4a{>der}/5g{er>}/5a{>iande}"},  // styþia
    {146, "0x{i>}/0a{>ia}/1p4/1q7/3p14/3q17/4a{>ter}/5g{er>}/5a{>iande}"},  // mærkia
    {147, "0x{i>}/0a{>ia}/1p4/1q7/2a{\xE6m>*am}/3p13/3q16/4c{\xE6m>*am}/4a{>der}/5g{er>}/5a{>iande}"},  // tæmia
    {148, "0x{i>}/0a{>ia}/1p4/1q7/2a{\xE6l>*al}/3p13/3q16/4c{\xE6l>*al}/4a{>der}/5g{er>}/5a{>iande}"},  // tælia
    {149, "0x{i>}/0a{>ia}/1p4/1q7/2a{\xE6n>*an}/3p13/3q16/4c{\xE6n>*an}/4a{>der}/5g{er>}/5a{>iande}"},  // vænia
    {150, "0z{>}/1p23/1q5/2a{>+d}/3p13/3q16/4a{>+dder}"},  // bo
    {151, "0z{>}/1p23/1q5/2a{>+d}/3p13/3q16/4a{>+dder}"},  // tro
    {152, "0z{>}/1p23/1q5/2a{>+d}/3p13/3q16/4a{>+dder}"},  // gro
    {153, "0z{>}/1p23/1q5/2a{\xF8>\xF8+d}/3p13/3q16/4a{\xF8>\xF8+dder}"},  // strø
    {154, "0z{>}/1p23/1q5/2a{o>o+d}/3p13/3q16/4a{o>o+dder}"},  // ro
    {160, "1p1/1q5/2a{v>+f}/3p11/3q15/4c{v>+f}/4a{>\xFE" "er}/5g{ver>f}"},  // hava
    {161, "1p1/1q5/2a{\xF8>*io}/3p11/3q15/4c{\xF8>*io}/4a{>\xFE" "er}/5g{er>}"},  // gøra
    {162, "0x{i>}/0a{>ia}/1p25/1q7/3p13/3q16/4a{>iat}/5g{>}/5a{>iande}"},  // vilia
    {163, "1p1/1q5/2a{v>+f}/3p11/3q15/4c{v>+f}/4a{>\xFE" "er}/5g{er>}"},  // liva
    {164, "0x{i>}/0a{>ia}/1p4/1q7/2a{ykk>*ot}/3p14/3q17/4c{ykk>*ot}/4a{>}/5a{>iande}/5g{er>}"},  // þykkia
    {165, "0x{i>}/0a{>ia}/1p4/1q7/2a{yrk>*ort}/3p20/3q21/4c{yrk>*ort}/4a{>er}/5a{>iande}/5g{er>}"},  // yrkia
    {166, "1p1/1q5/2a{\xFE>+d}/3p13/3q16/4c{\xFE>+d}/4a{>der}/5g{er>}"},  // føþa
    {167, "1p1/1q5/2a{\xE6\xFE>\xE6+d}/3p13/3q16/4c{\xE6\xFE>\xE6+d}/4a{>der}/5g{er>}"},  // klæþa
    {168, "1p1/1q6/1f{u\xFE>odh/odh/odh/odh/odh/odh/}/1g{u\xFE>odh/odh/odh/odh/odh/odh/}/2a{\xFE>+d}/3p33/3q34/3f{u>o/o/o/o/o/o/}/3g{u>o/o/o/o/o/o/}/4c{u>o}/4a{\xFE>dhet}/5g{er>}"},  // stuþa
    {169, "1p1/1q5/2a{e\xFE>e+d}/3p13/3q16/4c{e\xFE>e+d}/4a{>der}/5g{er>}"},  // leþa
    {170, "1p1/1q5/2a{\xF8\xFE>\xF8+d}/3p13/3q16/4c{\xF8\xFE>\xF8+d}/4a{>der}/5g{er>}"},  // øþa
    {171, "1p1/1q5/3p13/3q16/4a{n>nder}/5g{er>}"},  // læna
    {172, "1p1/1q5/3p13/3q16/4a{m>mder}/5g{er>}"},  // gløma
    {173, "1p1/1q5/3p11/3q15/4a{r>r\xFE" "er}/5g{er>}"},  // læra
    {174, "1p1/1q5/3p14/3q17/4a{s>ster}/5g{er>}"},  // læsa
    {175, "1p1/1q5/3p14/3q17/4a{t>tter}/5g{er>}"},  // møta
    {176, "1p1/1q5/3p14/3q17/4a{l>lter}/5g{er>}"},  // mæla
    {177, "1p1/1q5/2a{st>s+}/3p14/3q17/4c{st>s+}/4a{>ter}/5g{er>}"},  // fæsta
    {178, "1p1/1q5/2a{ft>f+}/3p14/3q17/4c{ft>f+}/4a{>ter}/5g{er>}"},  // lyfta
    {180, "1p26/1q5/1b{unn>*an}/2a{nn>+n}/3p13/3q16/4a{>at}/5g{>_}/5h{>_}/5i{>_}"},  // kunna
    {181, "1p26/1q5/1b{u>*a}/3p13/3q16/4a{>at}/5g{>_}/5h{>_}/5i{>_}"},  // skula
    {182, "1p26/1q5/1b{\xE6gh>*\xE4}/2a{\xE6gh>*\xE4t}/3p14/3q17/4a{\xE6gh>*\xE4t}/5g{>_}/5h{>_}/5i{>_}"},  // ægha
    {183, "1p27/1q5/1b{it>*\xEB}/2a{t>+s}/3p28/3q29/4a{>at}/5g{\xEBt>it}"},  // vita
    {184, "1p26/1q5/1b{urv>*arf}/2a{v>+f}/3p14/3q17/4a{v>+ft}/5g{>_}/5h{>_}/5i{>_}"},  // þurva
    {185, "1p26/1q5/1b{un>*an}/3p13/3q16/4a{>at}/5g{>_}/5h{>_}/5i{>_}"},  // muna
    {187, "1p26/1q5/1b{unn>*an}/2a{nn>+n}/3p13/3q16/4a{nn>+nt}/5g{>_}/5h{>_}/5i{>_}"},  // unna
    {188, "1p26/1q5/1b{ugh>*a}/2a{ugh>*at}/3p14/3q17/4a{ugh>*at}/5g{>_}/5h{>_}/5i{>_}"},  // mugha
};
// clang-format on

constexpr auto kTable = common::LayOutRules<188>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_osw

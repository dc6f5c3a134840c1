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
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_osw {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {10, "0x{i>ï}/1p1/1q5/2a{ï>+i}/2b{+i>*ë}/3p8/3q6/4a{>*in}"_cp},  // bita
    {20, "0x{u>ü}/1p1/1q5/2a{iü>+u}/2b{+u>*ø}/3p8/3q6/4c{iü>+u}/4a{>*in}"_cp},  // biuþa
    {21, "0x{u>ü}/1p1/1q5/2a{ü>+u}/2b{+u>*:ø}/3p8/3q6/4c{ü>+u}/4a{>*in}/5g{er>}"_cp},  // supa
    {22, "0x{u>ü}/1p1/1q5/2a{iüs>+ur}/2b{+ur>*:øs}/3p8/3q6/4c{iüs>+ur}/4a{>*in}/5g{er>}"_cp},  // kiusa
    {30, "1p1/1q5/2a{i>+u}/2b{+u>*a}/3p8/3q6/4c{i>+u}/4a{>*in}/5g{er>}"},  // binda
    {31, "1p1/1q5/2a{iæ>+u}/2b{+u>*a}/3p8/3q6/4c{iæ>+u}/4a{>*in}/5g{er>}"_cp},  // hiælpa
    {32, "1p1/1q5/2a{æ>+u}/2b{+u>*a}/3p8/3q6/4c{æ>+u}/4a{>*in}/5g{er>}"_cp},  // svælta
    {33, "1p1/1q5/2a{va>+u}/2b{+u>*va}/3p8/3q6/4c{a>+o}/4a{>*in}/5g{er>}"},  // varþa
    {34, "1p1/1q5/2a{ikk>+ukk}/2b{+ukk>*ak}/3p8/3q6/4c{ikk>+ukk}/4a{>*in}/5g{er>}"},  // drikka
    {35, "1p1/1q5/2a{imm>+umm}/2b{+umm>*am}/3p8/3q6/4c{imm>+umm}/4a{>*in}/5g{er>}"},  // simma
    {36, "1p1/1q5/2a{æ>+u}/2b{+u>*a}/3p8/3q6/4c{æ>*o}/4a{>*in}/5g{er>}"_cp},  // værpa
    {40, "1p1/1q5/2a{æ>*ä}/2b{*ä>*a}/3p8/3q6/4c{æ>*o}/4a{>*in}/5g{er>}"_cp},  // bæra
    {41, "1p1/1q5/2a{o>*ö}/2b{*ö>*o}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // koma
    {42, "1p1/1q5/2a{i>*ä}/2b{*ä>*a}/3p8/3q6/3i{im>*öme/*öme/*öme/*ömom/*ömin/*öme/}/4c{i>*u}/4a{>*in}/5g{er>}"_cp},  // nima
    {43, "1p1/1q5/2a{iæ>*ä}/2b{*ä>*a}/3p8/3q6/4c{iæ>*o}/4a{>*in}/5g{er>}"_cp},  // stiæla
    {44, "1p1/1q5/2a{ov>*väf}/2b{*väf>*vaf}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // sova
    {45, "1p1/1q5/2a{ær>*är}/2b{*är>*ar}/3p8/3q6/4c{ær>*or}/4a{>*in}/5g{er>}"_cp},  // skæra
    {50, "1p1/1q5/2a{i>*ä}/2b{*äv>*af}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // giva
    {51, "0x{i>}/0a{>ia}/1p4/1q7/1b{t>tt}/2a{i>*ä}/2b{*ä>*a}/3p8/3q6/4a{>*in}/5g{tter>t}/5a{>iande}"_cp},  // sitia
    {52, "0x{i>}/0a{>ia}/1p4/1q7/2a{igg>*ägh}/2b{*ägh>*agh}/3p8/3q6/4c{igg>*egh}/4a{>*in}/5g{er>}/5a{>iande}"_cp},  // liggia
    {53, "0x{i>}/0a{>ia}/1p4/1q7/2a{i>*ä}/2b{*ä>*a}/3p8/3q6/4c{i>*e}/4a{>*in}/5g{er>}/5a{>iande}"_cp},  // biþia
    {54, "1p1/1q5/2a{æ>*ä}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // æta
    {55, "1p1/1q5/2a{æ>*ä}/2b{*ä>*a}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // dræpa
    {56, "0z{>}/1p23/1q30/1v{ea>ë}/2a{ea>*ägh}/2b{*ägh>*a}/3p8/3q6/4a{ea>*ën}/5a{ea>ëande}"_cp},  // sea
    {57, "1s{æ*>m;ær*/st/r/rum/rin/ru;*æra;**aru/}/1q5/1t{*>së;*sëi;*sï;(v)*æri/së;*sëi;*sï;(v)*æri/së;*sëi;sï*;(v)*æri/sëin;*varin;*værin/sën;*vari;*værin/së/}/2a{ar>*}/2b{*>*ar}/3p22/3q24/4a{>*it}/5g{æ*m>*var}"_cp},  // vara
    {58, "1p1/1q5/2a{æ>*ä}/2b{*äv>*af}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // væva
    {59, "1p1/1q5/2a{æ>*ä}/2b{*ägh>*ä}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // vægha
    {60, "1p1/1q5/2a{a>*ö}/2b{*ö>*o}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // fara
    {61, "1p1/1q5/2a{and>*öþ}/2b{*öþ>*oþ}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // standa
    {62, "0x{i>}/0a{>ia}/1p4/1q7/2a{æ>*ö}/2b{*ö>*o}/3p8/3q6/4c{æ>*o}/4a{>*in}/5g{er>}/5a{>iande}"_cp},  // sværia
    {63, "0z{>}/0x{a>ä}/1p23/1q30/2a{ä>*ögh}/2b{*ögh>*o}/3p8/3q6/4c{ä>agh}/4a{>*in}"_cp},  // sla
    {64, "1p1/1q5/2a{a>*ö}/2b{*öv>*of}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // grava
    {65, "1p1/1q5/2a{ak>*ök}/2b{*ök>*ok}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // taka
    {66, "0x{i>}/0a{>ia}/1p4/1q7/2a{æf>*öv}/2b{*öv>*of}/3p8/3q6/4c{æf>*af}/4a{>*in}/5a{>iande}/5g{er>}"_cp},  // hæfia
    {67, "1p1/1q5/2a{agh>*ögh}/2b{*ögh>*ogh}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // dragha
    {68, "1p1/1q5/2a{al>*öl}/2b{*öl>*ol}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // mala
    {69, "1p1/1q5/2a{aþ>*öþ}/2b{*öþ>*oþ}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // laþa
    {70, "1p1/1q5/2a{ap>*öp}/2b{*öp>*op}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // skapa
    {71, "1p1/1q5/2a{gal>g*öl}/2b{g*öl>g*ol}/3p8/3q6/4a{>*in}/5g{er>}"_cp},  // gala
    {72, "0z{>}/0x{a>ä}/1p23/1q5/2a{þwä>*twögh}/2b{twögh>þwö}/3f{þwö>thwögh/thwögh/thwögh/}/3p9/3q5/4c{ä>agh}/4a{>*in}/4b{a>æ\u00BD}"_cp},  // þwa
    {75, "0x{e>ë}/1p1/1q5/3p8/3q6/4a{>in}/5g{er>}"_cp},  // heta
    {76, "0x{at>ät}/1p1/1q5/2a{ä>*ë}/3p8/3q6/4a{>in}/5g{er>}"_cp},  // lata
    {77, "1p1/1q5/2a{a>*io}/3p8/3q6/4a{>in}/5g{er>}"},  // falla
    {78, "1p1/1q5/2a{ang>*ing}/2b{*ing>*ik}/3p8/3q6/4a{>in}/5g{er>}"},  // ganga
    {79, "0x{ø>:ø}/1p1/1q5/2a{:ø>*io}/3p8/3q6/4a{>in}/5g{er>}"_cp},  // løpa
    {80, "0x{as>äs}/1p1/1q5/2a{ä>*ë}/3p8/3q6/4a{>in}/5g{er>}"_cp},  // blasa
    {81, "0x{aþ>äþ}/1p1/1q5/2a{ä>*ë}/3p8/3q6/4a{>in}/5g{er>}"_cp},  // raþa
    {82, "1p1/1q5/2a{u>*io}/3p8/3q6/4a{>in}/5g{er>}"},  // hugga
    {83, "1p1/1q5/2a{a>*io}/2b{*iold>*iolt}/3p8/3q6/4a{>in}/5g{er>}"},  // halda
    {84, "0z{>}/0x{a>ä}/1p23/1q30/2a{ä>*ing}/2b{*ing>*ik}/3p8/3q6/4c{ä>ang}/4a{>*in}"_cp},  // fa
    {100, "1p3/1q5/3p10/3q12/4a{>aþer}"_cp},  // kalla
    {101, "1p3/1q5/3p10/3q12/4a{k>kaþer}"_cp},  // þakka
    {102, "1p3/1q5/3p10/3q12/4a{gh>ghaþer}"_cp},  // lagha
    {103, "1p3/1q5/3p10/3q12/4a{t>taþer}"_cp},  // hata
    {104, "1p3/1q5/3p10/3q12/4a{þ>þaþer}"_cp},  // baþa (the text of 106)
    {105, "1p3/1q5/3p10/3q12/4a{v>vaþer}"_cp},  // lova
    {106, "1p3/1q5/3p10/3q12/4a{þ>þaþer}"_cp},  // skaþa
    {107, "0x{o>ö}/1p3/1q5/3p10/3q12/4a{>aþer}"_cp},  // ropa
    {110, "1p1/1q5/3p13/3q16/4a{>der}/5g{er>}"},  // døma
    {111, "1p1/1q5/3p11/3q15/4a{>þer}/5g{er>}"_cp},  // høra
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
    {130, "0x{i>}/0a{>ia}/1p4/1q7/1b{t>tt}/2a{æt>*att}/3p20/3q21/4c{æt>*att}/4a{>er}/5g{tter>t}/5a{>iande}"_cp},  // sætia
    {131, "0x{i>}/0a{>ia}/1p4/1q7/2a{æ>*a}/3p13/3q16/4c{æ>*a}/4a{>der}/5g{er>}/5a{>iande}"_cp},  // vælia
    {132, "0x{i>}/0a{>ia}/1p4/1q7/2a{ægg>*ag}/3p11/3q15/4c{ægg>*ag}/4a{>þer}/5g{er>}/5a{>iande}"_cp},  // læggia
    {133, "0x{i>}/0a{>ia}/1p4/1q7/2a{ægh>*ag}/3p11/3q15/4c{ægh>*ag}/4a{>þer}/5g{er>}/5a{>iande}"_cp},  // sæghia
    {134, "0x{i>}/0a{>ia}/1p4/1q7/2a{y>*u}/3p11/3q15/4c{y>*u}/4a{>þer}/5g{er>}/5a{>iande}"_cp},  // spyria
    {135, "0x{i>}/0a{>ia}/1p4/1q7/2a{yt>*ut}/3p14/3q17/4c{y>*u}/4a{>ter}/5g{er>}/5a{>iande}"},  // flytia
    {136, "0x{i>}/0a{>ia}/1p4/1q7/3p11/3q15/4a{>þer}/5g{er>}/5a{>iande}"_cp},  // fylghia
    {137, "0x{i>}/0a{>ia}/1p4/1q7/2a{æ>*a}/3p11/3q15/4c{æ>*a}/4a{>þer}/5g{er>}/5a{>iande}"_cp},  // væria
    {138, "0x{i>}/0a{>ia}/1p4/1q7/2a{æk>*ak}/3p14/3q17/4c{æk>*ak}/4a{>ter}/5g{er>}/5a{>iande}"_cp},  // vækia
    {139, "0x{i>}/0a{>ia}/1p4/1q7/2a{øk>*ök}/3p14/3q17/4c{øk>*ök}/4a{>ter}/5g{er>}/5a{>iande}"_cp},  // søkia
    {140, "0x{i>}/0a{>ia}/1p4/1q7/2a{y>*u}/3p13/3q16/4c{y>*u}/4a{>der}/5g{er>}/5a{>iande}"},  // dylia
    {141, "0x{i>}/0a{>ia}/1p4/1q7/2a{ygg>*ug}/3p11/3q15/4c{ygg>*ug}/4a{>þer}/5g{er>}/5a{>iande}"_cp},  // hyggia
    {142, "0x{i>}/0a{>ia}/1p4/1q7/2a{æþ>*ad}/3p13/3q16/4c{æþ>*ad}/4a{>der}/5g{er>}/5a{>iande}"_cp},  // glæþia
    {143, "0x{i>}/0a{>ia}/1p4/1q7/2a{yrk>*ort}/3p20/3q21/4c{yrk>*ort}/4a{>er}/5a{>iande}/5g{er>}"},  // yrkia (the text of 165)
    {144, "0x{i>}/0a{>ia}/1p4/1q7/3p13/3q16/4a{>der}/5g{er>}/5a{>iande}"},  // skilia
    {145, "0x{i>}/0a{>ia}/1p4/1q7/2a{yþ>*ud}/3p13/3q16/4c{yþ>*ud}/4a{>der}/5g{er>}/5a{>iande}"_cp},  // styþia
    {146, "0x{i>}/0a{>ia}/1p4/1q7/3p14/3q17/4a{>ter}/5g{er>}/5a{>iande}"},  // mærkia
    {147, "0x{i>}/0a{>ia}/1p4/1q7/2a{æm>*am}/3p13/3q16/4c{æm>*am}/4a{>der}/5g{er>}/5a{>iande}"_cp},  // tæmia
    {148, "0x{i>}/0a{>ia}/1p4/1q7/2a{æl>*al}/3p13/3q16/4c{æl>*al}/4a{>der}/5g{er>}/5a{>iande}"_cp},  // tælia
    {149, "0x{i>}/0a{>ia}/1p4/1q7/2a{æn>*an}/3p13/3q16/4c{æn>*an}/4a{>der}/5g{er>}/5a{>iande}"_cp},  // vænia
    {150, "0z{>}/1p23/1q5/2a{>+d}/3p13/3q16/4a{>+dder}"},  // bo
    {151, "0z{>}/1p23/1q5/2a{>+d}/3p13/3q16/4a{>+dder}"},  // tro
    {152, "0z{>}/1p23/1q5/2a{>+d}/3p13/3q16/4a{>+dder}"},  // gro
    {153, "0z{>}/1p23/1q5/2a{ø>ø+d}/3p13/3q16/4a{ø>ø+dder}"_cp},  // strø
    {154, "0z{>}/1p23/1q5/2a{o>o+d}/3p13/3q16/4a{o>o+dder}"},  // ro
    {160, "1p1/1q5/2a{v>+f}/3p11/3q15/4c{v>+f}/4a{>þer}/5g{ver>f}"_cp},  // hava
    {161, "1p1/1q5/2a{ø>*io}/3p11/3q15/4c{ø>*io}/4a{>þer}/5g{er>}"_cp},  // gøra
    {162, "0x{i>}/0a{>ia}/1p25/1q7/3p13/3q16/4a{>iat}/5g{>}/5a{>iande}"},  // vilia
    {163, "1p1/1q5/2a{v>+f}/3p11/3q15/4c{v>+f}/4a{>þer}/5g{er>}"_cp},  // liva
    {164, "0x{i>}/0a{>ia}/1p4/1q7/2a{ykk>*ot}/3p14/3q17/4c{ykk>*ot}/4a{>}/5a{>iande}/5g{er>}"},  // þykkia
    {165, "0x{i>}/0a{>ia}/1p4/1q7/2a{yrk>*ort}/3p20/3q21/4c{yrk>*ort}/4a{>er}/5a{>iande}/5g{er>}"},  // yrkia
    {166, "1p1/1q5/2a{þ>+d}/3p13/3q16/4c{þ>+d}/4a{>der}/5g{er>}"_cp},  // føþa
    {167, "1p1/1q5/2a{æþ>æ+d}/3p13/3q16/4c{æþ>æ+d}/4a{>der}/5g{er>}"_cp},  // klæþa
    {168, "1p1/1q6/1f{uþ>odh/odh/odh/odh/odh/odh/}/1g{uþ>odh/odh/odh/odh/odh/odh/}/2a{þ>+d}/3p33/3q34/3f{u>o/o/o/o/o/o/}/3g{u>o/o/o/o/o/o/}/4c{u>o}/4a{þ>dhet}/5g{er>}"_cp},  // stuþa
    {169, "1p1/1q5/2a{eþ>e+d}/3p13/3q16/4c{eþ>e+d}/4a{>der}/5g{er>}"_cp},  // leþa
    {170, "1p1/1q5/2a{øþ>ø+d}/3p13/3q16/4c{øþ>ø+d}/4a{>der}/5g{er>}"_cp},  // øþa
    {171, "1p1/1q5/3p13/3q16/4a{n>nder}/5g{er>}"},  // læna
    {172, "1p1/1q5/3p13/3q16/4a{m>mder}/5g{er>}"},  // gløma
    {173, "1p1/1q5/3p11/3q15/4a{r>rþer}/5g{er>}"_cp},  // læra
    {174, "1p1/1q5/3p14/3q17/4a{s>ster}/5g{er>}"},  // læsa
    {175, "1p1/1q5/3p14/3q17/4a{t>tter}/5g{er>}"},  // møta
    {176, "1p1/1q5/3p14/3q17/4a{l>lter}/5g{er>}"},  // mæla
    {177, "1p1/1q5/2a{st>s+}/3p14/3q17/4c{st>s+}/4a{>ter}/5g{er>}"},  // fæsta
    {178, "1p1/1q5/2a{ft>f+}/3p14/3q17/4c{ft>f+}/4a{>ter}/5g{er>}"},  // lyfta
    {180, "1p26/1q5/1b{unn>*an}/2a{nn>+n}/3p13/3q16/4a{>at}/5g{>_}/5h{>_}/5i{>_}"},  // kunna
    {181, "1p26/1q5/1b{u>*a}/3p13/3q16/4a{>at}/5g{>_}/5h{>_}/5i{>_}"},  // skula
    {182, "1p26/1q5/1b{ægh>*ä}/2a{ægh>*ät}/3p14/3q17/4a{ægh>*ät}/5g{>_}/5h{>_}/5i{>_}"_cp},  // ægha
    {183, "1p27/1q5/1b{it>*ë}/2a{t>+s}/3p28/3q29/4a{>at}/5g{ët>it}"_cp},  // vita
    {184, "1p26/1q5/1b{urv>*arf}/2a{v>+f}/3p14/3q17/4a{v>+ft}/5g{>_}/5h{>_}/5i{>_}"},  // þurva
    {185, "1p26/1q5/1b{un>*an}/3p13/3q16/4a{>at}/5g{>_}/5h{>_}/5i{>_}"},  // muna
    {186, "1p26/1q5/3p13/3q16/4a{>t}/5g{>_}/5h{>_}/5i{>_}"},  // dugha
    {187, "1p26/1q5/1b{unn>*an}/2a{nn>+n}/3p13/3q16/4a{nn>+nt}/5g{>_}/5h{>_}/5i{>_}"},  // unna
    {188, "1p26/1q5/1b{ugh>*a}/2a{ugh>*at}/3p14/3q17/4a{ugh>*at}/5g{>_}/5h{>_}/5i{>_}"},  // mugha
};
// clang-format on

constexpr auto kTable = common::LayOutRules<188>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_osw

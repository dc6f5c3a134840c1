// Rule table of Old Norse (language id 17): the rule string of each model
// number, each with the verb it is named after. The models go by verb class in
// steps of ten: 10-70 the strong classes, 100-142 the weak verbs, 150-158 the
// preterite-presents, 160 vera. Texts are Windows-1252; "O" is the o with a
// hook (u-umlaut of a).
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_ono {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {10, "0a{a>}/1p4/1q7/3b{í>*ei}/3E{tt>+zt}/3c{í>*i}/3h{í>*i}/3p8/3q7/4a{í>*i}/4p{>inn}"_cp},  // bíta
    {20, "0a{a>}/1b{jó>*ý}/1p4/1q7/3b{jó>*au}/3E{ðt/tt/>+tt/+zt/}/3c{jó>*u}/3h{jó>*y}/3p8/3q7/4a{jó>*o}/4p{>inn}"_cp},  // bjóða
    {21, "0a{a>}/1b{ú>*ý}/1p4/1q7/3b{ú>*au}/3E{ðt/tt/>+tt/+zt/}/3c{ú>*u}/3h{ú>*y}/3p8/3q7/4a{ú>*o}/4p{>inn}"_cp},  // lúka
    {22, "0a{a>}/1b{jú>*ý}/1p4/1q7/3b{jú>*au}/3E{ðt/tt/>+tt/+zt/}/3c{jú>*u}/3h{jú>*y}/3p8/3q7/4a{jú>*o}/4p{>inn}"_cp},  // fljúga
    {30, "0a{a>}/1p4/1q7/3b{e>*a}/3E{stt/tt/>+zt/+zt/}/3c{e>*u}/3h{e>*y}/3p8/3q7/4a{e>*o}/4p{>inn}"},  // bresta
    {31, "0a{a>}/1p4/1q7/3b{ind>*att}/3E{ttt>+zt}/3c{i>*u}/3h{i>*y}/3p8/3q7/4a{i>*u}/4p{>inn}"},  // binda
    {32, "0a{a>}/1p4/1q7/3b{inn>*ann}/3c{inn>*und}/3h{inn>*ynd}/3p8/3q7/4a{inn>*und}/4p{>inn}"},  // finna
    {33, "0a{a>}/1p4/1q7/3b{e>*a}/3c{e>*u}/3h{e>*y}/3p8/3q7/4a{e>*u}/4p{>inn}"},  // drekka
    {34, "0a{a>}/1p4/1q7/3b{e>*a}/3E{ðt>+t}/3c{ver>*ur}/3h{ver>*yr}/3p8/3q7/4a{ver>*or}/4p{>inn}"_cp},  // verða
    {35, "0a{a>}/1p4/1q7/3b{vinn>*vann}/3c{vinn>*unn}/3h{vinn>*ynn}/3p8/3q7/4a{vinn>*unn}/4p{>inn}"},  // vinna
    {40, "0a{a>}/1p4/1q7/3b{e>*a}/3c{e>*á}/3h{e>*æ}/3p8/3q7/4a{e>*o}/4p{>inn}"_cp},  // bera
    {41, "0a{a>}/1b{o>*e}/1p4/1q7/3c{o>*ó}/3h{o>*œ}/3p8/3q7/4p{>inn}"_cp},  // koma
    {42, "0a{a>}/1b{o>*e}/1p4/1q7/3b{of>*vaf}/3c{of>*váf}/3h{of>*væf}/3p8/3q7/4p{>inn}"_cp},  // sofa
    {50, "0a{a>}/1p4/1q7/3b{e>*a}/3E{ðt/tt/>+tt/+zt/}/3c{e>*á}/3h{e>*æ}/3p8/3q7/4p{>inn}"_cp},  // gefa
    {51, "0a{a>}/1b{j>}/1d{j>+}/1p4/1i{j>+}/1q7/3a{j>}/3b{i>*a}/3E{tt>+zt}/3c{i>*á}/3h{i>*æ}/3p8/3q7/4a{j>}/4p{>inn}/6a{j>/+/////}"_cp},  // sitja, biðja
    {52, "0a{a>}/1p4/1q7/3a{e>*á}/3E{tt>+zt}/3h{*á>*æ}/3p8/3q7/4p{>inn}"_cp},  // eta
    {53, "0a{a>}/1b{j>}/1d{j>+}/1p4/1i{j>+}/1q7/3b{iggj>*á}/3E{át>átt}/3c{iggj>*ág}/3h{iggj>*æg}/3p8/3q7/4a{iggj>*eg}/4p{>inn}/6a{j>/+/////}"_cp},  // liggja
    {60, "0a{a>}/1b{a>*e}/1e{a>+O}/1p4/1q7/3a{a>*ó}/3E{ðt>+tt}/3h{*ó>*œ}/3p8/3q7/4p{>inn}"_cp},  // fara
    {61, "0a{a>}/1b{a>*e}/1e{a>+O}/1p4/1q7/3a{and>*óð}/3h{*ó>*œ}/3p8/3q7/4a{nd>*ð}/4p{>inn}/6a{nd>/*tt/////}"_cp},  // standa
    {70, "0a{a>}/1b{a>*e}/1e{a>+O}/1p4/1q7/3a{a>*é}/3b{ld>lt}/3E{ltt>l+zt}/3p8/3q7/4p{>inn}"_cp},  // falla; halda: the past singular in -lt (hélt, hélzt)
    {71, "0a{a>}/1b{á>*æ}/1p4/1q7/3a{á>*é}/3E{tt>+zt}/3p8/3q7/4p{>inn}"_cp},  // láta, ráða, gráta, blása
    {72, "0a{a>}/1p4/1q7/3a{ei>*é}/3E{tt>+zt}/3p8/3q7/4p{>inn}"_cp},  // heita, leika
    {73, "0a{a>}/1b{au>*ey}/1p4/1q7/3a{au>*jó}/3h{*jó>*ý}/3p8/3q7/4p{>inn}"_cp},  // hlaupa, ausa
    {74, "0a{a>}/1b{a>*e}/1e{a>+O}/1p4/1q7/3b{ang>*ekk}/3c{ang>*eng}/3h{ang>*eng}/3p8/3q7/4a{ang>*eng}/4p{>inn}/6a{ng>/*kk/////}"},  // ganga
    {100, "0a{a>}/1b{j>}/1d{j>+}/1p4/1i{j>+}/1q7/3b{elj>*al}/3c{elj>*Ol}/3h{elj>*el}/3p9/3q11/4a{elj>*al}/4p{>iðr}/6a{j>/+/////}"_cp},  // telja
    {101, "0a{a>}/1b{j>}/1d{j>+}/1p4/1i{j>+}/1q7/3b{erj>*ar}/3c{erj>*Or}/3h{erj>*er}/3p9/3q11/4a{erj>*ar}/4p{>iðr}/6a{j>/+/////}"_cp},  // berja
    {110, "0a{a>}/1p5/1q7/3F{llð/ggð/ðð/tð/>+lð/+gð/+dd/+tt/}/3p9/3q11/4p{>ðr}"_cp},  // dœma: the past subjunctive keeps the dental (dœmða)
    {111, "0a{a>}/1p5/1q7/3F{ndd/ldd/>+nd/+ld/}/3p15/3q16/4p{>dr}"},  // kenna
    {112, "0a{a>}/1p5/1q7/3F{ttt/ntt/stt/>+tt/+nt/+st/}/3p13/3q14/4p{>tr}"},  // mæla
    {113, "0a{a>}/1b{j>}/1d{j>+}/1p5/1i{j>+}/1q7/3a{j>}/3F{ggð>+gð}/3p9/3q11/4a{j>}/4p{>ðr}/6a{j>/+/////}"_cp},  // fylgja
    {114, "0a{a>}/1b{j>}/1d{j>+}/1p5/1i{j>+}/1q7/3a{j>}/3p13/3q14/4a{j>}/4p{>tr}/6a{j>/+/////}"},  // þekkja
    {115, "0a{a>}/1b{j>}/1d{j>+}/1p4/1i{j>+}/1q7/3a{tj>+tt}/3p18/3q7/4a{tj>+tt}/4p{>r}/6a{j>/+/////}"},  // setja
    {120, "0a{a>}/1e{a>+O}/1p6/1q7/3c{a>O}/3p10/3q12/4p{>aðr}/6a{>/a/////}"_cp},  // kalla
    {121, "0a{a>}/1p6/1q7/3p10/3q12/4p{>aðr}/6a{>/a/////}"_cp},  // elska
    {130, "0a{a>}/1e{a>+O}/1p5/1q7/3c{a>O}/3h{a>*e}/3p13/3q14/4p{>at}"},  // vaka
    {131, "0a{a>}/1b{a>*e}/1e{a>+O}/1p5/1q7/3c{a>O}/3h{a>*e}/3p9/3q11/4p{>ðr}"_cp},  // hafa
    {132, "0a{a>}/1b{j>}/1d{j>+}/1p5/1i{j>+}/1q7/3b{egj>*ag}/3c{egj>*Og}/3h{egj>*eg}/3p9/3q11/4a{egj>*ag}/4p{>ðr}/6a{j>/+/////}"_cp},  // segja
    {133, "0a{a>}/1p5/1q7/3p9/3q11/4p{>at}"},  // þola
    {134, "0a{a>}/1b{j>}/1d{j>+}/1p5/1i{j>+}/1q7/3b{egj>*ag}/3c{egj>*Og}/3h{egj>*eg}/3p9/3q11/4a{egj>*ag}/4p{>at}/6a{j>/+/////}"},  // þegja
    {140, "0a{a>}/1b{j>}/1d{j>+}/1p5/1i{j>+}/1q7/3a{œkj>*ót}/3h{*ót>*œt}/3p13/3q14/4a{œkj>*ót}/4p{>tr}/6a{j>/+/////}"_cp},  // sœkja
    {141, "0a{a>}/1b{j>}/1d{j>+}/1p17/1i{j>+}/1q7/3a{j>d}/3p18/3q7/4p{>at}/6a{j>/+/////}"},  // vilja
    {142, "0a{a>}/1b{j>}/1d{j>+}/1p5/1i{j>+}/1q7/3a{ykkj>*ót}/3h{*ót>*œt}/3p13/3q14/4a{ykkj>*ót}/4p{>tr}/6a{j>/+/////}"_cp},  // þykkja
    {150, "0a{a>}/1b{i>*ei}/1E{tt>+zt}/1p8/1q7/3a{it>*iss}/3p18/3q7/4p{>at}"},  // vita
    {151, "0a{a>}/1b{eig>*á}/1E{t>+tt}/1p8/1q7/3a{eig>*átt}/3h{*átt>*ætt}/3p18/3q7/4a{eig>*át}/4p{>t}"_cp},  // eiga
    {152, "0a{a>}/1b{u>*a}/1p8/1q7/3h{u>*y}/3p18/3q7/4p{>at}"},  // kunna
    {153, "0a{a>}/1b{u>*a}/1p8/1q7/3h{u>*y}/3p18/3q7/4p{>t}"},  // unna
    {154, "0a{a>}/1b{u>*a}/1p8/1q7/3a{>t}/3h{u>*y}/3p18/3q7/4p{>t}"},  // þurfa
    {155, "0a{a>}/1b{u>*a}/1p8/1q7/3a{>d}/3h{u>*y}/3p18/3q7/4p{>at}"},  // muna
    {156, "0a{a>}/1b{eg>*á}/1E{t>+tt}/1p8/1q7/3a{eg>*átt}/3h{*átt>*ætt}/3p18/3q7/4p{>at}"_cp},  // mega
    {157, "0a{u>}/1b{u>*a}/1p8/1h{u>*y}/1q7/3a{ul>*yld}/3p18/3q7/4a{ul>*yld}/4p{>at}"},  // skulu
    {158, "0a{u>}/1h{u>*y}/1p8/1q7/3a{>d}/3h{u>*y}/3p18/3q7/4p{>at}"},  // munu
    {160, "0a{a>}/1s{>*em/*ert;*est/*er;*es/*erum/*eruð/*eru/}/1t{>*sjá/*sér/*sé/*sém/*séð/*sé/}/3b{e>*a}/3c{e>*á}/3h{e>*æ}/3p8/3q7/4p{>*it}"_cp},  // vera
};
// clang-format on

constexpr auto kTable = common::LayOutRules<165>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_ono

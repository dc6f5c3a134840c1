// Rule table of Old Norse (language id 17): the rule string of each model
// number, each with the verb it is named after. The models go by verb class in
// steps of ten: 10-70 the strong classes, 100-142 the weak verbs, 150-158 the
// preterite-presents, 160 vera. Texts are Windows-1252; "O" is the o with a
// hook (u-umlaut of a).
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_ono {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {10, "0a{a>}/1p4/1q7/3b{\xED>*ei}/3E{tt>+zt}/3c{\xED>*i}/3h{\xED>*i}/3p8/3q7/4a{\xED>*i}/4p{>inn}"},  // bíta
    {20, "0a{a>}/1b{j\xF3>*\xFD}/1p4/1q7/3b{j\xF3>*au}/3E{\xF0t/tt/>+tt/+zt/}/3c{j\xF3>*u}/3h{j\xF3>*y}/3p8/3q7/4a{j\xF3>*o}/4p{>inn}"},  // bjóða
    {21, "0a{a>}/1b{\xFA>*\xFD}/1p4/1q7/3b{\xFA>*au}/3E{\xF0t/tt/>+tt/+zt/}/3c{\xFA>*u}/3h{\xFA>*y}/3p8/3q7/4a{\xFA>*o}/4p{>inn}"},  // lúka
    {22, "0a{a>}/1b{j\xFA>*\xFD}/1p4/1q7/3b{j\xFA>*au}/3E{\xF0t/tt/>+tt/+zt/}/3c{j\xFA>*u}/3h{j\xFA>*y}/3p8/3q7/4a{j\xFA>*o}/4p{>inn}"},  // fljúga
    {30, "0a{a>}/1p4/1q7/3b{e>*a}/3E{stt/tt/>+zt/+zt/}/3c{e>*u}/3h{e>*y}/3p8/3q7/4a{e>*o}/4p{>inn}"},  // bresta
    {31, "0a{a>}/1p4/1q7/3b{ind>*att}/3E{ttt>+zt}/3c{i>*u}/3h{i>*y}/3p8/3q7/4a{i>*u}/4p{>inn}"},  // binda
    {32, "0a{a>}/1p4/1q7/3b{inn>*ann}/3c{inn>*und}/3h{inn>*ynd}/3p8/3q7/4a{inn>*und}/4p{>inn}"},  // finna
    {33, "0a{a>}/1p4/1q7/3b{e>*a}/3c{e>*u}/3h{e>*y}/3p8/3q7/4a{e>*u}/4p{>inn}"},  // drekka
    {34, "0a{a>}/1p4/1q7/3b{e>*a}/3E{\xF0t>+t}/3c{ver>*ur}/3h{ver>*yr}/3p8/3q7/4a{ver>*or}/4p{>inn}"},  // verða
    {40, "0a{a>}/1p4/1q7/3b{e>*a}/3c{e>*\xE1}/3h{e>*\xE6}/3p8/3q7/4a{e>*o}/4p{>inn}"},  // bera
    {50, "0a{a>}/1p4/1q7/3b{e>*a}/3E{\xF0t/tt/>+tt/+zt/}/3c{e>*\xE1}/3h{e>*\xE6}/3p8/3q7/4p{>inn}"},  // gefa
    {60, "0a{a>}/1b{a>*e}/1e{a>+O}/1p4/1q7/3a{a>*\xF3}/3E{\xF0t>+tt}/3h{*\xF3>*\x9C}/3p8/3q7/4p{>inn}"},  // fara
    {70, "0a{a>}/1b{a>*e}/1e{a>+O}/1p4/1q7/3a{a>*\xE9}/3b{ld>lt}/3E{ltt>l+zt}/3p8/3q7/4p{>inn}"},  // falla; halda: the past singular in -lt (hélt, hélzt)
    {100, "0a{a>}/1b{j>}/1d{j>+}/1p4/1i{j>+}/1q7/3b{elj>*al}/3c{elj>*Ol}/3h{elj>*el}/3p9/3q11/4a{elj>*al}/4p{>i\xF0r}/6a{j>/+/////}"},  // telja
    {101, "0a{a>}/1b{j>}/1d{j>+}/1p4/1i{j>+}/1q7/3b{erj>*ar}/3c{erj>*Or}/3h{erj>*er}/3p9/3q11/4a{erj>*ar}/4p{>i\xF0r}/6a{j>/+/////}"},  // berja
    {110, "0a{a>}/1p5/1q7/3F{ll\xF0/gg\xF0/\xF0\xF0/t\xF0/>+l\xF0/+g\xF0/+dd/+tt/}/3p9/3q11/4p{>\xF0r}"},  // dœma: the past subjunctive keeps the dental (dœmða)
    {111, "0a{a>}/1p5/1q7/3F{ndd/ldd/>+nd/+ld/}/3p15/3q16/4p{>dr}"},  // kenna
    {112, "0a{a>}/1p5/1q7/3F{ttt/ntt/stt/>+tt/+nt/+st/}/3p13/3q14/4p{>tr}"},  // mæla
    {113, "0a{a>}/1b{j>}/1d{j>+}/1p5/1i{j>+}/1q7/3a{j>}/3F{gg\xF0>+g\xF0}/3p9/3q11/4a{j>}/4p{>\xF0r}/6a{j>/+/////}"},  // fylgja
    {114, "0a{a>}/1b{j>}/1d{j>+}/1p5/1i{j>+}/1q7/3a{j>}/3p13/3q14/4a{j>}/4p{>tr}/6a{j>/+/////}"},  // þekkja
    {115, "0a{a>}/1b{j>}/1d{j>+}/1p4/1i{j>+}/1q7/3a{tj>+tt}/3p18/3q7/4a{tj>+tt}/4p{>r}/6a{j>/+/////}"},  // setja
    {120, "0a{a>}/1e{a>+O}/1p6/1q7/3c{a>O}/3p10/3q12/4p{>a\xF0r}/6a{>/a/////}"},  // kalla
    {121, "0a{a>}/1p6/1q7/3p10/3q12/4p{>a\xF0r}/6a{>/a/////}"},  // elska
    {130, "0a{a>}/1e{a>+O}/1p5/1q7/3c{a>O}/3h{a>*e}/3p13/3q14/4p{>at}"},  // vaka
    {131, "0a{a>}/1b{a>*e}/1e{a>+O}/1p5/1q7/3c{a>O}/3h{a>*e}/3p9/3q11/4p{>\xF0r}"},  // hafa
    {132, "0a{a>}/1b{j>}/1d{j>+}/1p5/1i{j>+}/1q7/3b{egj>*ag}/3c{egj>*Og}/3h{egj>*eg}/3p9/3q11/4a{egj>*ag}/4p{>\xF0r}/6a{j>/+/////}"},  // segja
    {133, "0a{a>}/1p5/1q7/3p9/3q11/4p{>at}"},  // þola
    {134, "0a{a>}/1b{j>}/1d{j>+}/1p5/1i{j>+}/1q7/3b{egj>*ag}/3c{egj>*Og}/3h{egj>*eg}/3p9/3q11/4a{egj>*ag}/4p{>at}/6a{j>/+/////}"},  // þegja
    {140, "0a{a>}/1b{j>}/1d{j>+}/1p5/1i{j>+}/1q7/3a{\x9Ckj>*\xF3t}/3h{*\xF3t>*\x9Ct}/3p13/3q14/4a{\x9Ckj>*\xF3t}/4p{>tr}/6a{j>/+/////}"},  // sœkja
    {141, "0a{a>}/1b{j>}/1d{j>+}/1p17/1i{j>+}/1q7/3a{j>d}/3p18/3q7/4p{>at}/6a{j>/+/////}"},  // vilja
    {142, "0a{a>}/1b{j>}/1d{j>+}/1p5/1i{j>+}/1q7/3a{ykkj>*\xF3t}/3h{*\xF3t>*\x9Ct}/3p13/3q14/4a{ykkj>*\xF3t}/4p{>tr}/6a{j>/+/////}"},  // þykkja
    {150, "0a{a>}/1b{i>*ei}/1E{tt>+zt}/1p8/1q7/3a{it>*iss}/3p18/3q7/4p{>at}"},  // vita
    {151, "0a{a>}/1b{eig>*\xE1}/1E{t>+tt}/1p8/1q7/3a{eig>*\xE1tt}/3h{*\xE1tt>*\xE6tt}/3p18/3q7/4a{eig>*\xE1t}/4p{>t}"},  // eiga
    {152, "0a{a>}/1b{u>*a}/1p8/1q7/3h{u>*y}/3p18/3q7/4p{>at}"},  // kunna
    {153, "0a{a>}/1b{u>*a}/1p8/1q7/3h{u>*y}/3p18/3q7/4p{>t}"},  // unna
    {154, "0a{a>}/1b{u>*a}/1p8/1q7/3a{>t}/3h{u>*y}/3p18/3q7/4p{>t}"},  // þurfa
    {155, "0a{a>}/1b{u>*a}/1p8/1q7/3a{>d}/3h{u>*y}/3p18/3q7/4p{>at}"},  // muna
    {156, "0a{a>}/1b{eg>*\xE1}/1E{t>+tt}/1p8/1q7/3a{eg>*\xE1tt}/3h{*\xE1tt>*\xE6tt}/3p18/3q7/4p{>at}"},  // mega
    {157, "0a{u>}/1b{u>*a}/1p8/1h{u>*y}/1q7/3a{ul>*yld}/3p18/3q7/4a{ul>*yld}/4p{>at}"},  // skulu
    {158, "0a{u>}/1h{u>*y}/1p8/1q7/3a{>d}/3h{u>*y}/3p18/3q7/4p{>at}"},  // munu
    {160, "0a{a>}/1s{>*em/*ert;*est/*er;*es/*erum/*eru\xF0/*eru/}/1t{>*sj\xE1/*s\xE9r/*s\xE9/*s\xE9m/*s\xE9\xF0/*s\xE9/}/3b{e>*a}/3c{e>*\xE1}/3h{e>*\xE6}/3p8/3q7/4p{>*it}"},  // vera
};
// clang-format on

constexpr auto kTable = common::LayOutRules<165>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_ono

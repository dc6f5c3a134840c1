// Rule table of Catalan (language id 7): the rule string of each model
// number. Models not listed here have no rule items: their verbs follow the
// regular endings of their class. The items are read by the Catalan tense
// routines (taiv_cat.cpp), which describe each tag. Texts are Windows-1252.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_cat {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{d>*t}/6a{d>*ent}"},
    {2, "1i{>}/1b{d>+t}/1d{d>+t}"},
    {4, "4a{et>*ès}"_cp},
    {5, "1s{an>*vaig/*vas/*va/anem/aneu/*van/}/1t{an>*vagi/*vagis/*vagi/anem/aneu/*vagin/}/3a{>*ir}/3b{an*>*}"},
    {6, "1a{d>*}/1c{o>c}/1d{e>+è}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{end>*ès}/6a{d>*ent}"_cp},
    {8, "1a{d>*}/1c{o>c}/1d{e>+é}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{end>*ès}/6a{d>*ent}"_cp},
    {9, "0p/4a{eny>*ès}"_cp},
    {10, "1h{u>*v}/1c{vo>c}/1f{u>gu*}/5a{u>*v}/2a{u>gu*}/4a{u>gut}/6a{u>*vent}"},
    {11, "1b{b>+p}/1d{b>+p}/1t{ab>*àpiga/*àpigues/*àpiga/*apiguem/*apigueu/*àpiguen/}"_cp},
    {12, "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{d>gut}/6a{d>*ent}/U"},
    {14, "1g{>+i}"},
    {15, "1h{u>*i}/1c{o>c}/1f{u>igu*}/5a{cau>que*}/5b{e*í>*èi}/2a{u>igu*}/4a{u>*igut}/6a{u>*ient}"_cp},
    {16, "1h{u>*}/1c{o>c}/1f{u>gu*}/5a{ou>*o}/2a{u>gu*}/4a{ou>*os}/6a{u>*ent}"},
    {17, "4a{r>*ert}"},
    {18, "1e{o>*u}/1g{o>*u}"},
    {20, "1h{u>*}/1c{o>c}/1f{u>gu*}/5a{au>*a}/2a{u>gu*}/4a{u>gut}/6a{u>*ent}"},
    {21, "4b{it>*ert}"},
    {22, "1h{u>*}/1c{o>c}/1f{u>gu*}/5a{ou>*o}/2a{u>gu*}/4a{ou>*òs}/6a{u>*ent}"_cp},
    {23, "0p/1c{ixo>*c}/1b{s>+es}/1f{ix>gu*}/2a{ix>gu*}/4a{ix>*gut}"},
    {24, "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{ond>*ós}/6a{d>*ent}"_cp},
    {25, "0p/4a{ny>*t}"},
    {27, "0p/1b{s>+es}/1d{>+e}/1t{>i/is/i/em;\xBD" "eguem/eu;\xBD" "egueu/in/}/2a{>egu*}/4a{>*egut}"},
    {28, "1e{o>*u}/1g{o>*u}/1b{us>use}"},
    {29, "1h{u>*}/1c{o>c}/1f{u>gu*}/5a{ou>*o}/2a{u>gu*}/4a{ou>*uit}/6a{u>*ent}"},
    {31, "0p/1b{s>+es}/1t{ix>ixi/ixis/ixi/ixem;\xBD*squem/ixeu;\xBD*squeu/ixin/}/2d{ix>*squ}/4a{ix>*scut}"},
    {32, "1b{s>+es}"},
    {33, "1e{o>*u}/1g{o>*u}/1d{u>ú}/1b{s>es}"_cp},
    {34, "1s{>aig*/*às/*à/em/eu/*an/}/1t{>*aci/*acis/*aci/em/eu/*acin/}/5a{>e*}/5b{e*í>*èi}/2s{>*iu/*eres/*éu/*érem/*éreu/*eren/}/4a{>*et}/3a{>*ar}"_cp},
    {35, "1s{>*ic/*ius/*iu/*iem/*ieu/*iuen/}/1t{>igui*/iguis*/igui*/iguem*/igueu*/iguin*/}/2s{>iguí*/igueres*/igué*/iguérem*/iguéreu*/igueren*/}/2t{>igués*/iguessis*/igués*/iguéssim*/iguéssiu*/iguessin*/}/5a{>e*}/5b{e*í>*èi}/6a{>*ient}"_cp},
    {36, "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{d>gut}/6a{d>*ent}"},
    {37, "1s{on>ono/+ónes/+óna/onem;em/oneu;eu/onen/}/1t{on>oni/onis/oni/onem;em/oneu;eu/onin/}/5d{on>}/3b{on>}/2u{on>+i/ares/+a/àrem/àreu/aren/}/2v{on>+es/essis/+es/éssim/éssiu/essin/}/4b{on>at}/3b{on>}"_cp},
    {39, "1s{>uc*/*uus;\u00BD*us/*uu;\u00BD*u/uem/ueu/*uen/}/1f{>ugu*}/5a{>u*}/5b{u*í>*úi}/2a{>ugu*}/6a{>*uent}"_cp},
    {40, "1e{ei>*i}/1g{ei>*i}/1b{s>+es}"},
    {42, "1e{o>*u}/1g{o>*u}"},
    {43, "1s{u>*c/us/u/*vim/*viu/uen/}/1f{u>gu*}/5a{u>v*}/2s{u>*ví;*guí/*vires;*gueres/*ví;*gué/*vírem;*guérem/*víreu;*guéreu/*viren;*gueren/}/2t{u>*vís;*gués/*vissis;*guessis/*vís;*gués/*víssim;*guéssim/*víssiu;*guéssiu/*vissin;*guessin/}/4a{u>*t}/6a{u>*vint}"_cp},
    {45, "1s{s>*sóc;\u00BD*só/*ets/*és/*som/*sou/*són/}/1f{>igu*}/2s{s>*fui/*fores/*fou/*fórem/*fóreu/*foren/}/2t{s>*fos/*fossis/*fos/*fóssim/*fóssiu/*fossin/}/5s{s>*era/*eres/*era/*érem/*éreu/*eren/}/4a{s>*estat}/"_cp},
    {46, "4a{>*ert}"},
    {47, "1s{t>*tic/*tàs/+tà/tem/teu/*tan;\u00BD*tàn/}/1f{>igu*}/2a{>igu*}"_cp},
    {48, "1s{>aig*/*as/*a/em/eu/*an/}/1t{>*aci/*acis/*aci/em/eu/*acin/}/5a{>e*}/5b{e*í>*èi}/2s{>*iu/*eres/*éu/*érem/*éreu/*eren/}/2c{é>+e}/4a{>*et}/3a{>*ar}"_cp},
    {49, "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{ond>*os}/6a{d>*ent}"},
    {50, "1s{g>+jo/+ges/*ig/gim/giu/gen/}"},
    {51, "1s{av>*e;*ec/*as;*eus/*a;*eu/*em;*avem/*eu;*aveu/*an;*euen/}/1t{av>*agi;*egui/*agis;*eguis/*agi;*egui/*àgim;*aguem/*àgiu;*agueu/*agin;*eguin/}/2a{v>*gu}/4a{v>*gut}/3a{v>*ur}"_cp},
    {53, "4a{im>*ès}"_cp},
    {54, "1s{eu>*ec/eus;\u00BD*aus/eu;\u00BD*au/*aiem/*aieu/euen;\u00BD*auen/}/1t{eu>egu*i/egu*is/egu*i/agu*em/agu*eu/egu*in/}/5a{u>*}/5b{e*í>*èi}/2a{eu>agu*}/4a{eu>*agut}/6a{eu>*aient}/3a{eu>*aur}"_cp},
    {57, "1i{>}/1b{u>*uu}/1d{u>*uu}"},
    {58, "1i{>}"},
    {59, "4a{t>*s}"},
    {60, "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{old>*òlt}/6a{d>*ent}"_cp},
    {61, "4a{>*t}"},
    {62, "0p/1s{eix>eixo;*aixo/eixes;*aixes/eix;*aix/*aixem/*aixeu/eixen;*aixen/}/1t{eix>eixi;*aixi/eixis;*aixis/eixi;*aixi/*aixem/*aixeu/eixin;*aixin/}/2a{e>*a}/2d{ix>*squ}/4a{eix>*ascut}/5a{e>*a}/3a{eix>*aixer}/6a{eix>*aixent}"},
    {63, "1b{s>+es}/1d{>+e}/4a{r>*ert}"},
    {64, "1c{eno>*inc}/1d{en>+é}/1t{en>ingui*/inguis*/ingui*/inguem*/ingueu*/inguin*/}/2s{en>inguí*/ingueres*/ingué*/inguérem*/inguéreu*/ingueren*/}/2t{en>ingués*/inguessis*/ingués*/inguéssim*/inguéssiu*/inguessin*/}/4a{en>*ingut}/3a{en>*indr}"_cp},
    {65, "1a{d>*}/1c{o>c}/1d{e>+è}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{end>*ès}/6a{d>*ent}"_cp},
    {66, "1b{s>+es}/1d{>+e}/4a{>*ert}"},
    {68, "1s{d>do;deixo/+ts;deixes/+t;deix/dim/diu/den;deixen/}/1t{>i;eixi/is;eixis/i;eixi/im/iu/in;eixin/}"},
    {70, "0p/2a{y>gu*}/4a{y>*gut}"},
    {71, "1c{odo>*uc}/1b{d>+t}/1d{d>+t}/1f{od>ugu*}/2a{d>gu*}/4a{d>gut}/3a{d>*dr}"},
    {72, "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{end>*es}/6a{d>*ent}"},
    {73, "1c{eno>*inc}/1d{en>+é}/1t{en>ingui*/inguis*/ingui*/inguem*/ingueu*/inguin*/}/2s{en>inguí*/ingueres*/ingué*/inguérem*/inguéreu*/ingueren*/}/2t{en>ingués*/inguessis*/ingués*/inguéssim*/inguéssiu*/inguessin*/}/4a{en>*ingut}/3a{en>*indr}"_cp},
    {74, "1b{s>*us}/1d{>*u}"},
    {75, "1b{d>+t}/1d{d>+t}"},
    {76, "1s{b>bo/+ps;\xBD" "bs/+p;\xBD" "b/bem/beu/ben/}"},
    {77, "1e{ei>*ï}/1g{ei>*ï}/1b{s>+es}"_cp},
    {78, "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{ond>*ost}/6a{d>*ent}"},
    {79, "1i{>}"},
    {80, "1a{d>*}/1c{o>c}/1d{e>+è}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{d>*ut}/6a{d>*ent}"_cp},
    {81, "1e{e>+é}/1c{éno>*inc}/1d{n>*}/1t{en>ingui*/inguis*/ingui*/inguem*/ingueu*/inguin*/}/2s{en>inguí*/ingueres*/ingué*/inguérem*/inguéreu*/ingueren*/}/2t{en>ingués*/inguessis*/ingués*/inguéssim*/inguéssiu*/inguessin*/}/4a{en>*ingut}/3a{en>*indr}"_cp},
    {82, "1h{iu>i*}/1c{o>*c}/1f{u>gu*}/5a{iu>e*}/5b{e*í>*èi}/2a{u>gu*}/4a{u>gut}/6a{u>*ent}"_cp},
    {83, "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{and>*às}/6a{d>*ent}"_cp},
    {84, "1s{ab>*é/+aps;\u00BDabs/+ap;\u00BDab/abem/abeu/aben/}/1t{ab>*àpiga/*àpigues/*àpiga/*apiguem/*apigueu/*àpiguen/}/3a{>*r}"_cp},
    {86, "1h{eu>ei*}/1c{i*o>*c}/1f{u>gu*}/5a{u>*}/5b{e*í>*èi}/2a{u>gu*}/4a{u>gut}/6a{eu>*eient}"_cp},
    {87, "1e{o>*u}/1g{o>*u}"},
    {88, "0p"},
    {89, "1c{eno>*inc}/1d{en>+é}/1t{en>ingui*/inguis*/ingui*/inguem*/ingueu*/inguin*/}/2s{en>inguí*/ingueres*/ingué*/inguérem*/inguéreu*/ingueren*/}/2t{en>ingués*/inguessis*/ingués*/inguéssim*/inguéssiu*/inguessin*/}/4a{en>*ingut}/3a{en>*indr}"_cp},
    {90, "1e{o>*u}/1g{o>*u}/1b{s>+es}/1d{s>*}"},
    {93, "1s{eu>*ec/eus;\u00BD*aus/eu;\u00BD*au/*aiem/*aieu/euen;\u00BD*auen/}/1t{eu>egu*i/egu*is/egu*i/agu*em/agu*eu/egu*in/}/5a{u>*}/5b{e*í>*èi}/2a{eu>agu*}/4a{eu>*et}/6a{eu>*aient}/3a{eu>au*r}"_cp},
    {94, "1c{o>*c}/1f{>gu*}/2a{>gu*}/4a{>*gut}/3a{>*dr}"},
    {95, "0p/1s{c>+ço;\u00BD+ç/+ces/+ç/cem/ceu/cen/}/4a{c>+çut}"_cp},
    {96, "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{d>*ut}/6a{d>*ent}"},
    {97, "1e{e>+é}/1c{éno>*inc}/1d{én>e*}/1t{en>ingui*/inguis*/ingui*/inguem*/ingueu*/inguin*/}/2s{en>inguí*/ingueres*/ingué*/inguérem*/inguéreu*/ingueren*/}/2t{en>ingués*/inguessis*/ingués*/inguéssim*/inguéssiu*/inguessin*/}/4a{en>*ingut}/3a{en>*indr}"_cp},
    {98, "1h{eu>ei*}/1c{o>*g}/1f{u>g*}/5a{u>*}/5b{e*í>*èi}/2a{u>i*}/2s{eu>*iu/*eres;\u00BD*eieres/*éu;\u00BD*eié/*érem;\u00BD*eiérem/*éreu;\u00BD*eiéreu/*eren;\u00BD*eieren/}/4a{eu>*ist}/6a{eu>*eient}"_cp},
    {99, "1s{u>*sc/us/u/*vim/*viu/uen/}/1f{u>squ*}/5a{u>v*}/2a{u>squ*}/4a{u>*scut}/6a{u>*vint}"},
    {100, "1c{olo>*ull}/1f{ol>ulgu*}/2a{>gu*}/4a{>*gut}/3a{>*dr}"},
    {101, "1s{o>oeixo;*\u00BDoig;*\u00BDòig/oeixes;*ous/oeix;*\u00BDou/+oïm/+oïu/oeixen;\u00BD*ouen/}/1t{>eixi;\u00BD*ja/eixis;\u00BD*jes;\u00BD*ges/eixi;\u00BD*ja/+ïm;\u00BD*jam;\u00BD*gem/+ïu;\u00BD*jau;*\u00BDgeu/eixin;\u00BD*jen;\u00BD*gen/}"_cp},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_cat

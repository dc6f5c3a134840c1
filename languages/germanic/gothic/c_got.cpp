// Rule table of Gothic (language id 15): the rule string of each model
// number, each with the verb it is named after. Texts are Windows-1252 in the
// language's transcription ("\xEA", "\xF4" the long e and o, "a\xED", "a\xFA" the
// short ai and au, "hv" the hw). Person lists have eight entries: singular
// 1-3, dual 1-2, plural 1-3.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_got {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1c{i>*ai}/1p11/1g{/tt/////>/+st/////}/1q12/2v{t>*ss}/3p9/3q10/3h{ssd>ss}"},  // witan
    {2, "1c{aig>*aih}/1p11/1q12/2v{aig>*aih}/3p9/3q10/3h{hd>ht}/4a{aig>*aihts}"},  // aigan
    {3, "1c{u>*a}/1p11/1g{/nnt/>/nt/}/1q12/2v{nn>*n}/3p9/3q10/3h{nd>n\xFE}/4c{nn>*n}/4a{>\xFEs}"},  // kunnan
    {4, "1c{aurb>*arf}/1p11/1q12/2v{b>*f}/3p9/3q10/3h{fd>ft}/4c{b>*f}/4a{>ts}"},  // þaurban
    {5, "1c{aur>*ar}/1p11/1q12/3p9/3q10/3h{sd>st}"},  // gadaursan
    {6, "1c{u>*a}/1p11/1q12/2v{l>*l}/3p9/3q10/4c{l>*l}/4a{>ds}"},  // skulan
    {7, "1c{u>*a}/1p11/1q12/3p9/3q10/4c{n>*n}/4a{>ds}"},  // munan
    {8, "1c{a>*a}/1p11/1g{/gt/>/*ht/}/1q12/2v{g>*h}/3p9/3q10/3h{hd>ht}/4c{g>*h}/4a{>ts}"},  // magan
    {10, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/3p11/3q12/5p2/4c{ei>*i}"},  // steigan
    {11, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{d/dt/d/>+\xFE/+st/+\xFE/}/3p11/3q12/5p2/4c{ei>*i}/5g{d>+\xFE}"},  // beidan
    {12, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{t/tt/t/>+\xFE/+st/+\xFE/}/3p11/3q12/5p2/4c{ei>*i}/5g{t>+\xFE}"},  // gasmeitan
    {13, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{b/bt/b/>+f/+ft/+f/}/3p11/3q12/5p2/4c{ei>*i}"},  // dreiban
    {14, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{/\xFEt//>/+st//}/3p11/3q12/5p2/4c{ei>*i}"},  // leiþan
    {15, "1p5/1q6/2v{ei>*a\xED}/2c{*a\xED>*ai}/3p11/3q12/5p2/4c{ei>*a\xED}"},  // gateihan
    {16, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{/tt//>/+st//}/3p11/3q12/5p2/4c{ei>*i}"},  // beitan
    {17, "1p5/1q6/2v{eis>*is}/2c{*is>*ais}/3p11/3q12/5p2/4c{eis>*is}"},  // urreisan
    {20, "1p5/1q6/2v{iu>*u}/2c{*u>*au}/3p11/3q12/5p2/4c{iu>*u}"},  // biugan
    {21, "1p5/1q6/2v{iu>*u}/2c{*u>*au}/2g{d/dt/d/>+\xFE/+st/+\xFE/}/3p11/3q12/5p2/4c{iu>*u}/5g{d>+\xFE}"},  // anabiudan
    {22, "1p5/1q6/2v{iu>*a\xFA}/2c{*a\xFA>*au}/3p11/3q12/5p2/4c{iu>*a\xFA}"},  // tiuhan
    {23, "1p5/1q6/2v{\xFB>*u}/2c{*u>*au}/3p11/3q12/5p2/4c{\xFB>*u}"},  // lûkan
    {24, "1p5/1q6/2v{iu>*u}/2c{*u>*au}/2g{/tt//>/+st//}/3p11/3q12/5p2/4c{iu>*u}"},  // giutan
    {25, "1p5/1q6/2v{ius>*us}/2c{*us>*aus}/3p11/3q12/5p2/4c{ius>*us}"},  // kiusan
    {30, "1p5/1q6/2v{i>*u}/2c{*u>*a}/2g{/dt//>/+st//}/3p11/3q12/5p2/4c{i>*u}"},  // bindan
    {31, "1p5/1q6/2v{i>*u}/2c{*u>*a}/3p11/3q12/5p2/4c{i>*u}"},  // drigkan
    {32, "1p5/1q6/2v{a\xED>*a\xFA}/2c{*a\xFA>*a}/3p11/3q12/5p2/4c{a\xED>*a\xFA}"},  // waírpan
    {33, "1p5/1q6/2v{i>*u}/2c{*u>*a}/2g{/\xFEt//>/+st//}/3p11/3q12/5p2/4c{i>*u}"},  // finþan
    {34, "1p5/1q6/2v{i>*u}/2c{*u>*a}/2g{/tt//>/+st//}/3p11/3q12/5p2/4c{i>*u}"},  // swiltan
    {35, "1p5/1q6/2v{iggw>*uggw}/2c{*u>*a}/3p11/3q12/5p2/4c{iggw>*uggw}"},  // siggwan
    {36, "1p5/1q6/2v{a\xED>*a\xFA}/2c{*a\xFA>*a}/2g{/\xFEt//>/+st//}/3p11/3q12/5p2/4c{a\xED>*a\xFA}"},  // waírþan
    {37, "1p5/1q6/2v{inn>*unn}/2c{*unn>*ann}/3p11/3q12/5p2/4c{inn>*unn}"},  // duginnan
    {40, "1p5/1q6/2v{i>*\xEA}/2c{*\xEA>*a}/3p11/3q12/5p2/4c{i>*u}"},  // niman
    {41, "1p5/1q6/2v{a\xED>*\xEA}/2c{*\xEA>*a}/3p11/3q12/5p2/4c{a\xED>*a\xFA}"},  // baíran
    {42, "1p5/1q6/2v{ik>*\xEAk}/2c{*\xEAk>*ak}/3p11/3q12/5p2/4c{ik>*uk}"},  // brikan
    {43, "1p5/1q6/2v{im>*\xEAm}/2c{*\xEAm>*am}/3p11/3q12/5p2/4c{im>*um}"},  // qiman
    {49, "1p5/1q6/2v{i>*\xEA}/2g{/tt//>/+st//}/3p11/3q12/5p2"},  // itan
    {50, "1p5/1q6/2v{i>*\xEA}/2c{*\xEA>*a}/2g{b/bt/b/>+f/+ft/+f/}/3p11/3q12/5p2/5g{b>+f}"},  // giban
    {51, "1p5/1q6/2v{i>*\xEA}/2c{*\xEA>*a}/2g{/\xFE//>/+s//}/3p11/3q12/5p2"},  // qiþan
    {52, "1p5/1q6/2v{i>*\xEA}/2c{*\xEA>*a}/3p11/3q12/5p2"},  // lisan
    {53, "1p5/1q6/2v{i>*\xEA}/2a{j>}/2c{*\xEA>*a}/2g{d/dt/d/>+\xFE/+st/+\xFE/}/3p11/3q12/5p2/4c{j>}/5g{j>ei}"},  // bidjan
    {54, "1p5/1q6/2v{iw>*\xEAw}/2g{\xEAw/\xEAw/\xEAw/>au/au/au/}/3p11/3q12/5p2"},  // sniwan
    {55, "1p5/1q6/2v{a\xED>*\xEA}/2c{*\xEA>*a}/3p11/3q12/5p2"},  // saíhvan
    {56, "1p5/1q6/2v{ig>*\xEAg}/2c{*\xEAg>*ag}/3p11/3q12/5p2"},  // ligan
    {57, "1p5/1q6/2v{u>*\xEA}/2c{*\xEA>*a}/2g{d/dt/d/>+\xFE/+st/+\xFE/}/3p11/3q12/5p2/5g{d>+\xFE}"},  // trudan
    {58, "1p5/1q6/2v{a>*\xF4}/3p11/3q12/5p2"},  // faran
    {59, "1p5/1q6/2v{a>*\xF4}/2g{b/bt/b/>+f/+ft/+f/}/3p11/3q12/5p2/5g{b>+f}"},  // graban
    {60, "1p5/1q6/2v{a>*\xF4}/2a{j>}/3p11/3q12/5p2/4c{j>}/5g{j>ei}"},  // hafjan
    {61, "1p5/1q6/2v{a>*\xF4}/2a{j>}/2g{/\xFEt//>/+st//}/3p11/3q12/5p2/4c{j>}/5g{j>ei}"},  // fraþjan
    {62, "1p5/1q6/2v{ah>*\xF4h}/2a{j>}/3p11/3q12/5p2/4c{j>}/5g{j>ei}"},  // hlahjan
    {63, "1p5/1q6/2v{a\xFE>*\xF4\xFE}/2a{j>}/2g{/\xFEt//>/+st//}/3p11/3q12/5p2/4c{j>}/5g{j>ei}"},  // skaþjan
    {64, "1p5/1q6/2v{a>*\xF4}/2g{/ndt//>/+st//}/3p11/3q12/3h{*\xF4nd>*\xF4\xFE}/5p2"},  // standan
    {65, "1p5/1q6/2v{ah>*\xF4h}/3p11/3q12/5p2"},  // slahan
    {70, "1p5/1q6/2r1/3p11/3q12/5p2"},  // haitan
    {71, "1p5/1q6/2r1/2g{d/dt/d/>+\xFE/+st/+\xFE/}/3p11/3q12/5p2/5g{d>+\xFE}"},  // skaidan
    {72, "1p5/1q6/2r1/3p11/3q12/3h{*a\xEDsl>*a\xEDzl}/5p2"},  // slêpan
    {73, "1p5/1q6/2r1/2v{\xEA>*\xF4}/2g{/tt//>/+st//}/3p11/3q12/5p2"},  // lêtan
    {74, "1p5/1q6/2r1/2v{ai>*\xF4}/3p11/3q12/5p2"},  // saian
    {75, "1p5/1q6/2r1/2v{\xEA>*\xF4}/3p11/3q12/5p2"},  // têkan
    {76, "1p5/1q6/2r1/2g{/tt//>/+st//}/3p11/3q12/5p2"},  // stautan
    {80, "1p5/1q6/2r1/2g{/dt//>/+st//}/3p11/3q12/5p2"},  // haldan
    {81, "1p5/1q6/2r1/2g{/\xFEt//>/+st//}/3p11/3q12/5p2"},  // falþan
    {82, "1p5/1q6/2r1/2v{\xEA>*\xF4}/2g{d/dt/d/>+\xFE/+st/+\xFE/}/3p11/3q12/5p2/5g{d>+\xFE}"},  // garêdan
    {83, "1p5/1q6/2r1/2v{ai>\xF4}/3p11/3q12/5p2"},  // laian
    {85, "1p5/1q6/1g{/jis/ji\xFE////ji\xFE//>/eis/ei\xFE////ei\xFE//}/2v{a\xFArkj>*a\xFArh}/3p9/3q10/3h{hd>ht}/4c{a\xFArkj>*a\xFArh}/4a{>ts}/5g{j>ei}"},  // waúrkjan
    {86, "1p5/1q6/1g{/jis/ji\xFE////ji\xFE//>/eis/ei\xFE////ei\xFE//}/2v{agkj>*\xE2h}/3p9/3q10/3h{hd>ht}/4c{agkj>*\xE2h}/4a{>ts}/5g{j>ei}"},  // þagkjan
    {87, "1p5/1q6/1g{/jis/ji\xFE////ji\xFE//>/eis/ei\xFE////ei\xFE//}/2v{ugkj>*\xFBh}/3p9/3q10/3h{hd>ht}/4c{ugkj>*\xFBh}/4a{>ts}/5g{j>ei}"},  // þugkjan
    {88, "1p5/1q6/2v{igg>*\xE2h}/3p9/3q10/3h{hd>ht}/4c{igg>*\xE2h}/4a{>ts}"},  // briggan
    {89, "1p5/1q6/2v{>_}/3p9/3q10/3F{gagg>*iddja/*iddj\xEAs/*iddja/*iddj\xEA" "du/*iddj\xEA" "duts/*iddj\xEA" "dum/*iddj\xEA" "du\xFE/*iddj\xEA" "dun/}/3G{gagg>*iddj\xEA" "djau/*iddj\xEA" "deis/*iddj\xEA" "di/*iddj\xEA" "deiwa/*iddj\xEA" "deits/*iddj\xEA" "deima/*iddj\xEA" "dei\xFE/*iddj\xEA" "deina/}/5p2"},  // gaggan
    {90, "1p5/1q6/2v{a\xEDh>*\xEAh}/2g{*\xEAh/*\xEAh/*\xEAh/>*ah/*ah/*ah/}/3p11/3q12/3h{hn>h}/4c{hn>h}"},  // fraíhnan
    {91, "1p13/1q6/2v{nn>*n}/3p9/3q10/3h{nd>n\xFE}/4a{>ai\xFEs}"},  // ufkunnan
    {92, "1p11/1q12/2v{g>*h}/3p9/3q10/3h{hd>ht}/4a{g>*hts}"},  // ôgan
    {93, "1c{u>*au}/1p11/1q12/2v{ug>*a\xFAh}/3p9/3q10/3h{hd>ht}/4a{ug>*a\xFAhts}"},  // dugan
    {95, "1p5/1q6/2v{i>*\xEA}/2c{\xEA>a}/3p11/3q12/5p2/1F{wis>*im/*is/*ist/*siju/*sijuts/*sijum/*siju\xFE/*sind/}/1G{wis>*sijau/*sijais/*sijai/*sijaiwa/*sijaits/*sijaima/*sijai\xFE/*sijaina/}"},  // wisan
    {96, "1v{j>*}/1p12/1q12/1t{>jau_/eis_/i_/eiwa_/eits_/eima_/ei\xFE_/eina_/}/2v{j>*}/3p9/3q10/4a{j>*ts}"},  // wiljan
    {100, "1p5/1q6/2v{j>i}/3p9/3q10/4c{j>i}/4a{>\xFEs}/5g{j>ei}"},  // nasjan
    {101, "1p5/1q6/2v{\xF4j>*aui}/3p9/3q10/4c{\xF4j>*aui}/4a{>\xFEs}"},  // stôjan
    {102, "1v{j>}/1p14/1q15/2v{j>i}/3p9/3q10/4c{j>i}/4a{>\xFEs}/5g{j>ei}"},  // sôkjan
    {103, "1p5/1q6/2v{uj>wi}/3p9/3q10/4c{uj>wi}/4a{>\xFEs}/5g{j>i}"},  // taujan
    {104, "1p5/1q6/2v{ugj>*a\xFAh}/3p9/3q10/3h{hd>ht}/4c{ugj>*a\xFAh}/4a{>ts}/5g{j>ei}"},  // bugjan
    {110, "1p3/1q4/2v{>\xF4}/3p9/3q10/4a{>\xF4\xFEs}/5g{>\xF4}"},  // salbôn
    {120, "1p13/1q6/2v{>ai}/3p9/3q10/4a{>ai\xFEs}/5g{>ai}"},  // haban
    {121, "1p5/1q6/2v{>ai}/3p9/3q10/4a{>ai\xFEs}"},  // bauan
    {130, "1p5/1q6/2v{>\xF4}/3p9/3q10/4c{>\xF4}/4a{>_\xFEs}"},  // fullnan
};
// clang-format on

constexpr auto kTable = common::LayOutRules<130>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_got

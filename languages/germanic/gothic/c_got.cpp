// Rule table of Gothic (language id 15): the rule string of each model
// number, each with the verb it is named after. Texts are Windows-1252 in the
// language's transcription ("\xEA", "\xF4" the long e and o, "a\xED", "a\xFA" the
// short ai and au, "hv" the hw). Person lists have eight entries: singular
// 1-3, dual 1-2, plural 1-3.
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_got {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1c{i>*ai}/1p11/1g{/tt/////>/+st/////}/1q12/2v{t>*ss}/3p9/3q10/3h{ssd>ss}"},  // witan
    {2, "1c{aig>*aih}/1p11/1q12/2v{aig>*aih}/3p9/3q10/3h{hd>ht}/4a{aig>*aihts}"},  // aigan
    {3, "1c{u>*a}/1p11/1g{/nnt/>/nt/}/1q12/2v{nn>*n}/3p9/3q10/3h{nd>nþ}/4c{nn>*n}/4a{>þs}"_cp},  // kunnan
    {4, "1c{aurb>*arf}/1p11/1q12/2v{b>*f}/3p9/3q10/3h{fd>ft}/4c{b>*f}/4a{>ts}"},  // þaurban
    {5, "1c{aur>*ar}/1p11/1q12/3p9/3q10/3h{sd>st}"},  // gadaursan
    {6, "1c{u>*a}/1p11/1q12/2v{l>*l}/3p9/3q10/4c{l>*l}/4a{>ds}"},  // skulan
    {7, "1c{u>*a}/1p11/1q12/3p9/3q10/4c{n>*n}/4a{>ds}"},  // munan
    {8, "1c{a>*a}/1p11/1g{/gt/>/*ht/}/1q12/2v{g>*h}/3p9/3q10/3h{hd>ht}/4c{g>*h}/4a{>ts}"},  // magan
    {10, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/3p11/3q12/5p2/4c{ei>*i}"},  // steigan
    {11, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{d/dt/d/>+þ/+st/+þ/}/3p11/3q12/5p2/4c{ei>*i}/5g{d>+þ}"_cp},  // beidan
    {12, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{t/tt/t/>+þ/+st/+þ/}/3p11/3q12/5p2/4c{ei>*i}/5g{t>+þ}"_cp},  // gasmeitan
    {13, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{b/bt/b/>+f/+ft/+f/}/3p11/3q12/5p2/4c{ei>*i}"},  // dreiban
    {14, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{/þt//>/+st//}/3p11/3q12/5p2/4c{ei>*i}"_cp},  // leiþan
    {15, "1p5/1q6/2v{ei>*aí}/2c{*aí>*ai}/3p11/3q12/5p2/4c{ei>*aí}"_cp},  // gateihan
    {16, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{/tt//>/+st//}/3p11/3q12/5p2/4c{ei>*i}"},  // beitan
    {17, "1p5/1q6/2v{eis>*is}/2c{*is>*ais}/3p11/3q12/5p2/4c{eis>*is}"},  // urreisan
    {20, "1p5/1q6/2v{iu>*u}/2c{*u>*au}/3p11/3q12/5p2/4c{iu>*u}"},  // biugan
    {21, "1p5/1q6/2v{iu>*u}/2c{*u>*au}/2g{d/dt/d/>+þ/+st/+þ/}/3p11/3q12/5p2/4c{iu>*u}/5g{d>+þ}"_cp},  // anabiudan
    {22, "1p5/1q6/2v{iu>*aú}/2c{*aú>*au}/3p11/3q12/5p2/4c{iu>*aú}"_cp},  // tiuhan
    {23, "1p5/1q6/2v{û>*u}/2c{*u>*au}/3p11/3q12/5p2/4c{û>*u}"_cp},  // lûkan
    {24, "1p5/1q6/2v{iu>*u}/2c{*u>*au}/2g{/tt//>/+st//}/3p11/3q12/5p2/4c{iu>*u}"},  // giutan
    {25, "1p5/1q6/2v{ius>*us}/2c{*us>*aus}/3p11/3q12/5p2/4c{ius>*us}"},  // kiusan
    {30, "1p5/1q6/2v{i>*u}/2c{*u>*a}/2g{/dt//>/+st//}/3p11/3q12/5p2/4c{i>*u}"},  // bindan
    {31, "1p5/1q6/2v{i>*u}/2c{*u>*a}/3p11/3q12/5p2/4c{i>*u}"},  // drigkan
    {32, "1p5/1q6/2v{aí>*aú}/2c{*aú>*a}/2g{/dt//>/+st//}/3p11/3q12/5p2/4c{aí>*aú}"_cp},  // waírpan
    {33, "1p5/1q6/2v{i>*u}/2c{*u>*a}/2g{/þt//>/+st//}/3p11/3q12/5p2/4c{i>*u}"_cp},  // finþan
    {34, "1p5/1q6/2v{i>*u}/2c{*u>*a}/2g{/tt//>/+st//}/3p11/3q12/5p2/4c{i>*u}"},  // swiltan
    {35, "1p5/1q6/2v{iggw>*uggw}/2c{*u>*a}/3p11/3q12/5p2/4c{iggw>*uggw}"},  // siggwan
    {36, "1p5/1q6/2v{aí>*aú}/2c{*aú>*a}/2g{/þt//>/+st//}/3p11/3q12/5p2/4c{aí>*aú}"_cp},  // waírþan
    {37, "1p5/1q6/2v{inn>*unn}/2c{*unn>*ann}/3p11/3q12/5p2/4c{inn>*unn}"},  // duginnan
    {40, "1p5/1q6/2v{i>*ê}/2c{*ê>*a}/3p11/3q12/5p2/4c{i>*u}"_cp},  // niman
    {41, "1p5/1q6/2v{aí>*ê}/2c{*ê>*a}/3p11/3q12/5p2/4c{aí>*aú}"_cp},  // baíran
    {42, "1p5/1q6/2v{ik>*êk}/2c{*êk>*ak}/3p11/3q12/5p2/4c{ik>*uk}"_cp},  // brikan
    {43, "1p5/1q6/2v{im>*êm}/2c{*êm>*am}/3p11/3q12/5p2/4c{im>*um}"_cp},  // qiman
    {49, "1p5/1q6/2v{i>*ê}/2g{/tt//>/+st//}/3p11/3q12/5p2"_cp},  // itan
    {50, "1p5/1q6/2v{i>*ê}/2c{*ê>*a}/2g{b/bt/b/>+f/+ft/+f/}/3p11/3q12/5p2/5g{b>+f}"_cp},  // giban
    {51, "1p5/1q6/2v{i>*ê}/2c{*ê>*a}/2g{/þ//>/+s//}/3p11/3q12/5p2"_cp},  // qiþan
    {52, "1p5/1q6/2v{i>*ê}/2c{*ê>*a}/3p11/3q12/5p2"_cp},  // lisan
    {53, "1p5/1q6/2v{i>*ê}/2a{j>}/2c{*ê>*a}/2g{d/dt/d/>+þ/+st/+þ/}/3p11/3q12/5p2/4c{j>}/5g{j>ei}"_cp},  // bidjan
    {54, "1p5/1q6/2v{iw>*êw}/2g{êw/êw/êw/>au/au/au/}/3p11/3q12/5p2"_cp},  // sniwan
    {55, "1p5/1q6/2v{aí>*ê}/2c{*ê>*a}/3p11/3q12/5p2"_cp},  // saíhvan
    {56, "1p5/1q6/2v{ig>*êg}/2c{*êg>*ag}/3p11/3q12/5p2"_cp},  // ligan
    {57, "1p5/1q6/2v{u>*ê}/2c{*ê>*a}/2g{d/dt/d/>+þ/+st/+þ/}/3p11/3q12/5p2/5g{d>+þ}"_cp},  // trudan
    {58, "1p5/1q6/2v{a>*ô}/3p11/3q12/5p2"_cp},  // faran
    {59, "1p5/1q6/2v{a>*ô}/2g{b/bt/b/>+f/+ft/+f/}/3p11/3q12/5p2/5g{b>+f}"_cp},  // graban
    {60, "1p5/1q6/2v{a>*ô}/2a{j>}/3p11/3q12/5p2/4c{j>}/5g{j>ei}"_cp},  // hafjan
    {61, "1p5/1q6/2v{a>*ô}/2a{j>}/2g{/þt//>/+st//}/3p11/3q12/5p2/4c{j>}/5g{j>ei}"_cp},  // fraþjan
    {62, "1p5/1q6/2v{ah>*ôh}/2a{j>}/3p11/3q12/5p2/4c{j>}/5g{j>ei}"_cp},  // hlahjan
    {63, "1p5/1q6/2v{aþ>*ôþ}/2a{j>}/2g{/þt//>/+st//}/3p11/3q12/5p2/4c{j>}/5g{j>ei}"_cp},  // skaþjan
    {64, "1p5/1q6/2v{a>*ô}/2g{/ndt//>/+st//}/3p11/3q12/3h{*ônd>*ôþ}/5p2"_cp},  // standan
    {65, "1p5/1q6/2v{ah>*ôh}/3p11/3q12/5p2"_cp},  // slahan
    {70, "1p5/1q6/2r1/2g{/tt//>/+st//}/3p11/3q12/5p2"},  // haitan
    {71, "1p5/1q6/2r1/2g{d/dt/d/>+þ/+st/+þ/}/3p11/3q12/5p2/5g{d>+þ}"_cp},  // skaidan
    {72, "1p5/1q6/2r1/3p11/3q12/3h{*aísl>*aízl}/5p2"_cp},  // slêpan
    {73, "1p5/1q6/2r1/2v{ê>*ô}/2g{/tt//>/+st//}/3p11/3q12/5p2"_cp},  // lêtan
    {74, "1p5/1q6/2r1/2v{ai>*ô}/3p11/3q12/5p2"_cp},  // saian
    {75, "1p5/1q6/2r1/2v{ê>*ô}/3p11/3q12/5p2"_cp},  // têkan
    {76, "1p5/1q6/2r1/2g{/tt//>/+st//}/3p11/3q12/5p2"},  // stautan
    {80, "1p5/1q6/2r1/2g{/dt//>/+st//}/3p11/3q12/5p2"},  // haldan
    {81, "1p5/1q6/2r1/2g{/þt//>/+st//}/3p11/3q12/5p2"_cp},  // falþan
    {82, "1p5/1q6/2r1/2v{ê>*ô}/2g{d/dt/d/>+þ/+st/+þ/}/3p11/3q12/5p2/5g{d>+þ}"_cp},  // garêdan
    {83, "1p5/1q6/2r1/2v{ai>ô}/3p11/3q12/5p2"_cp},  // laian
    {85, "1p5/1q6/1g{/jis/jiþ////jiþ//>/eis/eiþ////eiþ//}/2v{aúrkj>*aúrh}/3p9/3q10/3h{hd>ht}/4c{aúrkj>*aúrh}/4a{>ts}/5g{j>ei}"_cp},  // waúrkjan
    {86, "1p5/1q6/1g{/jis/jiþ////jiþ//>/eis/eiþ////eiþ//}/2v{agkj>*âh}/3p9/3q10/3h{hd>ht}/4c{agkj>*âh}/4a{>ts}/5g{j>ei}"_cp},  // þagkjan
    {87, "1p5/1q6/1g{/jis/jiþ////jiþ//>/eis/eiþ////eiþ//}/2v{ugkj>*ûh}/3p9/3q10/3h{hd>ht}/4c{ugkj>*ûh}/4a{>ts}/5g{j>ei}"_cp},  // þugkjan
    {88, "1p5/1q6/2v{igg>*âh}/3p9/3q10/3h{hd>ht}/4c{igg>*âh}/4a{>ts}"_cp},  // briggan
    {89, "1p5/1q6/2v{>_}/3p9/3q10/3F{gagg>*iddja/*iddjês/*iddja/*iddjêdu/*iddjêduts/*iddjêdum/*iddjêduþ/*iddjêdun/}/3G{gagg>*iddjêdjau/*iddjêdeis/*iddjêdi/*iddjêdeiwa/*iddjêdeits/*iddjêdeima/*iddjêdeiþ/*iddjêdeina/}/5p2"_cp},  // gaggan
    {90, "1p5/1q6/2v{aíh>*êh}/2g{*êh/*êh/*êh/>*ah/*ah/*ah/}/3p11/3q12/3h{hn>h}/4c{hn>h}"_cp},  // fraíhnan
    {91, "1p13/1q6/2v{nn>*n}/3p9/3q10/3h{nd>nþ}/4a{>aiþs}"_cp},  // ufkunnan
    {92, "1p11/1q12/2v{g>*h}/3p9/3q10/3h{hd>ht}/4a{g>*hts}"},  // ôgan
    {93, "1c{u>*au}/1p11/1q12/2v{ug>*aúh}/3p9/3q10/3h{hd>ht}/4a{ug>*aúhts}"_cp},  // dugan
    {95, "1p5/1q6/2v{i>*ê}/2c{ê>a}/3p11/3q12/5p2/1F{wis>*im/*is/*ist/*siju/*sijuts/*sijum/*sijuþ/*sind/}/1G{wis>*sijau/*sijais/*sijai/*sijaiwa/*sijaits/*sijaima/*sijaiþ/*sijaina/}"_cp},  // wisan
    {96, "1v{j>*}/1p12/1q12/1t{>jau_/eis_/i_/eiwa_/eits_/eima_/eiþ_/eina_/}/2v{j>*}/3p9/3q10/4a{j>*ts}"_cp},  // wiljan
    {100, "1p5/1q6/2v{j>i}/3p9/3q10/4c{j>i}/4a{>þs}/5g{j>ei}"_cp},  // nasjan
    {101, "1p5/1q6/2v{ôj>*aui}/3p9/3q10/4c{ôj>*aui}/4a{>þs}"_cp},  // stôjan
    {102, "1v{j>}/1p14/1q15/2v{j>i}/3p9/3q10/4c{j>i}/4a{>þs}/5g{j>ei}"_cp},  // sôkjan
    {103, "1p5/1q6/2v{uj>wi}/3p9/3q10/4c{uj>wi}/4a{>þs}/5g{j>i}"_cp},  // taujan
    {104, "1p5/1q6/2v{ugj>*aúh}/3p9/3q10/3h{hd>ht}/4c{ugj>*aúh}/4a{>ts}/5g{j>ei}"_cp},  // bugjan
    {110, "1p3/1q4/2v{>ô}/3p9/3q10/4a{>ôþs}/5g{>ô}"_cp},  // salbôn
    {120, "1p13/1q6/2v{>ai}/3p9/3q10/4a{>aiþs}/5g{>ai}"_cp},  // haban
    {121, "1p5/1q6/2v{>ai}/3p9/3q10/4a{>aiþs}"_cp},  // bauan
    {130, "1p5/1q6/2v{>ô}/3p9/3q10/4c{>ô}/4a{>_þs}"_cp},  // fullnan
};
// clang-format on

constexpr auto kTable = common::LayOutRules<130>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_got

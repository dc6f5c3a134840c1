// Rule table of Albanian (language id 103): the tense program of each model.
// 1 kam and 2 jam (the auxiliaries), 10 verbs in -oj, 11 in -j, 15 reflexives
// in -ohem, 16 in -hem, 20 consonant stems, 25 in -em; 30 to 39 the irregular
// verbs, whose stem is the whole citation form.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_alb {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "0a{am>}/1s{>*am;*e;*a;*emi;*eni;*anë}/2p39/3a{k>p*at}/3p31/4p40/5s{>*em;*esh;*etë;*emi;*eni;*enë}/6p39/7p39/8a{k>pas*}/8p21/9a{k>pas*}/9p22/10s{k>paça*;paç*;pastë*;paçim*;paçi*;paçin*}/11a{>*i}/11p34/12a{k>pas*ur}/13h{>duke}/13a{k>pasur*}/14h{>për të}/14a{k>pasur*}"_cp},
    {2, "0a{am>}/1s{j>*jam;*je;*është;*jemi;*jeni;*janë}/2a{j>}/2p39/3a{j>q}/3p41/4p40/5s{>*em;*esh;*etë;*emi;*eni;*enë}/6a{j>}/6p39/7a{j>}/7p39/8a{j>qen*}/8p21/9a{j>qen*}/9p22/10a{j>*q}/10p42/11a{>*i}/11p34/12a{j>qe*në}/13h{>duke}/13a{j>qe*në}/14h{>për të}/14a{j>qe*në}"_cp},
    {10, "0a{oj>}/1p3/2p4/3p5/4p6/5p6/6p7/7p7/8p8/9p9/10p10/11p11/12j{>uar}/13h{>duke}/13j{>uar}/14h{>për të}/14j{>uar}"_cp},
    {11, "0a{j>}/1p16/2p17/3p18/4p19/5p19/6p20/7p20/8p21/9p22/10p23/11p24/12j{>r}/13h{>duke}/13j{>r}/14h{>për të}/14j{>r}"_cp},
    {15, "0a{ohem>}/1p12/2p13/3h{>u}/3p5/4p12/5p12/6p13/7p13/8h{>u}/8p8/9h{>u}/9p9/10h{>u}/10p10/11p15/12j{>uar}/13h{>duke u}/13j{>uar}/14h{>për t'u}/14j{>uar}"_cp},
    {16, "0r{hem>j}/0a{hem>}/1p25/2p26/3h{>u}/3p18/4p25/5p25/6p26/7p26/8h{>u}/8p21/9h{>u}/9p22/10h{>u}/10p23/11p24/12j{>r}/13h{>duke u}/13j{>r}/14h{>për t'u}/14j{>r}"_cp},
    {20, "0a{>}/1p29/2p30/2j{tt>+st}/3p31/4p32/5p32/6p30/6j{tt>+st}/7p30/7j{tt>+st}/8p21/9p22/10p33/11p34/12j{>ur}/13h{>duke}/13j{>ur}/14h{>për të}/14j{>ur}"_cp},
    {25, "0a{em>}/1p35/2p36/3h{>u}/3p37/4p35/5p35/6p36/7p36/8h{>u}/8p21/9h{>u}/9p22/10h{>u}/10p33/11p38/12j{>ur}/13h{>duke u}/13j{>ur}/14h{>për t'u}/14j{>ur}"_cp},
    {30, "1p43/2p20/3a{a>ëngr*}/3p31/4p44/5p44/6p20/7p20/8a{ha>*ngrën}/8p21/9a{ha>*ngrën}/9p22/10a{ha>*ngrën}/10p45/11p34/12j{ha>*ngrënë}/13h{>duke}/13j{ha>*ngrënë}/14h{>për të}/14j{ha>*ngrënë}"_cp},
    {31, "1p43/2p20/3a{rri>ndjenj*}/3p31/4p44/5p44/6p20/7p20/8a{rri>ndjenj*}/8p21/9a{rri>ndjenj*}/9p22/10a{rri>ndjenj*}/10p45/11p34/12j{rri>ndjenj*ur}/13h{>duke}/13j{rri>ndjenj*ur}/14h{>për të}/14j{rri>ndjenj*ur}"_cp},
    {32, "1p47/2a{e>+}/2p20/3a{bie>r*}/3p48/4s{ie>ie*;iesh*;jerë*;iem*;ini*;ien*}/5s{ie>ie*;iesh*;jerë*;iem*;ini*;ien*}/6p20/7p20/8a{bie>r*ën}/8p21/9a{bie>r*ën}/9p22/10a{bie>r*ën}/10p45/11s{ie>;*jer;;;ini;;}/12j{bie>r*ënë}/13h{>duke}/13j{bie>r*ënë}/14h{>për të}/14j{bie>r*ënë}"_cp},
    {33, "1s{ua>ua*;o*;o*;uam*;oni*;uan*}/2a{ua>*o}/2p20/3a{ua>esh*}/3p31/4s{ua>ua*;uash*;ojë*;uam*;oni*;uan*}/5s{ua>ua*;uash*;ojë*;uam*;oni*;uan*}/6p20/7p20/8a{ua>ash*}/8p21/9a{ua>ash*}/9p22/10a{ua>ash*}/10p45/11s{ua>;*uaj;;;oni*;;}/12j{ua>ash*ur}/13h{>duke}/13j{ua>ash*ur}/14h{>për të}/14j{ua>ash*ur}"_cp},
    {34, "1s{ap>ap*;ep*;ep*;apim*;epni*;apin*}/2a{ap>ep*}/2p49/3a{jap>dh*}/3p48/4s{ap>ap*;apësh*;apë*;apim*;epni*;apin*}/5s{ap>ap*;apësh*;apë*;apim*;epni*;apin*}/6p20/7p20/8a{jap>dh*ën}/8p21/9a{jap>dh*ën}/9p22/10a{jap>dh*ën}/10p45/11s{ap>;*ep;;;*epni;;}/12j{jap>dh*ënë}/13h{>duke}/13j{jap>dh*ënë}/14h{>për të}/14j{jap>dh*ënë}"_cp},
    {35, "1s{oh>oh*;eh*;eh*;ohim*;ihni*;ohin*}/2a{oh>ih*}/2p49/3a{shoh>p*}/3p48/4s{oh>oh*;ohësh*;ohë*;ohim*;ihni*;ohin*}/5s{oh>oh*;ohësh*;ohë*;ohim*;ihni*;ohin*}/6p20/7p20/8a{shoh>pas*}/8p21/9a{shoh>pas*}/9p22/10a{shoh>pa*}/10p23/11s{oh>;*ih;;;*ihni;;}/12j{shoh>par*ë}/13h{>duke}/13j{shoh>par*ë}/14h{>për të}/14j{shoh>par*ë}"_cp},
    {36, "1s{ij>ij*;jen*;jen*;ijmë*;ini*;ijnë*}/2a{j>*}/2p20/3a{vij>erdh*}/3p31/4a{j>*}/4p19/5a{j>*}/5p19/6p20/7p20/8a{vij>ardh*}/8p21/9a{vij>ardh*}/9p22/10a{vij>ardh*}/10p33/11s{vij>;*eja;;;eja*ni;;}/12j{vij>ardh*ur}/13h{>duke}/13j{vij>ardh*ur}/14h{>për të}/14j{vij>ardh*ur}"_cp},
    {37, "1s{em>em*;ua*;otë*;emi*;oni*;onë*}/2a{em>os*}/2p50/3a{em>*}/3p48/4s{em>em*;uash*;otë*;emi*;oni*;onë*}/5s{em>em*;uash*;otë*;emi*;oni*;onë*}/6p20/7p20/8a{em>ën*}/8p21/9a{em>ën*}/9p22/10a{em>ën*}/10p45/11s{em>;*uaj;;;o*ni;;}/12j{em>ën*ë}/13h{>duke}/13j{em>ën*ë}/14h{>për të}/14j{em>ën*ë}"_cp},
    {38, "1s{es>es*;es*;es*;esim*;isni*;esin*}/2a{es>is*}/2p49/3a{es>iq*}/3p37/4s{es>es*;esësh*;esë*;esim*;isni*;esin*}/5s{es>es*;esësh*;esë*;esim*;isni*;esin*}/6p20/7p20/8a{es>ek*}/8p21/9a{es>ek*}/9p22/10a{es>ek*}/10p33/11s{es>;*is;;;is*ni;;}/12j{es>ek*ur}/13h{>duke}/13j{es>ek*ur}/14h{>për të}/14j{es>ek*ur}"_cp},
    {39, "1p43/2a{ë>i*}/2p20/3s{ë>ura*;ure*;uri*;umë*;utë*;un*}/4s{ë>*ë;*ësh;*ërë;*ëmë;ini*;*ënë}/5s{ë>*ë;*ësh;*ërë;*ëmë;ini*;*ënë}/6p20/7p20/8a{>*n}/8p21/9a{>*n}/9p22/10a{>*n}/10p45/11s{ë>;*ër;;;*ini;;}/12j{>*në}/13h{>duke}/13j{>*në}/14h{>për të}/14j{>*në}"_cp},
};
// clang-format on

}  // namespace

// Taiv_alb reads "0a" once, to cut the citation form, and then for each tense the items that begin
// with its number. Model 10 turns "punoj" into "pun"; "1p3" joins entry 3 of the ending table,
// giving "punoj", "punon", and "12j{>uar}" gives the participle "punuar". An "s" item makes the
// "p" item of the same tense ineffective, and its six parts are divided by ";". A "p" number
// outside 2 to 50 adds no ending. Rows 10, 11, 15, 16, 20 and 25 must stay, because GuessModel
// assigns these numbers to unlisted verbs.
Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_alb

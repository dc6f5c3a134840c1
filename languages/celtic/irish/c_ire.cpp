// Rule table of Irish (language id 30): the rule string of each model number,
// 1 to 42. Texts are Windows-1252.
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_ire {
namespace {

// One row per model, its exemplar verb in the comment.
// clang-format off
constexpr RuleRow kRows[] = {
    {1, "1p4/2l/2p9/3l/3p13/4p17/5l/5p21/6a{>////aig\xED//}/7p{>adh}"},  // mol
    {2, "1p5/2l/2p10/3l/3p14/4p18/5l/5p22/6a{>////ig\xED//}/7a{i>+}"},  // cuir
    {3, "1a{i>+}/1b{+>i}/1p4/1n{a>//////ea/}/2l/2p9/2n{i>///+///+/}/3a{i>}/3l/3p28/3n{l>/il/////il/}/4a{i>+}/4p17/5l/5a{i>}/5p21/6a{il>////lai+g\xED//}"},  // sábháil
    {4, "1a{aigh>}/1p7/2b{aigh>+}/2l/2p11/3a{aigh>+}/3l/3p15/4a{aigh>+}/4p19/5a{aigh>+}/5l/5p23/6a{aigh>////a\xEDg\xED//}/7a{ig>+c}"},  // ceannaigh
    {5, "1a{igh>}/1p8/2b{igh>+}/2l/2p12/3a{igh>+}/3l/3p16/4a{igh>\xED+}/4p18/5a{igh>\xED+}/5l/5p22/6a{igh>////\xEDg\xED//}"},  // bailigh
    {6, "1a{igh>}/1p25/2b{igh>+}/2l/2p27/3a{igh>+}/3l/3p26/4a{igh>+}/4p17/5a{igh>+}/5l/5p21/6a{igh>////ig\xED//}/8p{gh>+te}/7a{igh>+}"},  // dóigh
    {11, "1p5/2a{beir>r*ug}/2l/2p9/3l/3p14/4a{ei>*\xE9" "a}/4p17/5a{ei>*\xE9" "a}/5l/5p21/6a{>////ig\xED//}/7p{eir>*reith}"},  // beir
    {12, "1p5/2a{lois>ua*l}/2c{>a}/2o{lois>*hualathas}/2l/2p9/3l/3p14/4p18/5l/5p22/6a{>////ig\xED//}/7p{>te\xE1il}"},  // clois
    {13, "1p4/2a{d\xE9" "an>r*inne}/2p9/3l/3p13/4p17/5l/5p21/6a{>////aig\xED//}/7p{>amh*}"},  // déan
    {14, "1p6/1m{abair>deirim/deir/deir/deirimid/deir/deir/deirtear/}/2a{abair>*d\xFAirt}/2n{irt>///r///r/}/2p9/3a{aba>de*}/3p14/4a{abai>d\xE9*a}/4p17/5a{abai>d\xE9*a}/5p21/6a{air>////+raig\xED//}/8a{abair>*r\xE1i}/8p{>te}/7p{abair>*r\xE1}"},  // abair
    {15, "1p5/2a{aigh>uair*}/2o{aigh>*uarthas}/2p10/3l/3p14/4a{faigh>gh*eobh}/4b{bh>}/4n{f>+/+/+/+/+/+//}/5a{faigh>gh*eobh}/5b{bh>}/5n{f>+//+/+/+/+//}/4p17/5p21/6a{>////ig\xED//}/8p{>+te}/7p{aigh>*\xE1il}"},  // faigh
    {16, "1p5/2a{feic>*chonaic}/2o{feic>*chonacthas}/2p10/3l/3p14/4p18/5l/5p22/6a{>////ig\xED//}/7p{>e\xE1il*}"},  // feic
    {17, "1p5/2l/2p10/3l/3n{th>/*/////*/}/3p14/4a{ith>\xED*os}/4p17/5a{ith>\xED*os}/5l/5p21/6a{>////ig\xED//}/7p{>e}"},  // ith
    {18, "1a{abhair>ug*}/1p4/2a{abhair>ug*}/2l/2p9/3a{abhair>ug*}/3l/3p13/4a{i>*}/4p17/5a{i>*}/5l/5p21/6a{abhair>////*ugaid\xED//}/8a{abhair>*ug}"},  // tabhair
    {19, "1a{r>g*}/1p4/2a{ar>\xE1inig*}/2n{ini>///n////}/2o{ar>*h\xE1ngthas}/2l/2p9/3a{r>*g}/3l/3p13/4a{ar>i*oc}/4p17/5a{ar>i*oc}/5l/5p21/6a{r>////ga*ig\xED//}/8a{r>*g}/7p{ar>*eacht}"},  // tar
    {20, "1a{igh>}/1b{>i}/1n{e>/+/+//+/+//}/1p5/2a{t\xE9>cua*}/2l/2n{aigh>///+////}/2o{t\xE9igh>*chuathas}/2p9/3a{igh>}/3n{e>//+//+///}/3b{>i}/3l/3p14/4a{t\xE9igh>r*ach}/4n{f>+/+/+/+/+/+//}/4p17/5a{t\xE9igh>r*ach}/5n{f>+//+/+/+/+//}/5l/5p21/6a{h>////*\xED//}/8a{t\xE9igh>*dul}"},  // téigh (its verbal noun is its own rule in the verb list)
    {30, "1p6/2a{t\xE1>b\xED*}/2l/2p12/2n{\xED>///+////}/2o{t\xE1>*bh\xEDothas}/3a{t\xE1>b*}/3l/3p16/4a{t\xE1>be*i}/4p18/4n{fi>+/+/+/+/+/+//}/5a{t\xE1>be*i}/5l/5p22/5n{fi>+/+/+/+/+/+//}/5c{i+fe>}/6a{t\xE1>/b\xED*///b\xEDg\xED*//}"},  // bí
    {40, "1a{ail>*la}/1p8/2l/2p11/2n{ail>///*l///*l/}/3a{ail>*l}/3l/3p15/4a{ail>*l}/4p19/5l/5a{ail>*l}/5p23/6a{ail>////la*ig\xED//}/7p{>t}"},  // ceangail
    {41, "1p5/2l/2p10/3l/3p14/4p18/5l/5p22/6a{>////ig\xED//}"},  // tiomáin
    {42, "1p5/2l/2p10/3l/3p14/4p18/5l/5p22/6a{>////ig\xED//}"},  // fair
};
// clang-format on

constexpr auto kTable = common::LayOutRules<42>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_ire

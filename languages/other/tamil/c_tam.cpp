// Rule table of Tamil (language id 50): the rule string of each model
// number. "0a" forms the infinitive; "1a", "2a" and "3a" the stems of the
// present, past and future before the personal endings (the imperative has
// no item and takes the bare stem). Texts in the kernel's Latin
// transcription of Tamil.
#include "kernel/rule_tables.h"

namespace tamlor::C_tam {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {11, "0a{>ya}/1a{>kiRu}/2a{>tu}/3a{>vu}"},
    {12, "0a{>a}/1a{>kiRu}/2a{L>Ndu}/3a{>vu}"},  // aaL: aaNdeen2
    {13, "1a{>kiRu}/2a{l>2Ru}/3a{>vu}"},
    {14, "1a{>ukiRu}/2a{>Ru}/3a{>vu}"},
    {21, "1a{>kiRu}/2a{>ntu}/3a{>vu}"},
    {22, "1a{>ukiRu}/2a{>ntu}/3a{>uvu}"},
    {31, "0a{u>a}/1a{>kiRu}/2a{u>i2u}/3a{>vu}"},
    {32, "1a{>kiRu}/2a{>2u}/3a{>vu}"},
    {41, "1a{>kiRu}/2a{du>ddu}/3a{>vu}"},
    {42, "1a{>kiRu}/2a{ku>kku}/3a{>vu}"},
    {43, "1a{>kiRu}/2a{Ru>RRu}/3a{>vu}"},
    {51, "1a{>kiRu}/2a{>du}/3a{>pu}"},
    {52, "1a{>kiRu}/2a{L>ddu}/3a{L>dpu}"},
    {53, "1a{>kiRu}/2a{l>RRu}/3a{l>Rpu}"},
    {54, "1a{>kiRu}/2a{>Ru}/3a{>pu}"},
    {61, "0a{>kka}/1a{>kkiRu}/2a{>ttu}/3a{>ppu}"},
    {71, "0a{>kka}/1a{>kkiRu}/2a{>ntu}/3a{>ppu}"},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_tam

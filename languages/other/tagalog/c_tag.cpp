// Rule table of Tagalog (language id 76): the affix program of each model.
// "0A", "0B", "0C" name the prefix, infix and suffix of the infinitive; an
// item N + "a"/"b"/"c" changes that slot in tense N; N + "r1" reduplicates
// the root's first syllable. "%" is a hyphen before a vowel, "_" marks a
// form the verb lacks.
#include "kernel/rule_tables.h"

namespace tamlor::C_tag {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {10, "0B{>um}/0r1/5r1/5b{um>}/21a{>pag%}/21b{um>}"},  // kumain
    {12, "0A{>mag}/0a{mag>nag%}/0r1/2a{mag>nag%}/5a{mag>mag%}/5r1/8a{mag>mag%}/21a{mag>pag%}"},  // magluto
    {14, "0A{>ma}/0a{ma>na}/0r1/2a{ma>na}/5r1/8a{>_}/21a{ma>pag%}"},  // matulog
    {15, "0A{>m\xE1}/0a{m\xE1>n\xE1}/0r1/2a{m\xE1>n\xE1}/5r1/8a{>_}/21a{m\xE1>pag%}"},
    {16, "0A{>mak\xE1}/0a{mak\xE1>nak\xE1ka}/2a{mak\xE1>nak\xE1}/5a{mak\xE1>mak\xE1ka}/8a{>_}/21a{mak\xE1>pagkak\xE1}"},
    {18, "0A{>maka}/0a{maka>naka}/0r1/2a{maka>naka}/5r1/8a{>_}/21a{maka>pag%}"},
    {20, "0A{>maki}/0a{maki>nak\xEDki}/2a{maki>naki}/5a{maki>mak\xEDki}/21a{maki>pak\xEDki}"},
    {22, "0A{>paki}/0a{paki>pinak\xEDki}/2a{paki>pinaki}/5a{paki>pak\xEDki}/21a{paki>pak\xEDki}"},
    {24, "0A{>magpa}/0a{magpa>nagp\xE1pa}/2a{magpa>nagpa}/5a{magpa>magp\xE1pa}/21a{magpa>pagp\xE1pa}"},
    {26, "0A{>pa}/0C{>\xEDn}/0a{pa>pina}/0r1/0c{\xEDn>}/2a{pa>pina}/2c{\xEDn>}/5r1/21a{pa>pagp\xE1pa}/21c{\xEDn>}"},
    {27, "0A{>pa}/0C{>hin}/0a{pa>pina}/0r1/0c{hin>}/2a{pa>pina}/2c{hin>}/5r1/21a{pa>pagp\xE1pa}/21c{hin>}"},
    {28, "0A{>i}/0b{>ni}/0r1/2b{>ni}/5r1/21a{i>pag%}"},
    {29, "0A{>i}/0b{>in}/0r1/2b{>in}/5r1/21a{i>pag%}"},
    {30, "0C{>\xEDn}/0b{>in}/0c{\xEDn>}/0r1/2b{>in}/2c{\xEDn>}/5r1/21a{>pag%}/21c{\xEDn>}/21r1"},
    {31, "0C{>hin}/0b{>in}/0c{hin>}/0r1/2b{>in}/2c{hin>}/5r1/21a{>pag%}/21c{hin>}/21r1"},
    {32, "0C{>\xE1n}/0b{>in}/0r1/2b{>in}/5r1/21a{>pag%}/21c{\xE1n>}/21r1"},
    {33, "0C{>han}/0b{>in}/0r1/2b{>in}/5r1/21a{>pag%}/21c{han>}/21r1"},
    {34, "0A{>ma}/0C{>\xE1n}/0a{ma>n\xE1}/0r1/2a{ma>na}/5a{ma>m\xE1}/5r1/8a{>_}/21a{ma>pag%}/21r1/21c{\xE1n>}"},
    {35, "0A{>ma}/0C{>han}/0a{ma>na}/0r1/2a{ma>na}/5r1/8a{>_}/21a{ma>pag%}/21r1/21c{han>}"},
    {36, "0A{>pa}/0C{>\xE1n}/0a{pa>pina}/0r1/2a{pa>pina}/5r1/21a{pa>pagpapa}/21c{\xE1n>}"},
    {37, "0A{>pa}/0C{>han}/0a{pa>pina}/0r1/2a{pa>pina}/5r1/21a{pa>pagpapa}/21c{han>}"},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_tag

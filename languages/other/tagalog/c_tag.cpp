// Rule table of Tagalog (language id 76): the affix program of each model.
// "0A", "0B", "0C" name the prefix, infix and suffix of the infinitive; an
// item N + "a"/"b"/"c" changes that slot in tense N; N + "r1" reduplicates
// the root's first syllable. "%" is a hyphen before a vowel, "_" marks a
// form the verb lacks.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_tag {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {10, "0B{>um}/0r1/5r1/5b{um>}/21a{>pag%}/21b{um>}"},  // kumain
    {12, "0A{>mag}/0a{mag>nag%}/0r1/2a{mag>nag%}/5a{mag>mag%}/5r1/8a{mag>mag%}/21a{mag>pag%}"},  // magluto
    {14, "0A{>ma}/0a{ma>na}/0r1/2a{ma>na}/5r1/8a{>_}/21a{ma>pag%}"},  // matulog
    {15, "0A{>má}/0a{má>ná}/0r1/2a{má>ná}/5r1/8a{>_}/21a{má>pag%}"_cp},
    {16, "0A{>maká}/0a{maká>nakáka}/2a{maká>naká}/5a{maká>makáka}/8a{>_}/21a{maká>pagkaká}"_cp},
    {18, "0A{>maka}/0a{maka>naka}/0r1/2a{maka>naka}/5r1/8a{>_}/21a{maka>pag%}"},
    {20, "0A{>maki}/0a{maki>nakíki}/2a{maki>naki}/5a{maki>makíki}/21a{maki>pakíki}"_cp},
    {22, "0A{>paki}/0a{paki>pinakíki}/2a{paki>pinaki}/5a{paki>pakíki}/21a{paki>pakíki}"_cp},
    {24, "0A{>magpa}/0a{magpa>nagpápa}/2a{magpa>nagpa}/5a{magpa>magpápa}/21a{magpa>pagpápa}"_cp},
    {26, "0A{>pa}/0C{>ín}/0a{pa>pina}/0r1/0c{ín>}/2a{pa>pina}/2c{ín>}/5r1/21a{pa>pagpápa}/21c{ín>}"_cp},
    {27, "0A{>pa}/0C{>hin}/0a{pa>pina}/0r1/0c{hin>}/2a{pa>pina}/2c{hin>}/5r1/21a{pa>pagpápa}/21c{hin>}"_cp},
    {28, "0A{>i}/0b{>ni}/0r1/2b{>ni}/5r1/21a{i>pag%}"},
    {29, "0A{>i}/0b{>in}/0r1/2b{>in}/5r1/21a{i>pag%}"},
    {30, "0C{>ín}/0b{>in}/0c{ín>}/0r1/2b{>in}/2c{ín>}/5r1/21a{>pag%}/21c{ín>}/21r1"_cp},
    {31, "0C{>hin}/0b{>in}/0c{hin>}/0r1/2b{>in}/2c{hin>}/5r1/21a{>pag%}/21c{hin>}/21r1"},
    {32, "0C{>án}/0b{>in}/0r1/2b{>in}/5r1/21a{>pag%}/21c{án>}/21r1"_cp},
    {33, "0C{>han}/0b{>in}/0r1/2b{>in}/5r1/21a{>pag%}/21c{han>}/21r1"},
    {34, "0A{>ma}/0C{>án}/0a{ma>ná}/0r1/2a{ma>na}/5a{ma>má}/5r1/8a{>_}/21a{ma>pag%}/21r1/21c{án>}"_cp},
    {35, "0A{>ma}/0C{>han}/0a{ma>na}/0r1/2a{ma>na}/5r1/8a{>_}/21a{ma>pag%}/21r1/21c{han>}"},
    {36, "0A{>pa}/0C{>án}/0a{pa>pina}/0r1/2a{pa>pina}/5r1/21a{pa>pagpapa}/21c{án>}"_cp},
    {37, "0A{>pa}/0C{>han}/0a{pa>pina}/0r1/2a{pa>pina}/5r1/21a{pa>pagpapa}/21c{han>}"},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_tag

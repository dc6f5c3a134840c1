// Rule table of Old Occitan (language id 55): the rule string of each model
// number. Models not listed here have no rule. Reached only through GetModelRule.
#include "kernel/rule_tables.h"

namespace tamlor::C_ooc {
namespace {

constexpr RuleRow kRows[] = {
    {1, "0a{es>\xE9s}/1s{es>*soi/*est/*es/*em/*etz/*son/}/1t{es>*s\xED" "a/*s\xED" "as/*s\xED" "a/*si\xE1m/*si\xE1tz/*s\xED" "an;*s\xEDon/}/2s{es>*fui/*fust/*fon/*fom/*fotz/*f\xF3ron/}/2h{o>\xF3}/2i{o>\xF3}/4a{>*t\xE1t}/5a{es>*ser}"},
    {2, "aver/0a{e>\xE9}/1s{v>*i/*s/*/v\xE9m/v\xE9tz/*n/}/1t{av>*\xE1ja/*\xE1jas/*\xE1ja/*aj\xE1m/*aj\xE1tz/*\xE1jan;*\xE1jon/}/2s{v>*ic;*gu\xED/*gu\xEDst/*c/*guem/*guetz/*gron/}/2g{e>\xE9}/4a{v>*gut}/5a{v>*ur}"},
    {3, "0a{a>\xE1}/2f{\xE9>e}"},
    {5, "0a{a>\xE1}/1h{>+e}/2f{\xE9>e}"},
    {21, "anar/1s{an>*vau(c)/ves*/*va(i);*vay/an\xE1m;+annam/an\xE1tz/*van/}/5a{an>*ir}"},
    {22, "dar/0a{a>\xE1}/2f{\xE9>e}"},
    {23, "auzir/1c{s>*g}/0a{i>\xED}/2f{\xED>i}"},
    {24, "0a{i>\xED}/2f{\xED>i}"},
    {25, "0a{i>\xED}/2f{\xED>i}/1g{a>+e}"},
    {28, "0a{i>\xED}/1b{o>uei*}/1c{h>l}/1h{h>}/2f{\xED>i}"},
    {31, "0A{e>\xE9}/2f{\xE9>e}/5a{>r}"},
    {40, "1s{b>*i/*pz/*p/b\xE9m/b\xE9tz/ben/}/1d{b>*ch}/2s{b>*up/*up\xEDst/*up/*ub\xE9m/*ub\xE9tz/*ubron/}/2f{\xE9>e}/5a{>*r}"},
    {43, "dever/5a{v>*ur}/2s{v>*gu\xED/*gu\xEDst/*c/*guem/*guetz/*gron/}/2j{ue>}/4a{v>*gut}"},
    {47, "plazer/1d{z>s*}/3a{z>*s}/2s{z>*c/*gu\xEDst/*c/*guem/*guetz/*gu\xE9ron/}/2f{gu>}/2g{gu>}"},
    {49, "coire/2s{i>*c/*gu\xEDst/*c/*guem/*guetz/*gu\xE9ron/}/2f{s>ss}/2g{se>ss\xE9}/5a{>r}"},
    {50, "vezer/2s{ez>*i/*ist/*i/*im/*itz/*iron/}/2h{i>\xED}/5a{z>*ir}"},
    {51, "traire/1c{i>*c}/1d{i>ig*}/2s{>*s/*s\xEDst/*s/*sem/*setz/*s\xE9ron/}/2f{s>ss}/2g{se>ss\xE9}/5a{>r}"},
    {52, "faire/1c{i>*uc}/1d{i>*s}/2s{ai>*i(s)/*ez\xEDst/*e(i);*etz/*e(ze)m/*ezetz/*eiron/}/3a{i>*z}/5a{i>*r}"},
    {53, "cazer/1d{z>s*}/3a{z>*s}/2s{z>*zec/*zegu\xEDst/*zec/*zeguem/*zeguetz/*zegu\xE9ron/}/2f{gu>}/2g{gu>}"},
    {55, "dire/1c{>*c}/1d{i>ig*}/2s{>*s/*s\xEDst/*s/*sem/*setz/*s\xE9ron;*ron/}/2f{s>ss}/2g{se>ss\xE9}/5a{>r}"},
    {57, "aduire/1c{i>*c}/1d{i>ig*}/2s{i>*s/*s\xEDst/*s/*sem/*setz/*s\xE9ron/}/2f{s>ss}/2g{se>ss\xE9}/5a{>r}"},
    {59, "aucire/1c{i>*izo}/1d{i>iz*}/2s{>*s/*s\xEDst/*s/*sem/*setz/*s\xE9ron/}/2f{s>z}/2g{se>z\xE9}/5a{>r}"},
    {62, "conoiser/1h{sz>*s}/1c{is>*sc}/1d{is>*sc}/2s{ois>*ugu\xED/*ugu\xEDst/*uc/*uguem/*uguetz/*ugron/}/2g{e>\xE9}"},
    {63, "creiser/1h{sz>*s}/1c{is>*sc}/1d{is>*sc}/2s{is>*gu\xED/*gu\xEDst/*c/*guem/*guetz/*gron/}/2g{e>\xE9}"},
    {64, "venir/1h{nz>*s}/1d{n>*nh}/1D{nh>ng}/2s{>*gu\xED/*gu\xEDst/*c;*g/*guem/*guetz/*gron/}/2g{e>\xE9}/5a{>*r}"},
    {65, "1c{>c*}/1C{nc*>*ing}/1d{n>*i(n)gn}/1D{i(n)gn>nh}/1E{>*g}/5a{>*r}"},
    {66, "1d{nd>*ign}/1D{ign>nh}/5a{>*r}"},
    {71, "valer/1d{l>*lh}/5a{>*r}"},
    {75, "conquerer/1h{sz>*s}/1d{is>*sc}/2s{er>*is/*is\xEDst/*is/*isem/*isetz/*is\xE9ron/}/2f{s>ss}/2g{se>ss\xE9}/5a{>r}"},
    {76, "a"},
    {144, "beure/1i{u>*v}/2s{u>*gu\xED/*gu\xEDst/*c/*guem/*guetz/*gron/}/2j{ue>}/3a{u>*v}/4a{u>*gut}/5a{>r}"},
    {148, "creire/1d{i>z*}/1i{i>z*}/3a{i>*s}/2a{i>*d}/5a{>r}"},
};

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_ooc

// Rule table of Old Occitan (language id 55): the rule string of each model
// number. Models not listed here have no rule. Reached only through GetModelRule.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_ooc {
namespace {

// Slashes outside braces part the items of a row, while those inside close the six values of a
// list: in model 1, value 4 of 1s is *em. A semicolon parts alternatives of one value, and either
// side of > may be empty. Tags differ by case, and some upper-case items build on their lower-case
// partner: in model 65, 1d writes i(n)gn and 1D looks for exactly that text to put nh, so a change
// to the first must be carried into the second. Rows with accented letters need the _cp suffix to
// match the code page of the stems.
constexpr RuleRow kRows[] = {
    {1,
     "0a{es>és}/1s{es>*soi/*est/*es/*em/*etz/*son/}/1t{es>*sía/*sías/*sía/*siám/*siátz/*sían;*síon/}/2s{es>*fui/*fust/*fon/*fom/*fotz/*fóron/}/2h{o>ó}/2i{o>ó}/4a{>*tát}/5a{es>*ser}"_cp},
    {2,
     "aver/0a{e>é}/1s{v>*i/*s/*/vém/vétz/*n/}/1t{av>*ája/*ájas/*ája/*ajám/*ajátz/*ájan;*ájon/}/2s{v>*ic;*guí/*guíst/*c/*guem/*guetz/*gron/}/2g{e>é}/4a{v>*gut}/5a{v>*ur}"_cp},
    {3, "0a{a>á}/2f{é>e}"_cp},
    {5, "0a{a>á}/1h{>+e}/2f{é>e}"_cp},
    {21, "anar/1s{an>*vau(c)/ves*/*va(i);*vay/anám;+annam/anátz/*van/}/5a{an>*ir}"_cp},
    {22, "dar/0a{a>á}/2f{é>e}"_cp},
    {23, "auzir/1c{s>*g}/0a{i>í}/2f{í>i}"_cp},
    {24, "0a{i>í}/2f{í>i}"_cp},
    {25, "0a{i>í}/2f{í>i}/1g{a>+e}"_cp},
    {28, "0a{i>í}/1b{o>uei*}/1c{h>l}/1h{h>}/2f{í>i}"_cp},
    {31, "0A{e>é}/2f{é>e}/5a{>r}"_cp},
    {40,
     "1s{b>*i/*pz/*p/bém/bétz/ben/}/1d{b>*ch}/2s{b>*up/*upíst/*up/*ubém/*ubétz/*ubron/}/2f{é>e}/5a{>*r}"_cp},
    {43, "dever/5a{v>*ur}/2s{v>*guí/*guíst/*c/*guem/*guetz/*gron/}/2j{ue>}/4a{v>*gut}"_cp},
    {47, "plazer/1d{z>s*}/3a{z>*s}/2s{z>*c/*guíst/*c/*guem/*guetz/*guéron/}/2f{gu>}/2g{gu>}"_cp},
    {49, "coire/2s{i>*c/*guíst/*c/*guem/*guetz/*guéron/}/2f{s>ss}/2g{se>ssé}/5a{>r}"_cp},
    {50, "vezer/2s{ez>*i/*ist/*i/*im/*itz/*iron/}/2h{i>í}/5a{z>*ir}"_cp},
    {51,
     "traire/1c{i>*c}/1d{i>ig*}/2s{>*s/*síst/*s/*sem/*setz/*séron/}/2f{s>ss}/2g{se>ssé}/5a{>r}"_cp},
    {52,
     "faire/1c{i>*uc}/1d{i>*s}/2s{ai>*i(s)/*ezíst/*e(i);*etz/*e(ze)m/*ezetz/*eiron/}/3a{i>*z}/5a{i>*r}"_cp},
    {53,
     "cazer/1d{z>s*}/3a{z>*s}/2s{z>*zec/*zeguíst/*zec/*zeguem/*zeguetz/*zeguéron/}/2f{gu>}/2g{gu>}"_cp},
    {55,
     "dire/1c{>*c}/1d{i>ig*}/2s{>*s/*síst/*s/*sem/*setz/*séron;*ron/}/2f{s>ss}/2g{se>ssé}/5a{>r}"_cp},
    {57,
     "aduire/1c{i>*c}/1d{i>ig*}/2s{i>*s/*síst/*s/*sem/*setz/*séron/}/2f{s>ss}/2g{se>ssé}/5a{>r}"_cp},
    {59,
     "aucire/1c{i>*izo}/1d{i>iz*}/2s{>*s/*síst/*s/*sem/*setz/*séron/}/2f{s>z}/2g{se>zé}/5a{>r}"_cp},
    {62,
     "conoiser/1h{sz>*s}/1c{is>*sc}/1d{is>*sc}/2s{ois>*uguí/*uguíst/*uc/*uguem/*uguetz/*ugron/}/2g{e>é}"_cp},
    {63,
     "creiser/1h{sz>*s}/1c{is>*sc}/1d{is>*sc}/2s{is>*guí/*guíst/*c/*guem/*guetz/*gron/}/2g{e>é}"_cp},
    {64,
     "venir/1h{nz>*s}/1d{n>*nh}/1D{nh>ng}/2s{>*guí/*guíst/*c;*g/*guem/*guetz/*gron/}/2g{e>é}/5a{>*r}"_cp},
    {65, "1c{>c*}/1C{nc*>*ing}/1d{n>*i(n)gn}/1D{i(n)gn>nh}/1E{>*g}/5a{>*r}"},
    {66, "1d{nd>*ign}/1D{ign>nh}/5a{>*r}"},
    {71, "valer/1d{l>*lh}/5a{>*r}"},
    {75,
     "conquerer/1h{sz>*s}/1d{is>*sc}/2s{er>*is/*isíst/*is/*isem/*isetz/*iséron/}/2f{s>ss}/2g{se>ssé}/5a{>r}"_cp},
    {76, "a"},
    {144,
     "beure/1i{u>*v}/2s{u>*guí/*guíst/*c/*guem/*guetz/*gron/}/2j{ue>}/3a{u>*v}/4a{u>*gut}/5a{>r}"_cp},
    {148, "creire/1d{i>z*}/1i{i>z*}/3a{i>*s}/2a{i>*d}/5a{>r}"},
};

}  // namespace

// Model is matched against the number stored in a row, not its position: 24 is the eighth row.
// Rows 3, 24 and 31 also serve verbs whose model is only guessed from -ar, -ir, or -er and -re, so
// editing them reaches beyond the listed verbs.
Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_ooc

// The Germanic and Celtic rule tables held to their notation and to their
// stated shape. A table is added to kUnits with one line; kQuoted holds rows
// that must stand exactly as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor {
namespace {

using GetRuleFn = Text (*)(int);

// One table, one line. Every row of it is held to the notation; once the table
// is finished, `rules` names the models that hold a rule (besides the notes,
// every other model of 0..last+1 gives the empty text), `tags` how many rule
// rows hold each tag ("1p:104"; "F" for every extra-information item, "y09"
// for each defective tense) and `sameText` the models that share one text
// ("4=108"; no other two rules do). A table holding only some of its rows has
// nullptr there.
struct Unit {
  const char* name;
  int id;  // the language's id
  GetRuleFn getRule;
  int last;               // the table's last model
  const char* notes;      // models whose row is a note on an item code, not a rule
  const char* listSizes;  // entries a person list may have, "2 3 6"
  const char* rules;      // model ranges "1-98 105-110 115"
  const char* tags;       // "tag:rows ..." for every tag the rules use
  const char* sameText;   // "a=b ..."
};

// clang-format off
const Unit kUnits[] = {
    {"C_eng", 20, &C_eng::GetRule, 122, "104-106 108-112 114-118 120-122", "2 3 6", "1-102", "1a:8 1b:5 1k:1 2e:20 2g:25 2k:1 2v:60 3e:26 3g:30 3v:53 4v:3 1f:1 2f:2 2h:1 3f:2 3h:1 4f:14 4h:1 F:1", ""},
    {"C_sve", 21, &C_sve::GetRule, 69, "61-62 64-65 67-69", "3 6", "1-58", "1a:56 1b:2 1c:2 2a:31 2b:2 2c:36 2f:27 2g:6 3a:55 3b:2 3c:19 3d:1 5a:8 5f:3 7a:58 7b:1 7x:30 7y:1", ""},
    {"C_ger", 22, &C_ger::GetRule, 115, "", "2 3 6", "1-101 103 105-110 115", "1p:108 1q:108 3p:109 3q:109 5p:11 0d:5 1b:32 1c:1 1e:1 1f:1 1g:6 1h:1 1s:2 1t:2 3a:106 3b:12 3c:64 3d:6 3f:17 4a:109 4b:5 4c:61 5b:14 5c:75 6a:4 E:4 2:2 U:1 I:2 F:4 y09:5 y22:5 y32:5", "4=108 29=37"},
    {"C_ned", 24, &C_ned::GetRule, 130, "", "6", "1-89 100-102 110-130", "0d:4 1b:23 1c:23 1g:1 1p:105 1s:8 1u:49 3a:86 3b:11 3c:25 3f:19 3p:113 3u:25 4a:113 4b:8 4c:48 4u:17 5b:1 6a:1 E:1", "29=50 46=55 82=85 117=125"},
    // Old English holds more rows with 1f, 1g, 1j, 1o, 1v and 5g than its first
    // layout (3, 42, 18, 5, 3, 9): with those counts the short-stem imperatives
    // (sete, freme, bide, hefe ...), nere, nerest, fö, föh, seoh and sagast would
    // come out wrong (sett, fremm, bidd, hebb, nerie, nerst;ners, föe, fö, sëoh,
    // sagas).
    {"C_oen", 23, &C_oen::GetRule, 104, "", "6", "1-104", "0x:29 1c:33 1d:1 1f:4 1g:43 1h:3 1i:4 1j:21 1l:7 1m:2 1n:6 1q:3 1v:4 2c:79 2d:78 2e:12 2f:3 2g:4 2h:3 2v:9 4a:90 4b:4 4c:26 5a:4 5c:1 5g:26 5h:2 5i:2 0z:1 1k:7 2k:2 1o:6 1p:104 3p:104 5p:104", "1=2"},
    {"C_nor", 25, &C_nor::GetRule, 103, "", "6", "1-103", "0a:84 1a:9 3a:81 3f:5 4a:69 4r:6 4x:42 1p:103 3p:103", "35=66"},
    {"C_ono", 17, &C_ono::GetRule, 165, "", "2 3 4 6", "10 20-22 30-35 40-42 50-53 60-61 70-74 100-101 110-115 120-121 130-134 140-142 150-158 160", "0a:52 1b:32 1d:12 1E:3 1e:7 1h:2 1i:12 1p:51 1q:51 1s:1 1t:1 3a:21 3b:22 3c:25 3E:15 3F:4 3h:37 3p:52 3q:52 4a:26 4p:52 6a:16", ""},
    {"C_dan", 26, &C_dan::GetRule, 77, "", "6", "1-77", "0a:68 1a:8 3a:60 3f:1 4a:34 4b:1 4x:32 5b:1 1p:77 3p:77", "11=50 16=32"},
    // Icelandic: the rows with their own item counts (rows shaped to the verbs of
    // each class, not to a given count); 114, 131 and 147 have no row.
    {"C_ice", 28, &C_ice::GetRule, 162, "", "6", "1-113 115-130 132-146 148-162", "0x:152 1b:20 1c:1 1d:10 1e:52 1f:20 1h:3 1m:2 1p:157 1q:158 1s:2 1t:1 3a:102 3b:60 3c:82 3d:11 3f:101 3g:6 3j:20 3k:1 3l:1 3m:2 3n:2 3p:159 3q:159 4a:90 4p:158 5a:7 6a:7 6b:23", "1=160 10=28 10=55 20=78 27=56 29=60 83=84"},
    {"C_afr", 67, &C_afr::GetRule, 17, "", "6", "1-2 10-17", "1a:2 3a:7 3b:2 4a:2 4f:5 4g:1 5a:5 E:1", ""},
    {"C_far", 75, &C_far::GetRule, 154, "", "6", "10-18 20-38 40-41 50-55 60-67 80-82 90-97 100-103 105-108 110-126 130-131 135-136 140 150-154", "1p:81 3p:89 0x:90 1a:18 1d:43 1g:2 1j:44 1s:9 3a:42 3c:40 3D:3 3d:40 3E:3 3e:10 3m:5 4a:67 4p:90 6a:2", ""},
    {"C_nyn", 77, &C_nyn::GetRule, 100, "", "6", "1-18 20-22 30-35 40-58 60-78 80-81 85-87 90-96 100", "0a:66 1a:20 1f:6 3a:56 3f:3 4a:64 4b:3 4c:41 1p:78 3p:78", ""},
    {"C_yid", 96, &C_yid::GetRule, 40, "", "6", "1-3 10-40", "0a:31 1a:1 1b:1 1p:31 1s:4 4a:34 4c:24 5b:1 5c:1", ""},
    // Welsh: the tag counts are those of our rows, each checked against its verbs' forms:
    // more stems cut by "0a" and third singulars set by "1c"-"1e", bod's present "1s",
    // whole imperatives "6s", the contracted pasts "2n"/"4n" (clywsom, gadawsom) and the
    // imperfect's "3b" (gadewit); no verbs of ours take "1f", "2e", "2a" or "2m".
    {"C_wel", 29, &C_wel::GetRule, 76, "", "6 7", "1-14 20-25 30-33 40-48 50-53 60-64 70-76", "0a:28 1a:1 1c:33 1d:23 1e:7 1g:4 1p:45 1q:48 1s:4 2E:7 2n:2 2p:44 2s:5 3a:3 3b:3 3f:4 3p:49 3q:48 3s:1 3t:1 4a:3 4n:2 4p:47 4s:2 6a:11 6p:49 6s:4 7a:48", "12=60"},
    // Old Swedish: the tag counts are those of our rows, one per model, each on its
    // exemplar verb's stem (186: the preterite-present dugha).
    {"C_osw", 18, &C_osw::GetRule, 188, "", "3 6", "10 20-22 30-36 40-45 50-72 75-84 100-107 110-121 130-154 160-178 180-188", "0a:28 0x:41 0z:9 1b:10 1f:1 1g:1 1p:122 1q:123 1s:1 1t:1 1v:1 2a:98 2b:42 3f:2 3g:1 3i:1 3p:123 3q:123 4a:123 4b:1 4c:59 5a:29 5g:104 5h:8 5i:8", "104=106 143=165 150=151 150=152"},
    {"C_ire", 30, &C_ire::GetRule, 42, "", "6 7", "1-6 11-20 30 40-42", "1a:8 1b:2 1m:1 1n:2 1p:20 2a:10 2b:3 2c:1 2l:16 2n:6 2o:6 2p:20 3a:10 3b:1 3l:19 3n:3 3p:20 4a:13 4b:1 4n:3 4p:20 5a:13 5b:1 5c:1 5l:18 5n:3 5p:20 6a:20 7a:3 7p:10 8a:4 8p:3", "41=42"},
    {"C_osc", 83, &C_osc::GetRule, 60, "", "8", "1-4 10 20 30 40 50-51 60", "1b:1 1c:1 1p:10 1q:11 1s:1 3b:11 3c:11 3p:11 3q:11 4a:4 4c:11 6b:4 6p:11", ""},
    {"C_rsw", 87, &C_rsw::GetRule, 81, "", "6", "1-6 10 20-21 30-31 40 50-52 60-62 70-75 80-81", "0x:6 0z:25 1c:2 1p:25 1s:1 3b:21 3c:21 3p:26 4a:26 4c:14 6b:1", ""},
    {"C_got", 15, &C_got::GetRule, 130, "", "2 3 6 8", "1-8 10-17 20-25 30-37 40-43 49-65 70-76 80-83 85-93 95-96 100-104 110 120-121 130", "1p:82 1q:82 2r:11 3p:82 3q:82 5p:56 1c:9 1F:1 1G:1 1g:6 1t:1 1v:2 2a:5 2c:34 2g:30 2v:74 3F:1 3G:1 3h:17 4a:23 4c:47 5g:22", "70=76"},
    {"C_mge", 27, &C_mge::GetRule, 152, "", "6", "2-13 20-25 30-34 40-43 50-57 60-67 70-75 80-83 90-94 100-104 110-117 120-131 135-137 140-146 150-152", "0b:1 0z:12 1d:6 1g:4 1h:5 1i:3 1k:11 1l:27 1p:93 1q:93 1s:5 1t:4 2a:1 2c:46 2e:37 2v:85 2w:11 3f:9 3h:1 3o:1 3p:96 3q:96 4a:82 4b:23 4c:36 5g:75 5i:1 5p:50", "104=142"},
};
// clang-format on

// Rows quoted exactly.
struct Quoted {
  const char* unit;
  int model;
  const char* rule;
};

// clang-format off
const Quoted kQuoted[] = {
    {"C_eng", 1, "2e{>d}/3v{>d}"},
    {"C_eng", 10, "2f/3f/4f/2e{>ed}/3v{>ed}"},
    {"C_eng", 7, "1k{be>*am/*are/*i/*are/*are/*are/}/2k{be>*was/*were/*was/*were/*were/*were/}/3e{>*en}"},
    {"C_eng", 75, "2g{ive>ived(U)/*ove(E)/}/3g{ive>ived(U)/*iven(E)/}"},
    {"C_eng", 91, "2g{ike>iked/*uck/}/3g{ike>iked/*uck/*icken(U)/}"},
    {"C_eng", 99, "2h/3h/4h/F20005"},
    {"C_eng", 104, "1k koko muoto"},
    {"C_eng", 105, "1a prees. yks.3"},
    {"C_eng", 106, "1b ainoastaan prees. yks.3"},
    {"C_eng", 108, "2v imperf vartalo"},
    {"C_eng", 109, "2e lis\xE4\xE4 loppuun"},
    {"C_eng", 110, "2f kahdenna loppukonsonantti"},
    {"C_eng", 111, "2g kaksi muotoa"},
    {"C_eng", 112, "2h kahdenna loppukonsonantti rinnakkaismuodoksi"},
    {"C_eng", 114, "3e lis\xE4\xE4 loppuun"},
    {"C_eng", 115, "3f kahdenna loppukonsonantti"},
    {"C_eng", 116, "3g kaksi muotoa"},
    {"C_eng", 117, "3h kahdenna loppukonsonantti rinnakkaismuodoksi"},
    {"C_eng", 118, "3v partisiippi vartalo"},
    {"C_eng", 120, "4h kahdenna loppukonsonantti rinnakkaismuodoksi"},
    {"C_eng", 121, "4f kahdenna loppukonsonantti"},
    {"C_eng", 122, "4v gerundi vartalo"},
    {"C_sve", 1, "1a{>ar}/2a{>ade}/3a{>at}/7a{>ad/at/ade/}"},
    {"C_sve", 4, "1b{>r}/2b{>+dde}/3b{>+tt}/7a{>dd/tt/dda/}"},
    {"C_sve", 16, "1a{>er}/2c{i>*a}/3a{>*it}/2f{>o}/2g{a>*\xE5}/3c{>\xBD}/5f{giv>/giv//givom/given//}/7a{>en/et/na/}"},
    {"C_sve", 56, "1a{j>*l}/2a{j>*le}/3c{ilj>*el}/3a{>at}/5a{ja>*l}/7x{ilj>_*el}/7a{>ad/at/ade/}"},
    {"C_sve", 61, "1a liit\xE4 (vaihda) vartaloon"},
    {"C_sve", 62, "1b liit\xE4 koko sanaan"},
    {"C_sve", 64, "2c vartalon vokaalin vaihtuminen"},
    {"C_sve", 65, "2f vanha mon. imperfekti"},
    {"C_sve", 67, "supiini"},
    {"C_sve", 68, "3c vartalon vokaalin vaihtuminen"},
    {"C_sve", 69, "3d lis\xE4\xE4 uusi muoto; vartalon vokaalin vaihtuminen"},
    // Rows 1 and 2 carry 1j and 5g beyond their first text, which gave nerst;ners
    // and nerie for nerest and nere; row 77 has 1f where it had 1j, which changes
    // only the last alternative and left sagas beside sagast.
    {"C_oen", 1, "1p1/1k/1j{s(t)>est}/3p1/5p1/5g{ie>e}"},
    {"C_oen", 2, "1p1/1k/1j{s(t)>est}/3p1/5p1/5g{ie>e}"},
    {"C_oen", 9, "1p3/2k/3p3/5p2"},
    {"C_oen", 25, "1p2/1c{d>+t}/1g{(t)>}/2c{i>*a}/2d{i>*u}/2e{*a>*o}/3p4/5p2/4c{i>*u}/4a{>*en}"},
    {"C_oen", 63, "0x{\xE6>:\xE6}/1p2/1g{(t)>\xFE}/2c{:\xE6>*\xEB}/2d{:\xE6>*\xEB}/3p4/5p2/4a{>*en}"},
    {"C_oen", 77, "1p1/1i{g>g(e)}/1c{ecg>*aga}/1h{aga>\xE6g}/1g{e>}/1f{(t)>t}/3p3/2c{ec>*\xE6}/2d{ec>*\xE6}/5p1/4c{ec>*\xE6}/4a{>d}/5g{ecge>*aga}/5h{aga>\xE6ge}/5i{g>g(e)}"},
    {"C_osw", 1, ""},
    {"C_osw", 10, "0x{i>\xEF}/1p1/1q5/2a{\xEF>+i}/2b{+i>*\xEB}/3p8/3q6/4a{>*in}"},
    {"C_osw", 20, "0x{u>\xFC}/1p1/1q5/2a{i\xFC>+u}/2b{+u>*\xF8}/3p8/3q6/4c{i\xFC>+u}/4a{>*in}"},
    {"C_osw", 72, "0z{>}/0x{a>\xE4}/1p23/1q5/2a{\xFEw\xE4>*tw\xF6gh}/2b{tw\xF6gh>\xFEw\xF6}/3f{\xFEw\xF6>thw\xF6gh/thw\xF6gh/thw\xF6gh/}/3p9/3q5/4c{\xE4>agh}/4a{>*in}/4b{a>\xE6\xBD}"},
    {"C_osw", 100, "1p3/1q5/3p10/3q12/4a{>a\xFE" "er}"},
    {"C_osw", 168, "1p1/1q6/1f{u\xFE>odh/odh/odh/odh/odh/odh/}/1g{u\xFE>odh/odh/odh/odh/odh/odh/}/2a{\xFE>+d}/3p33/3q34/3f{u>o/o/o/o/o/o/}/3g{u>o/o/o/o/o/o/}/4c{u>o}/4a{\xFE>dhet}/5g{er>}"},
    {"C_ger", 1, "1p1/1q8/1b{b>*}/3a{b>*tt}/3b{>e}/3p5/3c{a>\xE4}/3q8/4a{>t}"},
    {"C_ger", 2, "E/0d{in>}/1s{se>*bin/*bist/*ist/*sind/*seid/*sind/}/1t{>*i/*iest/*i/*ien/*iet/*ien/}/3a{se>*war}/3p19/3c{a>\xE4}/3q8/5p5/4a{se>wesen*}/6a{>*iend}"},
    {"C_ger", 6, "1p1/1q8/1b{a>*\xE4}/4a{>*en}/3a{ac>*u}/3p18/3c{u>\xFC}/3q8/3f{>te/test/te/ten/tet/ten/}/F22001"},
    {"C_ger", 24, "1p1/1q8/4c{i>o*}/4a{>en}/3a{i>*a}/3p19/3c{a>\xF6}/3q8/2/5c{e>+}"},
    // schmelzen takes the past endings after s and z (du schmolzest), not 3p6
    // as first quoted.
    {"C_ger", 56, "2/1p2/1q8/1b{e>*i}/4c{e>o*}/4a{>en}/3a{e>*o}/3p12/3c{o>\xF6}/3q8/5b{e>*i}"},
    {"C_ger", 76, "U/1p1/1q8/1b{\xF6>*i}/5p3/4c{\xF6>o*}/4a{>en}/3a{\xF6>*o}/3p18/3c{o>\xF6}/3q8"},
    {"C_ger", 91, "1p15/1q8/1g{\xF6>*a}/5b{\xF6>_a}/4c{\xF6>o*}/4a{>t}/3a{\xF6>*o}/3b{>te}/3p5/3c{onn>\xF6nnt}/3q8/y09/y22/y32"},
    {"C_ned", 1, "1p1/1b{v>+f}/1c{v>+f}/3a{ij>*ee}/3b{v>f}/3c{ee>e}/3p5/4c{ij>e*}/4a{>en}"},
    {"C_ned", 28, "0d{an>}/1s{>+/at/at/an/an/an/}/3a{a>*ing}/3p5/4a{>*an}"},
    {"C_ned", 64, "1p1/3a{e>*oo}/3c{oo>o}/3p5/3f{er>*oer;zweerde/*oer;zweerde/*oer;zweerde/*oeren;zweerden/*oeren;zweerden/*oeren;zweerden/}/4c{e>o*}/4a{>en}/1u2"},
    {"C_ned", 100, "E/0d{jn>}/1s{zi>*ben/*bent/*is/zijn/zijn/zijn/}/3a{zi>*wa}/3p6/4a{zi>weest*}/5b{zi>*wees}/6a{>*end}"},
    {"C_ned", 117, "1p1/3p4/4a{>+}/1u2/3u4/4u2"},
    {"C_nor", 1, "0a{e>}/1p3/1a{v\xE6r>*er}/3p3/3a{\xE6r>*ar}/4a{>+t}"},
    {"C_nor", 2, "1p4/3p6/4a{>+tt}"},
    {"C_nor", 67, "0a{e>}/1a{r>*}/1p3/3p8/3a{\xF8r>*u}/4x{\xF8r>*u}/4a{>t}"},
    {"C_ono", 10, "0a{a>}/1p4/1q7/3b{\xED>*ei}/3E{tt>+zt}/3c{\xED>*i}/3h{\xED>*i}/3p8/3q7/4a{\xED>*i}/4p{>inn}"},
    {"C_ono", 30, "0a{a>}/1p4/1q7/3b{e>*a}/3E{stt/tt/>+zt/+zt/}/3c{e>*u}/3h{e>*y}/3p8/3q7/4a{e>*o}/4p{>inn}"},
    // 3q11, not 3q7: the past subjunctive keeps the dental of the indicative instead of
    // reading the subjunctive endings onto the bare stem.
    {"C_ono", 110, "0a{a>}/1p5/1q7/3F{ll\xF0/gg\xF0/\xF0\xF0/t\xF0/>+l\xF0/+g\xF0/+dd/+tt/}/3p9/3q11/4p{>\xF0r}"},
    {"C_ono", 160, "0a{a>}/1s{>*em/*ert;*est/*er;*es/*erum/*eru\xF0/*eru/}/1t{>*sj\xE1/*s\xE9r/*s\xE9/*s\xE9m/*s\xE9\xF0/*s\xE9/}/3b{e>*a}/3c{e>*\xE1}/3h{e>*\xE6}/3p8/3q7/4p{>*it}"},
    {"C_dan", 1, "0a{e>}/1p3/1a{v\xE6r>*er}/3p3/3a{\xE6r>*ar}"},
    {"C_wel", 1, "1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},
    {"C_wel", 3, "1p4/1c{a>+}/1d{a>*ai}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},
    {"C_wel", 25, "1p4/1c{a>+}/1d{y>*y^}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},
    {"C_wel", 30, "0a{hau>}/1p11/1q15/2p13/3p12/3q12/4p14/6p17/7a{>haol}"},
    {"C_wel", 50, "1p4/1d{o>*y}/1q8/2E{nn>+n}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},
    {"C_wel", 73, "1s{mynd>*af/*ei/*\xE2/*awn/*ewch/*\xE2nt/*eir/}/1g{mynd>*el}/1q8/3a{mynd>*a}/3p5/3f{a>el}/3q9/2s{mynd>*euthum/*aethost/*aeth/*aethom/*aethoch/*aethont/*aethpwyd/}/4s{mynd>*aethwn/*aethit/*aethai/*aethem/*aethech/*aethent/*aethid/}/6a{mynd>*a}/6p10/7a{>}"},
    {"C_ire", 1, "1p4/2l/2p9/3l/3p13/4p17/5l/5p21/6a{>////aig\xED//}/7p{>adh}"},
    {"C_ire", 3, "1a{i>+}/1b{+>i}/1p4/1n{a>//////ea/}/2l/2p9/2n{i>///+///+/}/3a{i>}/3l/3p28/3n{l>/il/////il/}/4a{i>+}/4p17/5l/5a{i>}/5p21/6a{il>////lai+g\xED//}"},
    {"C_ire", 14, "1p6/1m{abair>deirim/deir/deir/deirimid/deir/deir/deirtear/}/2a{abair>*d\xFAirt}/2n{irt>///r///r/}/2p9/3a{aba>de*}/3p14/4a{abai>d\xE9*a}/4p17/5a{abai>d\xE9*a}/5p21/6a{air>////+raig\xED//}/8a{abair>*r\xE1i}/8p{>te}/7p{abair>*r\xE1}"},
    {"C_ire", 20, "1a{igh>}/1b{>i}/1n{e>/+/+//+/+//}/1p5/2a{t\xE9>cua*}/2l/2n{aigh>///+////}/2o{t\xE9igh>*chuathas}/2p9/3a{igh>}/3n{e>//+//+///}/3b{>i}/3l/3p14/4a{t\xE9igh>r*ach}/4n{f>+/+/+/+/+/+//}/4p17/5a{t\xE9igh>r*ach}/5n{f>+//+/+/+/+//}/5l/5p21/6a{h>////*\xED//}/8a{t\xE9igh>*dul}"},
    {"C_ire", 30, "1p6/2a{t\xE1>b\xED*}/2l/2p12/2n{\xED>///+////}/2o{t\xE1>*bh\xEDothas}/3a{t\xE1>b*}/3l/3p16/4a{t\xE1>be*i}/4p18/4n{fi>+/+/+/+/+/+//}/5a{t\xE1>be*i}/5l/5p22/5n{fi>+/+/+/+/+/+//}/5c{i+fe>}/6a{t\xE1>/b\xED*///b\xEDg\xED*//}"},
    {"C_dan", 2, "0a{e>}/1p4/1a{v>*}/3p7/4x{v>*f}/4a{>+t}"},
    {"C_dan", 29, "0a{e>}/1a{i>*e}/1p3/3p8/3a{>*s}/4x{>*s}/4a{>t}/5b{i>*e}"},
    // Icelandic 1 (vekja) reads the present endings 21 and 12: after k and g the
    // j falls before i (vekið, veki); the past plural takes the u-umlaut (vöktum, not
    // "vaktum"); the other stem changes and the participle are as quoted.
    {"C_ice", 1, "0x{ja>}/1p21/1q12/3a{>t}/3b{e>*a}/3c{*a>*\xF6}/3p11/3q11/4a{e>*a}/4p{>i\xF0}"},
    {"C_ice", 35, "0x{a>}/1p7/1q10/3p11/3q11"},
    {"C_ice", 73, "0x{a>}/1p18/1q10/3d{\xED>*ei}/3c{\xED>*i}/3p17/3f{\xED>+i}/3q11/4a{\xED>+i}/4p{>i\xF0}/1m{>/+ir/////}/3m{\xEDn>/ein*dist/////}"},
    {"C_ice", 148, "0x{a>}/1h{>a}/1e{\xF3>*\xE6}/1p16/1q10/3a{\xF3>e*}/3c{>r*}/3d{>r*}/3f{>*r}/3p11/3q11/4p{>*i\xF0}/3m{\xF3>\xE9ri*/\xE9ri*r/\xE9ri*/\xE9rum*/\xE9ru\xF0*/\xE9ru*/}/3n{\xF3>\xE9ri*/\xE9ri*r/\xE9ri*/\xE9rum*/\xE9ru\xF0*/\xE9ru*/}"},
    {"C_far", 10, "0x{a>}/1p4/3d{e>*a}/3E{CC>C}/3c{e>*u}/3p8/4a{e>*u}/4p{>in}"},
    {"C_far", 12, "0x{a>}/1d{ja>*e}/1j{ja>*e}/1p4/3d{ja>*a}/3D{d>+t}/3e{+t>}/3c{ja>*u}/3p8/4a{ja>*o}/4p{>in}"},
    {"C_far", 92, "0x{a>}/1s{m*>an(n)/an(s)t/an(n)/unna;*munnu/unna;*munnu/unna;*munnu/}/3a{n>+}/3p10/4p{>a\xF0}"},
    {"C_far", 130, "0x{a>}/1p6/3p10/4p{>t}"},
    {"C_nyn", 1, "0a{e>}/1p1/3p2/4a{>a}"},
    {"C_nyn", 3, "0a{e>}/1p5/3p11/3f{>te/te/te/te/te/te/}/4a{>t}"},
    {"C_nyn", 76, "0a{e>}/1a{a>*je}/1p3/3a{ang>*jekk}/3p3/4a{ang>*jeng}/4c{>*e}"},
    {"C_nyn", 85, "1p6/3p8/4a{>dd}/4b{dd>tt}"},
    {"C_afr", 1, "5a{>end}"},
    {"C_afr", 11, "1a{wees>*is}/3a{ees>*as}/3b{ees>*are}/4a{\xEA>*ad}/5a{wees>*synde}/E"},
    {"C_yid", 35, "0a{n>}/1s{sei>*bin/*bist/*is/*\xB4\xB4" "enen/*\xB4\xB4" "ent/*\xB4\xB4" "enen/}/4c{sei>we*}/4a{>n}/5b{sei>*sei}/5c{sei>*seit}"},
    {"C_yid", 36, "0a{n>}/1s{b>b/*st/*t/bn/*t/bn/}/4c{ob>*a}/4a{>t}"},
    // The weak verbs' past subjunctive keeps its dental: group 10 (-ðiâ ...).
    {"C_osc", 1, "1p1/1q2/3b{j>i}/3c{j>i}/3p6/3q10/6b{j>+\xEE}/6p3/4c{j>+\xEE}/4a{>\xF0" "aR}"},
    {"C_osc", 10, "1p1/1q2/3b{\xEE>+i}/3c{\xEE>*ai}/3p4/3q5/6p3/4c{\xEE>+i}"},
    // wesan: third plural eRun, the past plural with R (wâRum).
    {"C_osc", 51, "1s{wes>*em/*es/*est///*eRum/*eRe\xF0/*eRun/}/1q2/3b{es>*\xE2R}/3c{e>*a}/3p4/3q5/6p3/4c{e>e}"},
    {"C_osc", 60, "1p1/1q2/3b{a>*\xF4}/3c{a>*\xF4}/3p4/3q5/6p3/4c{a>a}"},
    // kalla's imperative second singular is kalla.
    {"C_rsw", 1, "0z{a>}/1p5/3p6/6b{>a}/4a{>at}"},
    {"C_rsw", 52, "0z{a>}/1s{wes>*\xE6m/*\xE6st/*\xE6s;*\xE6R/*\xE6Rum/*\xE6Rin/*\xE6Ru/}/3p4/3c{e>*a}/3b{es>*\xE4R}/4a{>it}/4c{s>*R}"},
    {"C_rsw", 73, "0x{a>\xE4}/1p3/3p4/3c{\xE4>*ikk}/3b{\xE4>*ing}/4a{>inn}/4c{\xE4>*ang}"},
    {"C_rsw", 80, "0z{u>}/1c{i>*\xE6i}/1p4/3p12/3c{t>*ss}/3b{t>*ss}/4a{>inn}"},
    {"C_got", 1, "1c{i>*ai}/1p11/1g{/tt/////>/+st/////}/1q12/2v{t>*ss}/3p9/3q10/3h{ssd>ss}"},
    {"C_got", 10, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/3p11/3q12/5p2/4c{ei>*i}"},
    {"C_got", 12, "1p5/1q6/2v{ei>*i}/2c{*i>*ai}/2g{t/tt/t/>+\xFE/+st/+\xFE/}/3p11/3q12/5p2/4c{ei>*i}/5g{t>+\xFE}"},
    {"C_got", 70, "1p5/1q6/2r1/2g{/tt//>/+st//}/3p11/3q12/5p2"},
    {"C_got", 95, "1p5/1q6/2v{i>*\xEA}/2c{\xEA>a}/3p11/3q12/5p2/1F{wis>*im/*is/*ist/*siju/*sijuts/*sijum/*siju\xFE/*sind/}/1G{wis>*sijau/*sijais/*sijai/*sijaiwa/*sijaits/*sijaima/*sijai\xFE/*sijaina/}"},
    {"C_got", 96, "1v{j>*}/1p12/1q12/1t{>jau_/eis_/i_/eiwa_/eits_/eima_/ei\xFE_/eina_/}/2v{j>*}/3p9/3q10/4a{j>*ts}"},
    {"C_got", 130, "1p5/1q6/2v{>\xF4}/3p9/3q10/4c{>\xF4}/4a{>_\xFE" "s}"},
    {"C_got", 9, ""},
    {"C_mge", 2, "1l{i\xDF>*ei}/1d{\xDF>+}/1p1/1q2/2v{\xDF\xDF>+s}/3p9/3q9/3h{+st>+ss}/3f{wi>w\xEB}/4a{>*en}/4b{\xDF\xDF>st+}"},
    {"C_mge", 41, "0z{>n}/1l{\xEB>*i}/1p5/1q6/2v{\xEB>*\xE6}/2c{\xE6>a}/2e{\xE6>\xE2}/3p11/3q12/5p2/4c{\xEB>*o}/4a{>*en}"},
    {"C_mge", 94, "0z{>n}/1s{>n;st\xEAn*/st;st\xEAst*/t;st\xEAt*/n;st\xEAn*/t;st\xEAt*/nt;st\xEAnt*/}/1t{\xE2>*\xEA/*\xEAst/*\xEA/*\xEAn/*\xEAt/*\xEAn/}/1i{\xEA>\xE2}/2v{\xE2>*\xFC" "end}/2c{\xFC" "end>uont}/2e{\xFC" "e>uo}/3p11/3q12/4a{>*n}"},
    {"C_mge", 150, "0z{>n}/0b{>len}/1p3/1q3/3p9/3q9/4a{>(le)t}"},
};
// clang-format on

const Unit& UnitNamed(const std::string& name) {
  for (const Unit& u : kUnits)
    if (name == u.name) return u;
  ADD_FAILURE() << name << " is not in kUnits";
  return kUnits[0];
}

// The models of "1-98 105 110-112".
std::set<int> Models(const char* ranges) {
  std::set<int> models;
  std::istringstream in(ranges);
  std::string range;
  while (in >> range) {
    const size_t dash = range.find('-');
    const int from = std::stoi(range.substr(0, dash));
    const int to = dash == std::string::npos ? from : std::stoi(range.substr(dash + 1));
    for (int m = from; m <= to; ++m) models.insert(m);
  }
  return models;
}

std::set<int> Numbers(const char* list) {
  std::set<int> numbers;
  std::istringstream in(list);
  for (int n; in >> n;) numbers.insert(n);
  return numbers;
}

// One item of a rule: where it starts, its text, its tag.
struct Item {
  size_t at;
  std::string text;
  std::string tag;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit);
}

// The tag an item begins with; empty when it begins with none.
std::string TagOf(const std::string& item) {
  if (item == "E" || item == "I" || item == "U" || item == "2") return item;
  if (item.size() >= 2 && item[0] == 'F' && AllDigits(item.substr(1))) return "F";
  if (item.size() == 3 && item[0] == 'y' && AllDigits(item.substr(1))) return item;
  if (item.size() >= 2 && item[0] >= '0' && item[0] <= '8' && IsAsciiLetter(item[1]))
    return item.substr(0, 2);
  return "";
}

// The rule cut at the "/" outside braces; problems go to errors.
std::vector<Item> SplitItems(const std::string& rule, std::vector<std::string>& errors) {
  std::vector<Item> items;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i <= rule.size(); ++i) {
    const char c = i < rule.size() ? rule[i] : '/';
    if (c == '{' && ++depth > 1) errors.push_back("braces inside braces");
    if (c == '}' && --depth < 0) {
      errors.push_back("\"}\" without \"{\"");
      depth = 0;
    }
    if (c == '/' && (depth == 0 || i == rule.size())) {
      if (depth > 0) errors.push_back("\"{\" not closed");
      items.push_back({start, rule.substr(start, i - start), ""});
      start = i + 1;
    }
  }
  for (Item& item : items) {
    if (item.text.empty())
      errors.push_back("an empty item (a \"/\" at the start, the end or doubled)");
    item.tag = TagOf(item.text);
  }
  return items;
}

// Where the kernel's item lookup finds a tag: the start of the rule or the first
// place right after a "/" (braces or not); npos when nowhere.
size_t KernelFinds(const std::string& tag, const std::string& rule) {
  if (rule.compare(0, tag.size(), tag) == 0) return 0;
  for (size_t p = rule.find('/'); p != std::string::npos; p = rule.find('/', p + 1))
    if (rule.compare(p + 1, tag.size(), tag) == 0) return p + 1;
  return std::string::npos;
}

// The entries of a person list ("a/b//" has three); 1 for a text without "/".
int ListEntries(const std::string& text, bool& closed) {
  closed = text.empty() || text.back() == '/' || text.find('/') == std::string::npos;
  return static_cast<int>(std::count(text.begin(), text.end(), '/'));
}

// Everything the notation asks of one rule row; the problems found.
std::vector<std::string> NotationProblems(const std::string& rule, const std::set<int>& listSizes) {
  std::vector<std::string> errors;
  if (rule.size() > common::kMaxRuleLength) errors.push_back("longer than 255 characters");
  const std::vector<Item> items = SplitItems(rule, errors);
  std::set<std::string> tags;
  for (const Item& item : items) {
    const std::string& t = item.text;
    if (item.tag.empty()) {
      errors.push_back("item \"" + t + "\" begins with no tag");
      continue;
    }
    if (!tags.insert(item.tag).second)
      errors.push_back("tag " + item.tag + " stands twice; the second is never read");
    if (KernelFinds(item.tag, rule) != item.at)
      errors.push_back("the lookup of " + item.tag + " finds another place than its item");
    const std::string rest = t.substr(item.tag.size());
    if (rest.empty() || AllDigits(rest)) continue;  // flag or number item
    // A substitution: "{from>to}" and nothing after it.
    const size_t gt = rest.find('>');
    const size_t close = rest.find('}', gt == std::string::npos ? 0 : gt);
    if (rest[0] != '{' || gt == std::string::npos || close != rest.size() - 1) {
      errors.push_back("item \"" + t +
                       "\" is neither a number, a flag nor a {from>to} substitution");
      continue;
    }
    if (rule.find(item.tag) != item.at)
      errors.push_back("the text of tag " + item.tag + " stands before its substitution");
    const std::string from = rest.substr(1, gt - 1);
    const std::string to = rest.substr(gt + 1, close - gt - 1);
    bool fromClosed = true, toClosed = true;
    const int fromEntries = ListEntries(from, fromClosed);
    const int toEntries = ListEntries(to, toClosed);
    if (!fromClosed || !toClosed)
      errors.push_back("item \"" + t + "\": a person list entry not closed by \"/\"");
    for (int n : {fromEntries, toEntries})
      if (n > 0 && !listSizes.contains(n))
        errors.push_back("item \"" + t + "\": a person list of " + std::to_string(n) + " entries");
    if (fromEntries > 0 && toEntries > 0 && fromEntries != toEntries)
      errors.push_back("item \"" + t + "\": from-list and to-list of different lengths");
  }
  // The kernel reads these in every language, after any "/".
  for (size_t p = 0; p < rule.size(); ++p) {
    if (p > 0 && rule[p - 1] != '/') continue;
    const char c = rule[p];
    const bool kernelTag = c == 'F' || c == 'I' || c == 'U' || c == 'Y' ||
                           ((c == 'y' || c == 'z') && p + 2 < rule.size() && IsDigit(rule[p + 1]) &&
                            IsDigit(rule[p + 2]));
    const bool itemStart =
        std::any_of(items.begin(), items.end(), [p](const Item& i) { return i.at == p; });
    if (kernelTag && !itemStart)
      errors.push_back(std::string("a person entry begins with \"") + c +
                       "\", which the kernel reads as an item");
  }
  return errors;
}

TEST(GermanicRuleTables, EveryRowKeepsToTheNotation) {
  for (const Unit& unit : kUnits) {
    const std::set<int> listSizes = Numbers(unit.listSizes);
    const std::set<int> notes = Models(unit.notes);
    std::set<char> firstChars;  // of items other than the lone flags "E" and "2"
    std::set<std::string> loneFlags;
    for (int m = 1; m <= unit.last; ++m) {
      const std::string rule = unit.getRule(m);
      if (rule.empty() || notes.contains(m)) continue;
      for (const std::string& problem : NotationProblems(rule, listSizes))
        ADD_FAILURE() << unit.name << " model " << m << ": " << problem << "\n  " << rule;
      std::vector<std::string> ignored;
      for (const Item& item : SplitItems(rule, ignored)) {
        if (item.text == "E" || item.text == "2")
          loneFlags.insert(item.text);
        else if (!item.text.empty())
          firstChars.insert(item.text[0]);
      }
    }
    for (const std::string& flag : loneFlags)
      EXPECT_FALSE(firstChars.contains(flag[0]))
          << unit.name << ": the lone flag " << flag
          << " shares its character with another item of the table";
  }
}

TEST(GermanicRuleTables, LookUpKeepsTheContract) {
  for (const Unit& unit : kUnits) {
    SCOPED_TRACE(unit.name);
    for (int m : {0, -1, -32768, unit.last + 1, 65535, 65536})
      EXPECT_EQ(unit.getRule(m), "") << "model " << m;
  }
  // The 16 bits are read unsigned: model 65536 is model 0, 65537 model 1.
  EXPECT_EQ(C_afr::GetRule(65537), C_afr::GetRule(1));
}

// The engine reaches a table by its language's descriptor: once a descriptor
// names a table, it is the language's unit.
TEST(GermanicRuleTables, DescriptorsNameTheirOwnTable) {
  for (const Unit& unit : kUnits)
    if (RuleTable table = FindRuleTable(unit.id)) {
      EXPECT_EQ(table, unit.getRule) << unit.name;
      EXPECT_EQ(GetModelRule(unit.id, 1), unit.getRule(1)) << unit.name;
    }
  EXPECT_EQ(FindRuleTable(67), &C_afr::GetRule);
}

TEST(GermanicRuleTables, QuotedRowsStandAsWritten) {
  for (const Quoted& q : kQuoted)
    EXPECT_EQ(UnitNamed(q.unit).getRule(q.model), q.rule) << q.unit << " model " << q.model;
}

// The kernel's item lookups on rows as the modules read them: a lone flag at
// the start of a rule or inside it, a person list, a number, an absent item.
TEST(GermanicRuleTables, KernelLookupsReadTheRows) {
  const Text german2 = C_ger::GetRule(2);
  Text from, to;
  ASSERT_TRUE(GetRuleTagSubstitution("1s", german2, from, to));
  EXPECT_EQ(from, "se");
  EXPECT_EQ(to, "*bin/*bist/*ist/*sind/*seid/*sind/");
  EXPECT_EQ(GetRuleTagNumber("3p", german2), 19);
  EXPECT_EQ(GetRuleTagNumber("E", german2), 0);
  EXPECT_EQ(GetRuleTagNumber("2v", german2), -1);
  EXPECT_EQ(GetRuleTagNumber("2", C_ger::GetRule(56)), 0);
  EXPECT_EQ(GetRuleTagNumber("2", C_ger::GetRule(24)), 0);
  EXPECT_EQ(GetRuleTagNumber("y22", C_ger::GetRule(91)), 0);
  EXPECT_EQ(GetRuleTagNumber("F", C_eng::GetRule(99)), 20005);
  EXPECT_EQ(GetRuleTagNumber("F", C_ger::GetRule(6)), 22001);
  EXPECT_EQ(GetRuleTagNumber("E", C_afr::GetRule(11)), 0);
  EXPECT_EQ(C_eng::GetRule(103), "");
  EXPECT_EQ(C_eng::GetRule(104), "1k koko muoto");
  EXPECT_EQ(C_sve::GetRule(59), "");
  EXPECT_EQ(C_sve::GetRule(60), "");
  // Proto-Norse starts its rules at class numbers; model 51 gives its present
  // as a list only, whose two dual entries are empty.
  EXPECT_EQ(C_osc::GetRule(5), "");
  EXPECT_EQ(C_osc::GetRule(59), "");
  const Text wesan = C_osc::GetRule(51);
  EXPECT_EQ(GetRuleTagNumber("1p", wesan), -1);
  ASSERT_TRUE(GetRuleTagSubstitution("1s", wesan, from, to));
  EXPECT_EQ(from, "wes");
  EXPECT_EQ(GetSlashItem(to, 4), "");
  EXPECT_EQ(GetSlashItem(to, 5), "");
  EXPECT_EQ(GetSlashItem(to, 8), "*eRun");
}

// One finished table against its stated shape.
void CheckTable(const Unit& table) {
  SCOPED_TRACE(table.name);
  const Unit& unit = table;
  const std::set<int> rules = Models(table.rules);
  const std::set<int> notes = Models(unit.notes);
  std::map<std::string, int> rowsWithTag;
  std::map<std::string, int> firstModelOfText;
  std::set<std::pair<int, int>> same;
  int rows = 0;
  for (int m = 0; m <= unit.last + 1; ++m) {
    const std::string rule = unit.getRule(m);
    if (rules.contains(m)) {
      EXPECT_FALSE(rule.empty()) << "model " << m << " has no rule";
    } else if (notes.contains(m)) {
      EXPECT_FALSE(rule.empty()) << "model " << m << " has no note";
    } else {
      EXPECT_EQ(rule, "") << "model " << m << " has a row but is not a listed model";
    }
    if (rule.empty() || !rules.contains(m)) continue;
    ++rows;
    std::vector<std::string> ignored;
    std::set<std::string> tags;
    for (const Item& item : SplitItems(rule, ignored)) tags.insert(item.tag);
    for (const std::string& tag : tags) ++rowsWithTag[tag];
    auto [first, isNew] = firstModelOfText.emplace(rule, m);
    if (!isNew) same.emplace(first->second, m);
  }
  EXPECT_EQ(rows, static_cast<int>(rules.size()));
  std::map<std::string, int> stated;
  std::istringstream in(table.tags);
  for (std::string entry; in >> entry;) {
    const size_t colon = entry.find(':');
    stated[entry.substr(0, colon)] = std::stoi(entry.substr(colon + 1));
  }
  for (const auto& [tag, count] : stated)
    EXPECT_EQ(rowsWithTag[tag], count) << "rows holding tag " << tag;
  for (const auto& [tag, count] : rowsWithTag)
    EXPECT_TRUE(stated.contains(tag))
        << "tag " << tag << " (" << count << " rows) is not one of the table's tags";
  std::set<std::pair<int, int>> statedSame;
  std::istringstream pairs(table.sameText);
  for (std::string pair; pairs >> pair;) {
    const size_t eq = pair.find('=');
    statedSame.emplace(std::stoi(pair.substr(0, eq)), std::stoi(pair.substr(eq + 1)));
  }
  EXPECT_EQ(same, statedSame) << "models sharing one text";
}

TEST(GermanicRuleTables, FinishedTablesHaveTheirStatedShape) {
  for (const Unit& table : kUnits)
    if (table.rules != nullptr) CheckTable(table);
}

// The checks themselves, on rows that break the notation.
TEST(GermanicRuleTables, NotationCheckFindsBrokenRows) {
  const std::set<int> six{6};
  struct Case {
    std::string rule;
    const char* problem;
  };
  const Case cases[] = {
      {"/1p1", "an empty item"},
      {"1p1/", "an empty item"},
      {"1p1//3p2", "an empty item"},
      {"1p1/x{a>b}", "begins with no tag"},
      {"9a{a>b}", "begins with no tag"},
      {"1a{a>b}/1a{c>d}", "stands twice"},
      {"3a{4a>b}/4a{>t}", "stands before its substitution"},
      {"3a{>x/4a/y/z/w/v/}/4a{>t}", "finds another place"},
      {"1a{a>b}c", "neither a number"},
      {"1a{a>b", "not closed"},
      {"1a{{a>b}}", "braces inside braces"},
      {"1s{a>b/c/}", "a person list of 2 entries"},
      {"1s{a/b/c/d/e/f/>b/c/d/e/f/g}", "not closed by"},
      {"1s{>a/b/c/d/e/f/}/3s{a/b/c/d/e/f/>a/b/c/}", "a person list of 3 entries"},
      {"1s{>a/Ub/c/d/e/f/}", "which the kernel reads as an item"},
      {"1s{>a/y09/c/d/e/f/}", "which the kernel reads as an item"},
      {"1a{>" + std::string(251, 'a') + "}", "longer than 255"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> problems = NotationProblems(c.rule, six);
    EXPECT_TRUE(
        std::any_of(problems.begin(), problems.end(),
                    [&c](const std::string& p) { return p.find(c.problem) != std::string::npos; }))
        << c.rule << " should show \"" << c.problem << "\"";
  }
  for (const char* good :
       {"1p1/1q8/1b{b>*}/3a{b>*tt}", "E/0d{in>}/1s{se>*bin/*bist/*ist/*sind/*seid/*sind/}",
        "2h/3h/4h/F20005", "U/1p1", "1p15/y09/y22/y32", "1g{/tt/////>/+st/////}"})
    EXPECT_TRUE(NotationProblems(good, six).empty()) << good;
}

}  // namespace
}  // namespace tamlor

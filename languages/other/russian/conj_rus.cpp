/*
 * Rewrites the transcribed stem of a Russian infinitive into one of its forms, using a table of
 * numbered classes. On first use each class row is converted to the one-byte stress mark, split
 * into its form items and its rule string, and the items are compiled into small matchers.
 * ApplyClassItem then runs the compiled items of a class, while ApplyPattern interprets an item
 * handed in by the caller through the kernel's transducer. The two paths share one notation, so a
 * change to it has to be made in both.
 */
#include "languages/other/russian/conj_rus.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/transducer.h"
#include "languages/common/code_page.h"

namespace tamlor::Conj_rus {
namespace {

// A pattern is a run of items, each closed by "/", then optionally "|" and the rule string. Class
// 84 shows the layout: item 1 is the mark "s", items 2 to 7 the six persons from "chu" to "jat",
// item 8 the past in "l", items 9 and 10 the imperatives, 11 and 12 the gerunds, 13 to 16 the
// participles. An absent form still needs its "/", or the later items move down one field.
struct ClassRow {
  // Used directly as an index into a table of 256 entries, so it must lie between 0 and 255 and be
  // unique. Number 0 has to stay free, because unknown class numbers are answered from that entry.
  int number;
  // Alternatives inside an item are separated by "\" here and not by "|", since the first "|" of
  // the row ends the forms. The strings are raw literals, so a backslash and the double quote that
  // stands for ё need no escape, but a closing round bracket followed by a double quote would end
  // the literal early.
  const char* pattern;  // UTF-8 source text; "´" becomes the 8-bit stress mark
};

// The classes. Stem: the infinitive without its reflexive suffix and without
// "t'", "ch'" or "i". Transcription: je е, je" ё, zh ж, kh х, c ц, ch ч,
// sh ш, shh щ, ` ъ, y ы, ' ь, é э, ju ю, ja я; "´" after the stressed vowel.
// clang-format off
constexpr ClassRow kClasses[] = {
    // Second conjugation -ать/-ять/-еть/-ить with end stress or mobile stress.
    {1, R"(-/*<pa:plju´>/*<a:i´sh'>/*<a:i´t>/*<a:i´m>/*<a:i´tje>/*<a:ja´t>/*<:´l>/*<a:i´>/*<a:i´tje>/*<je:ja>/*<:vshi>/*<je:jashhij>/*<:vshij>/*<je:imyj>/*<:vshyj>/|0a{a>a´}/0b1)"},
    {2, R"(s/*<e:eju>/*<:jesh'>/*<:jet>/*<:jem>/*<:jetje>/*<:jut>/*<:l>/*<:j>/*<:jtje>/*<:ja>/*<:vshi>/*<:jushhij>/*<:vshij>///)"},
    {3, R"(-/*<je:ju´>/*<je:i´sh'>/*<je:i´t>/*<je:i´m>/*<je:i´tje>/*<je:ja´t>/*<:´l>/*<je:i´>/*<je:i´tje>/*<je:ja´>/*<:´vshi>/*<je:ja´shhij>/*<:´vshij>/*<je:i´myj>//|0a{e>e´})"},
    {4, R"(-/*<yz:yzu´>\*<ys:ysu´>/*<:je"sh'>/*<:je"t>/*<:je"m>/*<:je"tje>/*<:u´t>/*<z:´z>\*<s:´s>/*<:i´>/*<:i´tje>/*<t:ja>/*<:">?<t:shi>/*<t:ushhij>/*<:">?<t:shij>/*<t:omyj>/*<t:je"nnyj>/|2b{z>zl}/0a{y>y´}/0b1)"},
    {5, R"(s/*<bi:blju>\*<vi:vlju>\*<mi:mlju>\*<pi:plju>\*<fi:flju>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:l>/*/*<:tje>/*<i:ja>/*<:ivsh>?/*<:jashh>?<:j>/*<:ivsh>?<:j>/*<:myj>/*<i:ljennyj>/|0b1)"},
    {6, R"(s/*<ezdi:ezzhu>\*<zi:zhu>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:l>/*/*<:tje>/*<i:ja>/*<:vshi>/*<i:jashhij>/*<:vshij>/*<:myj>/*<ezdi:ezzhjennyj>\*<zi:zhjennyj>/|0b1)"},
    {7, R"(s/*<zhi:zhu´>\*<chi:chu´>\*<shi:shu´>\*<shhi:shhu´>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:at>/*<:´l>/*<:´>/*<:´tje>/*<i:a´>/*<:´vshi>/*<i:ashhij>/*<:´vshij>/*<:myj>/*<i:jennyj>/|0a{i>i´}/0b1)"},
    {8, R"(s/*<li:lju´>\*<ni:nju´>\*<ri:rju´>\*<ai:aju´>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:´l>/*<:´>/*<:´tje>/*<i:ja´>/*<:´vshi>/*<i:jashhij>/*<:´vshij>/*<:myj>/*<i:jennyj>/|0a{i>i´}/0b1)"},
    {9, R"(s/*<li:lju>\*<ni:nju>\*<ri:rju>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:l>/*<i:'>/*<i:'tje>/*<i:ja>/*<:vshi>/*<i:jashhij>/*<:vshij>/*<:myj>/*<i:jennyj>/|0b1)"},
    // First conjugation -ать/-ять/-еть with -аю, -яю, -ею.
    {61, R"(-/*<a:a´ju>/*<:´jesh'>/*<:´jet>/*<:´jem>/*<:´jetje>/*<:´jut>/*<:´l>/*<:´j>/*<:´jtje>/*<:´ja>/*<:´vshi>/*<:´jushhij>/*<:´vshij>/*<:´jemyj>/*<:nnyj>/|0a{a>a´})"},
    {62, R"(s/*<a:aju>/*<:jesh'>/*<:jet>/*<:jem>/*<:jetje>/*<:jut>/*<:l>/*<:j>/*<:jtje>/*<:ja>/*<:vshi>/*<:jushhij>/*<:vshij>/*<:jemyj>/*<:nnyj>/)"},
    {63, R"(-/*<ja:ja´ju>/*<:´jesh'>/*<:´jet>/*<:´jem>/*<:´jetje>/*<:´jut>/*<:´l>/*<:´j>/*<:´jtje>/*<:´ja>/*<:´vshi>/*<:´jushhij>/*<:´vshij>/*<:´jemyj>/*<:nnyj>/|0a{a>a´}/0b1)"},
    {64, R"(-/*<e:e´ju>/*<:´jesh'>/*<:´jet>/*<:´jem>/*<:´jetje>/*<:´jut>/*<:´l>/*<:´j>/*<:´jtje>/*<:´ja>/*<:´vshi>/*<:´jushhij>/*<:´vshij>/*<:´jemyj>//|0a{e>e´}/0b1)"},
    // -овать/-евать.
    {65, R"(-/*<ova:u´ju>/*<ova:u´jesh'>/*<ova:u´jet>/*<ova:u´jem>/*<ova:u´jetje>/*<ova:u´jut>/*<:´l>/*<ova:u´j>/*<ova:u´jtje>/*<ova:u´ja>/*<:´vshi>/*<ova:u´jushhij>/*<:´vshij>/*<ova:u´jemyj>/*<:nnyj>/|0a{a>a´})"},
    {66, R"(-/*<ova:uju´>/*<ova:uje"sh'>/*<ova:uje"t>/*<ova:uje"m>/*<ova:uje"tje>/*<ova:uju´t>/*<:´l>/*<ova:u´j>/*<ova:u´jtje>/*<ova:uja´>/*<:´vshi>/*<ova:uju´shhij>/*<:´vshij>//*<:nnyj>/|0a{a>a´}/0b1)"},
    {67, R"(s/*<ova:uju>/*<ova:ujesh'>/*<ova:ujet>/*<ova:ujem>/*<ova:ujetje>/*<ova:ujut>/*<:l>/*<ova:uj>/*<ova:ujtje>/*<ova:uja>/*<:vshi>/*<ova:ujushhij>/*<:vshij>/*<ova:ujemyj>/*<:nnyj>/|0b1)"},
    {68, R"(-/*<jeva:ju´ju>/*<jeva:ju´jesh'>/*<jeva:ju´jet>/*<jeva:ju´jem>/*<jeva:ju´jetje>/*<jeva:ju´jut>/*<:´l>/*<jeva:ju´j>/*<jeva:ju´jtje>/*<jeva:ju´ja>/*<:´vshi>/*<jeva:ju´jushhij>/*<:´vshij>/*<jeva:ju´jemyj>/*<:nnyj>/|0a{a>a´})"},
    {69, R"(-/*<jeva:juju´>/*<jeva:juje"sh'>/*<jeva:juje"t>/*<jeva:juje"m>/*<jeva:juje"tje>/*<jeva:juju´t>/*<:´l>/*<jeva:ju´j>/*<jeva:ju´jtje>/*<jeva:juja´>/*<:´vshi>/*<jeva:juju´shhij>/*<:´vshij>//*<:nnyj>/|0a{a>a´}/0b1)"},
    {70, R"(-/*<jeva:uju´>/*<jeva:uje"sh'>/*<jeva:uje"t>/*<jeva:uje"m>/*<jeva:uje"tje>/*<jeva:uju´t>/*<:´l>/*<jeva:u´j>/*<jeva:u´jtje>/*<jeva:uja´>/*<:´vshi>/*<jeva:uju´shhij>/*<:´vshij>//*<:nnyj>/|0a{a>a´})"},
    {71, R"(-/*<zhjeva:zhu´ju>\*<chjeva:chu´ju>\*<shjeva:shu´ju>\*<shhjeva:shhu´ju>\*<cjeva:cu´ju>/*<jeva:u´jesh'>/*<jeva:u´jet>/*<jeva:u´jem>/*<jeva:u´jetje>/*<jeva:u´jut>/*<:´l>/*<jeva:u´j>/*<jeva:u´jtje>/*<jeva:u´ja>/*<:´vshi>/*<jeva:u´jushhij>/*<:´vshij>/*<jeva:u´jemyj>/*<:nnyj>/|0a{a>a´}/0b1)"},
    // -нуть.
    {72, R"(s/*/*<nu:njesh'>/*<u:jet>/*<u:jem>/*<u:jetje>/*<:t>/*<:l>/*<u:'>/*<u:'tje>/*<u:ja>/*<:vshi>/*<:shhij>/*<:vshij>/*<:shhyj>/*<:tyj>/|0b1)"},
    {73, R"(s/*/*<u:jesh'>/*<u:jet>/*<u:jem>/*<u:jetje>/*<:t>/*<:l>/*<u:i>/*<u:itje>/*<u:ja>/*<:vshi>/*<:shhij>/*<:vshij>//*<:tyj>/|0b1)"},
    {74, R"(-/*<:´>/*<u:je"sh'>/*<u:je"t>/*<u:je"m>/*<u:je"tje>/*<:´t>/*<:´l>/*<u:i´>/*<u:i´tje>//*<:´vshi>/*<:´shhij>/*<:´vshij>//*<:tyj>/|0a{y>y´})"},
    {75, R"(m/*<nu:nu´>/*<u:jesh'>/*<u:jet>/*<u:jem>/*<u:jetje>/*<u:ut>/*<:´l>/*<u:i´>/*<u:i´tje>//*<:´vshi>/*<:´shhij>/*<:´vshij>//*<:tyj>/|0a{y>y´})"},
    {76, R"(s/*/*<u:jesh'>/*<u:jet>/*<u:jem>/*<u:jetje>/*<:t>/*<nu:>/*<u:i>/*<u:itje>/*<nu:shi>/*<nu:shi>/*<:shhij>/*<nu:shij>///|2B{>l}/0b1)"},
    // Second conjugation -ить with stem stress.
    {77, R"(s/*<i:ju>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:l>/*<i:j>/*<i:jtje>/*<i:ja>/*<:vshi>/*<i:jashhij>/*<:vshij>/*<:myj>/*<i:jennyj>/|0a{i>´i}/0b1)"},
    {78, R"(s/*<li:lju>\*<ni:nju>\*<ri:rju>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:l>/*/*<:tje>/*<i:ja>/*<:vshi>/*<i:jashhij>/*<:vshij>/*<:myj>/*<i:jennyj>/|0b1)"},
    {79, R"(s/*<zhi:zhu>\*<chi:chu>\*<shi:shu>\*<shhi:shhu>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:at>/*<:l>/*/*<:tje>/*<i:a>/*<:vshi>/*<i:ashhij>/*<:vshij>/*<:myj>/*<i:jennyj>/|0b1)"},
    {80, R"(s/*<bi:blju>\*<vi:vlju>\*<mi:mlju>\*<pi:plju>\*<fi:flju>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:l>/*<i:'>/*<i:'tje>/*<i:ja>/*<:vshi>/*<i:jashhij>/*<:vshij>/*<:myj>/*<i:ljennyj>/|0b1)"},
    {81, R"(s/*<si:shu>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:l>/*<i:'>/*<i:'tje>/*<i:ja>/*<:vshi>/*<i:jashhij>/*<:vshij>/*<:myj>/*<si:shjennyj>/|0b1)"},
    {82, R"(s/*<di:zhu>\*<zi:zhu>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:l>/*<i:'>/*<i:'tje>/*<i:ja>/*<:vshi>/*<i:jashhij>/*<:vshij>/*<:myj>/*<di:zhjennyj>\*<zi:zhjennyj>/|0b1)"},
    {83, R"(s/*<sti:shhu>\*<ti:shhu>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:l>/*<i:'>/*<i:'tje>/*<i:ja>/*<:vshi>/*<i:jashhij>/*<:vshij>/*<:myj>/*<sti:shhjennyj>\*<ti:shhjennyj>/|0b1)"},
    {84, R"(s/*<ti:chu>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:l>/*<i:'>/*<i:'tje>/*<i:ja>/*<:vshi>/*<i:jashhij>/*<:vshij>/*<:myj>/*<ti:chjennyj>/)"},
    // Second conjugation -ить with end stress.
    {85, R"(-/*<li:lju´>\*<ni:nju´>\*<ri:rju´>\*<ai:aju´>/*<i:i´sh'>/*<i:i´t>/*<i:i´m>/*<i:i´tje>/*<i:ja´t>/*<:´l>/*<:´>/*<:´tje>/*<i:ja´>/*<:´vshi>/*<i:ja´shhij>/*<:´vshij>/*<:´myj>/*<i:je"nnyj>/|0a{i>i´}/0b1)"},
    {86, R"(-/*<zhi:zhu´>\*<chi:chu´>\*<shi:shu´>\*<shhi:shhu´>/*<i:i´sh'>/*<i:i´t>/*<i:i´m>/*<i:i´tje>/*<i:a´t>/*<:´l>/*<:´>/*<:´tje>/*<i:a´>/*<:´vshi>/*<i:a´shhij>/*<:´vshij>/*<:´myj>/*<i:je"nnyj>/|0a{i>i´}/0b1)"},
    {87, R"(-/*<bi:blju´>\*<vi:vlju´>\*<mi:mlju´>\*<pi:plju´>\*<fi:flju´>/*<i:i´sh'>/*<i:i´t>/*<i:i´m>/*<i:i´tje>/*<i:ja´t>/*<:´l>/*<:´>/*<:´tje>/*<i:ja´>/*<:´vshi>/*<i:ja´shhij>/*<:´vshij>/*<:´myj>/*<i:lje"nnyj>/|0a{i>i´}/0b1)"},
    {88, R"(-/*<si:shu´>/*<i:i´sh'>/*<i:i´t>/*<i:i´m>/*<i:i´tje>/*<i:ja´t>/*<:´l>/*<:´>/*<:´tje>/*<i:ja´>/*<:´vshi>/*<i:ja´shhij>/*<:´vshij>/*<:´myj>/*<si:shje"nnyj>/|0a{i>i´})"},
    {89, R"(-/*<di:zhu´>/*<i:i´sh'>/*<i:i´t>/*<i:i´m>/*<i:i´tje>/*<i:ja´t>/*<:´l>/*<:´>/*<:´tje>/*<i:ja´>/*<:´vshi>/*<i:ja´shhij>/*<:´vshij>/*<:´myj>/*<di:zhdje"nnyj>/|0a{i>i´}/0b1)"},
    {90, R"(-/*<di:zhu´>\*<zi:zhu´>/*<i:i´sh'>/*<i:i´t>/*<i:i´m>/*<i:i´tje>/*<i:ja´t>/*<:´l>/*<:´>/*<:´tje>/*<i:ja´>/*<:´vshi>/*<i:ja´shhij>/*<:´vshij>/*<:´myj>/*<di:zhje"nnyj>\*<zi:zhje"nnyj>/|0a{i>i´}/0b1)"},
    {91, R"(-/*<sti:shh´u>\*<ti:shh´u>/*<i:i´sh'>/*<i:i´t>/*<i:i´m>/*<i:i´tje>/*<i:ja´t>/*<:´l>/*<:´>/*<:´tje>/*<i:ja´>/*<:´vshi>/*<i:ja´shhij>/*<:´vshij>/*<:´myj>/*<sti:shhje"nnyj>\*<ti:shhje"nnyj>/|0a{i>i´})"},
    {92, R"(-/*<ti:chu´>/*<i:i´sh'>/*<i:i´t>/*<i:i´m>/*<i:i´tje>/*<i:ja´t>/*<:´l>/*<:´>/*<:´tje>/*<i:ja´>/*<:´vshi>/*<i:ja´shhij>/*<:´vshij>/*<:´myj>/*<ti:chje"nnyj>/|0a{i>i´}/0b1)"},
    // Second conjugation -ить with mobile stress.
    {93, R"(m/*<bi:blju´>\*<vi:vlju´>\*<mi:mlju´>\*<pi:plju´>\*<fi:flju´>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:´l>/*<:´>/*<:´tje>/*<i:ja´>/*<:´vshi>/*<i:jashhij>/*<:´vshij>/*<:´myj>/*<i:ljennyj>/|0a{i>i´}/0b1)"},
    {94, R"(m/*<si:shu´>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:´l>/*<:´>/*<:´tje>/*<i:ja´>/*<:´vshi>/*<i:jashhij>/*<:´vshij>/*<:´myj>/*<si:shjennyj>/|0a{i>i´}/0b1)"},
    {95, R"(m/*<li:lju´>\*<ni:nju´>\*<ri:rju´>\*<oi:oju´>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:´l>/*<:´>/*<:´tje>/*<i:ja´>/*<:´vshi>/*<i:jashhij>/*<:´vshij>/*<:´myj>/*<i:jennyj>/|0a{i>i´}/0b1)"},
    {96, R"(m/*<ti:chu´>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:´l>/*<:´>/*<:´tje>/*<i:ja´>/*<:´vshi>/*<i:jashhij>/*<:´vshij>/*<:´myj>/*<ti:chjennyj>/|0a{i>i´}/0b1)"},
    {97, R"(m/*<sti:shhu´>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:´l>/*<:´>/*<:´tje>/*<i:ja´>/*<:´vshi>/*<i:jashhij>/*<:´vshij>/*<:´myj>/*<sti:shhjennyj>/|0a{i>i´})"},
    {98, R"(m/*<zhi:zhu´>\*<chi:chu´>\*<shi:shu´>\*<shhi:shhu´>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:at>/*<:´l>/*<:´>/*<:´tje>/*<i:a´>/*<:´vshi>/*<i:ashhij>/*<:´vshij>/*<:´myj>/*<i:jennyj>/|0a{i>i´}/0b1)"},
    {99, R"(m/*<di:zhu´>\*<zi:zhu´>/*<:sh'>/*<:t>/*<:m>/*<:tje>/*<i:jat>/*<:´l>/*<:´>/*<:´tje>/*<i:ja´>/*<:´vshi>/*<i:jashhij>/*<:´vshij>/*<:´myj>/*<di:zhjennyj>\*<zi:zhjennyj>/|0a{i>i´}/0b1)"},
    // -ать with the present in -у.
    {100, R"(s/*<a:u>/*<a:jesh'>/*<a:jet>/*<a:jem>/*<a:jetje>/*<a:ut>/*<:l>/*<a:i>/*<a:itje>//*<:vshi>/*<a:ushhij>/*<:vshij>//*<:nnyj>/)"},
    {101, R"(-/*<zha:zhu´>\*<cha:chu´>\*<sha:shu´>\*<shha:shhu´>/*<a:i´sh'>/*<a:i´t>/*<a:i´m>/*<a:i´tje>/*<a:a´t>/*<:´l>/*<a:i´>/*<a:i´tje>/*<a:a´>/*<:´vshi>/*<a:a´shhij>/*<:´vshij>/*<a:i´myj>/*<:nnyj>/|0a{a>a´}/0b1)"},
    {102, R"(m/*<a:u´>/*<a:jesh'>/*<a:jet>/*<a:jem>/*<a:jetje>/*<a:ut>/*<:´l>/*<a:i´>/*<a:i´tje>//*<:´vshi>/*<a:ushhij>/*<:´vshij>//*<:nnyj>/|0a{a>a´}/0b1)"},
    {103, R"(m/*<na:on><:ju´>/*<na:o´n><:ish'>/*<na:o´n><:it>/*<na:o´n><:im>/*<na:o´n><:itje>/*<na:o´n><:jat>/*<:l>/*<na:on><:i´>/*<na:on><:i´tje>/*<:o>?<a:ja>/*<:vshi>/*<:o>?<a:jashhij>/*<:vshij>/*<:o>?<a:imyj>/*<:nnyj>/|0a{a>a´}/0b1)"},
    {104, R"(-/*<ja:ju´>/*<ja:i´sh'>/*<ja:i´t>/*<ja:i´m>/*<ja:i´tje>/*<ja:ja´t>/*<:´l>/*<ja:´j>/*<ja:´jtje>/*<ja:ja´>/*<:´vshi>/*<ja:ja´shhij>/*<:´vshij>///|0a{a>a´}/0b1)"},
    // Second conjugation -еть.
    {105, R"(s/*<dje:zhu>/*<je:ish'>/*<je:it>/*<je:im>/*<je:itje>/*<je:jat>/*<:l>/*<je:'>/*<je:'tje>/*<je:ja>/*<:vshi>/*<je:jashhij>/*<:vshij>/*<je:imyj>/*<dje:zhjennyj>/)"},
    {106, R"(-/*<dje:zhu´>/*<je:i´sh'>/*<je:i´t>/*<je:i´m>/*<je:i´tje>/*<je:ja´t>/*<:´l>/*<je:i´>/*<je:i´tje>/*<je:ja´>/*<:´vshi>/*<je:ja´shhij>/*<:´vshij>/*<je:i´myj>//|0a{e>e´}/0b1)"},
    {107, R"(-/*<lje:lju´>\*<nje:nju´>\*<rje:rju´>/*<je:i´sh'>/*<je:i´t>/*<je:i´m>/*<je:i´tje>/*<je:ja´t>/*<:´l>/*<je:i´>/*<je:i´tje>/*<je:ja´>/*<:´vshi>/*<je:ja´shhij>/*<:´vshij>/*<je:i´myj>//|0a{e>e´}/0b1)"},
    {108, R"(m/*<je:ju´>/*<je:ish'>/*<je:it>/*<je:im>/*<je:itje>/*<je:jat>/*<:´l>/*<je:i´>/*<je:i´tje>/*<je:ja´>/*<:´vshi>/*<je:jashhij>/*<:´vshij>/*<je:imyj>/*<je:jennyj>/|0a{e>e´}/0b1)"},
    {109, R"(-/*<bje:blju´>\*<mje:mlju´>\*<pje:plju´>/*<je:i´sh'>/*<je:i´t>/*<je:i´m>/*<je:i´tje>/*<je:ja´t>/*<:´l>/*<je:i´>/*<je:i´tje>/*<je:ja´>/*<:´vshi>/*<je:ja´shhij>/*<:´vshij>/*<je:i´myj>//|0a{e>e´}/0b1)"},
    {110, R"(m/*<je:lju´>/*<je:ish'>/*<je:it>/*<je:im>/*<je:itje>/*<je:jat>/*<:´l>/*<je:i´>/*<je:i´tje>/*<je:ja´>/*<:´vshi>/*<je:jashhij>/*<:´vshij>/*<je:imyj>/*<je:ljennyj>/|0a{e>e´}/0b1)"},
    {111, R"(-/*<tje:chu´>/*<je:i´sh'>/*<je:i´t>/*<je:i´m>/*<je:i´tje>/*<je:ja´t>/*<:´l>/*<je:i´>/*<je:i´tje>/*<je:ja´>/*<:´vshi>/*<je:ja´shhij>/*<:´vshij>/*<je:i´myj>//|0a{e>e´}/0b1)"},
    {112, R"(m/*<tje:chu´>/*<je:ish'>/*<je:it>/*<je:im>/*<je:itje>/*<je:jat>/*<:´l>/*<je:i´>/*<je:i´tje>/*<je:ja´>/*<:´vshi>/*<je:jashhij>/*<:´vshij>/*<je:imyj>/*<tje:chjennyj>/|0a{e>e´})"},
    {113, R"(-/*<stje:shhu´>\*<sje:shu´>/*<je:i´sh'>/*<je:i´t>/*<je:i´m>/*<je:i´tje>/*<je:ja´t>/*<:´l>/*<je:i´>/*<je:i´tje>/*<je:ja´>/*<:´vshi>/*<je:ja´shhij>/*<:´vshij>/*<je:i´myj>//|0a{e>e´}/0b1)"},
    // First conjugation -ать/-ять with a changed stem.
    {114, R"(s/*<ja:ju>/*<ja:jesh'>/*<ja:jet>/*<ja:jem>/*<ja:jetje>/*<ja:jut>/*<:l>/*<ja:j>/*<ja:jtje>/*<ja:ja>/*<:vshi>/*<ja:jushhij>/*<:vshij>//*<:nnyj>/|0b1)"},
    {115, R"(s/*<za:zhu>\*<ga:zhu>/*<za:zhjesh'>\*<ga:zhjesh'>/*<za:zhjet>\*<ga:zhjet>/*<za:zhjem>\*<ga:zhjem>/*<za:zhjetje>\*<ga:zhjetje>/*<za:zhut>\*<ga:zhut>/*<:l>/*<za:zh'>\*<ga:zh'>/*<za:zh'tje>\*<ga:zh'tje>//*<:vshi>/*<za:zhushhij>\*<ga:zhushhij>/*<:vshij>//*<:nnyj>/|0b1)"},
    {116, R"(s/*<a:lju>/*<a:ljesh'>/*<a:ljet>/*<a:ljem>/*<a:ljetje>/*<a:ljut>/*<:l>/*<a:'>/*<a:'tje>//*<:vshi>/*<a:ljushhij>/*<:vshij>//*<:nnyj>/|0b1)"},
    {117, R"(s/*<ta:chu>\*<ka:chu>/*<ta:chjesh'>\*<ka:chjesh'>/*<ta:chjet>\*<ka:chjet>/*<ta:chjem>\*<ka:chjem>/*<ta:chjetje>\*<ka:chjetje>/*<ta:chut>\*<ka:chut>/*<:l>/*<ta:ch'>\*<ka:ch'>/*<ta:ch'tje>\*<ka:ch'tje>//*<:vshi>/*<ta:chushhij>\*<ka:chushhij>/*<:vshij>//*<:nnyj>/|0b1)"},
    {118, R"(s/*<ojasa:ojashu>/*<ojasa:ojashjesh'>/*<ojasa:ojashjet>/*<ojasa:ojashjem>/*<ojasa:ojashjetje>/*<ojasa:ojashut>/*<:l>/*<ojasa:ojash'>/*<ojasa:ojash'tje>//*<:vshi>//*<:vshij>//*<:nnyj>/)"},
    {119, R"(-/*<a:u´>/*<a:je"sh'>/*<a:je"t>/*<a:je"m>/*<a:je"tje>/*<a:u´t>/*<:´l>/*<a:i´>/*<a:i´tje>//*<:´vshi>/*<a:u´shhij>/*<:´vshij>//*<:nnyj>/|0a{a>a´}/0b1)"},
    {120, R"(-/*<a:u>/*<a:jesh'>/*<a:jet>/*<a:jem>/*<a:jetje>/*<a:ut>/*<:l>/*<a:i>/*<a:itje>//*<:vshi>/*<a:ushhij>/*<:vshij>//*<:nnyj>/|0a{a>a´})"},
    {121, R"(-/*<la:hlju´>/*<l:hl><a:je"sh'>/*<l:hl><a:je"t>/*<l:hl><a:je"m>/*<l:hl><a:je"tje>/*<l:hl><a:ju´t>/*<:l>/*<l:hl><a:i>/*<l:hl><a:itje>/<s:sh>?<a:ja>/*<:vshi>/<s:sh>?<a:jushhij>/*<:vshij>/<s:sh>?<a:omyj>/*<:nnyj>/|0a{a>a´}/0b1)"},
    {122, R"(-/*<:je>?<a:u´>/*<:je>?<a:je"sh'>/*<:je>?<a:je"t>/*<:je>?<a:je"m>/*<:je>?<a:je"tje>/*<:je>?<a:u´t>/*<:´l>/*<:je>?<a:i´>/*<:je>?<a:i´tje>/*<:je>?<a:ja´>/*<:´vshi>/*<:je>?<a:u´shhij>/*<:´vshij>//*<:nnyj>/|0a{a>a´}/0b1)"},
    {123, R"(-/*<mjeja:mjeju´>/*<mjeja:mjeje"sh'>/*<mjeja:mjeje"t>/*<mjeja:mjeje"m>/*<mjeja:mjeje"tje>/*<mjeja:mjeju´t>/*<:´l>/*<mjeja:mje´j>/*<mjeja:mje´jtje>/*<mjeja:mjeja´>/*<:´vshi>/*<mjeja:mjeju´shhij>/*<:´vshij>///|0a{a>a´}/0b1)"},
    {124, R"(m/*<ska:shhu´>\*<sta:shhu´>\*<ta:shhu´>/*<ska:shhjesh'>\*<sta:shhjesh'>\*<ta:shhjesh'>/*<ska:shhjet>\*<sta:shhjet>\*<ta:shhjet>/*<ska:shhjem>\*<sta:shhjem>\*<ta:shhjem>/*<ska:shhjetje>\*<sta:shhjetje>\*<ta:shhjetje>/*<ska:shhut>\*<sta:shhut>\*<ta:shhut>/*<:´l>/*<ska:shhi´>\*<sta:shhi´>\*<ta:shhi´>/*<ska:shhi´tje>\*<sta:shhi´tje>\*<ta:shhi´tje>//*<:´vshi>/*<ska:shhushhij>\*<sta:shhushhij>\*<ta:shhushhij>/*<:´vshij>//*<:nnyj>/|0a{a>a´}/0b1)"},
    {125, R"(m/*<la:jelju´>/*<la:jeljesh'>/*<la:jeljet>/*<la:jeljem>/*<la:jeljetje>/*<la:jeljut>/*<:´l>/*<la:jeli´>/*<la:jeli´tje>//*<:´vshi>/*<la:jeljushhij>/*<:´vshij>//*<:nnyj>/|0a{a>a´}/0b1)"},
    {126, R"(m/*<sa:shu´>\*<kha:shu´>\*<tona:tonu´>/*<sa:shjesh'>\*<kha:shjesh'>\*<tona:tonjesh'>/*<sa:shjet>\*<kha:shjet>\*<tona:tonjet>/*<sa:shjem>\*<kha:shjem>\*<tona:tonjem>/*<sa:shjetje>\*<kha:shjetje>\*<tona:tonjetje>/*<sa:shut>\*<kha:shut>\*<tona:tonut>/*<:´l>/*<sa:shi´>\*<kha:shi´>\*<tona:toni´>/*<sa:shi´tje>\*<kha:shi´tje>\*<tona:toni´tje>//*<:´vshi>/*<sa:shushhij>\*<kha:shushhij>\*<tona:tonushhij>/*<:´vshij>//*<:nnyj>/|0a{a>a´}/0b1)"},
    {127, R"(m/*<za:zhu´>\*<da:zhu´>/*<za:zhjesh'>\*<da:zhjesh'>/*<za:zhjet>\*<da:zhjet>/*<za:zhjem>\*<da:zhjem>/*<za:zhjetje>\*<da:zhjetje>/*<za:zhut>\*<da:zhut>/*<:´l>/*<za:zhi´>\*<da:zhi´>/*<za:zhi´tje>\*<da:zhi´tje>//*<:´vshi>/*<za:zhushhij>\*<da:zhushhij>/*<:´vshij>//*<:nnyj>/|0a{a>a´}/0b1)"},
    {128, R"(m/*<pa:plju´>\*<ma:mlju´>/*<pa:pljesh'>\*<ma:mljesh'>/*<pa:pljet>\*<ma:mljet>/*<pa:pljem>\*<ma:mljem>/*<pa:pljetje>\*<ma:mljetje>/*<pa:pljut>\*<ma:mljut>/*<:´l>/*<pa:pli´>\*<ma:mli´>/*<pa:pli´tje>\*<ma:mli´tje>//*<:´vshi>/*<pa:pljushhij>\*<ma:mljushhij>/*<:´vshij>//*<:nnyj>/|0a{a>a´}/0b1)"},
    {129, R"(m/*<ta:chu´>\*<ka:chu´>/*<ta:chjesh'>\*<ka:chjesh'>/*<ta:chjet>\*<ka:chjet>/*<ta:chjem>\*<ka:chjem>/*<ta:chjetje>\*<ka:chjetje>/*<ta:chut>\*<ka:chut>/*<:´l>/*<ta:chi´>\*<ka:chi´>/*<ta:chi´tje>\*<ka:chi´tje>//*<:´vshi>/*<ta:chushhij>\*<ka:chushhij>/*<:´vshij>//*<:nnyj>/|0a{a>a´}/0b1)"},
    // Consonant stems: -зть/-сть, -зти/-сти, -чь, -ереть.
    {130, R"(s/*<jez:jezu>/*<:jesh'>/*<:jet>/*<:jem>/*<:jetje>/*<:ut>/*/*<:'>/*<:'tje>//*<:shi>/*<:ushhij>/*<:shij>///|2b{z>zl}/0a{e>e´}/0b1)"},
    {131, R"(s/*<es:a´d><:u>/*<es:a´d><:jesh'>/*<es:a´d><:jet>/*<es:a´d><:jem>/*<es:a´d><:jetje>/*<es:a´d><:ut>/*<s:l>/*<es:a´d><:'>/*<es:a´d><:'tje>/*<:ja>/*<:shi>/*<:ushhij>/*<:shij>///|2b{e>e´}/0a{e>e´})"},
    {132, R"(-/*<zt:zu´>\*<st:su´>/*<zt:zje"sh'>\*<st:sje"sh'>/*<zt:zje"t>\*<st:sje"t>/*<zt:zje"m>\*<st:sje"m>/*<zt:zje"tje>\*<st:sje"tje>/*<zt:zu´t>\*<st:su´t>/*<jezt:je"z>\*<jest:je"s>\*<zt:z>\*<st:s>/*<zt:zi´>\*<st:si´>/*<zt:zi´tje>\*<st:si´tje>/*<zt:zja´>\*<st:sja´>/*<zt:zshi>\*<st:sshi>/*<zt:zu´shhij>\*<st:su´shhij>/*<zt:zshij>\*<st:sshij>/*<zt:zo´myj>\*<st:so´myj>/*<zt:zje"nnyj>\*<st:sje"nnyj>/|2b{e"s>esl}/0a{i>i´}/0b1)"},
    {133, R"(-/*<st:tu´>/*<st:tje"sh'>/*<st:tje"t>/*<st:tje"m>/*<st:tje"tje>/*<st:tu´t>/*<jest:je"l>\*<st:´l>/*<st:ti´>/*<st:ti´tje>/*<st:tja´>/*<st:tshi>/*<st:tu´shhij>/*<st:tshij>/*<st:to´myj>/*<st:tje"nnyj>/|2b{">}/0a{i>i´}/0b1)"},
    {134, R"(-/*<st:du´>/*<st:dje"sh'>/*<st:dje"t>/*<st:dje"m>/*<st:dje"tje>/*<st:du´t>/*<jest:je"l>\*<st:´l>/*<st:di´>/*<st:di´tje>/*<st:dja´>/*<st:dshi>/*<st:du´shhij>/*<st:dshij>/*<st:do´myj>/*<st:dje"nnyj>/|2b{">}/0a{i>i´}/0b1)"},
    {135, R"(-/*<st:bu´>/*<st:bje"sh'>/*<st:bje"t>/*<st:bje"m>/*<st:bje"tje>/*<st:bu´t>/*<jest:je"b>\*<st:´b>/*<st:bi´>/*<st:bi´tje>/*<st:bja´>/*<st:bshi>/*<st:bu´shhij>/*<jest:je"bshij>\*<st:´bshij>//*<st:bje"nnyj>/|2b{e"b>ebl}/0a{i>i´}/0b1)"},
    {136, R"(-/*<:u´>/*<:je"sh'>/*<:je"t>/*<:je"m>/*<:je"tje>/*<:u´t>/*<ast:o´s>\*<t:>/*<:i´>/*<:i´tje>//*<ast:o´sshi>/*<:u´shhij>/*<ast:o´sshij>///|2b{s>sl}/0a{i>i´}/0b1)"},
    {137, R"(-/*<s:du´>/*<s:dje"sh'>/*<s:dje"t>/*<s:dje"m>/*<s:dje"tje>/*<s:du´t>/*<as:a´l>\*<s:l>/*<s:di´>/*<s:di´tje>/*<s:dja´>/*<s:´vshi>/*<s:du´shhij>/*<s:´vshij>//*<s:djennyj>/|2b{al>a´l}/0a{a>a´}/0b1)"},
    {138, R"(-/*<chjes:chtu´>/*<chjes:chtje"sh'>/*<chjes:chtje"t>/*<chjes:chtje"m>/*<chjes:chtje"tje>/*<chjes:chtu´t>/*<chjes:chje"l>/*<chjes:chti´>/*<chjes:chti´tje>/*<chjes:chtja´>/*<chjes:chtja´>/*<chjes:chtu´shhij>//*<chjes:chtimyj>/*<chjes:chtje"nnyj>/|2b{je">}/0a{e>e´}/0b1)"},
    {139, R"(-/*<:ku´>/*<:chje"sh'>/*<:chje"t>/*<:chje"m>/*<:chje"tje>/*<:ku´t>/*<:"k>/*<:ki´>/*<:ki´tje>//*<:"kshi>/*<:ku´shhij>/*<:"kshij>//*<:chje"nnyj>/|2b{"k>kl}/0a{e>e´}/0b1)"},
    {140, R"(-/*<o:ogu´>/*<o:o´zhjesh'>/*<o:o´zhjet>/*<o:o´zhjem>/*<o:o´zhjetje>/*<o:o´gut>/*<o:og>/*<o:ogi´>/*<o:ogi´tje>//*<o:ogshi>/*<o:ogu´shhij>/*<o:ogshij>///|2b{g>gl})"},
    {141, R"(-/*<je:ja´gu>/*<je:ja´zhjesh'>/*<je:ja´zhjet>/*<je:ja´zhjem>/*<je:ja´zhjetje>/*<je:ja´gut>/*<:"g>/*<je:ja´g>/*<je:ja´gtje>//*<:"gshi>//*<:"gshij>///|2b{"g>gl})"},
    {142, R"(-/*<je:gu´>/*<je:zhje"sh'>/*<je:zhje"t>/*<je:zhje"m>/*<je:zhje"tje>/*<je:gu´t>/*<:"g>/*<je:gi´>/*<je:gi´tje>//*<:"gshi>/*<je:gu´shhij>/*<:"gshij>//*<je:zhje"nnyj>/|2b{je"g>gl}/0b1)"},
    {143, R"(-/*<:gu´>/*<:zhje"sh'>/*<:zhje"t>/*<:zhje"m>/*<:zhje"tje>/*<:gu´t>/*<e:e"g>\*<:´g>/*<:gi´>/*<:gi´tje>/*<:"gshi>/*<:"gshi>/*<:gushhij>/*<:"gshij>/*<:gushhijsja>/*<:jezh>?<:"nnyj>/|2b{"g>gl}/2c{´g>gl}/0a{e>e´}/0a{ch>´ch}/0b1)"},
    {144, R"(-/*<jerje:ru´>/*<jerje:rje"sh'>/*<jerje:rje"t>/*<jerje:rje"m>/*<jerje:rje"tje>/*<jerje:ru´t>/*<jerje:je"r>/*<jerje:ri´>/*<jerje:ri´tje>//*<jerje:je"rshi>/*<jerje:ru´shhij>/*<jerje:je"rshij>//*<je:tyj>/|2b{r>rl}/0a{e>e´}/0b1)"},
    // Single classes: -олоть, -ить/-ыть with -ью, -ою, -ем, and the rest.
    {145, R"(m/*<olo:olju´>\*<oro:orju´>/*<olo:oljesh'>\*<oro:orjesh'>/*<olo:oljet>\*<oro:orjet>/*<olo:oljem>\*<oro:orjem>/*<olo:oljetje>\*<oro:orjetje>/*<olo:oljut>\*<oro:orjut>/*<:´l>/*<olo:oli´>\*<oro:ori´>/*<olo:oli´tje>\*<oro:ori´tje>//*<:´vshi>/*<olo:oljushhij>\*<oro:orjushhij>/*<:´vshij>//*<:tyj>/|0a{o>o´}/0b1)"},
    {146, R"(-/*<i:'ju´>/*<i:'je"sh'>/*<i:'je"t>/*<i:'je"m>/*<i:'je"tje>/*<i:'ju´t>/*<:´l>/*<i:je´j>/*<i:je´jtje>//*<:´vshi>/*<i:'ju´shhij>/*<:´vshij>//*<:´tyj>/|0a{i>i´}/0b1)"},
    {147, R"(-/*<i:je´ju>/*<i:je´jesh'>/*<i:je´jet>/*<i:je´jem>/*<i:je´jetje>/*<i:je´jut>/*<:´l>/*<i:je´j>/*<i:je´jtje>/*<i:je´ja>/*<:´vshi>/*<i:je´jushhij>/*<:´vshij>//*<:´tyj>/|0a{i>i´}/0b1)"},
    {148, R"(-/*<y:o´ju>/*<y:o´jesh'>/*<y:o´jet>/*<y:o´jem>/*<y:o´jetje>/*<y:o´jut>/*<:l>/*<y:oj>/*<y:o´jtje>/*<y:oja>/*<:vshi>/*<y:ojushhij>/*<:vshij>/<:moje>*<:j>/*<:yt>?<:j>/|0a{y>y´}/0b1)"},
    {149, R"(-/*<ava:aju´>/*<ava:aje"sh'>/*<ava:aje"t>/*<ava:aje"m>/*<ava:aje"tje>/*<ava:aju´t>/*<:´l>/*<:´j>/*<:´jtje>/*<:´ja>/*<:´vshi>/*<ava:aju´shhij>/*<:´vshij>/*<:´jemyj>//|0a{a>a´})"},
    {150, R"(-/*<a:mu´>/*<a:mje"sh'>/*<a:mje"t>/*<a:mje"m>/*<a:mje"tje>/*<a:mu´t>/*<:´l>/*<a:mi´>/*<a:mi´tje>//*<:´vshi>/*<a:mu´shhij>/*<:´vshij>//*<:´tyj>/|0a{a>a´}/0b1)"},
    {151, R"(-/*<a:nu´>/*<a:nje"sh'>/*<a:nje"t>/*<a:nje"m>/*<a:nje"tje>/*<a:nu´t>/*<:´l>/*<a:ni´>/*<a:ni´tje>//*<:´vshi>/*<a:nu´shhij>/*<:´vshij>//*<:´tyj>/|0a{a>a´}/0b1)"},
    {152, R"(s/*<nja:jmu´>/*<nja:jmje"sh'>/*<nja:jmje"t>/*<nja:jmje"m>/*<nja:jmje"tje>/*<nja:jmu´t>/*<:l>/*<nja:jmi´>/*<nja:jmi´tje>//*<:vshi>//*<:vshij>//*<:tyj>/|0a{a>a´})"},
    {153, R"(-/*<nja:nimu´>/*<nja:ni´mjesh'>/*<nja:ni´mjet>/*<nja:ni´mjem>/*<nja:ni´mjetje>/*<nja:ni´mut>/*<:´l>/*<nja:nimi´>/*<nja:nimi´tje>//*<:´vshi>//*<:´vshij>//*<:tyj>/|0a{a>a´})"},
    {154, R"(-/*<y:u´du>/*<y:u´djesh'>/*<y:u´djet>/*<y:u´djem>/*<y:u´djetje>/*<y:u´dut>/*<:´l>/*<y:u´d'>/*<y:u´d'tje>/*<y:u´duchi>/*<:´vshi>/*<y:u´dushhij>/*<:´vshij>///|0a{y>y´}/0b1)"},
    {155, R"(-/*<es:em>/*<s:sh'>/*<:t>/*<s:di´m>/*<s:di´tje>/*<s:dja´t>/*<s:l>/*<s:sh'>/*<s:´sh'tje>/*<s:dja>/*<s:vshi>/*<s:djashhij>/*<s:vshij>/*<:djashhyj>/*<s:djennyj>/|0a{e>e´}/0b1)"},
    {156, R"(-/*<jezha:jegu´>/*<a:i´sh'>/*<a:i´t>/*<a:i´m>/*<a:i´tje>/*<jezha:jegu´t>/*<:´l>/*<jezha:jegi´>/*<jezha:jegi´tje>//*<:´vshi>/*<jezha:jegu´shhij>/*<:´vshij>///|0a{a>a´}/0b1)"},
    {157, R"(m/*<hotje:hochu´>/*<hotje:hochjesh'>/*<hotje:hochjet>/*<hotje:hoti´m>/*<hotje:hoti´tje>/*<hotje:hotja´t>/*<:´l>/*<hotje:hoti´>/*<hotje:hoti´tje>/*<hotje:hotja´>/*<:´vshi>/*<hotje:hotja´shhij>/*<:´vshij>///|0a{e>e´})"},
    {158, R"(-/*<t:du´>/*<t:dje"sh'>/*<t:dje"t>/*<t:dje"m>/*<t:dje"tje>/*<t:du´t>/*<jt:shje"l>/*<t:di´>/*<t:di´tje>/*<t:dja´>/*<jt:shje"dshi>/*<t:du´shhij>/*<jt:shje"dshij>///|2b{je"l>l}/0a{i>i´}/0b1)"},
    {159, R"(s/*<ekha:e´du>/*<ekha:e´djesh'>/*<ekha:e´djet>/*<ekha:e´djem>/*<ekha:e´djetje>/*<ekha:e´dut>/*<:l>/*<jekha:jezzha´j>/*<jekha:jezzha´jtje>//*<:vshi>/*<ekha:e´dushhij>/*<:vshij>///|0a{e>e´}/0b1)"},
    {160, R"(-/*<:vu´>/*<:vje"sh'>/*<:vje"t>/*<:vje"m>/*<:vje"tje>/*<:vu´t>/*<:´l>/*<:vi´>/*<:vi´tje>/*<:vja´>/*<:´vshi>/*<:vu´shhij>/*<:´vshij>///|0a{i>i´}/0b1)"},
    {161, R"(s/*<u:uju>/*<:jesh'>/*<:jet>/*<:jem>/*<:jetje>/*<:jut>/*<:l>/*<:j>/*<:jtje>/*<:ja>/*<:vshi>/*<:jushhij>/*<:vshij>//*<:tyj>/|0b1)"},
    {162, R"(-/*<ni:niju´>/*<:je"sh'>/*<:je"t>/*<:je"m>/*<:je"tje>/*<:ju´t>/*<:´l>/*<:´>/*<:´tje>//*<:´vshi>/*<:ju´shhij>/*<:´vshij>///)"},
    {163, R"(-/*<je:oju´>/*<je:oje"sh'>/*<je:oje"t>/*<je:oje"m>/*<je:oje"tje>/*<je:oju´t>/*<:´l>/*<je:o´j>/*<je:o´jtje>//*<:´vshi>/*<je:oju´shhij>/*<:´vshij>//*<:´tyj>/)"},
    {164, R"(-/*<jevje:jevu´>/*<jevje:jevje"sh'>/*<jevje:jevje"t>/*<jevje:jevje"m>/*<jevje:jevje"tje>/*<jevje:jevu´t>/*<:´l>/*<jevje:jevi´>/*<jevje:jevi´tje>//*<:´vshi>/*<jevje:jevu´shhij>/*<:´vshij>///|0a{e>e´})"},
    {165, R"(m/*<tjeli:tjelju´>/*<tjeli:tjeljesh'>/*<tjeli:tjeljet>/*<tjeli:tjeljem>/*<tjeli:tjeljetje>/*<tjeli:tjeljut>/*<:´l>/*<tjeli:tjeli´>/*<tjeli:tjeli´tje>//*<:´vshi>//*<:´vshij>///|0a{i>i´})"},
    {166, R"(-/*<ljas:ljanu´>/*<ljas:ljanje"sh'>/*<ljas:ljanje"t>/*<ljas:ljanje"m>/*<ljas:ljanje"tje>/*<ljas:ljanu´t>/*<ljas:lja´l>/*<ljas:ljani´>/*<ljas:ljani´tje>//*<ljas:lja´vshi>//*<ljas:lja´vshij>//*<ljas:lja´tyj>/|0a{a>a´})"},
    {167, R"(s/*<a:am>/*<:sh'>/*<:st>/*<:dim>/*<:ditje>/*<:dut>/*<:l>/*<:j>/*<:´jtje>/*<:v>/*<:vshi>/*<:jashhij>/*<:shij>/*<:djashhyj>/*<:jennyj>/|0b1)"},
    {168, R"(s/*<ta:ta´nu>/*<ta:ta´njesh'>/*<ta:ta´njet>/*<ta:ta´njem>/*<ta:ta´njetje>/*<ta:ta´nut>/*<:l>/*<ta:ta´n'>/*<ta:ta´n'tje>//*<:vshi>//*<:vshij>///)"},
    {169, R"(s/*<je:je´nu>/*<je:je´njesh'>/*<je:je´njet>/*<je:je´njem>/*<je:je´njetje>/*<je:je´nut>/*<:l>/*<je:je´n'>/*<je:je´n'tje>//*<:vshi>//*<:vshij>//*<:tyj>/)"},
    {170, R"(-/*<shibi:shibu´>/*<shibi:shibje"sh'>/*<shibi:shibje"t>/*<shibi:shibje"m>/*<shibi:shibje"tje>/*<shibi:shibu´t>/*<shibi:shi´b>/*<shibi:shibi´>/*<shibi:shibi´tje>//*<shibi:shi´bshi>//*<shibi:shi´bshij>//*<shibi:shi´bljennyj>/|2b{b>bl}/0a{i>i´}/0b1)"},
};
// clang-format on

// The source's "´" (two bytes in UTF-8) as the one-byte stress mark.
Text Stored(const char* utf8) {
  // Each stress mark must end up as a single byte, because matching counts bytes: "?" takes one
  // byte, and the length of a "*" run is computed from byte counts. The source bytes 61 C2 B4 for
  // "a´" come out as 61 B4.
  Text out;
  for (const char* p = utf8; *p; ++p) {
    // Â is the code-page reading of the byte C2, the first half of the UTF-8 mark. Looking at p[1]
    // stays within the string, since p[0] is not the terminator here and the byte after it is at
    // worst the terminator itself.
    if (p[0] == U'Â'_cp && p[1] == '\xB4') {
      out += '\xB4';
      // Skips the second byte of the pair; the loop's own step skips the first.
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

// One alternative of an item, read once: literal runs, pairs, "*" and "?".
// A "[" with a closing partner names a class, and the rewriting keeps no
// classes: such an alternative fails where the class stands.
struct Element {
  // A literal and a pair are matched by the same code and differ only in whether read equals
  // write. A star takes one byte or more, "any" takes one byte or none at the end of the stem, and
  // a fail element rejects the alternative as soon as it is reached.
  enum Kind : uint8_t { kLiteral, kPair, kStar, kAny, kFail };
  Kind kind = kLiteral;
  // Compared byte for byte, so the stem has to be in the same transcription as the table. When
  // empty it matches anywhere, which is how a pair such as "<:sh'>" inserts text without using up
  // any of the stem.
  Text read;   // compared with the stem (literal and pair)
  // For a literal this is the same text as read. For a pair it may be empty, and the letters read
  // are then dropped from the form.
  Text write;  // appended to the form (literal and pair)
  // A "*" followed by literals and pairs only: the letters they read. The
  // star can then take just one length.
  bool fixedTail = false;
  // Meaningful only while fixedTail is true. When a later element clears that flag the count stops
  // halfway and holds just a partial sum.
  size_t tailRead = 0;
};
using Alternative = std::vector<Element>;

// One item of a class in the form MatchFrom works on. The default state means "no form", so fields
// that a class row does not reach need no setup of their own.
struct CompiledItem {
  bool none = true;  // empty, blank or "-": no form
  // Kept in the order of the source, and the first one that matches wins, so a longer ending must
  // stand before a shorter one that it contains.
  std::vector<Alternative> alternatives;
};

// Everything known about one class number. The pattern is the whole converted row, forms the part
// before the first "|", and rule the part after it. For class 84, which has no "|", forms equals
// pattern and rule is empty. An entry without a row keeps three empty texts and items that yield
// nothing.
struct ClassEntry {
  Text pattern, forms, rule;
  // Seventeen places let the sixteen fields be addressed by their own numbers; place 0 is never
  // filled and ApplyClassItem refuses it.
  std::array<CompiledItem, 17> items;  // field n at index n
};

// Splits the text from left to right into elements, then works out for each star whether its
// length is already settled. An opening bracket without its closing partner is no error and counts
// as an ordinary letter. For "*<na:o´n><:ish'>", with the brackets already made round, the result
// is a star, a pair reading "na" and a pair reading nothing.
Alternative CompileAlternative(std::string_view alt) {
  Alternative out;
  // An element uses up at least one character of the text, so this bound covers the whole list.
  out.reserve(alt.size());
  auto literal = [&](char c) {
    // Neighbouring letters are gathered into one literal, so the matcher compares them in a single
    // step. A new literal is started only at the beginning or after an element of another kind.
    if (out.empty() || out.back().kind != Element::kLiteral)
      out.push_back({Element::kLiteral, {}, {}});
    out.back().read.push_back(c);
    out.back().write.push_back(c);
  };
  for (size_t pos = 0; pos < alt.size();) {
    const char c = alt[pos];
    if (c == '*' || c == '?') {
      out.push_back({c == '*' ? Element::kStar : Element::kAny, {}, {}});
      ++pos;
    } else if (c == '[' && alt.find(']', pos) != std::string_view::npos) {
      out.push_back({Element::kFail, {}, {}});
      // Nothing after a fail element can be reached by the matcher, so the remaining text is not
      // compiled.
      break;
    } else if (c == '(' && alt.find(')', pos) != std::string_view::npos) {
      // The group runs to the first closing bracket, so groups cannot be nested.
      const size_t close = alt.find(')', pos);
      const std::string_view group = alt.substr(pos + 1, close - pos - 1);
      // "a:b" reads a and writes b; without ":" it only reads, and a second
      // ":" ends what it writes.
      const size_t colon = group.find(':');
      // Without a colon the substring length is npos and the whole group becomes the text to read,
      // with nothing to write: the letters must be there and are left out of the form.
      Element pair{Element::kPair, Text(group.substr(0, colon)), {}};
      if (colon != std::string_view::npos) {
        const std::string_view written = group.substr(colon + 1);
        // Searching again inside the written part finds a second colon if there is one; with none,
        // the length is npos and everything up to the bracket is written.
        pair.write = Text(written.substr(0, written.find(':')));
      }
      out.push_back(std::move(pair));
      pos = close + 1;
    } else {
      literal(c);
      ++pos;
    }
  }
  // This needs a second pass, since a star's tail is known only when the whole alternative has
  // been split. For "*<ti:chu´>" the tail reads two bytes, so on the stem plati the star must take
  // exactly three. A star with nothing behind it has a tail of zero and takes the entire stem.
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i].kind != Element::kStar) continue;
    out[i].fixedTail = true;
    for (size_t j = i + 1; j < out.size(); ++j) {
      // Any other kind makes the length uncertain: a second star varies, and "?" reads nothing
      // when the stem has run out. Such a star is left to the search in MatchFrom.
      if (out[j].kind != Element::kLiteral && out[j].kind != Element::kPair) {
        out[i].fixedTail = false;
        break;
      }
      out[i].tailRead += out[j].read.size();
    }
  }
  return out;
}

// The item as ApplyPattern reads it: "<" ">" a pair, "\" between alternatives.
CompiledItem CompileItem(std::string_view item) {
  CompiledItem compiled;
  // The trimmed bounds serve only the tests for a blank item and for "-". The pattern compiled
  // below is the item with its spaces, and these count as letters to be matched.
  const size_t first = item.find_first_not_of(' ');
  if (first == std::string_view::npos) return compiled;
  const size_t last = item.find_last_not_of(' ');
  // A lone "-" means that there is no form. The marks "s" and "m" in field 1 are not caught here;
  // they compile to a literal that matches only a stem of that one letter, so field 1 is no source
  // of forms.
  if (item.substr(first, last - first + 1) == "-") return compiled;
  compiled.none = false;
  Text pattern(item);
  // Brings the table's notation to the one CompileAlternative understands. Round brackets and "|"
  // written directly in the item pass through unchanged and have the same meaning.
  for (char& c : pattern) {
    if (c == '<')
      c = '(';
    else if (c == '>')
      c = ')';
    else if (c == '\\')
      c = '|';
  }
  // The "|"-separated alternatives up to the first empty one after the first.
  const std::string_view rest = pattern;
  // The pieces are views into the local pattern, and the compiled elements hold Text built from
  // them, so nothing points back to it after the return. For "*(sti:shhu)|*(ti:shhu)" the first
  // piece ends at offset 11 and the second starts at 12.
  for (size_t start = 0;;) {
    const size_t bar = rest.find('|', start);
    const std::string_view alt =
        rest.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    // An empty first piece is kept and matches only an empty stem. A later empty piece ends the
    // list along with all that follows it, so "a||b" compiles to "a" alone and a trailing "|" adds
    // nothing.
    if (alt.empty() && !compiled.alternatives.empty()) break;
    compiled.alternatives.push_back(CompileAlternative(alt));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return compiled;
}

// The elements from index i against the rest of the stem; output extended on
// success, left as it was otherwise. "*" takes the shortest run first.
bool MatchFrom(const Alternative& alt, size_t i, std::string_view input, Text& output) {
  // The length on entry is the point to return to on failure. The caller relies on this: a star
  // that tries several lengths needs its own output intact after each failed attempt. The stem is
  // passed as a view by value, so shortening it here does not disturb the caller's position
  // either.
  const size_t entry = output.size();
  for (; i < alt.size(); ++i) {
    const Element& e = alt[i];
    switch (e.kind) {
      case Element::kLiteral:
      case Element::kPair:
        // An empty read always passes this test, so insertions succeed even at the end of the
        // stem.
        if (!input.starts_with(e.read)) {
          output.resize(entry);
          return false;
        }
        output.append(e.write);
        input.remove_prefix(e.read.size());
        break;
      case Element::kAny: {
        // At the end of the stem "?" still succeeds and adds nothing; it is left to the following
        // elements, or to the final check, to decide whether the match holds.
        const size_t n = input.empty() ? 0 : 1;
        output.append(input.substr(0, n));
        input.remove_prefix(n);
        break;
      }
      case Element::kStar: {
        // With one possible length there is nothing to search, so the loop simply goes on to the
        // tail, which still has to match letter by letter. The extra 1 in the test below is the
        // star's minimum: for "*<e:eju>" the stem e has one byte where two are needed, so it
        // fails.
        if (e.fixedTail) {
          // Only the run that leaves the tail its letters can match.
          if (input.size() < e.tailRead + 1) {
            output.resize(entry);
            return false;
          }
          const size_t n = input.size() - e.tailRead;
          output.append(input.substr(0, n));
          input.remove_prefix(n);
          break;
        }
        // The star's run is added behind this length. A failed attempt restores only what the
        // nested call wrote, so the run of the previous try must be cut off before the next one is
        // added.
        const size_t base = output.size();
        for (size_t n = 1; n <= input.size(); ++n) {
          output.resize(base);
          output.append(input.substr(0, n));
          // The nested call handles all remaining elements and the check for the end of the stem,
          // so its success is final. With "*<:je>?<a:u´>" and the stem sobra, runs of one and two
          // bytes fail because no "a" follows the byte taken by "?"; a run of three gives sob, je,
          // r and u´, that is sobjeru´.
          if (MatchFrom(alt, i + 1, input.substr(n), output)) return true;
        }
        output.resize(entry);
        return false;
      }
      case Element::kFail: output.resize(entry); return false;
    }
  }
  // The alternative must use up the whole stem. A pattern that matches only its beginning is a
  // failure, and what it wrote is taken back.
  if (input.empty()) return true;
  output.resize(entry);
  return false;
}

// The table is built once, on the first call, by a function-local static, whose initialisation the
// language guards against concurrent first calls. It is constant afterwards, so the references
// handed out stay valid and unchanged while the program runs normally.
const ClassEntry& EntryOf(int classNumber) {
  static const std::array<ClassEntry, 256> kTable = [] {
    std::array<ClassEntry, 256> table;
    for (const ClassRow& row : kClasses) {
      ClassEntry& e = table[static_cast<size_t>(row.number)];
      e.pattern = Stored(row.pattern);
      // Only the first "|" counts. Any further one would belong to the rule string.
      const size_t bar = e.pattern.find('|');
      e.forms = bar == Text::npos ? e.pattern : e.pattern.substr(0, bar);
      e.rule = bar == Text::npos ? Text() : e.pattern.substr(bar + 1);
      // Field n is the n-th "/"-terminated item.
      std::string_view rest = e.forms;
      // Cuts the forms at each "/" and stores the pieces from field 1 on. Two slashes in a row
      // give an empty piece, which compiles to "no form" but still takes up its number. Anything
      // after the sixteenth field is not read.
      for (size_t field = 1; field <= 16; ++field) {
        const size_t slash = rest.find('/');
        // Text without a closing "/" is not taken as an item, so the last item of a row needs its
        // slash too.
        if (slash == std::string_view::npos) break;
        e.items[field] = CompileItem(rest.substr(0, slash));
        rest.remove_prefix(slash + 1);
      }
    }
    return table;
  }();
  // Negative numbers and numbers from 256 up share entry 0. It has no row, so they behave like an
  // unused number: empty texts and no forms, with no error reported.
  return kTable[classNumber >= 0 && classNumber < 256 ? static_cast<size_t>(classNumber) : 0];
}

}  // namespace

// The full row with one-byte stress marks, rule string included; empty for a number without a row.
const Text& GetClassPattern(int classNumber) { return EntryOf(classNumber).pattern; }

// The items alone, each still closed by its "/" and in the table's own notation, so one cut out at
// the slashes can be given to ApplyPattern.
const Text& GetClassForms(int classNumber) { return EntryOf(classNumber).forms; }

// For class 1 this is "0a{a>a´}/0b1". An empty result means either a class without a rule or an
// unknown number.
const Text& GetClassRule(int classNumber) { return EntryOf(classNumber).rule; }

// Applies one item that need not come from the table. The notation is translated anew on each
// call, whereas ApplyClassItem uses the stored compiled form. The result is empty for a blank
// item, for "-" and when no alternative fits the stem, so a caller cannot tell these cases apart.
Text ApplyPattern(std::string_view stem, std::string_view item) {
  const size_t first = item.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = item.find_last_not_of(' ');
  if (item.substr(first, last - first + 1) == "-") return {};
  Text pattern(item);
  for (char& c : pattern) {
    if (c == '<')
      c = '(';
    else if (c == '>')
      c = ')';
    else if (c == '\\')
      c = '|';
  }
  const TTransducer transducer;
  Text output;
  // On failure a fresh empty text is returned, so whatever the transducer may have left in output
  // does not reach the caller.
  if (!transducer.ApplyAny(pattern, stem, output)) return {};
  return output;
}

// Gives the form in one field of a class. For the stem plati, class 96 and field 2, the item
// "*<ti:chu´>" yields plachu´, and field 3 yields platish'. An empty result can mean a field out
// of range, an unknown class, an item without a form or a stem that does not fit the class.
Text ApplyClassItem(std::string_view stem, int classNumber, int field) {
  // The array access below does no range check of its own, so the field number is tested first.
  if (field < 1 || field > 16) return {};
  const CompiledItem& item = EntryOf(classNumber).items[static_cast<size_t>(field)];
  Text output;
  if (item.none) return output;
  // The order of the alternatives decides the result. In class 83, field 2, "sti" is tried before
  // "ti", so the stem chisti gives chishhu; the other way round the shorter ending would match
  // first and leave chisshhu.
  for (const Alternative& alt : item.alternatives) {
    if (MatchFrom(alt, 0, stem, output)) return output;
    output.clear();
  }
  return output;
}

}  // namespace tamlor::Conj_rus

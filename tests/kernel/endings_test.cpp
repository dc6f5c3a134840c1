/*
 * Checks the stored lists of endings through their two readers: GetEnding, which takes a field by
 * its slot number, and GetPronoun, which takes a person from one of two pronoun rows in the same
 * list. Slots count from 1, and a slot outside the list or a language without a list gives an
 * empty text, not an error. Single examples come first; then one table with the size and both rows
 * of each list drives two loops, one over all persons and one over the slots just past the end.
 * The tests change no state, so they can run in any order.
 */
#include "kernel/endings.h"

#include <gtest/gtest.h>

#include "kernel/text.h"

namespace tamlor {
namespace {

struct EndingCase {
  int language;
  int slot;
  const char* expected;
};

TEST(GetEnding, ReadsFieldsBySlot) {
  // Spanish shows the layout: slot 91 is the first pronoun, "yo", and 102 is the last reflexive,
  // "se", so the two rows fill 91 to 96 and 97 to 102. The empty slot 61 followed by "iste" in 62
  // proves that an empty field still counts and doesn't shift the ones after it.
  const EndingCase cases[] = {
      {1, 1, "o"},
      {1, 90,
       "\xE1"
       "n"},
      {1, 91, "yo"},
      {1, 102, "se"},
      {1, 61, ""},      // an empty field
      {1, 62, "iste"},  // the field after it
      {1, 103, ""},     // missing field of the short last chunk
      {1, 105, ""},     // past the last chunk
      {1, 65535, ""},
      {1, 0, ""},
      {1, -1, ""},
      {3, 0, ""},
      {9, 4, "\"\xE4mus"},  // stress mark returned as stored
      {9, 145, "\xEF"},     // class 3, perfect indicative, first person
      {9, 258, "e\xF6s"},
      {3, 81, "il se; elle se"},
      {7, 112, "nos."},
      {2, 145, "-me"},
      {31, 21, "%r"},                                      // a telling chunk of an outlined list
      {31, 876, "m1y1(l1r m{i}ym{i}S;- m{i}ym{i}Sl1r)?"},  // the last template
      {31, 877, ""},
      {22, 1, "e"},
      {22, 2, "st"},
  };
  for (const EndingCase& c : cases) {
    EXPECT_EQ(GetEnding(c.language, c.slot), c.expected)
        << "language " << c.language << " slot " << c.slot;
  }
}

TEST(GetEnding, LanguagesWithoutAListGiveNothing) {
  // 19 and 60 have a language module but no list here, so callers must not take an empty ending as
  // a sign that the language is unknown.
  for (int language : {0, 13, 14, 19, 60, 70, 119, 121, 1000, -1}) {
    for (int slot : {1, 7, 13, 100})
      EXPECT_EQ(GetEnding(language, slot), "") << language << " " << slot;
  }
}

// From slot 13 on the two languages must agree, while the pronouns in slots 7 to 12 are each
// language's own: slot 7 is "bi" for 120 and "uk" for 110. The loop alone would also pass if both
// lists were empty, so the "mi" in slot 13 pins a real value.
TEST(GetEnding, MongolianSharesTheHittiteEndings) {
  for (int slot = 13; slot <= 48; ++slot)
    EXPECT_EQ(GetEnding(120, slot), GetEnding(110, slot)) << slot;
  EXPECT_EQ(GetEnding(120, 13), "mi");
  EXPECT_EQ(GetEnding(120, 7), "bi");
  EXPECT_EQ(GetEnding(110, 7), "uk");
}

// GetPronoun counts from the start of a row without refusing person 0: the Spanish row starts at
// slot 91, so person 0 gives slot 90, an ending. Callers have to pass persons from 1. Some rows go
// past six, as the person 7 cases of 29 and 30 show.
TEST(GetPronoun, ExamplesOfTheRowsAndOffsets) {
  struct Case {
    int language;
    bool reflexive;
    int person;
    const char* expected;
  };
  const Case cases[] = {
      {1, false, 1, "yo"},
      {1, true, 5, "os"},
      {1, false, 0,
       "\xE1"
       "n"},  // the field just before the row
      {3, false, 3, "il;elle"},
      {3, true, 3, "il se; elle se"},
      {15, false, 4, "wit"},
      {15, true, 6, "weis"},
      {29, false, 7, "Impers."},
      {29, true, 1, "m\xE9"},
      {30, false, 7, "Pass."},
      {99, true, 2, "kaa;kin"},
      {83, true, 1, "ek(a)"},
      {96, false, 1, "ich"},
      {96, true, 4, "sich"},
      {45, true, 1, "ni"},
      {76, true, 1, ""},
      {76, true, 6, ""},
      {13, false, 1, ""},
      {19, false, 1, ""},
      {60, true, 1, ""},
      {121, false, 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetPronoun(c.language, c.reflexive, c.person), c.expected)
        << "language " << c.language << " reflexive " << c.reflexive << " person " << c.person;
  }
}

TEST(GetPronoun, MendedSecondRowsHoldTheLanguagesOwnReflexives) {
  // These rows once held conditional endings (Asturian) and German pronouns.
  EXPECT_EQ(GetPronoun(16, true, 1), "me");
  EXPECT_EQ(GetPronoun(16, true, 5), "vos");
  EXPECT_EQ(GetPronoun(24, true, 3), "zich");
  EXPECT_EQ(GetPronoun(67, true, 1), "my");
  EXPECT_EQ(GetPronoun(67, true, 6), "hulle");
}

// Every list: its size and both pronoun rows, as "/"-terminated persons.
struct ListRows {
  // The highest slot that belongs to the list; every slot above it must read as empty.
  int language;
  int fields;
  const char* pronouns;
  // The row GetPronoun reads when reflexive is true. It isn't reflexive in every list: for Finnish
  // (10) it holds names of infinitives, and some lists repeat the first row.
  const char* second;
};

// Each person ends in a slash, also an empty one: in "m/w/l/nou//y/" person 5 is empty and "y" is
// person 6. A semicolon separates alternatives within one person. Strings are split after a hex
// escape because the escape takes in all hex digits that follow: written in one piece, "\xFE" and
// "eir/" would be read as the escape \xFEe.
const ListRows kLists[] = {
    {1, 102,
     "yo/t\xFA"
     "/\xE9"
     "l/nosotros/vosotros/ellos/",
     "me/te/se/nos/os/se/"},
    {2, 150,
     "eu/tu/ele/n\xF3"
     "s/v\xF3"
     "s/eles/",
     "-me/-te/-se/-nos/-vos/-se/"},
    {3, 84, "je/tu/il;elle/ns/vs/ils;elles/",
     "je me/tu te/il se; elle se/ns ns/vs vs/ils se;elles se/"},
    {4, 138, "io/tu/lui/noi/voi/loro/", "mi/ti/si/ci/vi/si/"},
    {5, 102, "eu/tu/el/noi/voi/ei/",
     "m\xE5"
     "/te/se/ne/v\xE5"
     "/se/"},
    {6, 156,
     "eu/ti/el/n\xF3"
     "s/v\xF3"
     "s/eles/",
     "me/te/se/nos/vos/se/"},
    {7, 120, "jo/tu/ell/nos./vos./ells/", "me'n/te'n/se'n/ens en/us en/se'n/"},
    {8, 120, "ieu/tu/el/nosautres/vosautres/eles/", "me/te/se/nos/vos/se/"},
    {9, 258,
     "ego/t\xFC"
     "/is/n\xF6"
     "s/v\xF6"
     "s/i\xEF"
     "/",
     "ego/t\xFC"
     "/is/n\xF6"
     "s/v\xF6"
     "s/i\xEF"
     "/"},
    {10, 36,
     "min\xE4"
     "/sin\xE4"
     "/h\xE4"
     "n/me/te/he/",
     "1. infinitiivi/2. infinitiivi/3. infinitiivi/4. infinitiivi/5. infinitiivi//"},
    {11, 24,
     "ma/sa/t\xE4"
     "/mi/ti/naa?/",
     "ma/sa/t\xE4"
     "/mi/ti/naa?/"},
    {12, 96, "eo;deo/tue/isse/nois/bois/issos/", "me/te/se/nos/vos/se/"},
    {15, 176,
     "ik/\xFE"
     "u/is/wit/jut/weis/jus/eis/",
     "ik/\xFE"
     "u/is/wit/jut/weis/jus/eis/"},
    {16, 108,
     "yo/tu/\xE9"
     "l/nos/vos/ellos/",
     "me/te/se/nos/vos/se/"},
    {17, 114,
     "ek/\xFE"
     "\xFA"
     "/hann/v\xE9"
     "r/\xFE"
     "\xE9"
     "r/\xFE"
     "eir/",
     "ek/\xFE"
     "\xFA"
     "/hann/v\xE9"
     "r/\xFE"
     "\xE9"
     "r/\xFE"
     "eir/"},
    {18, 240,
     "iak;i\xE6"
     "k/\xFE"
     "\xFC"
     "/han/v\xEF"
     "(r)/\xEF"
     "(r)/\xFE"
     "\xEB"
     "(r)/",
     "iak/\xFE"
     "\xFC"
     "/han/v\xEF"
     "(r)/\xEF"
     "(r)/\xFE"
     "\xEB"
     "(r)/"},
    {20, 18, "I/you/he/we/you/they/", "myself/yourself/himself/ourselves/yourselves/themselves/"},
    {21, 18, "jag/du/han/vi/ni/de/", "jag/du/han (det)/vi/ni/de/"},
    {22, 126, "ich/du/er/wir/ihr/sie;Sie/", "mich/dich/sich/uns/euch/sich/"},
    {23, 114,
     "ic/\xFE"
     "\xFC"
     "/h\xEB"
     "/w\xEB"
     "/g\xEB"
     "/h\xEF"
     "o/",
     "ic/\xFE"
     "\xFC"
     "/h\xEB"
     "/w\xEB"
     "/g\xEB"
     "/h\xEF"
     "o/"},
    {24, 60, "ik/jij/hij/wij/jullie/zij/", "me/je/zich/ons/je/zich/"},
    {25, 78, "jeg/du/han/vi/dere/de/", "meg/deg/seg/oss/dere/seg/"},
    {26, 66, "jeg/du/han/vi/I/de/", "mig/dig/sig/os/jer/sig/"},
    {27, 132,
     "ich/du/\xEB"
     "r/wir/ir/sie/",
     "ich/du/\xEB"
     "r/wir/ir/sie/"},
    {28, 144,
     "\xE9"
     "g/\xFE"
     "\xFA"
     "/hann/vi\xF0"
     "/\xFE"
     "i\xF0"
     "/\xFE"
     "eir/",
     "\xE9"
     "g/\xFE"
     "\xFA"
     "/hann/vi\xF0"
     "/\xFE"
     "i\xF0"
     "/\xFE"
     "eir/"},
    {29, 259, "1 sg./2 sg./3 sg./1 pl./2 pl./3 pl./Impers./",
     "m\xE9"
     "/t\xFA"
     "/s\xE9"
     "/muid/sibh/siad/-/"},
    {30, 196, "1 sg./2 sg./3 sg./1 pl./2 pl./3 pl./Pass./",
     "m\xE9"
     "/t\xFA"
     "/s\xE9"
     "/muid/sibh/siad/-/"},
    {31, 876, "ben/sen/o/biz/siz/onlar/", "ben/sen/o/biz/siz/onlar/"},
    {32, 30,
     "eu/tu;voc\xEA"
     "/el/n\xF3"
     "s/voc\xEA"
     "s/eles/",
     "Sg.1/Sg.2/Sg.3/Pl.1/Pl.2/Pl.3/"},
    {33, 30, "m/w/l/nou//y/", "m/ou/li/nou//yo/"},
    {34, 30, "mwen/ou/i/nou/zot/yo/", "mwen/ou/i/nou/zot/yo/"},
    {35, 30,
     "en/ou/i/nou/z\xF4"
     "t'/yo/",
     "mwen/ou/i/nou/z\xF4"
     "t'/yo/"},
    {36, 30, "mi/bo/e/nos/boso/nan/", "mi/bo/e/nos/boso/nan/"},
    {37, 30,
     "eu/bos/eli;Osir/n\xF3"
     "s/botus/etus/",
     "eu/bos/eli;Osir/n\xF3"
     "s/botus/etus/"},
    {38, 30,
     "iou/b\xF4"
     "s/\xEA"
     "li/n\xF4"
     "s/b\xF4"
     "s/eli/",
     "iou;gente/b\xF4"
     "s;boc\xEA"
     "/\xEA"
     "li;\xEA"
     "la/n\xF4"
     "s/b\xF4"
     "s/eli;el\xF4"
     "tro/"},
    {39, 30,
     "io/vo/el/n\xF4"
     "s/uzo/elo/",
     "io/vo/el/n\xF4"
     "s/uzo/elo/"},
    {40, 30,
     "mo/to/li/nous/vous/y\xE8"
     "/",
     "m'/t'/l'/n'/v'/y'/"},
    {41, 30, "mi/yu/a;en/wi/yu/den/", "mi/yu/a;en/wi/yu/den/"},
    {44, 192, "eo/tu/ille/nos/vos/illi/", "eo/tu/ille/nos/vos/illi/"},
    {45, 24, "(mimi)/(wewe)/(yeye)/(sisi)/(ninyi)/(wao)/", "ni/u/a/tu/m/wa/"},
    {46, 90, "laartu/rraartu/artu/artu/artu//", "rninyja/rninyja/nyja/nyja/nyja//"},
    {47, 18, "maiN/tuu/vah;yah/ham/tum/ve;ye;aap/", "maiN/tuu/vah;yah/ham/tum/ve;ye;aap/"},
    {48, 18, "Ndi/u/a/Ti/mu/va/", "Nda/wa/a/Ta/ma/va/"},
    {49, 18, "maiN/tuu/vah;yah/ham/tum/vah;yah/", "maiN/tuu/vah;yah/ham/tum/vah;yah/"},
    {50, 24, "naa2/nii/ava2/naam/niir/avar/", "naa2/nii/ava2/naam/niir/avar/"},
    {55, 108, "1sg/2sg/3sg/1pl/2pl/3pl/", "1sg/2sg/3sg/1pl/2pl/3pl/"},
    {56, 114, "jeu/ti/el/nus/vus/els/", "jeu/ti/el/nus/vus/els/"},
    {65, 96, "1sg/2sg/3sg/1pl/2pl/3pl/", "1sg/2sg/3sg/1pl/2pl/3pl/"},
    {67, 60, "ek/jy/hy/ons/julle/hulle/", "my/jou/hom/ons/julle/hulle/"},
    {69, 24,
     "dama/danga/dafa/da\xF1"
     "u/dangeen/de\xF1"
     "u/",
     "naa/nga/na/na\xF1"
     "u/ngeen/na\xF1"
     "u/"},
    {75, 90,
     "eg/t\xFA"
     "/hann/vit/tit/teir/",
     "eg/t\xFA"
     "/hann/vit/tit/teir/"},
    {76, 12,
     "ak\xF3"
     "/ik\xE1"
     "w/siy\xE1"
     "/kam\xED"
     "/kay\xF3"
     "/sil\xE1"
     "/",
     "//////"},
    {77, 78, "eg/du/han/vi/de/dei/", "meg/deg/seg/oss/dykk/seg/"},
    {83, 176, "1 sg./2 sg./3 sg./1 du./2 du./1 pl./2 pl./3 pl./",
     "ek(a)/\xFE"
     "u/is/wit/jut/w\xEE"
     "r/jus/eis/"},
    {86, 30, "mi/yu/im/wi/unu/dem/", "mi/yu/im/wi/unu/dem/"},
    {87, 72,
     "ek/\xFE"
     "u/han/viR/iR/\xFE"
     "\xE6"
     "iR/",
     "(R)/R/R/um/in/a/"},
    {91, 78, "Present/Preterite/Future////",
     "Present/Obligation/Preterite/Contemporary/Verbal noun//"},
    {96, 36, "ich/du/er/mir/ir/sei/", "mich/dich/sich/sich/eich/sich/"},
    {97, 78, "1 Sg./2 Sg./3 Sg./1 Pl./2 Pl./3 Pl./", "//////"},
    {99, 28, "1.Sg./2.Sg.m;2.Sg.f/3.Sg.m;3.Sg.f/1.Pl./2.Pl./3.Pl./Indef./",
     "naa/kaa;kin/yaa;taa/mun/kun/sun/an/"},
    {103, 228,
     "un\xEB"
     "/ti/ai/ne/ju/ata/",
     "oj/on/on/ojm\xEB"
     "/oni/ojn\xEB"
     "/"},
    {108, 18,
     "ng\xE1"
     "\xED"
     "/\xD6"
     "/y\xE9"
     "/b\xED"
     "s\xF3"
     "/b\xED"
     "n\xF3"
     "/bang\xF3"
     "/",
     "na/o/a/to/bo/ba/"},
    {110, 48,
     "uk/zik/Sas/u(\xEB"
     "S/Su(m\xEB"
     "S/S\xEB"
     "/",
     "mi/Si/zi/u(eni/teni/anzi/"},
    {120, 48,
     "bi/chi/t\xEB"
     "re/bida/ta/t\xEB"
     "d\xEB"
     "/",
     "mi/Si/zi/u(eni/teni/anzi/"},
};

// Must match the number of items in both rows of the table. Too low a number would leave the last
// persons unchecked without any failure; too high a number would send Item past the last slash.
int PersonsOf(int language) {
  switch (language) {
    case 15:
    case 83: return 8;
    case 29:
    case 30:
    case 99: return 7;
    default: return 6;
  }
}

// The n-th "/"-terminated item of a list.
Text Item(std::string_view list, int n) {
  // Skips n - 1 slashes to reach the item. In "m/w/l/nou//y/" item 6 starts at index 11 and ends
  // at the slash at 12, which gives "y". n must not exceed the number of slashes, because a failed
  // search would set start back to 0 and yield the wrong item.
  int start = 0;
  for (int i = 1; i < n; ++i)
    start = static_cast<int>(list.find('/', static_cast<size_t>(start))) + 1;
  // The search begins at start itself, so for two slashes in a row, as with item 5 of that list,
  // end equals start and the item is empty.
  const size_t end = list.find('/', static_cast<size_t>(start));
  return Text(list.substr(static_cast<size_t>(start), end - static_cast<size_t>(start)));
}

TEST(GetPronoun, BothRowsOfEveryList) {
  // A row lost from the table would otherwise just go unchecked, so its size is pinned. Adding a
  // list means raising this number.
  ASSERT_EQ(std::size(kLists), 64u);
  for (const ListRows& list : kLists) {
    for (int p = 1; p <= PersonsOf(list.language); ++p) {
      EXPECT_EQ(GetPronoun(list.language, false, p), Item(list.pronouns, p))
          << list.language << " person " << p;
      EXPECT_EQ(GetPronoun(list.language, true, p), Item(list.second, p))
          << list.language << " person " << p;
    }
  }
}

// For Spanish, with 102 fields, this reads slots 103 to 110. That covers both kinds of miss:
// fields absent from a short last chunk and slots past the last chunk. Only the upper end is
// checked, so a fields value set too high would still pass here.
TEST(GetEnding, NoListReachesPastItsLastField) {
  for (const ListRows& list : kLists) {
    for (int slot = list.fields + 1; slot <= list.fields + 8; ++slot) {
      EXPECT_EQ(GetEnding(list.language, slot), "") << list.language << " slot " << slot;
    }
  }
}

}  // namespace
}  // namespace tamlor

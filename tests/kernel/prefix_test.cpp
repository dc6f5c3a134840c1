/*
 * Checks what can be read from the spelling of a verb. GuessModel takes a language id and a word
 * and returns a model number judged mainly by the ending, with 0 for no guess. The prefix
 * functions look at the start of a word and return rule text, "0c" for a separable prefix and "0d"
 * for an inseparable one, or empty text. The helpers in namespace prefix cut endings and look for
 * vowels. Tables of words with expected results drive the larger tests, and no state is carried
 * from one test to the next.
 */
#include "kernel/prefix.h"
#include "languages/germanic/prefix_rules.h"

#include <gtest/gtest.h>

namespace tamlor {
namespace {

struct GuessCase {
  uint32_t language;
  // A literal is split after an escape where the next letter could be read as another hex digit:
  // "b\xFA" "a" is three bytes, but in one piece the escape would swallow the "a".
  const char* word;
  // Numbers have a meaning only within one language: "cantar" gives 13 for id 7, 3 for id 8 and 1
  // for id 56.
  int model;
};

// Many neighbouring words differ in one feature, so that a changed test or order shows up: for id
// 20 "stop" gives 10 but "start" 2, and "cry" gives 3 but "stay" 2. The one-letter words "a" and
// "y" make sure that a test does not need a letter before the last one.
TEST(GuessModel, EndingTestsInOrder) {
  // Specific endings have to be tried before a fallback. For id 28 "kenna" gives 27 and "hitta"
  // 35, while the fallback alone would give 66 for both, since the vowel before their last letter
  // is not "a".
  const GuessCase cases[] = {
      // Spanish: "guir" is tested before "uir", which excludes it anyway.
      {1, "seguir", 82},
      {1, "huir", 35},
      {1, "vencer", 85},
      {1, "hablar", 0},
      {1, "delinquir", 80},
      {1, "ce\xF1ir", 56},
      {1, "gru\xF1ir", 14},
      {1, "pensar", 0},
      {1, "calentar", 45},
      {2, "averiguar", 10},
      {2,
       "come\xE7"
       "ar",
       16},
      {2, "falar", 0},
      {3, "lancer", 16},
      {3, "manger", 17},
      {3, "parler", 3},
      {3, "finir", 32},
      {3, "vendre", 73},
      {4, "mangiare", 11},
      {4, "parlare", 3},
      {4, "credere", 4},
      {6, "cantar", 0},
      {6, "averiguar", 10},
      // Catalan: a vowel before "ir" or "iar" picks the other model.
      {7, "obeir", 91},
      {7, "servir", 85},
      {7, "canviar", 14},
      {7, "creuar", 26},
      {7, "estudiar", 14},
      {7, "iar", 44},
      {7, "cantar", 13},
      {7, "perdre", 69},
      {8, "cantar", 3},
      {8,
       "comen\xE7"
       "ar",
       19},
      {9, "amo", 1},
      {9, "moneo", 2},
      {9, "audio", 4},
      {9, "hortor", 1},
      {9, "crescor", 75},
      {11, "andma", 10},
      {11, "tulla", 0},
      {11, "kirjotama", 31},
      {11, "kandama", 32},
      {15, "nasjan", 102},
      {15, "salb\xF4n", 110},
      {15, "bindan", 120},
      // English.
      {20, "cry", 3},
      {20, "stay", 2},
      {20, "stop", 10},
      {20, "start", 2},
      {20, "go", 98},
      {20, "die", 9},
      {20, "make", 1},
      {20, "watch", 98},
      {20, "ski", 3},
      {20, "a", 0},
      {20, "show", 2},
      {20, "y", 2},
      {20, "walk", 2},
      {21, "bygga", 2},
      {21,
       "\xE5"
       "terbygga",
       2},
      {21, "kl\xE4", 4},
      {21, "matcha", 1},
      {21, "tala", 1},
      {21, "gl\xF6mma", 12},
      {22, "gehen", 20},
      {22, "studieren", 108},
      {22, "rechnen", 105},
      {22, "wachsen", 110},
      {22, "lassen", 109},
      {22, "arbeiten", 105},
      {22, "sammeln", 106},
      {22, "wandern", 107},
      {22,
       "gr\xFC\xDF"
       "en",
       110},
      {22, "machen", 4},
      {22, "tun", 0},
      {23, "sendan", 9},
      {23, "fremman", 5},
      {23, "sellan", 9},
      {23, "lufian", 1},
      // Dutch: a doubled consonant before the ending.
      {24, "pakken", 116},
      {24, "zetten", 123},
      {24, "hebben", 120},
      {24, "staan", 48},
      {24, "gaan", 28},
      {24, "werken", 110},
      {24, "praten", 119},
      {24, "leven", 113},
      {24, "zijn", 100},
      {24, "kussen", 116},
      {24, "ollo", 0},
      {24, "maken", 110},
      // Norwegian: a word of fewer than three letters skips the first test.
      {25, "kaste", 5},
      {25, "leve", 7},
      {25, "ga", 0},
      {25, "bo", 4},
      {25, "spille", 5},
      {25, "betale", 6},
      {26, "ske", 3},
      {26, "bo", 5},
      {26, "tale", 3},
      {27, "stellen", 150},
      {27, "vallen", 142},
      {27, "brennen", 111},
      {27, "riten", 145},
      {27, "geben", 140},
      {27, "g\xE2n", 1},
      {27, "vergezzen", 140},
      // Icelandic: 65 when the vowel before the last letter is "a", else 66.
      {28, "kalla", 65},
      {28, "telja", 4},
      {28, "setja", 21},
      {28, "gera", 66},
      {28, "tala", 65},
      {28,
       "b\xFA"
       "a",
       57},
      {28, "kasta", 65},
      {28, "l\xEDta", 70},
      {28, "hitta", 35},
      {28, "kenna", 27},
      {28,
       "tro\xF0"
       "a",
       31},
      {28, "fara", 65},
      {28, "gefa", 66},
      {28, "syngja", 30},
      {28, "s\xE6ra", 28},
      {28, "kom", 0},
      // Welsh falls back on 1, Irish on 1 or 2.
      {29, "canu", 1},
      {29, "gwneud", 1},
      {29, "glanhau", 30},
      {29, "bod", 32},
      {29, "cynnu", 50},
      {30, "bris", 2},
      {30,
       "d\xFA"
       "n",
       1},
      {30, "ceannaigh", 4},
      {30, "bailigh", 5},
      {30, "oscail", 40},
      {30, "s\xE1igh", 6},
      {30, "ithe", 0},
      {30, "aistrigh", 5},
      {30, "ceangail", 40},
      {55, "cantar", 3},
      {55, "vendre", 31},
      {56, "cantar", 1},
      {56, "vender", 2},
      {65, "keral", 1},
      {65, "phenel", 2},
      {65, "xal", 1},
      {65, "dikhav", 0},
      {67, "probeer", 2},
      {67, "loop", 0},
      {75, "kasta", 140},
      {75, "telja", 108},
      {75, "spyrja", 103},
  };
  // The expectation does not stop the loop, so one run reports every wrong row, and the message
  // names the language because words such as "cantar" occur under several ids.
  for (const GuessCase& c : cases) {
    EXPECT_EQ(GuessModel(c.language, c.word), c.model)
        << "language " << c.language << " " << c.word;
  }
}

TEST(GuessModel, LanguagesWithoutTestsGuessNothing) {
  // 73 names no language (no name, code or folder), so no descriptor carries
  // ending tests for it.
  for (uint32_t language :
       {0u, 5u, 10u, 12u, 16u, 17u, 18u, 31u, 44u, 60u, 73u, 76u, 77u, 83u, 96u, 120u, 999u}) {
    // "kalla" would give 65 under id 28, so a 0 here shows that no other language's tests are
    // borrowed. Ids far outside the tables, such as 999, must also give 0.
    for (const char* word : {"hablar", "a", "en", "", "kalla"}) {
      EXPECT_EQ(GuessModel(language, word), 0) << language << " " << word;
    }
  }
}

TEST(GuessModel, EmptyWord) {
  // There is no last letter to look at, so the ending tests must cope with a word shorter than the
  // ending they compare.
  EXPECT_EQ(GuessModel(1, ""), 0);
  EXPECT_EQ(GuessModel(24, ""), 0);
  EXPECT_EQ(GuessModel(28, ""), 0);
  EXPECT_EQ(GuessModel(29, ""), 1);  // Welsh falls back on 1 for anything
}

TEST(PrefixHelpers, WordEndingAndVowels) {
  // Returns the last characters up to the given count. A shorter word comes back whole, so asking
  // for 5 from "r" is allowed.
  EXPECT_EQ(prefix::WordEnding("hablar", 2), "ar");
  EXPECT_EQ(prefix::WordEnding("ar", 2), "ar");
  EXPECT_EQ(prefix::WordEnding("r", 5), "r");
  EXPECT_EQ(prefix::WordEnding("", 3), "");
  EXPECT_EQ(prefix::WordEnding("abc", 0), "");
  EXPECT_EQ(prefix::CountVowels("stay"), 2);       // "y" counts
  EXPECT_EQ(prefix::CountVowels("\xE9t\xE9"), 2);  // accented vowels count
  // Words have to arrive in lower case, because nothing is converted before counting.
  EXPECT_EQ(prefix::CountVowels("AEIOU"), 0);      // capitals do not
}

TEST(PrefixHelpers, LastVowelIsI) {
  // These results agree with the models for id 30 above: "bris" is true here and gives 2 there,
  // "d\xFAn" is false and gives 1.
  EXPECT_TRUE(prefix::LastVowelIsI("bris"));
  EXPECT_TRUE(
      prefix::LastVowelIsI("r\xED"
                           "n"));
  EXPECT_FALSE(
      prefix::LastVowelIsI("bailigh"
                           "aigh"));
  // False although "i" is the last vowel letter of "aigh", so a search for that one letter is not
  // enough. The longer word above ends in the same way.
  EXPECT_FALSE(prefix::LastVowelIsI("aigh"));
  EXPECT_FALSE(
      prefix::LastVowelIsI("d\xFA"
                           "n"));
  EXPECT_FALSE(prefix::LastVowelIsI("inol"));
  EXPECT_FALSE(prefix::LastVowelIsI(""));
  EXPECT_TRUE(prefix::LastVowelIsI("i"));
}

TEST(PrefixHelpers, VowelBeforeLastIsA) {
  // The search runs leftwards from the next-to-last letter to the nearest vowel: in "kalla" it
  // passes both "l" and meets "a", in "gera" it meets "e". With no vowel there, as in "sdfa", the
  // answer is false.
  EXPECT_TRUE(prefix::VowelBeforeLastIsA("kalla"));
  EXPECT_FALSE(prefix::VowelBeforeLastIsA("gera"));
  EXPECT_FALSE(prefix::VowelBeforeLastIsA("a"));  // the last letter itself is not looked at
  EXPECT_FALSE(prefix::VowelBeforeLastIsA("sdfa"));
  EXPECT_FALSE(prefix::VowelBeforeLastIsA(""));
  EXPECT_TRUE(prefix::VowelBeforeLastIsA("ab"));
}

struct PrefixCase {
  const char* word;
  // The pieces follow the order in the word: "/0c{>auf}/0d{>be}" is separable "auf" and then
  // inseparable "be". Empty text means that no prefix was recognised.
  const char* rule;
};

TEST(GermanPrefix, SeparablePrefixesStackOnce) {
  // Longer prefixes have to be tried first, or "aufeinanderfolgen" would stop at "auf". Matching
  // is by exact case, so "Aufgeben" gives nothing, and something must follow the prefix, so "auf"
  // alone gives nothing.
  const PrefixCase cases[] = {
      {"aufbewahren", "/0c{>auf}/0d{>be}"},
      {"ausgehen", "/0c{>aus}"},   // the rest "gehen" is not examined
      {"bearbeiten", "/0d{>be}"},  // inseparable prefixes do not nest
      {"anerkennen", "/0c{>an}/0d{>er}"},
      {"aufeinanderfolgen", "/0c{>aufeinander}"},
      {"vorbeigehen", "/0c{>vorbei}"},
      {"wiederaufbauen", "/0c{>wieder auf}"},  // two separable prefixes make one
      {"hinzuf\xFC"
       "gen",
       "/0c{>hinzu}"},
      {"zur\xFC"
       "ckgeben",
       "/0c{>zur\xFC"
       "ck}"},         // "ben" is no verb: geben has no prefix
      {"zucken", ""},  // zu- and mit- only before a listed verb
      {"mitteln", ""},
      {"mi\xDF"
       "verstehen",
       "/0d{>mi\xDF}"},
      {"\xFC"
       "bereinanderlegen",
       "/0c{>\xFC"
       "bereinander}"},
      {"\xFC"
       "bersetzen",
       ""},
      {"Aufgeben", ""},
      {"machen", ""},
      {"auf", ""},
      {"", ""},
  };
  for (const PrefixCase& c : cases) EXPECT_EQ(GetGermanPrefixRule(0, c.word), c.rule) << c.word;
  // With 1 as first argument the search ends after the separable prefix: "be" is not reported,
  // although the same word yields it with 0.
  EXPECT_EQ(GetGermanPrefixRule(1, "aufbewahren"), "/0c{>auf}");
}

TEST(DutchPrefix, OnePrefixLongestFirst) {
  // Trying "over" before "overeen" would give the wrong rule for "overeenkomen". The kind of rule
  // depends on the prefix itself: "op" gives 0c, "onder" gives 0d.
  const PrefixCase cases[] = {
      {"opbellen", "/0c{>op}"},
      {"overeenkomen", "/0c{>overeen}"},
      {"overkomen", "/0c{>over}"},
      {"onderzoeken", "/0d{>onder}"},
      {"aanbieden", "/0c{>aan}"},
      {"vertellen", "/0d{>ver}"},
      {"lopen", ""},
      {"", ""},
  };
  for (const PrefixCase& c : cases) EXPECT_EQ(GetDutchPrefixRule(c.word), c.rule) << c.word;
}

TEST(MiddleHighGermanPrefix, OnlyInseparablePrefixes) {
  // The remainder is not checked for being a verb: "geben" yields "ge" with only "ben" left,
  // whereas the German rule refuses to split "geben" within "zur\xFCckgeben".
  const PrefixCase cases[] = {
      {"verg\xEBzzen", "/0d{>ver}"}, {"empfinden", "/0d{>emp}"}, {"geben", "/0d{>ge}"},
      {"beliben", "/0d{>be}"},       {"r\xEEten", ""},           {"", ""},
  };
  for (const PrefixCase& c : cases)
    EXPECT_EQ(GetMiddleHighGermanPrefixRule(c.word), c.rule) << c.word;
}

TEST(AfrikaansPrefix, SeparablePrefixesStackOnce) {
  // "veroor" has to be tried before "ver", which is the right answer for "verduidelik". In
  // "aanbeveel" the separable "aan" comes off first, and "be" is then found in the rest.
  const PrefixCase cases[] = {
      {"aanbeveel", "/0c{>aan}/0d{>be}"},
      {"veroordeel", "/0d{>veroor}"},
      {"verduidelik", "/0d{>ver}"},
      {"te\xEB"
       "staan",
       "/0c{>te\xEB}"},
      {"opstaan", "/0c{>op}"},
      {"", ""},
  };
  for (const PrefixCase& c : cases) EXPECT_EQ(GetAfrikaansPrefixRule(0, c.word), c.rule) << c.word;
}

TEST(YiddishPrefix, SeparablePrefixesStackOnce) {
  // The spelling must match the list letter by letter. After a separable prefix the rest is
  // searched once more, so "zugeyn" yields "zu" and then "ge", though only "yn" remains.
  const PrefixCase cases[] = {
      {"avekgeyn", ""},  // the list spells it "awek"
      {"awekgeyn", "/0c{>awek}/0d{>ge}"},
      {"aroisgeyn", "/0c{>arois}/0d{>ge}"},
      {"bakumen", "/0d{>ba}"},
      {"zugeyn", "/0c{>zu}/0d{>ge}"},
      {"", ""},
  };
  for (const PrefixCase& c : cases) EXPECT_EQ(GetYiddishPrefixRule(0, c.word), c.rule) << c.word;
  // As in the German function, 1 suppresses the search of the rest, so "ge" is missing from the
  // result.
  EXPECT_EQ(GetYiddishPrefixRule(1, "aroisgeyn"), "/0c{>arois}");
}

}  // namespace
}  // namespace tamlor

// Old Norse beyond the golden table: the list replacement, the analysis, the
// middle voice, the steps of the tense routines the golden table does not
// reach, the reference paradigms of the grammars and the verb list.
#include <gtest/gtest.h>

#include <string>

#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/old_norse/taiv_ono.h"
#include "tests/common/language_forms_test.h"
#include "tests/common/reference_table.h"

namespace tamlor {
namespace {

class OldNorseTest : public LanguageFormsTest<17, &Taiv_ono::AnalyseVerb> {};

TEST(TaivOno, ReplaceFromList) {
  const struct {
    const char* word;
    const char* from;
    const char* to;
    bool atEnd;
    const char* result;
  } cases[] = {
      {"beitt", "tt", "+zt", true, "bei+zt"},             // a from-text without "/" is one entry
      {"brastt", "stt/tt/", "+zt/+zt/", true, "bra+zt"},  // the first entry that matches counts
      {"bautt", "\xF0t/tt/", "+tt/+zt/", true, "bau+zt"},
      {"bau\xF0t", "\xF0t/tt/", "+tt/+zt/", true, "bau+tt"},
      {"mattar", "tt", "+zt", true, "mattar"},  // at the end only
      {"m\xE6tt\xF0"
       "a",
       "ll\xF0/t\xF0/", "+l\xF0/+tt/", false, "m\xE6t+tta"},  // anywhere, the last occurrence
      {"kalla", "tt/", "+zt/", true, "kalla"},                // no entry matches
      {"", "tt", "+zt", true, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Taiv_ono::ReplaceFromList(c.word, c.from, c.to, c.atEnd), c.result)
        << c.word << " " << c.from;
}

TEST_F(OldNorseTest, AnalyseVerb) {
  const struct {
    const char* verb;
    const char* stem;
    int model;
    int found;
    int reflexive;
  } cases[] = {
      {"b\xC3\xADta", "b\xC3\xADt", 10, 1, 0},
      {"vera", "ver", 160, 1, 0},
      {"skulu", "skul", 157, 1, 0},                  // the infinitive in -u
      {"kallast", "kall", 120, 1, 1},                // the list knows only kalla: the second lookup
      {"n\xC3\xA1lgast", "n\xC3\xA1lg", 121, 1, 1},  // listed in its -st form
  };
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    EXPECT_EQ(rec.FoundInDatabase, c.found) << c.verb;
    EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
    EXPECT_EQ(rec.VerbClass, 0) << c.verb;
  }
  // An empty word, an unlisted verb (Old Norse guesses no model) and a bare
  // "st" find no model and no forms.
  for (const char* verb : {"", "hvirfla", "hvirflast", "st"}) {
    const TVerbRecord rec = Analyse(verb);
    EXPECT_EQ(rec.Model, 0) << verb;
    EXPECT_EQ(Forms(verb, 0), "") << verb;
  }
}

// The middle voice: a final r gives way, a dental and -st make -zt, the first
// singular takes the third's form; the present participle is not in use.
TEST_F(OldNorseTest, MiddleVoice) {
  const struct {
    const char* verb;
    int code;
    const char* forms;
  } cases[] = {
      {"b\xC3\xADtast", 0,
       "b\xC3\xADzt/b\xC3\xADzt/b\xC3\xADzt/b\xC3\xADtumst/b\xC3\xADtizt/b\xC3\xADtast/"},
      {"b\xC3\xADtast", 2, "b*eizt/b*ei+zt/b*eizt/b*itumst/b*ituzt/b*itust/"},
      {"berjast", 2,
       "b*ar\xC3\xB0ist/b*ar\xC3\xB0ist/b*ar\xC3\xB0ist/b*Or\xC3\xB0umst/b*Or\xC3\xB0uzt/"
       "b*Or\xC3\xB0ust/"},
      {"kallast", 1, "kallist/kallist/kallist/kallimst/kallizt/kallist/"},
      // Only an ending "r" gives way: the r of the stem stays.
      {"farast", 2,
       "f*\xC3\xB3rst/f*\xC3\xB3rzt/f*\xC3\xB3rst/f*\xC3\xB3rumst/f*\xC3\xB3ruzt/f*\xC3\xB3rust/"},
      {"farast", 0, "f*erst/f*erst/f*erst/f+Orumst/farizt/farast/"},
      {"kallast", 8, "/kallast//k+Ollumst/kallizt//"},
      {"kallast", 21, "kalla_ndi/"},
      {"kallast", 22, "kalla\xC3\xB0r/"},
  };
  for (const auto& c : cases) EXPECT_EQ(Forms(c.verb, c.code), c.forms) << c.verb << " " << c.code;
}

// The verb's own items, and the codes without a routine.
TEST_F(OldNorseTest, RoutineSteps) {
  TVerbRecord rec = Analyse("gefa");
  rec.SetRule(
      W("0b{>gifa}/1m{g>/ifr//////}/3n{g>/\xC3\xA6"
        "fir////}/4a{>gefit}/4b{>gefinn}"));
  EXPECT_EQ(U(Taiv_ono::Infinitive(rec)), "gefa;gifa/");
  EXPECT_EQ(U(Taiv_ono::Present(rec)), "gef/gefr;gifr/gefr/gefum/gefi\xC3\xB0/gefa/");
  rec.Mood = 1;
  EXPECT_EQ(U(Taiv_ono::Past(rec)),
            "g*\xC3\xA6"
            "fa/g*\xC3\xA6"
            "fir;g\xC3\xA6"
            "fir/g*\xC3\xA6"
            "fi/g*\xC3\xA6"
            "fim/g*\xC3\xA6"
            "fi\xC3\xB0/g*\xC3\xA6"
            "fi/");
  EXPECT_EQ(U(Taiv_ono::Participle(rec)), "gefit;gefinn/");
  rec.SetRule(W("0a{a>u}"));
  EXPECT_EQ(U(Taiv_ono::Infinitive(rec)), "gefu/");
  // vera's imperative plural comes from its stem, not from the present's whole forms.
  EXPECT_EQ(Forms("vera", 8), "/ver//verum/veri\xC3\xB0//");
  for (int code : {4, 5, 6, 7, 9, 10, 12, 15, 17, 23}) EXPECT_EQ(Forms("gefa", code), "") << code;
}

// The joins of a stem with an ending that the rows leave to the module: the
// present's ending r after s, rr and a long vowel with n or l, and a final ð
// before the strong past's t. Neighbours that keep the plain join stand beside
// them.
TEST_F(OldNorseTest, EndingJoins) {
  const struct {
    const char* verb;
    int code;
    const char* forms;
  } cases[] = {
      {"rísa", 0, "rís/rís+s/rís+s/rísum/rísið/rísa/"},
      {"kjósa", 0, "k*ýs/k*ýs+s/k*ýs+s/kjósum/kjósið/kjósa/"},  // after the stem's changed vowel
      {"skína", 0, "skín/skín+n/skín+n/skínum/skínið/skína/"},
      {"þverra", 0, "þverr/þverr/þverr/þverrum/þverrið/þverra/"},
      {"brenna", 0, "brenn/brennr/brennr/brennum/brennið/brenna/"},  // short vowel: r stays
      {"stela", 0, "stel/stelr/stelr/stelum/stelið/stela/"},
      {"bera", 0, "ber/berr/berr/berum/berið/bera/"},
      {"dœma", 0, "dœmi/dœmir/dœmir/dœmum/dœmið/dœma/"},  // a weak ending ir is no ending r
      {"rísast", 0,
       "rísst/rísst/rísst/rísumst/rísizt/rísast/"},  // the middle voice drops the r itself
      {"bíða", 2, "b*eið/b*ei+tt/b*eið/b*iðum/b*iðuð/b*iðu/"},
      {"ríða", 2, "r*eið/r*ei+tt/r*eið/r*iðum/r*iðuð/r*iðu/"},
      {"bjóða", 2, "b*auð/b*au+tt/b*auð/b*uðum/b*uðuð/b*uðu/"},  // the row's own 3E first
      {"verða", 2, "v*arð/v*ar+t/v*arð/*urðum/*urðuð/*urðu/"},
      {"bíta", 2, "b*eit/b*ei+zt/b*eit/b*itum/b*ituð/b*itu/"},
  };
  for (const auto& c : cases) EXPECT_EQ(Forms(c.verb, c.code), c.forms) << c.verb << " " << c.code;
}

TEST(OldNorseRules, TableStartsAtTheClassNumbers) {
  for (int model : {0, 1, 9, 11, 161, 165, 166, 65535, -1})
    EXPECT_EQ(C_ono::GetRule(model), "") << model;
}

// The paradigms the grammars give (germanic/old_norse/reference.tsv) against ours, markers
// removed, forms not in use left out, "O" written as the o with a hook.
std::string Plain(const std::string& forms) {
  std::string out = PlainForms(forms);
  for (size_t p = out.find('O'); p != std::string::npos; p = out.find('O', p))
    out.replace(p, 1, "\xC7\xAB");
  return out;
}

TEST_F(OldNorseTest, ReferenceParadigmsOfTheGrammars) {
  const int rows = CheckReferenceTable(
      "germanic/old_norse", [](const std::string& verb, int code) { return Forms(verb, code); },
      &Plain);
  EXPECT_EQ(rows, (52 + 10) * 8);  // the exemplars and ten listed verbs
}

TEST_F(OldNorseTest, VerbListCoversTheClasses) {
  const struct {
    const char* verb;
    int model;
  } exemplars[] = {
      {"b\xC3\xADta", 10},
      {"bj\xC3\xB3\xC3\xB0"
       "a",
       20},
      {"bresta", 30},
      {"ver\xC3\xB0"
       "a",
       34},
      {"bera", 40},
      {"koma", 41},
      {"gefa", 50},
      {"fara", 60},
      {"falla", 70},
      {"l\xC3\xA1ta", 71},
      {"heita", 72},
      {"hlaupa", 73},
      {"telja", 100},
      {"d\xC5\x93ma", 110},
      {"kalla", 120},
      {"vaka", 130},
      {"hafa", 131},
      {"segja", 132},
      {"vilja", 141},
      {"vita", 150},
      {"eiga", 151},
      {"skulu", 157},
      {"munu", 158},
      {"vera", 160},
      {"n\xC3\xA1lgast", 121},
  };
  for (const auto& e : exemplars) {
    const TVerbRecord rec = Analyse(e.verb);
    EXPECT_EQ(rec.FoundInDatabase, 1) << e.verb;
    EXPECT_EQ(rec.Model, e.model) << e.verb;
  }
}

}  // namespace
}  // namespace tamlor

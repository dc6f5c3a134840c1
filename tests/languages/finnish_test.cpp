// Finnish beyond the golden table other/finnish/golden.txt: the classifier and the rejection
// of an infinitive, the syllables and both gradation tables, the analysis,
// the passive's two items, the options of the imperative and the
// infinitives, and very short words through every code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/engine.h"
#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "languages/other/finnish/options.h"
#include "languages/other/finnish/taiv_suo.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

// Binds language number 10 and the Finnish analysis to the shared fixture, so Analyse and Forms in
// the TEST_F cases run the full module. The plain TEST cases call single Taiv_suo helpers on
// hand-made input instead.
class FinnishTest : public LanguageFormsTest<10, &Taiv_suo::AnalyseVerb> {};

// Puts the uncut infinitive in Stem, which is where the classifier and the rejection test read it.
// A record from Analyse would not do: its stem is already cut, "puhu" for "puhua".
TVerbRecord Whole(const char* infinitive) {
  TVerbRecord rec;
  rec.Stem = W(infinitive);
  return rec;
}

// The type is the return value; model and harmony come back through references. Harmony is 1 for
// words in "-ä" and 0 otherwise. The model is a guess from the spelling alone, so the full
// analysis may settle on another: "antaa" is 19 here but 2 in AnalyseVerb below.
TEST(TaivSuo, ClassifyInfinitive) {
  const struct {
    const char* word;
    int type, model, harmony;
  } cases[] = {
      {"puhua", 1, 2, 0},
      {"kysyä", 1, 3, 1},
      {"antaa", 1, 19, 0},
      {"kääntää", 1, 19, 1},
      {"saada", 2, 15, 0},
      {"tehdä", 2, 16, 1},
      {"tulla", 3, 4, 0},
      {"mennä", 3, 7, 1},
      {"purra", 3, 10, 0},
      {"pestä", 3, 9, 1},
      {"juosta", 3, 31, 0},
      {"syöstä", 3, 31, 1},
      {"piestä", 3, 31, 1},
      {"haluta", 4, 11, 0},
      {"hypätä", 4, 12, 1},
      {"koota", 4, 22, 0},
      {"hankata", 4, 22, 0},
      {"kiskata", 4, 35, 0},
      {"mälätä", 4, 22, 1},
      {"tarvota", 4, 45, 0},
      {"tarvita", 5, 13, 0},
      {"häiritä", 5, 14, 1},
      {"vanheta", 6, 17, 0},
      {"kyetä", 6, 18, 1},
      {"aueta", 6, 22, 0},
      {"arvailla", 3, 34, 0},
      {"kantella", 3, 34, 0},
      {"ommella", 3, 4, 0},
      // Short words: a position before the first letter is a consonant.
      {"a", 0, 0, 0},
      {"ää", 1, 3, 1},
      {"uida", 2, 15, 0},
      {"olla", 3, 4, 0},
      {"ok", 0, 0, 0},
      {"", 0, 0, 0},
      {"ella", 3, 4, 0},
      {"eta", 6, 17, 0},
      {"kella", 3, 34, 0},
  };
  for (const auto& c : cases) {
    // No row expects -1, so an output the classifier fails to set is noticed even where 0 is
    // expected, as for "ok" and "".
    int harmony = -1, model = -1;
    // The call takes harmony before model, while the rows list model first. Both are int, so a
    // swap would still compile.
    EXPECT_EQ(Taiv_suo::ClassifyInfinitive(Whole(c.word), harmony, model), c.type) << c.word;
    EXPECT_EQ(model, c.model) << c.word;
    EXPECT_EQ(harmony, c.harmony) << c.word;
  }
}

// Rejection depends on the whole word and its harmony. In the full analysis "kisaa", rejected
// here, still has type 1 and the stem "kisa", but its model is 0.
TEST(TaivSuo, IsRejectedInfinitive) {
  const struct {
    const char* word;
    int harmony;
    bool rejected;
  } cases[] = {
      {"puhua", 0, false}, {"kysyä", 1, false}, {"tehdä", 1, false},  {"kisaa", 0, true},
      {"valida", 0, true}, {"pindä", 1, true},  {"pysaa", 0, false},  {"tyyppa", 0, true},
      {"hakea", 0, false}, {"ida", 0, false},   {"isa", 0, false},    {"a", 0, false},
      {"", 0, false},      {"kuvä", 1, true},   {"tietää", 1, false}, {"isää", 1, true},
  };
  for (const auto& c : cases) {
    TVerbRecord rec = Whole(c.word);
    // Whole runs no classifier, so the harmony has to be stored by hand before the call.
    rec.SubClass = static_cast<uint8_t>(c.harmony);
    EXPECT_EQ(Taiv_suo::IsRejectedInfinitive(rec), c.rejected) << c.word;
  }
}

// The hyphenated text is the input form of both gradation tables. KeepLastHyphen leaves only the
// final border: "pu-hu-a" becomes "puhu-a".
TEST(TaivSuo, Syllables) {
  const struct {
    const char* word;
    const char* syllables;
    const char* lastHyphen;
  } cases[] = {
      {"puhu", "pu-hu", "pu-hu"},
      {"otta", "ot-ta", "ot-ta"},
      {"puhua", "pu-hu-a", "puhu-a"},
      {"kirjoittaa", "kir-joit-taa", "kirjoit-taa"},
      {"tietää", "tie-tää", "tie-tää"},
      {"koot", "koot", "koot"},
      {"a", "a", "a"},
      {"", "", ""},
      {"ää", "ää", "ää"},
      {"ai", "a-i", "a-i"},
  };
  for (const auto& c : cases) {
    const Text s = Taiv_suo::Syllabify(W(c.word));
    EXPECT_EQ(U(s), c.syllables) << c.word;
    EXPECT_EQ(U(Taiv_suo::KeepLastHyphen(s)), c.lastHyphen) << c.word;
    // Syllabify may only insert hyphens; taking them out must return the word letter for letter.
    EXPECT_EQ(U(Taiv_suo::RemoveHyphens(s)), c.word);
  }
  EXPECT_EQ(Taiv_suo::SyllableCount("kir-joit-taa"), 3);
  EXPECT_EQ(Taiv_suo::FirstVowel(W("*kanna")), 'a');
  EXPECT_EQ(Taiv_suo::FirstVowel("rst"), '\0');
}

// A changed word gets a "*" at its front and an unchanged one comes back as it was. "lu-ke" loses
// its k and gives "*lu-e"; "puhu" has no hyphen and stays.
TEST(TaivSuo, WeakGrade) {
  const struct {
    const char* word;
    const char* weak;
  } cases[] = {
      {"ot-ta", "*o-ta"},
      {"an-ta", "*an-na"},
      {"ken-kä", "*ken-gä"},
      {"lu-ke", "*lu-e"},
      {"tie-tä", "*tie-dä"},
      {"läh-te", "*läh-de"},
      {"sär-ke", "*sär-je"},
      {"ta-pa", "*ta-va"},
      // "-t" only after a vowel or h, "-k" not after k, p, t or s; no later entry is tried.
      {"is-tu", "is-tu"},
      {"pus-ku", "pus-ku"},
      {"puhu", "puhu"},
      {"-k", "*-"},
      {"pu-hu", "pu-hu"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(U(Taiv_suo::WeakGrade(W(c.word))), c.weak) << c.word;
}

// The reverse step also needs the model and type, since the letters alone do not decide: "ta-vat"
// turns v into p under model 27, while "ku-vat" keeps it under 28. The "*" is not always in front;
// where a k is inserted it stands at that spot, as in "ko*kot" and "ker-*kit".
TEST(TaivSuo, StrongGrade) {
  const struct {
    const char* word;
    int model, type;
    const char* strong;
  } cases[] = {
      {"hy-pät", 12, 4, "*hyp-pät"},
      {"pu-dot", 11, 4, "*pu-tot"},
      {"ta-vat", 27, 4, "*ta-pat"},
      {"ku-vat", 28, 4, "ku-vat"},
      {"om-mel", 4, 3, "*om-pel"},
      {"il-jet", 49, 4, "*il-ket"},
      {"koot", 22, 4, "ko*kot"},
      {"juos", 31, 3, "juo*ks"},
      {"ker-it", 48, 4, "ker-*kit"},
      {"ha-lut", 11, 4, "ha-lut"},
      {"van-het", 17, 6, "van-het"},
      {"hy-pät", 35, 4, "hy-pät"},
      {"tar-vot", 45, 4, "*tar-pot"},
      {"ar-vat", 11, 4, "ar-vat"},
      {"t", 22, 4, "t"},
      {"", 31, 3, ""},
      {"kas-kat", 11, 4, "kas-kat"},
      {"ry-vet", 26, 4, "*ry-pet"},
  };
  // The message carries the model because "hy-pät" occurs twice, graded under 12 and unchanged
  // under 35.
  for (const auto& c : cases)
    EXPECT_EQ(U(Taiv_suo::StrongGrade(W(c.word), c.model, c.type)), c.strong)
        << c.word << " " << c.model;
}

// VerbClass holds the infinitive type and SubClass the harmony. The ending is cut by type: one
// letter from "puhua", two from "tehdä". Without a type, as for "ok", the word stays whole.
TEST_F(FinnishTest, AnalyseVerb) {
  const struct {
    const char* verb;
    const char* stem;
    int model, type, harmony;
  } cases[] = {
      {"puhua", "puhu", 2, 1, 0},
      {"tehdä", "teh", 20, 2, 1},
      {"haluta", "halut", 11, 4, 0},
      {"juosta", "juos", 31, 3, 0},
      {"olla", "ol", 1, 3, 0},
      {"antaa", "anta", 2, 1, 0},
      {"selvitä", "selvit", 21, 4, 1},
      {"helpota", "helpot", 23, 6, 0},
      {"a", "a", 0, 0, 0},
      {"ok", "ok", 0, 0, 0},
      {"kisaa", "kisa", 0, 1, 0},
  };
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(U(rec.Stem), c.stem) << c.verb;
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    EXPECT_EQ(rec.VerbClass, c.type) << c.verb;
    EXPECT_EQ(rec.SubClass, c.harmony) << c.verb;
    EXPECT_EQ(rec.Reflexive, 0) << c.verb;
  }
  EXPECT_EQ(Analyse("puhua").FoundInDatabase, 1);
  // An infinitive in "gaista" is built on "kais" and shows its own letters again.
  const TVerbRecord g = Analyse("vingaista");
  EXPECT_EQ(U(g.Stem), "vinkais");
  // This rule item turns "vinkaista" back into "vin*gaista" for the infinitive only; the present
  // below keeps the k.
  EXPECT_NE(U(g.Rule).find("0x{kai>*gai}"), std::string::npos);
  EXPECT_EQ(Forms("vingaista", 20), "vin*gaista/");
  EXPECT_EQ(Forms("vingaista", 0).substr(0, 10), "vinkaisen/");
}

TEST_F(FinnishTest, EveryPassiveHasTwoItems) {
  for (const char* verb :
       {"puhua", "tulla", "saada", "haluta", "tarvita", "vanheta", "olla", "seistä"}) {
    for (int code : {1, 3, 4, 6, 9, 11, 13, 14, 16, 25}) {
      const std::string forms = Forms(verb, code);
      // Every item ends in a slash, even an empty one, and alternatives are split by ";", so two
      // slashes mean exactly two items.
      EXPECT_EQ(std::count(forms.begin(), forms.end(), '/'), 2)
          << verb << " " << code << ": " << forms;
    }
  }
}

// The options are shared state, so each setting stays in force for the checks after it.
TEST_F(FinnishTest, ImperativeOptions) {
  FinnishOptions().imperativeFirstPlural = 1;
  EXPECT_EQ(Forms("puhua", 8), "/puhu/puhukoon/puhukaamme;puhutaan/puhukaa/puhukoot/");
  FinnishOptions().imperativeFirstPlural = 3;
  EXPECT_EQ(Forms("puhua", 8), "/puhu/puhukoon/puhutaan/puhukaa/puhukoot/");
  FinnishOptions().imperativeFirstPlural = 0;
  EXPECT_EQ(Forms("puhua", 8), "/puhu/puhukoon/puhukaamme/puhukaa/puhukoot/");
  FinnishOptions().archaicImperativeSecondPlural = 1;
  EXPECT_EQ(Forms("puhua", 8), "/puhu/puhukoon/puhukaamme/puhukaa;½puhuote/puhukoot/");
  EXPECT_EQ(Forms("tulla", 8), "/tule/tulkoon/tulkaamme/tulkaa;½tullos/tulkoot/");
  EXPECT_EQ(Forms("kysyä", 8), "/kysy/kysyköön/kysykäämme/kysykää;½kysyöte/kysykööt/");
  // Without archaic forms the old alternatives go.
  AllLanguagesOptions().showArchaic = 0;
  // The second plural option is still 1 here; showArchaic overrides it and drops "½tullos".
  EXPECT_EQ(Forms("tulla", 8), "/tule/tulkoon/tulkaamme/tulkaa/tulkoot/");
}

TEST_F(FinnishTest, InfinitiveCodesForceTheirOptionAndRestoreIt) {
  FinnishOptions().thirdInfinitive = 6;  // configured: the adessive
  EXPECT_EQ(Forms("tehdä", 27),
            "*tekemässä/*tekemästä/*tekemään/*tekemällä/*tekemättä/*tekemän/tehtämän/");
  // Code 27 lists all the forms whatever the option says. A value left changed would alter later
  // calls such as code 18, which shows only the chosen form.
  EXPECT_EQ(FinnishOptions().thirdInfinitive, 6);
  EXPECT_EQ(Forms("tehdä", 26), "tehdessä/tehden/tehtäessä/");
  EXPECT_EQ(Forms("tehdä", 28), "*tekeminen/*tekemistä/");
  EXPECT_EQ(Forms("tehdä", 29), "*tekemäisilläni/");
}

// Inside one request the module keeps a verb's stems and the analysis of
// its auxiliary. The forms of every code are those of calls one by one, with
// the options the infinitive codes put for a step and with an option set
// between two calls of the same request.
TEST_F(FinnishTest, FormsOfOneRequestAreThoseOfSingleCalls) {
  std::vector<int> codes;
  for (int code = 0; code <= 29; ++code) codes.push_back(code);
  for (const char* verb :
       {"puhua", "tehdä", "seistä", "tavata", "aueta", "iljetä", "lohkoa", "olla", "vingaista"}) {
    for (const uint8_t third : {2, 6}) {
      FinnishOptions().thirdInfinitive = third;
      FinnishOptions().imperativeFirstPlural = third == 6 ? 2 : 0;
      std::vector<std::string> single;
      // The expected forms must be collected first, under the same options as the combined run.
      for (const int code : codes) single.push_back(Forms(verb, code));
      uint8_t found = 0;
      size_t next = 0;
      ForEachTenseForms(
          10, codes, W(verb), false, found, [&](int code, const Text& forms, const Text&) {
            // Guards the index below. ASSERT leaves only the lambda, not the test.
            ASSERT_LT(next, single.size());
            EXPECT_EQ(U(forms), single[next]) << verb << " " << code << " option " << int(third);
            ++next;
          });
      // Catches codes that were skipped, which the comparisons inside the callback cannot see.
      EXPECT_EQ(next, codes.size());
    }
  }
  // The loop leaves its last options set, and the strings below expect the defaults.
  ResetOptionsToDefaults();
  // Lives to the end of the test, so the calls below share one request and whatever it keeps.
  RequestScope scope;
  EXPECT_EQ(Forms("puhua", 18), "puhua/puhuen/puhumaan/puhumista/puhumaisillani//");
  EXPECT_EQ(Forms("puhua", 27),
            "puhumassa/puhumasta/puhumaan/puhumalla/puhumatta/puhuman/puhuttaman/");
  FinnishOptions().thirdInfinitive = 5;
  FinnishOptions().imperativeFirstPlural = 3;
  // Same verb and code as before the option change: the third item must move from "puhumaan" to
  // "puhumalla", which a stale kept result would not do.
  EXPECT_EQ(Forms("puhua", 18), "puhua/puhuen/puhumalla/puhumista/puhumaisillani//");
  EXPECT_EQ(Forms("puhua", 8), "/puhu/puhukoon/puhutaan/puhukaa/puhukoot/");
}

// Words of one to four letters through the analysis and every code: no
// read outside the word (the sanitizer build checks), and "a" has no forms.
TEST_F(FinnishTest, ShortWordsThroughEveryCode) {
  for (const char* verb : {"a", "ää", "uida", "olla", "ai", "ok", "t", "eta"}) {
    for (int code = 0; code <= 29; ++code) {
      const std::string forms = Forms(verb, code);
      // Wrapped in std::string because == on two char pointers would compare addresses.
      if (std::string(verb) == "a") {
        EXPECT_EQ(forms, "") << code;
      }
    }
  }
  EXPECT_EQ(Forms("uida", 0), "uin/uit/ui/uimme/uitte/uivat/");
  // Only "ä" is left as the stem, so endings join a single letter: "än", and "ää" in the third
  // person.
  EXPECT_EQ(Forms("ää", 0), "än/ät/ää/ämme/ätte/ävät/");
}

}  // namespace
}  // namespace tamlor

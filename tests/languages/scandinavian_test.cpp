// Norwegian (bokmål 25, Nynorsk 77) and Danish (26) beyond their golden tables
// germanic/norwegian/golden.txt, germanic/norwegian_nynorsk/golden.txt and
// germanic/danish/golden.txt: the analysis of an infinitive, and the rules of the shared routines
// on records made by hand, where a listed verb would hide them (the whole stem of a long compound,
// the fixed Nynorsk compounds, the default participle ending, the s-verb endings).
#include <gtest/gtest.h>

#include <string>

#include "languages/germanic/danish/taiv_dan.h"
#include "languages/germanic/norwegian/taiv_nor.h"
#include "languages/germanic/norwegian_nynorsk/taiv_nyn.h"
#include "languages/germanic/scandinavian/scandinavian_verbs.h"
#include "tests/common/language_forms_test.h"

namespace tamlor {
namespace {

using scandinavian::Standard;

class BokmalTest : public LanguageFormsTest<25, &Taiv_nor::AnalyseVerb> {};
class NynorskTest : public LanguageFormsTest<77, &Taiv_nyn::AnalyseVerb> {};
class DanishTest : public LanguageFormsTest<26, &Taiv_dan::AnalyseVerb> {};

TVerbRecord Record(int language, int model, const char* stem, const char* rule = "") {
  TVerbRecord rec;
  rec.LanguageId = static_cast<uint8_t>(language);
  rec.Model = static_cast<uint8_t>(model);
  rec.VerbClass = 1;
  rec.Stem = W(stem);
  rec.Rule = W(rule);
  return rec;
}

TEST_F(BokmalTest, AnalyseVerb) {
  const TVerbRecord kaste = Analyse("kaste");
  EXPECT_EQ(U(kaste.Stem), "kast");
  EXPECT_EQ(kaste.VerbClass, 1);
  EXPECT_EQ(kaste.SubClass, 0);
  EXPECT_EQ(kaste.Auxiliary, 1);
  EXPECT_EQ(kaste.FoundInDatabase, 1);

  // " seg" is cut off and the verb looked up without it.
  const TVerbRecord glede = Analyse("glede seg");
  EXPECT_EQ(U(glede.Stem), "gled");
  EXPECT_EQ(glede.Reflexive, 1);
  EXPECT_EQ(glede.FoundInDatabase, 1);

  // Every infinitive in "s" is an s-verb.
  const TVerbRecord synes = Analyse("synes");
  EXPECT_EQ(U(synes.Stem), "syn");
  EXPECT_EQ(synes.SubClass, 1);

  // The verb's own "2" gives both auxiliaries.
  EXPECT_EQ(Analyse("komme").Auxiliary, 3);

  // An unlisted verb: the guessed model, not found.
  const TVerbRecord unlisted = Analyse("blimpe");
  EXPECT_EQ(unlisted.Model, 5);
  EXPECT_EQ(unlisted.FoundInDatabase, 0);
  EXPECT_EQ(Analyse("").VerbClass, 0);
}

// The alternatives of the past and present start from the whole stem, also
// past twenty letters.
TEST_F(BokmalTest, LongStemKeepsEveryLetterInItsAlternatives) {
  const char* stem = "arbeidsmilj\xC3\xB8vernlovforslag";  // 26 letters
  const Text past = Taiv_nor::Past(Record(25, 12, stem));  // lage: laget;lagde
  EXPECT_EQ(U(GetSlashItem(past, 1)), std::string(stem) + "et;" + stem + "de");
  const Text present = Taiv_nor::Present(Record(25, 5, stem, "1f{>a}"));
  EXPECT_EQ(U(GetSlashItem(present, 6)), std::string(stem) + "er;" + stem + "a");
}

TEST_F(BokmalTest, ParticipleAndSVerbEndings) {
  // No "4a" in either rule: "et" is appended.
  EXPECT_EQ(U(Taiv_nor::Participle(Record(25, 5, "kast"))), "kastet/");
  EXPECT_EQ(U(Taiv_nor::Participle(Record(25, 6, "spis"))), "spist/");
  // The verb's "4a" names the whole participle.
  EXPECT_EQ(U(Taiv_nor::Participle(Record(25, 5, "kast", "4a{>kasta}"))), "kasta/");

  TVerbRecord undres = Record(25, 99, "undr");
  undres.SubClass = 1;
  EXPECT_EQ(U(Taiv_nor::Present(undres)), "undres/undres/undres/undres/undres/undres/");
  EXPECT_EQ(U(Taiv_nor::Past(undres)), "undredes/undredes/undredes/undredes/undredes/undredes/");
  EXPECT_EQ(U(Taiv_nor::Participle(undres)), "undres/");
  EXPECT_EQ(U(Taiv_nor::Infinitive(undres)), "undres/");
  // In a compound tense the s-verb's infinitive has no "s".
  undres.Compound = 1;
  EXPECT_EQ(U(Taiv_nor::Infinitive(undres)), "undre/");
}

TEST_F(NynorskTest, UnlistedVerbsByTheirLastLetter) {
  const struct {
    const char* verb;
    int model;
    int verbClass;
  } cases[] = {{"blimse", 1, 1}, {"blimsa", 2, 1}, {"blimso", 0, 0}, {"blimsast", 2, 1}};
  for (const auto& c : cases) {
    const TVerbRecord rec = Analyse(c.verb);
    EXPECT_EQ(rec.Model, c.model) << c.verb;
    EXPECT_EQ(rec.VerbClass, c.verbClass) << c.verb;
  }
  EXPECT_EQ(Analyse("blimsast").SubClass, 1);
}

// The compound tenses are "har", "hadde", "vil ha", "ville ha" and the
// participle whatever the auxiliary.
TEST_F(NynorskTest, CompoundTensesIgnoreTheAuxiliary) {
  for (int auxiliary : {1, 2, 3}) {
    TVerbRecord rec = Record(77, 1, "kast");
    rec.Auxiliary = static_cast<uint8_t>(auxiliary);
    rec.Compound = 1;
    EXPECT_EQ(U(Taiv_nyn::Present(rec)),
              "har kasta/har kasta/har kasta/har kasta/har kasta/har kasta/");
    EXPECT_EQ(U(GetSlashItem(Taiv_nyn::Past(rec), 1)), "hadde kasta");
    rec.TenseVariant = 0;
    EXPECT_EQ(U(GetSlashItem(Taiv_nyn::FutureAndConditional(rec), 3)), "ville ha kasta");
  }
}

TEST_F(NynorskTest, PersonListsAndSVerbs) {
  // The model's "3f" list gives each person its alternative from the whole stem.
  const Text past = Taiv_nyn::Past(Record(77, 3, "l\xC3\xA6r"));
  EXPECT_EQ(U(GetSlashItem(past, 4)), "l\xC3\xA6rde;l\xC3\xA6rte");
  // An "-ast" verb on an "-e" model: its analysis marks it with VerbClass 2.
  const TVerbRecord finnast = Analyse("finnast");
  EXPECT_EQ(U(finnast.Stem), "finn");
  EXPECT_EQ(finnast.VerbClass, 2);
  TVerbRecord kastast = Record(77, 1, "kast");
  kastast.SubClass = 1;
  kastast.VerbClass = 2;
  EXPECT_EQ(U(GetSlashItem(Taiv_nyn::Present(kastast), 1)), "kastast");
  EXPECT_EQ(U(GetSlashItem(Taiv_nyn::Past(kastast), 1)), "kastast");
  EXPECT_EQ(U(Taiv_nyn::Infinitive(kastast)), "kastast/");
  EXPECT_EQ(U(Taiv_nyn::Imperative(Record(77, 1, "kast"))), "/kast/////");
}

TEST_F(DanishTest, ReflexiveAndSVerbs) {
  const TVerbRecord vaske = Analyse("vaske sig");
  EXPECT_EQ(U(vaske.Stem), "vask");
  EXPECT_EQ(vaske.Reflexive, 1);
  EXPECT_EQ(U(Taiv_dan::Infinitive(vaske)), "vaske sig/");
  EXPECT_EQ(U(GetSlashItem(Taiv_dan::Present(vaske), 1)), "vasker");

  const TVerbRecord synes = Analyse("synes");
  EXPECT_EQ(synes.SubClass, 1);
  EXPECT_EQ(U(GetSlashItem(Taiv_dan::Present(synes), 1)), "synes");
  EXPECT_EQ(U(GetSlashItem(Taiv_dan::Past(synes), 1)), "syntes");
  EXPECT_EQ(Analyse("blive").Auxiliary, 2);
  EXPECT_EQ(Analyse("rejse").Auxiliary, 3);
}

TEST_F(DanishTest, LongStemKeepsEveryLetterInItsAlternatives) {
  const char* stem = "arbejdsmilj\xC3\xB8lovsforslagsbehandl";
  const Text past = Taiv_dan::Past(Record(26, 66, stem));  // lyse: lyste;lysede
  EXPECT_EQ(U(GetSlashItem(past, 2)), std::string(stem) + "te;" + stem + "ede");
}

}  // namespace
}  // namespace tamlor

// Spanish end to end: verbs from the shipped verb list, conjugated through
// the tense dispatch with the default options, compared as UTF-8 text.
#include <gtest/gtest.h>

#include <string>

#include "kernel/con_triv.h"
#include "kernel/taivuta.h"
#include "kernel/unidefs.h"
#include "kernel/verb_tamlor4.h"

namespace tamlor {
namespace {

class SpanishTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(OpenVerbDatabase(TAMLOR_OUT_DIR "/selvan8/verb.db"), 0)
        << "verb.db is built from data/verbs/ with the rest of the tree";
  }
  void SetUp() override { ResetOptionsToDefaults(); }
  void TearDown() override { ResetOptionsToDefaults(); }

  static std::string Forms(const std::string& verb, int code) {
    uint8_t found = 0;
    return Win1252ToUtf8(GetTenseForms(1, code, Utf8ToWin1252(verb), false, found));
  }
};

struct Case {
  const char* verb;
  int code;
  const char* forms;
};

TEST_F(SpanishTest, ParadigmCells) {
  const Case cases[] = {
      {"hablar", 0, "hablo/hablas/habla/hablamos/habláis/hablan/"},
      {"hablar", 1, "hable/hables/hable/hablemos/habléis/hablen/"},
      {"hablar", 4, "hablé/hablaste/habló/hablamos/hablasteis/hablaron/"},
      {"hablar", 10, "he hablado/has hablado/ha hablado/hemos hablado/habéis hablado/han hablado/"},
      {"hablar", 8, "/habla/hable/hablemos/hablad/hablen/"},
      {"hablar", 18, "/hables/hable/hablemos/habléis/hablen/"},
      {"ser", 0, "*soy/*eres/*es/*somos/*sois/*son/"},
      {"ser", 2, "*era/*eras/*era/*éramos/*erais/*eran/"},
      {"ser", 4, "*fui/*fuiste/*fue/*fuimos/*fuisteis/*fueron/"},
      {"tener", 0, "*tengo/*tienes/*tiene/tenemos/tenéis/*tienen/"},
      {"tener", 5, "*tendré/*tendrás/*tendrá/*tendremos/*tendréis/*tendrán/"},
      {"tener", 8, "/*ten/*tenga/*tengamos/tened/*tengan/"},
      {"contener", 8, "/*contén/*contenga/*contengamos/contened/*contengan/"},
      {"ir", 0, "*voy/*vas/*va/*vamos/*vais/*van/"},
      {"ir", 1, "*vaya/*vayas/*vaya/*vayamos/*vayáis/*vayan/"},
      {"ir", 21, "+yendo/"},
      {"lavarse", 8, "/lávate/lávese/lavémonos/lavaos/lávense/"},
      {"irse", 8, "/**vete/*váyase/*vámonos/*idos/*váyanse/"},
      {"pedir", 4, "pedí/pediste/*pidió/pedimos/pedisteis/*pidieron/"},
      {"pedir", 21, "*pidiendo/"},
      {"estar", 0, "*estoy/+estás/+está/estamos/estáis/+están/"},
      {"dar", 1, "+dé/des/+dé/demos/+deis/den/"},
      {"dar", 4, "*di/*diste/*dio/*dimos/*disteis/*dieron/"},
      {"haber", 0, "*he/*has/*ha;*hay/*hemos;½habemos/habéis/*han/"},
      {"dormir", 1, "*duerma/*duermas/*duerma/*durmamos/*durmáis/*duerman/"},
      {"leer", 4, "leí/leíste/+leyó/leímos/leísteis/+leyeron/"},
      {"leer", 22, "+leído/"},
      {"reír", 0, "+*río/+*ríes/+*ríe/+reímos/reís/+*ríen/"},
      {"decir", 22, "*dicho/"},
      {"decir", 8, "/*di/*diga/*digamos/decid/*digan/"},
      {"hacer", 8, "/*haz/*haga/*hagamos/haced/*hagan/"},
      {"satisfacer", 8, "/*satisface;*satisfaz/*satisfaga/*satisfagamos/satisfaced/*satisfagan/"},
      {"ser", 8, "/**sé/*sea/*seamos/sed/*sean/"},
      {"valer", 8, "/*vale;val*/*valga/*valgamos/valed/*valgan/"},
      {"buscar", 4, "+busqué/buscaste/buscó/buscamos/buscasteis/buscaron/"},
      {"vencer", 0, "+venzo/vences/vence/vencemos/vencéis/vencen/"},
      {"morir", 22, "*muerto/"},
      {"abrir", 22, "*abierto/"},
  };
  for (const Case& c : cases) EXPECT_EQ(Forms(c.verb, c.code), c.forms) << c.verb << " code " << c.code;
}

TEST_F(SpanishTest, ImperfectSubjunctiveSeries) {
  const char* ra = "hablara/hablaras/hablara/habláramos/hablarais/hablaran/";
  const char* se = "hablase/hablases/hablase/hablásemos/hablaseis/hablasen/";
  GlobalOptions().SpanishSubjImperfecto = 1;
  EXPECT_EQ(Forms("hablar", 3),
            "hablara;hablase/hablaras;hablases/hablara;hablase/habláramos;hablásemos/"
            "hablarais;hablaseis/hablaran;hablasen/");
  GlobalOptions().SpanishSubjImperfecto = 2;
  EXPECT_EQ(Forms("hablar", 3),
            "hablase;hablara/hablases;hablaras/hablase;hablara/hablásemos;habláramos/"
            "hablaseis;hablarais/hablasen;hablaran/");
  GlobalOptions().SpanishSubjImperfecto = 0;
  EXPECT_EQ(Forms("hablar", 3), ra);
  // Codes 25 and 26 give one series whatever the option says, and leave it as it was.
  EXPECT_EQ(Forms("hablar", 26), se);
  EXPECT_EQ(GlobalOptions().SpanishSubjImperfecto, 0);
  GlobalOptions().SpanishSubjImperfecto = 3;
  EXPECT_EQ(Forms("hablar", 3), se);
  EXPECT_EQ(Forms("hablar", 25), ra);
  EXPECT_EQ(Forms("hablar", 27),
            "hubiera hablado/hubieras hablado/hubiera hablado/hubiéramos hablado/hubierais hablado/"
            "hubieran hablado/");
}

TEST_F(SpanishTest, FutureSubjunctiveIsArchaic) {
  GlobalOptions().ShowArchaic = 1;
  EXPECT_EQ(Forms("hablar", 6), "hablare½/hablares½/hablare½/habláremos½/hablareis½/hablaren½/");
  GlobalOptions().ShowArchaic = 0;
  EXPECT_EQ(Forms("hablar", 6), "//////");
  GlobalOptions().SpanishSubjFuturo = 0;
  EXPECT_EQ(Forms("hablar", 6), "hablare/hablares/hablare/habláremos/hablareis/hablaren/");
}

TEST_F(SpanishTest, Voseo) {
  GlobalOptions().SpanishVoseo = 1;
  EXPECT_EQ(Forms("hablar", 0), "hablo/hablás/habla/hablamos/habláis/hablan/");
  EXPECT_EQ(Forms("hablar", 4), "hablé/hablastes/habló/hablamos/hablasteis/hablaron/");
  EXPECT_EQ(Forms("hablar", 2), "hablaba/hablabas/hablaba/hablábamos/hablabais/hablaban/");
  EXPECT_EQ(Forms("hablar", 8), "/hablá/hable/hablemos/hablad/hablen/");
  EXPECT_EQ(Forms("tener", 8), "/tené/*tenga/*tengamos/tened/*tengan/");
  EXPECT_EQ(Forms("vivir", 0), "vivo/vivís/vive/vivimos/vivís/viven/");
  // A reflexive imperative keeps the tú form.
  EXPECT_EQ(Forms("lavarse", 8), "/lávate/lávese/lavémonos/lavaos/lávense/");
  GlobalOptions().SpanishVoseo = 2;
  EXPECT_EQ(Forms("hablar", 0), "hablo/hablás/habla/hablamos/habláis/habláis/");
  EXPECT_EQ(Forms("hablar", 2), "hablaba/hablabas/hablaba/hablábamos/hablabais/hablaban;hablabais/");
}

TEST_F(SpanishTest, HaberDropsHayInCompoundTenses) {
  GlobalOptions().ShowArchaic = 1;
  EXPECT_EQ(Forms("haber", 0), "*he/*has/*ha;*hay/*hemos;½habemos/habéis/*han/");
  EXPECT_EQ(Forms("comer", 10), "he comido/has comido/ha comido/hemos comido/habéis comido/han comido/");
}

// Written accents of reflexive imperatives and other forms the engine mends.
TEST_F(SpanishTest, MendedForms) {
  const Case cases[] = {
      // An accented vowel keeps its accent (not "reùnete").
      {"reunirse", 8, "/+reúnete/+reúnase/reunámonos/reun+íos/+reúnanse/"},
      {"reírse", 8, "/+*ríete/+*ríase/*riámonos/reíos/+*ríanse/"},
      // The i and u of a diphthong and a y before a vowel carry no accent.
      {"limpiarse", 8, "/límpiate/límpiese/limpiémonos/limpiaos/límpiense/"},
      {"construirse", 8, "/*constrúyete/*constrúyase/*construyámonos/constru+íos/*constrúyanse/"},
      {"oírse", 8, "/+*óyete/*óigase/*oigámonos/oíos/*óiganse/"},
      {"valerse", 8, "/*válete/*válgase/*valgámonos/valeos/*válganse/"},
      {"prever", 0, "*preveo/preves;+prevés/preve;+prevé/prevemos/prevéis/preven;+prevén/"},
      {"poder", 21, "*pudiendo/"},
  };
  for (const Case& c : cases) EXPECT_EQ(Forms(c.verb, c.code), c.forms) << c.verb << " code " << c.code;
}

TEST_F(SpanishTest, OwnRulesOfListedVerbs) {
  GlobalOptions().ShowArchaic = 1;
  EXPECT_EQ(Forms("freír", 22), "+freído;frito/");
  EXPECT_EQ(Forms("freír", 10), "he freído;frito/has freído;frito/ha freído;frito/hemos freído;frito/"
                                "habéis freído;frito/han freído;frito/");
  EXPECT_EQ(Forms("soler", 8), "/_*suele/_*suela/_solamos/_soled/_*suelan/");
  EXPECT_EQ(Forms("abolir", 0), "_abolo/_aboles/_abole/abolimos/abolís/_abolen/");
}

TEST_F(SpanishTest, VerbList) {
  EXPECT_GE(VerbCount(1), 3000);
  EXPECT_TRUE(VerbExists(1, "haber"));
  bool found = false;
  Text rule;
  EXPECT_EQ(LookUpVerb(1, "haber", "se", found, rule), 3);
  EXPECT_TRUE(found);
  EXPECT_EQ(AnalyseVerb(1, "xyz"), 0);
  EXPECT_EQ(AnalyseVerb(1, "hablotear"), 5);  // not listed: regular by its ending
}

}  // namespace
}  // namespace tamlor

// Catalan (language id 7): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "languages/common/code_page.h"
#include "languages/romance/catalan/taiv_cat.h"

namespace tamlor::C_cat {
// The rule table (c_cat.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_cat

namespace tamlor::Taiv_cat {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Catalan (7): 120 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "o,es,a,em,",  // 1
    "eu,en,o,s,",  // 5
    ",em,eu,en,",  // 9
    "o,s,,im,",  // 13
    "iu,en,eixo,eixes,",  // 17
    "eix,im,iu,eixen,",  // 21
    "i,is,i,em,",  // 25
    "eu,in,i,is,",  // 29
    "i,im,iu,in,",  // 33
    "ï,ïs,ï,em,"_cp,  // 37
    "eu,ïn,eixi,eixis,"_cp,  // 41
    "eixi,im,iu,eixin,",  // 45
    "ava,aves,ava,àvem,"_cp,  // 49
    "àveu,aven,ia,ies,"_cp,  // 53
    "ia,íem,íeu,ien,"_cp,  // 57
    "és,essis,és,éssim,"_cp,  // 61
    "éssiu,essin,ís,issis,"_cp,  // 65
    "ís,íssim,íssiu,issin,"_cp,  // 69
    "í,ares,à,àrem,"_cp,  // 73
    "àreu,aren,í,eres,"_cp,  // 77
    "é,érem,éreu,eren,"_cp,  // 81
    "í,ires,í,írem,"_cp,  // 85
    "íreu,iren,é,às,"_cp,  // 89
    "à,em,eu,an,"_cp,  // 93
    "ia,ies,ia,íem,"_cp,  // 97
    "íeu,ien,gui,gueres,"_cp,  // 101
    "gué,guéren,guéreu,gueren,"_cp,  // 105
    "jo,tu,ell,nos.,",  // 109
    "vos.,ells,me'n,te'n,",  // 113
    "se'n,ens en,us en,se'n,",  // 117
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  // The longer endings guar and quar stand before uar, which both of them contain: a first match
  // on uar would give aiguar model 26 instead of 41. For the same reason this whole list has to be
  // tried before the bare ar and er further down. The ending with ç goes through _cp so that it is
  // compared in the code page of the word.
  const int model = FirstMatch(w, {{"guar", 41},
                                   {"quar", 3},
                                   {"uar", 26},
                                   {"oar", 56},
                                   {"ear", 30},
                                   {"cer", 95},
                                   {"çar"_cp, 19},
                                   {"gar", 55},
                                   {"jar", 67},
                                   {"car", 92}});
  // A miss is negative here, while the last lookup below falls back to 0.
  if (model >= 0) return model;
  // The fourth letter from the end is the one before iar. In canviar it is v, which gives 14; in
  // esglaiar it is a, which gives 44.
  if (EndsIn(w, "iar")) return IsVowel(LetterFromEnd(w, 4)) ? 44 : 14;
  // This test has to precede the general ir below: agrair has a vowel before the ending and gets
  // 91, while partir falls through to 85.
  if (EndsIn(w, "ir") && IsVowel(LetterFromEnd(w, 3))) return 91;
  // By this point cantar gives 13 and perdre 69. A word with none of the endings, such as dur,
  // gives 0, a model for which LastAccent and AnalyseVerb read no rule.
  return FirstMatchOr(w, {{"ar", 13}, {"er", 88}, {"ir", 85}, {"re", 69}}, 0);
}

}  // namespace

// The object is built on the first call and lives until the program ends, so a caller may keep the
// reference.
const LanguageDescriptor& Descriptor() {
  using namespace marks;
  // The initializers have to follow the order in which LanguageDescriptor declares its fields. The
  // routines find endings by adding the person to a fixed base: pronounBase 108 plus 1 is slot
  // 109, jo, and the imperfect's 48 plus 1 is slot 49, ava. A field inserted in the middle of
  // kEndings would shift every later slot away from its base. Future and conditional share one
  // routine, which tells them apart by TenseVariant.
  static const LanguageDescriptor kDescriptor{
      .ids = {7},
      .folder = "romance/catalan",
      .unit = "Taiv_cat",
      .name = "Catalan",
      .silCode = "CAT",
      .unitCode = "cat",
      .family =
          "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Ibero-Romance, "
          "East Iberian",
      .nlsId = 3,
      .sortedVerbList = false,
      .reverseLookup = true,
      .layout =
          "Nominal forms(20|30|23|32|22)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/"
          "Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c),
                R2(TAMLOR_ROUTINE(Past), TAMLOR_ROUTINE(PreteriteStemTenses), V0 | c),
                R(TAMLOR_ROUTINE(PreteriteStemTenses), V1 | m, FromChosenAuxiliary(15)),
                R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), c), _, R(TAMLOR_ROUTINE(Participle)),
                R(TAMLOR_ROUTINE(SecondParticiple)), _},
      .auxiliary = "haver",
      .traits = kCompoundAuxiliaryChoice,
      .endings = kEndings,
      .pronounBase = 108,
      .guessModel = &GuessModel,
      .ruleTable = &C_cat::GetRule,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_cat

namespace tamlor::languages {

// Register passes Descriptor() as an argument, so the descriptor is built here at the latest.
void RegisterCatalan() { Taiv_cat::Register(); }

}  // namespace tamlor::languages

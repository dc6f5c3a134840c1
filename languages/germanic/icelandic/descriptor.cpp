// Icelandic (language id 28): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/icelandic/taiv_ice.h"

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Icelandic (28): 144 fields; group n of endings holds slots 6(n-1)+1 to 6(n-1)+6,
// persons 1 to 6, and slots 7-18 hold the pronouns (twice).
// Group 15 is the present of the weak verbs in a long vowel: the third plural
// is the bare stem (spái, spáir, spá).
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,ég,þú,"_cp,  // 5
    "hann,við,þið,þeir,"_cp,  // 9
    "ég,þú,hann,við,"_cp,  // 13
    "þið,þeir,,ur,"_cp,  // 17
    "ur,jum,jið,ja,"_cp,  // 21
    ",rð,r,jum,"_cp,  // 25
    "ið,ja,,ð,"_cp,  // 29
    ",jum,jið,ja,"_cp,  // 33
    "i,ir,ir,um,",  // 37
    "ið,a,i,ir,"_cp,  // 41
    "ir,jum,ið,ja,"_cp,  // 45
    "a,ar,ar,um,",  // 49
    "ið,a,i,ir,"_cp,  // 53
    "i,um,ið,i,"_cp,  // 57
    "i,ir,i,um,",  // 61
    "uð,u,i,ir,"_cp,  // 65
    "i,jum,ið,i,"_cp,  // 69
    ",ur,ur,jum,",  // 73
    "jið,ja,,ur,"_cp,  // 77
    "ur,um,ið,a,"_cp,  // 81
    "i,ir,ir,um,",  // 85
    "ið,+,,rð,"_cp,  // 89
    "r,um,ið,+,"_cp,  // 93
    ",st,,um,",  // 97
    "uð,u,,,"_cp,  // 101
    ",um,uð,u,"_cp,  // 105
    ",,,um,",  // 109
    "uð,a,i,ir,"_cp,  // 113
    "i,jum,juð,ju,"_cp,  // 117
    ",ur,ur,jum,",  // 121
    "ið,ja,,ð,"_cp,  // 125
    ",um,ið,a,"_cp,  // 129
    ",,,um,",  // 133
    "ið,a,,t,"_cp,  // 137
    ",um,uð,u,"_cp,  // 141

};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  const int aOrOther = VowelBeforeLastIsA(w) ? 65 : 66;
  if (EndsIn(w, "ja")) {
    return FirstMatchOr(w,
                        {{"setja", 21},
                         {"ngja", 30},
                         {"eðja"_cp, 14},
                         {"ylja", 9},
                         {"ymja", 9},
                         {"ynja", 9},
                         {"ekja", 1},
                         {"yðja"_cp, 15},
                         {"ýja"_cp, 2},
                         {"gja", 32},
                         {"fja", 6},
                         {"kja", 33}},
                        4);
  }
  if (EndsIn(w, "la")) return FirstMatchOr(w, {{"ella", 27}, {"æla"_cp, 27}}, aOrOther);
  if (EndsIn(w, "ma")) {
    return FirstMatchOr(
        w, {{"eyma", 27}, {"erma", 27}, {"imma", 27}, {"emma", 27}, {"íma"_cp, 27}, {"æma"_cp, 27}},
        aOrOther);
  }
  if (EndsIn(w, "na")) {
    return FirstMatchOr(w, {{"eyna", 27}, {"efna", 27}, {"enna", 27}, {"ýna"_cp, 27}}, aOrOther);
  }
  if (EndsIn(w, "ra")) {
    return FirstMatchOr(w, {{"eyra", 28}, {"ýra"_cp, 28}, {"æra"_cp, 28}, {"úra"_cp, 57}},
                        aOrOther);
  }
  if (EndsIn(w, "sa"))
    return FirstMatchOr(w, {{"jósa"_cp, 81}, {"eysa", 29}, {"ýsa"_cp, 29}}, aOrOther);
  if (EndsIn(w, "ta")) {
    return FirstMatchOr(w,
                        {{"eita", 29},
                         {"ista", 35},
                         {"jóta"_cp, 78},
                         {"ysta", 35},
                         {"íta"_cp, 70},
                         {"ýta"_cp, 29},
                         {"yta", 29},
                         {"æta"_cp, 29},
                         {"tta", 35},
                         {"fta", 35}},
                        aOrOther);
  }
  const int model = FirstMatch(w, {{"enda", 34}, {"úa"_cp, 57}, {"ða"_cp, 31}});
  if (model >= 0) return model;
  return EndsIn(w, "a") ? aOrOther : 0;
}

}  // namespace

void RegisterIcelandic() {
  using namespace marks;
  using namespace Taiv_ice;  // the module's routines
  static const LanguageDescriptor kDescriptor{
      .ids = {28},
      .folder = "germanic/icelandic",
      .unit = "Taiv_ice",
      .name = "Icelandic",
      .silCode = "ISL",
      .unitCode = "ice",
      .family = "Indo-European, Germanic, North, West Scandinavian",
      .nlsId = 15,
      .sortedVerbList = false,
      .reverseLookup = true,
      .layout =
          "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/"
          "+Present(0|10)/Past(2|12)/Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/"
          "-Conditional(7|17)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c), R(TAMLOR_ROUTINE(Past), c), _,
                R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), c), R(TAMLOR_ROUTINE(Gerund)),
                R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliary = "hafa",
      .traits = kLongWords,
      .endings = kEndings,
      .pronounBase = 6,
      .guessModel = &GuessModel,
      .ruleTable = &C_ice::GetRule,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Faroese (language id 75): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "languages/common/code_page.h"
#include "languages/germanic/faroese/taiv_far.h"

namespace tamlor::C_far {
// The rule table (c_far.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_far

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Faroese (75): 90 fields. Group n (n >= 3) holds slots 6(n-1)+1 to 6(n-1)+6,
// persons 1 to 6; the rule rows name groups 4-8, 10, 11 and 13-15, and groups
// 9 and 12 are never read.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,eg,tú,"_cp,  // 5
    "hann,vit,tit,teir,",  // 9
    "eg,tú,hann,vit,"_cp,  // 13
    "tit,teir,i,ur,",  // 17
    "ur,a,a,a,",  // 21
    "i,t,,a,",  // 25
    "a,a,i,ir,",  // 29
    "ir,a,a,a,",  // 33
    "i,ar,ar,a,",  // 37
    "a,a,,st,",  // 41
    ",u,u,u,",  // 45
    ",,,,",  // 49
    ",,di,di,",  // 53
    "di,du,du,du,",  // 57
    "aði,aði,aði,aðu,"_cp,  // 61
    "aðu,aðu,,,"_cp,  // 65
    ",,,,",  // 69
    "ti,ti,ti,tu,",  // 73
    "tu,tu,ði,ði,"_cp,  // 77
    "ði,ðu,ðu,ðu,"_cp,  // 81
    "i,,,a,",  // 85
    "a,a,",  // 89
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w,
                      {{"kja", 108},
                       {"pja", 108},
                       {"sja", 108},
                       {"yja", 108},
                       {"lja", 108},
                       {"ja", 103},
                       {"a", 140}},
                      0);
}

}  // namespace

void RegisterFaroese() {
  using namespace marks;
  using namespace Taiv_far;  // the module's routines
  static const LanguageDescriptor kDescriptor{
      .ids = {75},
      .folder = "germanic/faroese",
      .unit = "Taiv_far",
      .name = "Faroese",
      .silCode = "FAO",
      .unitCode = "far",
      .family = "Indo-European, Germanic, North, West Scandinavian",
      .layout =
          "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/"
          "+Present(0)/Past(2)/-Imperative(8)/",
      .analyse = &Taiv_far::AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past)), _, _, _, _,
                R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive)),
                R(TAMLOR_ROUTINE(Gerund)), R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kLongWords | kFutureWithoutAuxiliary | kFutureKeepsRoutineForms |
                kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary |
                kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .guessModel = &GuessModel,
      .ruleTable = &C_far::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

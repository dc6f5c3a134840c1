// Norwegian nynorsk (language id 77): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/germanic/norwegian_nynorsk/taiv_nyn.h"

namespace tamlor::C_nyn {
// The rule table (c_nyn.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_nyn

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Norwegian (Nynorsk) (77): 78 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "ar,ar,ar,ar,",  // 1
    "ar,ar,a,a,",  // 5
    "a,a,a,a,",  // 9
    ",,,,",  // 13
    ",,e,e,",  // 17
    "e,e,e,e,",  // 21
    "er,er,er,er,",  // 25
    "er,er,r,r,",  // 29
    "r,r,r,r,",  // 33
    "t,t,t,t,",  // 37
    "t,t,dde,dde,",  // 41
    "dde,dde,dde,dde,",  // 45
    "eg,du,han,vi,",  // 49
    "de,dei,meg,deg,",  // 53
    "seg,oss,dykk,seg,",  // 57
    "de,de,de,de,",  // 61
    "de,de,te,te,",  // 65
    "te,te,te,te,",  // 69
    "a,a,a,a,",  // 73
    "a,a,",  // 77
};
// clang-format on

}  // namespace

void RegisterNorwegianNynorsk() {
  using namespace marks;
  using namespace Taiv_nyn;  // the module's routines
  static const LanguageDescriptor kDescriptor{
      .ids = {77},
      .folder = "germanic/norwegian_nynorsk",
      .unit = "Taiv_nyn",
      .name = "Norwegian (Nynorsk)",
      .silCode = "NNO",
      .unitCode = "nyn",
      .family = "Indo-European, Germanic, North, West Scandinavian",
      .layout =
          "Nominal forms/+Infinitive(20)/Past Participle(22)/-Indicative/+Present(0|10)/"
          "Past(2|12)/Future(5|15)/-Conditional(7|17)/Imperative(8)/",
      .analyse = &Taiv_nyn::AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past)), _,
                R(TAMLOR_ROUTINE(FutureAndConditional)), R(TAMLOR_ROUTINE(FutureAndConditional)), _,
                R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive)), _,
                R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary,
      .endings = kEndings,
      .pronounBase = 48,
      .ruleTable = &C_nyn::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

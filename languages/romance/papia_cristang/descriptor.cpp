// Papia cristang (language id 38): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/common/code_page.h"
#include "languages/romance/papia_cristang/taiv_pcp.h"

namespace tamlor::C_pcp {
// The rule table (c_pcp.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_pcp

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Papiá Cristang (38): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,iou,bôs,"_cp,  // 5
    "êli,nôs,bôs,eli,"_cp,  // 9
    "iou;gente,bôs;bocê,êli;êla,nôs,"_cp,  // 13
    "bôs,eli;elôtro,,,"_cp,  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

}  // namespace

void RegisterPapiaCristang() {
  using namespace marks;
  using namespace Taiv_pcp;
  static const LanguageDescriptor kDescriptor{
      .ids = {38},
      .folder = "romance/papia_cristang",
      .unit = "Taiv_pcp",
      .name = "Papiá Cristang"_cp,
      .silCode = "MCM",
      .unitCode = "pcp",
      .family = "Creole, Portuguese based",
      .layout =
          "Nominal forms(20)/Affirmative/+Gerund(21)/Present(0)/Past(2)/Future(5)/Imperative(8)/"
          "-Negative/+Gerund(31)/Present(10)/Past(12)/Future(15)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), m), R(TAMLOR_ROUTINE(Past), m), _,
                R(TAMLOR_ROUTINE(FutureAndConditional), n),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), s), R(TAMLOR_ROUTINE(Gerund)), _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kGerundWithoutAuxiliary |
                kGerundKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_pcp::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Sranan (language id 41): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/romance/sranan/taiv_dcs.h"

namespace tamlor::C_dcs {
// The rule table (c_dcs.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_dcs

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Sranantongo (41): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,mi,yu,",  // 5
    "a;en,wi,yu,den,",  // 9
    "mi,yu,a;en,wi,",  // 13
    "yu,den,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

}  // namespace

void RegisterSranan() {
  using namespace marks;
  using namespace Taiv_dcs;
  static const LanguageDescriptor kDescriptor{
      .ids = {41},
      .folder = "romance/sranan",
      .unit = "Taiv_dcs",
      .name = "Sranantongo",
      .silCode = "SRN",
      .unitCode = "dcs",
      .family = "Creole, English based, Atlantic, Suriname",
      .layout =
          "Nominal forms(20)/Indicative/+Present(0)/Past(2)/Past perfect(12)/Future(5|6)/"
          "Future with ale(15)/-Conditional(7)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), m), R(TAMLOR_ROUTINE(Past), m), _,
                R(TAMLOR_ROUTINE(FutureAndConditional)), R(TAMLOR_ROUTINE(FutureAndConditional), m),
                _, R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_dcs::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

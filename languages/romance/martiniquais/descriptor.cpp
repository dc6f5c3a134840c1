// Martiniquais (language id 35): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/common/code_page.h"
#include "languages/romance/martiniquais/taiv_mrt.h"

namespace tamlor::C_mrt {
// The rule table (c_mrt.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_mrt

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Martiniquais (35): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,en,ou,",  // 5
    "i,nou,zôt',yo,"_cp,  // 9
    "mwen,ou,i,nou,",  // 13
    "zôt',yo,,,"_cp,  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == tense::kImperative) P.Clear();
}

}  // namespace

void RegisterMartiniquais() {
  using namespace marks;
  using namespace Taiv_mrt;
  static const LanguageDescriptor kDescriptor{
      .ids = {35},
      .folder = "romance/martiniquais",
      .unit = "Taiv_mrt",
      .name = "Martiniquais",
      .silCode = "DACFM",
      .unitCode = "mrt",
      .family = "Creole, French based",
      .layout =
          "Nominal forms(20)/Indicative/+Present(0)/Past(2)/Future(5)/Perfect(10)/"
          "Plu-perfect(12)/-Conditional(7)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), m), R(TAMLOR_ROUTINE(Past), m), _,
                R(TAMLOR_ROUTINE(FutureAndConditional), n),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_mrt::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

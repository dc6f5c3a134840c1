// Saint lucian creole (language id 34): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/romance/saint_lucian_creole/taiv_stl.h"

namespace tamlor::C_stl {
// The rule table (c_stl.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_stl

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// St.Lucien (34): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,mwen,ou,",  // 5
    "i,nou,zot,yo,",  // 9
    "mwen,ou,i,nou,",  // 13
    "zot,yo,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == tense::kImperative) {
    P.Clear();
    P[5] = "ou";
  }
}

}  // namespace

void RegisterSaintLucianCreole() {
  using namespace marks;
  using namespace Taiv_stl;
  static const LanguageDescriptor kDescriptor{
      .ids = {34},
      .folder = "romance/saint_lucian_creole",
      .unit = "Taiv_stl",
      .name = "St.Lucien",
      .silCode = "ACF",
      .unitCode = "stl",
      .family = "Creole, French based",
      .layout =
          "Nominal forms(20)/Indicative/+Present(0)/Past(2)/Future(5)/-Conditional(7)/"
          "Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s), R(TAMLOR_ROUTINE(Past), s), _,
                R(TAMLOR_ROUTINE(FutureAndConditional), n),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_stl::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

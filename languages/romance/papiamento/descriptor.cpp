// Papiamento (language id 36): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/romance/papiamento/taiv_pap.h"

namespace tamlor::C_pap {
// The rule table (c_pap.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_pap

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Papiamento (36): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,mi,bo,",  // 5
    "e,nos,boso,nan,",  // 9
    "mi,bo,e,nos,",  // 13
    "boso,nan,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == tense::kPast) P[3] += "l";
  if (c == tense::kImperative) P.Clear();
}

}  // namespace

void RegisterPapiamento() {
  using namespace marks;
  using namespace Taiv_pap;
  static const LanguageDescriptor kDescriptor{
      .ids = {36},
      .folder = "romance/papiamento",
      .unit = "Taiv_pap",
      .name = "Papiamento",
      .silCode = "PAP",
      .unitCode = "pap",
      .family = "Creole, Portuguese based",
      .layout =
          "Nominal forms(20)/Indicative/+Present continuous(10)/Past(2)/Past continuous(12)/"
          "Future(5)/-Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), k), R(TAMLOR_ROUTINE(Past), m), _,
                R(TAMLOR_ROUTINE(Future), n), _, _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_pap::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

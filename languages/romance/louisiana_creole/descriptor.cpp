// Louisiana creole (language id 40): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/common/code_page.h"
#include "languages/romance/louisiana_creole/taiv_fcj.h"

namespace tamlor::C_fcj {
// The rule table (c_fcj.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_fcj

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Kreyol Louisienne (40): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,mo,to,",  // 5
    "li,nous,vous,yè,"_cp,  // 9
    "m',t',l',n',",  // 13
    "v',y',,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  const Text& forms = P.forms;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c > tense::kInfinitive)
    fill(false);
  else if (c != tense::kImperative && c != tense::kInfinitive)
    fill(StartsWithPronounVowel(forms));
}

}  // namespace

void RegisterLouisianaCreole() {
  using namespace marks;
  using namespace Taiv_fcj;
  static const LanguageDescriptor kDescriptor{
      .ids = {40},
      .folder = "romance/louisiana_creole",
      .unit = "Taiv_fcj",
      .name = "Kreyol Louisienne",
      .silCode = "LOU",
      .unitCode = "fcj",
      .family = "Creole, French based",
      .layout =
          "Nominal forms(20)/Indicative/+Present(0)/Present continuous(10)/Imperfect(2)/Past(4)/"
          "Perfect(14)/Future(5)/Future with ale(15)/-Conditional(7)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), m), R(TAMLOR_ROUTINE(Past), m),
                R(TAMLOR_ROUTINE(Preterite), m), R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_fcj::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

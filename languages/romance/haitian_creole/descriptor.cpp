// Haitian creole (language id 33): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/common/code_page.h"
#include "languages/romance/haitian_creole/taiv_hai.h"

namespace tamlor::C_hai {
// The rule table (c_hai.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_hai

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Kreyol (33): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,m,w,",  // 5
    "l,nou,,y,",  // 9
    "m,ou,li,nou,",  // 13
    ",yo,,,",  // 17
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
  if (c == tense::kPresent || c == tense::kPast || c == tense::kPreterite) {
    fill(!StartsWithPronounVowel(forms));
  } else if (c == tense::kConditional) {
    fill(true);
    P[1] = "mwen";
  } else if (c == tense::kCompound + tense::kPresent || c == tense::kCompound + tense::kFuture) {
    fill(true);
  } else if (c != tense::kImperative && c != tense::kInfinitive) {
    fill(false);  // 1, 3, 5, 6, 9, 11 to 14, 16 to 19, and above 20
  }
}

}  // namespace

void RegisterHaitianCreole() {
  using namespace marks;
  using namespace Taiv_hai;
  static const LanguageDescriptor kDescriptor{
      .ids = {33},
      .folder = "romance/haitian_creole",
      .unit = "Taiv_hai",
      .name = "Kreyol",
      .silCode = "HAT",
      .unitCode = "hai",
      .family = "Creole, French based",
      .layout =
          "Nominal forms(20)/Indicative/+Present(0)/Present progressive(1)/Imperfect(2)/Past(4)/"
          "Future(5)/Future with alé(15)/Perfect(10)/-Conditional(7)/Imperative(8)/"_cp,
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), b), R(TAMLOR_ROUTINE(Past), s),
                R(TAMLOR_ROUTINE(Preterite), sm), R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_hai::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

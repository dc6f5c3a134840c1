// Korlai portuguese (language id 39): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/common/code_page.h"
#include "languages/romance/korlai_portuguese/taiv_pcc.h"

namespace tamlor::C_pcc {
// The rule table (c_pcc.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_pcc

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Português de Corlai (39): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,io,vo,",  // 5
    "el,nôs,uzo,elo,"_cp,  // 9
    "io,vo,el,nôs,"_cp,  // 13
    "uzo,elo,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

}  // namespace

void RegisterKorlaiPortuguese() {
  using namespace marks;
  using namespace Taiv_pcc;
  static const LanguageDescriptor kDescriptor{
      .ids = {39},
      .folder = "romance/korlai_portuguese",
      .unit = "Taiv_pcc",
      .name = "Português de Corlai"_cp,
      .silCode = "VKP",
      .unitCode = "pcc",
      .family = "Creole, Portuguese based",
      .layout =
          "Nominal forms/+Infinitive(20)/Gerund(21)/-Indicative/+Present(0)/Perfect(2)/"
          "Imperfect(4)/Future(5)/-Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), m), R(TAMLOR_ROUTINE(Perfect), m),
                R(TAMLOR_ROUTINE(Imperfect), m), R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), s), R(TAMLOR_ROUTINE(Gerund)), _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kGerundWithoutAuxiliary |
                kGerundKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_pcc::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Batticaloa portuguese (language id 37): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/common/code_page.h"
#include "languages/romance/batticaloa_portuguese/taiv_pcb.h"

namespace tamlor::C_pcb {
// The rule table (c_pcb.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_pcb

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Batticaloan Portuguese (37): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,eu,bos,",  // 5
    "eli;Osir,nós,botus,etus,"_cp,  // 9
    "eu,bos,eli;Osir,nós,"_cp,  // 13
    "botus,etus,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

}  // namespace

void RegisterBatticaloaPortuguese() {
  using namespace marks;
  using namespace Taiv_pcb;
  static const LanguageDescriptor kDescriptor{
      .ids = {37},
      .folder = "romance/batticaloa_portuguese",
      .unit = "Taiv_pcb",
      .name = "Batticaloan Portuguese",
      .silCode = "IDB",
      .unitCode = "pcb",
      .family = "Creole, Portuguese based",
      .layout =
          "Nominal forms(20|22)/Indicative/+Present(0)/Present continuous(10)/Perfect(2)/"
          "Imperfect(4)/Future(5)/-Subjunctive/+Present(1)/Perfect(3)/-Conditional(7)/"
          "Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Perfect)),
                R(TAMLOR_ROUTINE(Imperfect)), R(TAMLOR_ROUTINE(FutureAndConditional), n),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), s), _, R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_pcb::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

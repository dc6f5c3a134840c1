// Cape verdean (language id 32): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/common/code_page.h"
#include "languages/romance/cape_verdean/taiv_cab.h"

namespace tamlor::C_cab {
// The rule table (c_cab.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_cab

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Cape Verdian (32): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,eu,tu;você,"_cp,  // 5
    "el,nós,vocês,eles,"_cp,  // 9
    "Sg.1,Sg.2,Sg.3,Pl.1,",  // 13
    "Pl.2,Pl.3,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

}  // namespace

void RegisterCapeVerdean() {
  using namespace marks;
  using namespace Taiv_cab;
  static const LanguageDescriptor kDescriptor{
      .ids = {32},
      .folder = "romance/cape_verdean",
      .unit = "Taiv_cab",
      .name = "Cape Verdian",
      .silCode = "KEA",
      .unitCode = "cab",
      .family = "Creole, Portuguese based",
      .layout = "Nominal forms(20)/Active/+Present(0)/Past(2)/-Passive/+Present(1)/Past(3)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s), R(TAMLOR_ROUTINE(Past), s), _, _, _, _, _,
                R(TAMLOR_ROUTINE(Infinitive), s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_cab::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

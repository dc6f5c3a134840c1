// Swahili (language id 45): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/other/swahili/taiv_swa.h"

namespace tamlor::Taiv_swa {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Swahili (45): 24 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,(mimi),(wewe),",  // 5
    "(yeye),(sisi),(ninyi),(wao),",  // 9
    "ni,u,a,tu,",  // 13
    "m,wa,a,wa,",  // 17
    "ni,tu,u,m,",  // 21
};
// clang-format on

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {45},
      .folder = "other/swahili",
      .unit = "Taiv_swa",
      .name = "Swahili",
      .silCode = "SWH",
      .unitCode = "swa",
      .family =
          "Niger-Congo, Atlantic-Congo, Volta-Congo, Benue-Congo, Bantoid, Southern, Narrow Bantu, "
          "Central, G, Swahili (G.40)",
      .layout =
          "Nominal forms(20)/Indicative/+Present(0)/Perfect(10)/Past(2)/Pluperfect(12)/"
          "Past continuous(3|13)/Future(5)/Future perfect(15)/Future continuous(6|16)/"
          "-Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past)), _, R(TAMLOR_ROUTINE(Future)),
                _, _, R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), s), _, _, _,
                _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kGerundWithoutAuxiliary |
                kGerundKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_swa::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  return kDescriptor;
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_swa

namespace tamlor::languages {

void RegisterSwahili() { Taiv_swa::Register(); }

}  // namespace tamlor::languages

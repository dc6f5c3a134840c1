// Shona (language id 48): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/other/shona/taiv_sho.h"

namespace tamlor::Taiv_sho {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Shona (48): 18 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,Ndi,u,",  // 5
    "a,Ti,mu,va,",  // 9
    "Nda,wa,a,Ta,",  // 13
    "ma,va,",  // 17
};
// clang-format on

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {48},
      .folder = "other/shona",
      .unit = "Taiv_sho",
      .name = "Shona",
      .silCode = "SNA",
      .unitCode = "sho",
      .family =
          "Niger-Congo, Atlantic-Congo, Volta-Congo, Benue-Congo, Bantoid, Southern, Narrow Bantu, "
          "Central, S, Shona (S.10)",
      .layout =
          "Nominal forms(20)/Present & Continuous(0|1)/Past & Past[today](2|3)/Future(5)/"
          "Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s), R(TAMLOR_ROUTINE(Past)), _,
                R(TAMLOR_ROUTINE(Future)), _, _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_sho::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  return kDescriptor;
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_sho

namespace tamlor::languages {

void RegisterShona() { Taiv_sho::Register(); }

}  // namespace tamlor::languages

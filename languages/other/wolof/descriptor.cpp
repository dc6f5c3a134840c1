// Wolof (language id 69): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "languages/common/code_page.h"
#include "languages/other/wolof/taiv_wol.h"

namespace tamlor::Taiv_wol {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Wolof (69): 24 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,dama,danga,",  // 5
    "dafa,dañu,dangeen,deñu,"_cp,  // 9
    "naa,nga,na,nañu,"_cp,  // 13
    "ngeen,nañu,a,wa,"_cp,  // 17
    "ni,tu,u,m,",  // 21
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) { P.Clear(); }

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {69},
      .folder = "other/wolof",
      .unit = "Taiv_wol",
      .name = "Wolof",
      .silCode = "WOL",
      .unitCode = "wol",
      .family = "Niger-Congo, Atlantic-Congo, Atlantic, Northern, Senegambian, Fula-Wolof, Wolof",
      .layout =
          "Dictionary lookup(20)/Indicative/+Present(0)/Past & Past perfect(2|12)/Future(5)/"
          "-Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past)), _, R(TAMLOR_ROUTINE(Future)),
                _, _, R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), s), _, _, _,
                _},
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary |
                kGerundWithoutAuxiliary | kGerundKeepsRoutineForms |
                kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_wol::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  return kDescriptor;
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_wol

namespace tamlor::languages {

void RegisterWolof() { Taiv_wol::Register(); }

}  // namespace tamlor::languages

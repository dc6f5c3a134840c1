// Lingala (language id 108): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/common/code_page.h"
#include "languages/other/lingala/taiv_lin.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::Taiv_lin {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Lingala (108): 18 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,ngáí,Ö,"_cp,  // 5
    "yé,bísó,bínó,bangó,"_cp,  // 9
    "na,o,a,to,",  // 13
    "bo,ba,",  // 17
};
// clang-format on

}  // namespace

const LanguageDescriptor& Descriptor() {
  static const LanguageDescriptor kDescriptor{
      .ids = {108},
      .folder = "other/lingala",
      .unit = "Taiv_lin",
      .name = "Lingala",
      .silCode = "LIN",
      .unitCode = "lin",
      .family =
          "Niger-Congo, Atlantic-Congo, Volta-Congo, Benue-Congo, Bantoid, Southern, Narrow Bantu, "
          "Northwest, C, Bangi-Ntomba (C.40), Lusengo",
      .layout =
          "Infinitive(20)/Present [habitual](0)/Past[near & remote](2|12)/Future(5)/"
          "Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past)), _, R(TAMLOR_ROUTINE(Future)),
                _, _, _, R(TAMLOR_ROUTINE(Infinitive)), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_lin::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::Lingala,
      .typing = &typing::kLingala,
  };
  return kDescriptor;
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_lin

namespace tamlor::languages {

void RegisterLingala() { Taiv_lin::Register(); }

}  // namespace tamlor::languages

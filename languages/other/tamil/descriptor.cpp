// Tamil (language id 50): the language's descriptor.
#include <utility>

#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/other/hindi/hindi.h"
#include "languages/other/tamil/taiv_tam.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::C_tam {
// The rule table (c_tam.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_tam

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Tamil (50): 24 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,naa2,nii,",  // 5
    "ava2,naam,niir,avar,",  // 9
    "naa2,nii,ava2,naam,",  // 13
    "niir,avar,een2,aay,",  // 17
    "aan2,oom,iir,aar,",  // 21
};
// clang-format on

}  // namespace

void RegisterTamil() {
  using namespace marks;
  using Taiv_tam::Gerund, Taiv_tam::Infinitive, Taiv_tam::NumberedTense;
  static const LanguageDescriptor kDescriptor{
      .ids = {50},
      .folder = "other/tamil",
      .unit = "Taiv_tam",
      .name = "Tamil",
      .silCode = "TAM",
      .unitCode = "tam",
      .family = "Dravidian, Southern, Tamil-Kannada, Tamil-Kodagu, Tamil-Malayalam, Tamil",
      .layout =
          "Nominal forms(21|31|20|30)/Present(41|141)/Past(42|142)/Future(43|143)/"
          "Imperative(44|144)/",
      .analyse = &Taiv_tam::AnalyseVerb,
      .hasRow = true,
      .cells = {_, _, _, _, _, _, _, R(TAMLOR_ROUTINE(Infinitive), s), R(TAMLOR_ROUTINE(Gerund)), _,
                _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kGerundWithoutAuxiliary |
                kGerundKeepsRoutineForms,
      .numberedTense = &HindiNumberedTenseBy<&NumberedTense>,
      .adjustPronouns = &HindiPronounsWith<&Taiv_tam::ToScript>,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_tam::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::Tamil,
      .transcribeScript = &transcription::TamilScript,
      .typing = &typing::kTamil,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Urdu (language id 49): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/other/hindi/hindi.h"
#include "languages/other/urdu/taiv_urd.h"
#include "languages/transcriptions.h"

namespace tamlor::C_urd {
// The rule table (c_urd.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_urd

namespace tamlor::Taiv_urd {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Urdu (49): 18 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,maiN,tuu,",  // 5
    "vah;yah,ham,tum,vah;yah,",  // 9
    "maiN,tuu,vah;yah,ham,",  // 13
    "tum,vah;yah,",  // 17
};
// clang-format on

}  // namespace

void Register() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {49},
      .folder = "other/urdu",
      .unit = "Taiv_urd",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {_, _, _, _, _, _, _, R(TAMLOR_ROUTINE(Infinitive), s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
      .numberedTense = &languages::HindiNumberedTenseBy<&NumberedTense>,
      .adjustPronouns = &languages::HindiPronounsWith<&ToScript>,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_urd::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::Hindi,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::Taiv_urd

namespace tamlor::languages {

void RegisterUrdu() { Taiv_urd::Register(); }

}  // namespace tamlor::languages

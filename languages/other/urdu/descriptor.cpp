// Urdu (language id 49): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/other/hindi/hindi.h"
#include "languages/other/urdu/taiv_urd.h"
#include "languages/other/urdu/urdu_script.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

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
      .name = "Urdu",
      .silCode = "URD",
      .unitCode = "urd",
      .family = "Indo-European, Indo-Iranian, Indo-Aryan, Central zone, Western Hindi, Hindustani",
      .layout =
          "Nominal forms(20|30)/Indicative/+Present(41|141|42|142)/Past(43|143|44|144)/"
          "Preterite(45|145)/Perfect(46|146)/Pluperfect(47|147)/Future(48|148)/"
          "Immediate future(49|149)/Immediate past future(50|150)/-Imperative/+Single(51|151)/"
          "Polite(52|152)/Future polite(53|153)/-Subjunctive/+Present(54|154)/Habitual(55|155)/"
          "Continuous(56|156)/Perfect(57|157)/Immediate future(58|158)/-Conditional/"
          "+Present(59|159)/Habitual(60|160)/Continuous(61|161)/Preterite(62|162)/-Presumptive/"
          "+Present(63|163)/Imperfective(64|164)/Continuous(65|165)/Future Perfect(66|166)/",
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
      .transcribeScript = &UrduScript,
      .typing = &typing::kUrdu,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::Taiv_urd

namespace tamlor::languages {

void RegisterUrdu() { Taiv_urd::Register(); }

}  // namespace tamlor::languages

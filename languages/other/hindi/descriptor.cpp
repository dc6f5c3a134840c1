// Hindi (language id 47): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "languages/other/hindi/hindi.h"
#include "languages/other/hindi/taiv_hin.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::C_hin {
// The rule table (c_hin.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_hin

namespace tamlor::languages {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Hindi (47): 18 fields.
// clang-format off
constexpr const char* kHindiEndings[] = {
    ",,,,",  // 1
    ",,maiN,tuu,",  // 5
    "vah;yah,ham,tum,ve;ye;aap,",  // 9
    "maiN,tuu,vah;yah,ham,",  // 13
    "tum,ve;ye;aap,",  // 17
};
// clang-format on

// Codes 41 to 244: the tenses by number, 100 and above compound.
Text HindiNumberedTense(TVerbRecord rec, int code, NumberedTenseRoutine numbered) {
  rec.Compound = code > 100 ? 1 : 0;
  const int n = code > 100 ? code - 100 : code;
  return numbered(rec, n - 40);
}

// The pronoun column of Hindi, Urdu and Tamil.
void HindiPronouns(PronounColumn& P, TextRoutine toScript) {
  const int c = P.code;
  const bool refl = P.rec.Reflexive != 0;
  auto pronoun = [&P](bool set, int i) { return P.Pronoun(set, i); };
  auto fillWhereForms = [&P](auto pronounOf, std::string_view emptyItem) {
    P.FillWhereForms(pronounOf, emptyItem);
  };
  if (c < 41) {
    P.Clear();
  } else if (c <= 99) {
    fillWhereForms([&](int i) { return pronoun(refl, i); }, "");
  } else if (c >= 100 && c <= 200) {
    fillWhereForms([&](int i) { return toScript ? toScript(pronoun(refl, i)) : Text(); },
                   kOwnScriptMark);
  }
}

void RegisterHindi() { Taiv_hin::Register(); }

}  // namespace tamlor::languages

namespace tamlor::Taiv_hin {

void Register() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {47},
      .folder = "other/hindi",
      .unit = "Taiv_hin",
      .name = "Hindi",
      .silCode = "HIN",
      .unitCode = "hin",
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
      .numberedTense = &languages::HindiNumberedTenseBy<&NumberedTense>,
      .adjustPronouns = &languages::HindiPronounsWith<&ToScript>,
      .endings = languages::kHindiEndings,
      .pronounBase = 6,
      .ruleTable = &C_hin::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::Hindi,
      .transcribeScript = &transcription::Devanagari,
      .typing = &typing::kHindi,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::Taiv_hin

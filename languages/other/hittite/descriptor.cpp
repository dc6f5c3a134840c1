// Hittite (language id 110): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/module_toolkit.h"
#include "languages/common/code_page.h"
#include "languages/other/hittite/taiv_hit.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::Taiv_hit {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Hittite (110): 48 fields. Row r (slots 6r-5 to 6r): 2 the pronouns, 3 to 5
// the active present, past and imperative, 6 to 8 the mediopassive ones.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,uk,zik,",  // 5
    "Sas,u(ëS,Su(mëS,Së,"_cp,  // 9
    "mi,Si,zi,u(eni,",  // 13
    "teni,anzi,un,ta,",  // 17
    "ta,uen,ten,ir,",  // 21
    "allu,,du,,",  // 25
    "ten,andu,h)ah)ari,ta,",  // 29
    "tari,u(aStati,duma,antari,",  // 33
    "h)ah)ati,tati,tati,u(aStat,",  // 37
    "dumat,antati,h)ah)aru,h)uti,",  // 41
    "taru,,dumati,antaru,",  // 45
};
// clang-format on

// Codes 100 to 244: the tenses by number, with the verb's defective mask.
Text ByNumber(TVerbRecord rec, int code) {
  Text forms = AdaptTenseRoutine<&NumberedTense>(rec, code - 100);
  return ApplyDefectiveMask(rec.Rule, static_cast<uint8_t>(code - 100), forms);
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  static const LanguageDescriptor kDescriptor{
      .ids = {110},
      .folder = "other/hittite",
      .unit = "Taiv_hit",
      .name = "Hittite",
      .silCode = "XHIT",
      .unitCode = "hit",
      .family = "Indo-European, Hittite",
      .layout =
          "Glossary lookup(100)/Infinitive(107|108)/Supine(109|110)/Participle(111)/Active/"
          "+Indicative Present & Past(101|102)/Imperative(103)/-MedioPassive/"
          "+Indicative Present & Past(104|105)/Imperative(106)/",
      .analyse = &AnalyseVerb,
      .auxiliaryMode = AuxiliaryMode::None,
      .numberedTense = &ByNumber,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_hit::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
      .transcribe = &transcription::Hittite,
      .typing = &typing::kHittite,
  };
  return kDescriptor;
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_hit

namespace tamlor::languages {

void RegisterHittite() { Taiv_hit::Register(); }

}  // namespace tamlor::languages

// Tagalog (language id 76): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/common/code_page.h"
#include "languages/other/tagalog/taiv_tag.h"

namespace tamlor::Taiv_tag {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Tagalog (76): 12 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "akó,ikáw,siyá,kamí,"_cp,  // 1
    "kayó,silá,akó,ikáw,"_cp,  // 5
    "siyá,kamí,kayó,silá,"_cp,  // 9
};
// clang-format on

// Codes 100 to 244: the tenses by number.
Text ByNumber(TVerbRecord rec, int code) {
  return AdaptTenseRoutine<&NumberedTense>(rec, code - 100);
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  static const LanguageDescriptor kDescriptor{
      .ids = {76},
      .folder = "other/tagalog",
      .unit = "Taiv_tag",
      .name = "Tagalog",
      .silCode = "TGL",
      .unitCode = "tag",
      .family =
          "Austronesian, Malayo-Polynesian, Western Malayo-Polynesian, Meso Philippine, Central "
          "Philippine, Tagalog",
      .layout =
          "Nominal forms/+Infinitive(20)/Verbal noun(121)/-Indicative/+Present(100)/Past(102)/"
          "Future(105)/-Imperative(108)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {_, _, _, _, _, _, _, R(TAMLOR_ROUTINE(Infinitive)), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .numberedTense = &ByNumber,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_tag::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  return kDescriptor;
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_tag

namespace tamlor::languages {

void RegisterTagalog() { Taiv_tag::Register(); }

}  // namespace tamlor::languages

// Mongolian (language id 120): the language's descriptor.
// The language has a rule table only: no analysis and no tense routines, so
// every verb has model 0 and no forms.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "languages/common/code_page.h"

namespace tamlor::C_mon {
// The rule table (c_mon.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_mon

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Mongolian (Khalkha) (120): 48 fields: its pronoun rows, then the same fields as Hittite's.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,bi,chi,",  // 5
    "tëre,bida,ta,tëdë,"_cp,  // 9
    "mi,Si,zi,u(eni,",  // 13, as Hittite's
    "teni,anzi,un,ta,",  // 17, as Hittite's
    "ta,uen,ten,ir,",  // 21, as Hittite's
    "allu,,du,,",  // 25, as Hittite's
    "ten,andu,h)ah)ari,ta,",  // 29, as Hittite's
    "tari,u(aStati,duma,antari,",  // 33, as Hittite's
    "h)ah)ati,tati,tati,u(aStat,",  // 37, as Hittite's
    "dumat,antati,h)ah)aru,h)uti,",  // 41, as Hittite's
    "taru,,dumati,antaru,",  // 45, as Hittite's
};
// clang-format on

}  // namespace

void RegisterMongolian() {
  static const LanguageDescriptor kDescriptor{
      .ids = {120},
      .folder = "other/mongolian",
      .unit = "",
      .name = "Mongolian (Khalkha)",
      .silCode = "KHK",
      .family = "Altaic, Mongolian, Eastern, Oirat-Khalkha, Khalkha-Buriat, Mongolian Proper",
      // No routine answers these codes: a page of the language has headings only.
      .layout =
          "Dictionary lookup(100)/Present(101)/Present continuous(102)/Imperfect(103)/"
          "Perfects(104|105|106|107)/Participles(108)/Imperative(109)/Gerunds(110)/",
      .auxiliaryMode = AuxiliaryMode::None,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_mon::GetRule,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

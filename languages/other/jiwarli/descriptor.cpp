// Jiwarli (language id 46): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "languages/other/jiwarli/options.h"
#include "languages/other/jiwarli/taiv_jiw.h"

namespace tamlor::C_jiw {
// The rule table (c_jiw.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_jiw

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Jiwarli (46): 90 fields. Main-clause row r (1-6) of class c (1-5) is slot
// 6r + c, dependent-clause row r (1-8) slot 6r + 36 + c.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,laartu,rraartu,",  // 5
    "artu,artu,artu,,",  // 9
    "rninyja,rninyja,nyja,nyja,",  // 13
    "nyja,,nha,nha,",  // 17
    "inha,nha,a,,",  // 21
    "lka,rrka,ira,ra,",  // 25
    "ra,,nma,nma,",  // 29
    "ma,ma,ma,,",  // 33
    "nmararni,nmararni,mararni,mararni,",  // 37
    "mararni,,rnu,rnu,",  // 41
    "nhu,ngu,nhu,,",  // 45
    "niya,niya,iniya,niya,",  // 49
    "ya,,rninyjalu,rninyjalu,",  // 53
    "nyjalu,nyjalu,nyjalu,,",  // 57
    "rnynjaparnti,rninyjaparnti,nyjaparnti,nyjaparnti,",  // 61
    "nyjaparnti,,ru,rru,",  // 65
    "yi,ngku,rra,,",  // 69
    "lpuka,rrpuka,puka,puka,",  // 73
    "puka,,lkarri(ngu),rrkari(ngu),",  // 77
    "irrari(ngu),rarri(ngu),rarri(ngu),,",  // 81
    "lkangu,rrkangu,irangu,rangu,",  // 85
    "rangu,,",  // 89
};
// clang-format on

// The language's own tense codes: its two tables of inflections, whose
// pronoun column names each row.
constexpr int kMainClauseInflections = 0;
constexpr int kDependentClauseInflections = 1;

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == kMainClauseInflections)
    for (int i = 1; i <= 6; ++i)
      P[i] = GetSlashItem("Usitative/Past/Present/Future/Imperative/Irrealis/", i);
  if (c == kDependentClauseInflections)
    for (int i = 1; i <= 8; ++i)
      P[i] = GetSlashItem("ImperfSS/ImperfDS/PerfSS/PerfDS/PurpSS/PurpDS/Intentive/Might/", i);
}

}  // namespace

void RegisterJiwarli() {
  using namespace marks;
  using Taiv_jiw::ClauseInflections, Taiv_jiw::Infinitive;
  static const LanguageDescriptor kDescriptor{
      .ids = {46},
      .folder = "other/jiwarli",
      .unit = "Taiv_jiw",
      .name = "Jiwarli",
      .silCode = "MEM",
      .unitCode = "jiw",
      .family = "Australian, Pama-Nyungan, South-West, Coastal Ngayarda",
      .layout = "Root(20)/Main clause inflections(0)/Dependent clause inflections(1)/",
      .analyse = &Taiv_jiw::AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(ClauseInflections), s), _, _, _, _, _, _,
                R(TAMLOR_ROUTINE(Infinitive), s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kGerundWithoutAuxiliary |
                kGerundKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_jiw::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .options = &kJiwarliOptionSection,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

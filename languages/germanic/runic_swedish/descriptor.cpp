// Runic Swedish (language id 87): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/runic_swedish/taiv_rsw.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Runic Swedish (87): 72 fields, groups of six (group n is slots 6n-5 to
// 6n): slots 7-12 the pronouns; 3 the strong present, 4 the present of the
// preterite-presents and the strong past, 5 the present in -a(R), 6 the past
// in -aþi, 7 the present of the verbs in -ja, 8 the past in -þi, 9 the
// present in -i(R), 10 the past in -ti ("T" joined by the sandhi), 11 the
// past in -di, 12 the past of witu.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,ek,þu,"_cp,  // 5
    "han,viR,iR,þæiR,"_cp,  // 9
    "(R),R,R,um,",  // 13
    "in,a,,t,",  // 17
    ",um,in,u,",  // 21
    "a(R),aR,aR,um,",  // 25
    "in,a,aþa,aþi(R),"_cp,  // 29
    "aþi,aþum,aþin,aþu,"_cp,  // 33
    "(r),r,r,jum,",  // 37
    "in,ja,þa,þi(R),"_cp,  // 41
    "þi,þum,þin,þu,"_cp,  // 45
    "i(R),iR,iR,um,",  // 49
    "in,a,Ta,Ti(R),",  // 53
    "Ti,Tum,Tin,Tu,",  // 57
    "da,di(R),di,dum,",  // 61
    "din,du,a,i(R),",  // 65
    "i,um,in,u,",  // 69
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c >= tense::kCompound && c < tense::kFirstNominal)
    for (int i = 1; i <= 6; ++i) P[i] = Text(kOwnScriptMark) + P[i];
}

}  // namespace

void RegisterRunicSwedish() {
  using namespace marks;
  using namespace Taiv_rsw;
  static const LanguageDescriptor kDescriptor{
      .ids = {87},
      .folder = "germanic/runic_swedish",
      .unit = "Taiv_rsw",
      .name = "Runic Swedish",
      .silCode = "XSWER",
      .unitCode = "rsw",
      .family = "Indo-European, Germanic, North, East Scandinavian, Danish-Swedish",
      .layout =
          "Nominal forms/+Infinitive(20|30)/Participle(22|32)/-Indicative/+Present(0|10)/"
          "Past(2|12)/-Imperative(8|18)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past)), _, _, _, _,
                R(TAMLOR_ROUTINE(Imperative), m), R(TAMLOR_ROUTINE(Infinitive)), _,
                R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary |
                kGerundWithoutAuxiliary | kGerundKeepsRoutineForms |
                kSecondParticipleKeepsRoutineForms,
      // 18, the imperative in runes, is the imperative with Compound 1.
      .codes = {CodeSlot(18, Slot::Imperative, 1, 0), CodeSlot(32, Slot::Participle, 1, 0)},
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_rsw::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::RunicSwedish,
      .transcribeScript = &transcription::Runes,
      .typing = &typing::kRunicSwedish,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

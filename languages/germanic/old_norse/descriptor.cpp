// Old Norse (language id 17): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/old_norse/taiv_ono.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Old Norse (17): 114 fields, rows of six (row n is slots 6n-5 to 6n). Rows
// 2-3 the pronouns; 4-6 the present indicative (1p: 4 strong and short weak,
// 5 long weak in -i, 6 weak in -ar); 7 the subjunctive of both tenses; 8 the
// strong past and the preterite-present's present; 9-16 the weak past (3p, 3q:
// 9, 11 in -ð-, 10, 12 in -að-, 13, 14 in -t-, 15, 16 in -d-); 17 the
// present of vilja; 18 the past of the preterite-presents and a stem ending in
// its dental.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,ek,þú,"_cp,  // 5
    "hann,vér,þér,þeir,"_cp,  // 9
    "ek,þú,hann,vér,"_cp,  // 13
    "þér,þeir,,r,"_cp,  // 17
    "r,um,ið,a,"_cp,  // 21
    "i,ir,ir,um,",  // 25
    "ið,a,a,ar,"_cp,  // 29
    "ar,um,ið,a,"_cp,  // 33
    "a,ir,i,im,",  // 37
    "ið,i,,t,"_cp,  // 41
    ",um,uð,u,"_cp,  // 45
    "ða,ðir,ði,ðum,"_cp,  // 49
    "ðuð,ðu,aða,aðir,"_cp,  // 53
    "aði,uðum,uðuð,uðu,"_cp,  // 57
    "ða,ðir,ði,ðim,"_cp,  // 61
    "ðið,ði,aða,aðir,"_cp,  // 65
    "aði,aðim,aðið,aði,"_cp,  // 69
    "ta,tir,ti,tum,",  // 73
    "tuð,tu,ta,tir,"_cp,  // 77
    "ti,tim,tið,ti,"_cp,  // 81
    "da,dir,di,dum,",  // 85
    "duð,du,da,dir,"_cp,  // 89
    "di,dim,dið,di,"_cp,  // 93
    ",l,l,um,",  // 97
    "ið,a,a,ir,"_cp,  // 101
    "i,um,uð,u,"_cp,  // 105
    ",,,,",  // 109
    ",,",  // 113
};
// clang-format on

}  // namespace

void RegisterOldNorse() {
  using namespace marks;
  using namespace Taiv_ono;
  static const LanguageDescriptor kDescriptor{
      .ids = {17},
      .folder = "germanic/old_norse",
      .unit = "Taiv_ono",
      .name = "Old Norse",
      .silCode = "XNNO",
      .unitCode = "ono",
      .family = "Indo-European, Germanic, North, West Scandinavian",
      .reverseLookup = true,
      .layout =
          "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/"
          "+Present(0)/Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s), R(TAMLOR_ROUTINE(Past), s), _, _, _, _,
                R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), s),
                R(TAMLOR_ROUTINE(Gerund)), R(TAMLOR_ROUTINE(Participle)), _, _},
      .traits = kLongWords | kFutureWithoutAuxiliary | kFutureKeepsRoutineForms |
                kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms |
                kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_ono::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::OldNorse,
      .typing = &typing::kOldNorse,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

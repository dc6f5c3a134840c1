// Old Norse (language id 17): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/old_norse/taiv_ono.h"
#include "languages/transcriptions.h"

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
    ",,ek,\xFE\xFA,",  // 5
    "hann,v\xE9r,\xFE\xE9r,\xFE" "eir,",  // 9
    "ek,\xFE\xFA,hann,v\xE9r,",  // 13
    "\xFE\xE9r,\xFE" "eir,,r,",  // 17
    "r,um,i\xF0,a,",  // 21
    "i,ir,ir,um,",  // 25
    "i\xF0,a,a,ar,",  // 29
    "ar,um,i\xF0,a,",  // 33
    "a,ir,i,im,",  // 37
    "i\xF0,i,,t,",  // 41
    ",um,u\xF0,u,",  // 45
    "\xF0" "a,\xF0ir,\xF0i,\xF0um,",  // 49
    "\xF0u\xF0,\xF0u,a\xF0" "a,a\xF0ir,",  // 53
    "a\xF0i,u\xF0um,u\xF0u\xF0,u\xF0u,",  // 57
    "\xF0" "a,\xF0ir,\xF0i,\xF0im,",  // 61
    "\xF0i\xF0,\xF0i,a\xF0" "a,a\xF0ir,",  // 65
    "a\xF0i,a\xF0im,a\xF0i\xF0,a\xF0i,",  // 69
    "ta,tir,ti,tum,",  // 73
    "tu\xF0,tu,ta,tir,",  // 77
    "ti,tim,ti\xF0,ti,",  // 81
    "da,dir,di,dum,",  // 85
    "du\xF0,du,da,dir,",  // 89
    "di,dim,di\xF0,di,",  // 93
    ",l,l,um,",  // 97
    "i\xF0,a,a,ir,",  // 101
    "i,um,u\xF0,u,",  // 105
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
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s), R(TAMLOR_ROUTINE(Past), s), _, _, _, _, R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), s), R(TAMLOR_ROUTINE(Gerund)), R(TAMLOR_ROUTINE(Participle)), _, _},
      .traits = kLongWords | kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms | kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_ono::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::OldNorse,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

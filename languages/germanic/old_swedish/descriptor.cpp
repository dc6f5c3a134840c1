// Old Swedish (language id 18): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/old_swedish/taiv_osw.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Old Swedish (18): 240 fields, rows of six (row n is slots 6n-5 to 6n).
// Present indicative: 1 -er/-om (strong verbs, weak verbs in -de, -þe, -te),
// 2 -er/-um, 3 -ar (weak verbs in -aþe), 4 -er/-iom (verbs in -ia), 23 verbs
// in a vowel, 25 vilia, 26 and 27 the preterite-presents. Present
// subjunctive: 5, 6 -e, 7 -ie, 30 the contracted verbs (no ending but
// -m, -n). Past indicative: 8 strong -om, 9 strong -um,
// 10 -aþe, 11 -þe, 13 and 33 -de, 14 -te, 20 -e after a double consonant, 22
// vara, 28 -se. Past subjunctive: 12, 15, 16 and 34, 17, 21, 24 (vara), 29,
// each the row of its indicative. 18 and 19 the pronouns; 31-32 and 35-40
// are free.
// clang-format off
constexpr const char* kEndings[] = {
    "er,er,er,om,",  // 1
    "in,a,er,er,",  // 5
    "er,um,in,a,",  // 9
    "ar,ar,ar,om,",  // 13
    "in,a,er,er,",  // 17
    "er,iom,in,ia,",  // 21
    "e,e,e,om,",  // 25
    "in,e,e,e,",  // 29
    "e,om,in,e,",  // 33
    "ie,ie,ie,iom,",  // 37
    "in,ie,,,",  // 41
    ",om,in,o,",  // 45
    ",,,um,",  // 49
    "in,u,aþe,aþe,"_cp,  // 53
    "aþe,aþom,aþin,aþo,"_cp,  // 57
    "þe,þe,þe,þom,"_cp,  // 61
    "þin,þo,aþe,aþe,"_cp,  // 65
    "aþe,aþom,aþin,aþe,"_cp,  // 69
    "de,de,de,dom,",  // 73
    "din,do,te,te,",  // 77
    "te,tom,tin,to,",  // 81
    "þe,þe,þe,þom,"_cp,  // 85
    "þin,þe,de,de,"_cp,  // 89
    "de,dom,din,de,",  // 93
    "te,te,te,tom,",  // 97
    "tin,te,iak;iæk,þü,"_cp,  // 101
    "han,vï(r),ï(r),þë(r),"_cp,  // 105
    "iak,þü,han,vï(r),"_cp,  // 109
    "ï(r),þë(r),e,e,"_cp,  // 113
    "e,om,in,o,",  // 117
    "e,e,e,om,",  // 121
    "in,e,,,",  // 125
    ",ärum,ärin,äru,"_cp,  // 129
    "r,r,r,m,",  // 133
    "n,,:ære,:ære,"_cp,  // 137
    ":ære,:ærum,:ærin,:ære,"_cp,  // 141
    ",t,,iom,",  // 145
    "in,ia,,t,",  // 149
    ",om,in,u,",  // 153
    "t,st,t,om,",  // 157
    "in,u,se,se,",  // 161
    "se,som,sin,so,",  // 165
    "se,se,se,som,",  // 169
    "sin,se,,,",  // 173
    ",m,n,,",  // 177
    ",,,,",  // 181
    ",,,,",  // 185
    ",,,,",  // 189
    "de,de,de,dom,",  // 193
    "din,do,de,de,",  // 197
    "de,dom,din,de,",  // 201
    ",,,,",  // 205
    ",,,,",  // 209
    ",,,,",  // 213
    ",,,,",  // 217
    ",,,,",  // 221
    ",,,,",  // 225
    ",,,,",  // 229
    ",,,,",  // 233
    ",,,,",  // 237
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == tense::kPluperfect) P.Clear();
}

}  // namespace

void RegisterOldSwedish() {
  using namespace marks;
  using namespace Taiv_osw;
  static const LanguageDescriptor kDescriptor{
      .ids = {18},
      .folder = "germanic/old_swedish",
      .unit = "Taiv_osw",
      .name = "Old Swedish",
      .silCode = "XSWE",
      .unitCode = "osw",
      .family = "Indo-European, Germanic, North, East Scandinavian, Danish-Swedish, Swedish",
      .layout =
          "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(23)/-Indicative/"
          "+Present(0)/Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s), R(TAMLOR_ROUTINE(Past), s), _, _, _, _,
                R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), s), _,
                R(TAMLOR_ROUTINE(Participle)), R(TAMLOR_ROUTINE(SecondParticiple)), _},
      .traits = kFutureKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 102,
      .ruleTable = &C_osw::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::ClassicalLatin,
      .typing = &typing::kOldSwedish,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

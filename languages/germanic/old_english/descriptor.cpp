// Old English (language id 23): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/old_english/taiv_oen.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Old English (23): 114 fields, rows of six (row n is slots 6n-5 to 6n). Rows
// 1-6 the present indicative (1p: 1 weak, 2 syncopated strong, 3 full, 4
// weak in -ian, 5 stems in a vowel, 6 habban), 7 the present subjunctive,
// 8-11 the past indicative (3p 1 -ede, 2 after a stem in t, 3 -de, 4
// strong), 12-15 the past subjunctive, 16-17 the imperative (5p 1, 2), 18-19
// the pronouns.
// clang-format off
constexpr const char* kEndings[] = {
    "e,s(t),eþ,aþ,"_cp,  // 1
    "aþ,aþ,e,st,"_cp,  // 5
    "(t),aþ,aþ,aþ,"_cp,  // 9
    "e,est,eþ,aþ,"_cp,  // 13
    "aþ,aþ,e,ast,"_cp,  // 17
    "aþ,aþ,aþ,aþ,"_cp,  // 21
    ",st,þ,þ,"_cp,  // 25
    "þ,þ,e,st,"_cp,  // 29
    "þ,aþ,aþ,aþ,"_cp,  // 33
    "e,e,e,en,",  // 37
    "en,en,ede,edest,",  // 41
    "ede,edon,edon,edon,",  // 45
    "e,est,e,on,",  // 49
    "on,on,de,dest,",  // 53
    "de,don,don,don,",  // 57
    ",e,,on,",  // 61
    "on,on,ede,ede,",  // 65
    "ede,eden,eden,eden,",  // 69
    "e,e,e,en,",  // 73
    "en,en,de,de,",  // 77
    "de,den,den,den,",  // 81
    "e,e,e,en,",  // 85
    "en,en,,e,",  // 89
    ",,aþ,,"_cp,  // 93
    ",,,,",  // 97
    "aþ,,ic,þü,"_cp,  // 101
    "hë,wë,gë,hïo,"_cp,  // 105
    "ic,þü,hë,wë,"_cp,  // 109
    "gë,hïo,"_cp,  // 113
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w,
                      {{"nnan", 9},
                       {"llan", 9},
                       {"ndan", 9},
                       {"ldan", 9},
                       {"rdan", 9},
                       {"ttan", 10},
                       {"ian", 1},
                       {"an", 5}},
                      0);
}

}  // namespace

void RegisterOldEnglish() {
  using namespace marks;
  using namespace Taiv_oen;
  static const LanguageDescriptor kDescriptor{
      .ids = {23},
      .folder = "germanic/old_english",
      .unit = "Taiv_oen",
      .name = "Old English",
      .silCode = "XENGO",
      .unitCode = "oen",
      .family = "Indo-European, Germanic, West, English",
      .reverseLookup = true,
      // The layout's codes 22 and 23 are the past and the present participle
      // its module builds.
      .layout =
          "Nominal forms/+Infinitive(20)/Gerund(21)/Past participle(22)/Present "
          "participle(23)/-Indicative/+Present(0)/"
          "Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s), R(TAMLOR_ROUTINE(Past), s), _, _, _, _,
                R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), s), _,
                R(TAMLOR_ROUTINE(Participle)), R(TAMLOR_ROUTINE(SecondParticiple)), _},
      .auxiliary = "haban",
      .endings = kEndings,
      .pronounBase = 102,
      .guessModel = &GuessModel,
      .ruleTable = &C_oen::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::ClassicalLatin,
      .typing = &typing::kOldEnglish,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

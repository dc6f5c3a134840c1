// Gothic (language id 15): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/gothic/taiv_got.h"
#include "languages/transcriptions.h"

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Gothic (15): 176 fields, rows of eight persons (row n is slots 8n-7 to
// 8n). Present indicative: 3 -\xF4n verbs, 5 strong and weak verbs, 13 the
// third weak class, 14 long stems in -jan (the j dropped); present
// subjunctive: 4 -\xF4n, 6 the others, 15 long stems in -jan; 7 and 8 the
// passive (indicative, subjunctive); past indicative and subjunctive: 9 and
// 10 the weak -da, 11 and 12 the strong verbs (12 also the present of
// wiljan). Rows 1 and 2 are not read; 18-19 hold the pronouns.
// clang-format off
constexpr const char* kEndings[] = {
    ",st,,en,",  // 1
    "et,en,,,",  // 5
    "e,est,e,en,",  // 9
    ",,,,",  // 13
    "\xF4" ",\xF4" "s,\xF4" "\xFE" ",\xF4" "s,",  // 17
    "\xF4" "ts,\xF4" "m,\xF4" "\xFE" ",\xF4" "nd,",  // 21
    "\xF4" ",\xF4" "s,\xF4" ",\xF4" "wa,",  // 25
    "\xF4" "ts,\xF4" "ma,\xF4" "\xFE" ",\xF4" "na,",  // 29
    "a,is,i\xFE" ",\xF4" "s,",  // 33
    "ats,am,i\xFE" ",and,",  // 37
    "au,ais,ai,aiwa,",  // 41
    "aits,aima,ai\xFE" ",aina,",  // 45
    "da,za,da,,",  // 49
    ",nda,nda,nda,",  // 53
    "idau,izau,idau,,",  // 57
    ",indau,indau,indau,",  // 61
    "da,d\xEA" "s,da,d\xEA" "du,",  // 65
    "d\xEA" "duts,d\xEA" "dum,d\xEA" "du\xFE" ",d\xEA" "dun,",  // 69
    "d\xEA" "djau,d\xEA" "deis,d\xEA" "di,d\xEA" "deiwa,",  // 73
    "d\xEA" "deits,d\xEA" "deima,d\xEA" "dei\xFE" ",d\xEA" "deina,",  // 77
    ",t,,u,",  // 81
    "uts,um,u\xFE" ",un,",  // 85
    "jau,eis,i,eiwa,",  // 89
    "eits,eima,ei\xFE" ",eina,",  // 93
    "a,ais,ai\xFE" ",\xF4" "s,",  // 97
    "ats,am,ai\xFE" ",and,",  // 101
    "ja,eis,ei\xFE" ",j\xF4" "s,",  // 105
    "jats,jam,ei\xFE" ",jand,",  // 109
    "jau,jais,jai,jaiwa,",  // 113
    "jaits,jaima,jai\xFE" ",jaina,",  // 117
    ",,,,",  // 121
    ",,,,",  // 125
    ",,,,",  // 129
    ",,,,",  // 133
    "ik,\xFE" "u,is,wit,",  // 137
    "jut,weis,jus,eis,",  // 141
    "ik,\xFE" "u,is,wit,",  // 145
    "jut,weis,jus,eis,",  // 149
    ",,,,",  // 153
    ",,,,",  // 157
    ",,,,",  // 161
    ",,,,",  // 165
    ",,,,",  // 169
    ",,,,",  // 173
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < tense::kFirstNominal) fill(false, 8);
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w, {{"auan", 121}, {"ujan", 103}, {"jan", 102}, {"nan", 130}, {"\xF4n", 110}, {"an", 120}},
                      0);
}

}  // namespace

void RegisterGothic() {
  using namespace marks;
  using namespace Taiv_Got;
  static const LanguageDescriptor kDescriptor{
      .ids = {15},
      .folder = "germanic/gothic",
      .unit = "Taiv_Got",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past), s), _, R(TAMLOR_ROUTINE(Passive)), _, _, R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), s), _, R(TAMLOR_ROUTINE(Participle)), R(TAMLOR_ROUTINE(SecondParticiple)), _},
      .auxiliary = "wisan",
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 136,
      .pronounRowLength = 8,
      .guessModel = &GuessModel,
      .ruleTable = &C_got::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::Gothic,
      .transcribeScript = &transcription::GothicScript,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Gothic (language id 15): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/gothic/taiv_got.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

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
    "ô,ôs,ôþ,ôs,"_cp,  // 17
    "ôts,ôm,ôþ,ônd,"_cp,  // 21
    "ô,ôs,ô,ôwa,"_cp,  // 25
    "ôts,ôma,ôþ,ôna,"_cp,  // 29
    "a,is,iþ,ôs,"_cp,  // 33
    "ats,am,iþ,and,"_cp,  // 37
    "au,ais,ai,aiwa,",  // 41
    "aits,aima,aiþ,aina,"_cp,  // 45
    "da,za,da,,",  // 49
    ",nda,nda,nda,",  // 53
    "idau,izau,idau,,",  // 57
    ",indau,indau,indau,",  // 61
    "da,dês,da,dêdu,"_cp,  // 65
    "dêduts,dêdum,dêduþ,dêdun,"_cp,  // 69
    "dêdjau,dêdeis,dêdi,dêdeiwa,"_cp,  // 73
    "dêdeits,dêdeima,dêdeiþ,dêdeina,"_cp,  // 77
    ",t,,u,",  // 81
    "uts,um,uþ,un,"_cp,  // 85
    "jau,eis,i,eiwa,",  // 89
    "eits,eima,eiþ,eina,"_cp,  // 93
    "a,ais,aiþ,ôs,"_cp,  // 97
    "ats,am,aiþ,and,"_cp,  // 101
    "ja,eis,eiþ,jôs,"_cp,  // 105
    "jats,jam,eiþ,jand,"_cp,  // 109
    "jau,jais,jai,jaiwa,",  // 113
    "jaits,jaima,jaiþ,jaina,"_cp,  // 117
    ",,,,",  // 121
    ",,,,",  // 125
    ",,,,",  // 129
    ",,,,",  // 133
    "ik,þu,is,wit,"_cp,  // 137
    "jut,weis,jus,eis,",  // 141
    "ik,þu,is,wit,"_cp,  // 145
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
  return FirstMatchOr(
      w, {{"auan", 121}, {"ujan", 103}, {"jan", 102}, {"nan", 130}, {"ôn"_cp, 110}, {"an", 120}},
      0);
}

}  // namespace

void RegisterGothic() {
  using namespace marks;
  using namespace Taiv_got;
  static const LanguageDescriptor kDescriptor{
      .ids = {15},
      .folder = "germanic/gothic",
      .unit = "Taiv_got",
      .name = "Gothic",
      .silCode = "GOT",
      .unitCode = "got",
      .family = "Indo-European, Germanic, East",
      .reverseLookup = true,
      .layout =
          "Nominal forms/+Infinitive(20|30)/Participle(22|33)/Gerund(23|32)/-Active/+Indicative/"
          "+Present(0|10)/Past(2|12)/-Subjunctive/+Present(1|11)/Past(3|13)/-Imperative(8|18)/"
          "-Passive/+Indicative/+Present(5|15)/-Subjunctive/+Present(6|16)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past), s), _,
                R(TAMLOR_ROUTINE(Passive)), _, _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), s), _, R(TAMLOR_ROUTINE(Participle)),
                R(TAMLOR_ROUTINE(SecondParticiple)), _},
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
      .typing = &typing::kGothic,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

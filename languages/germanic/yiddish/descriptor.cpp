// Yiddish (language id 96): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/prefix_rules.h"
#include "languages/germanic/yiddish/taiv_yid.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::languages {
namespace {

// The prefixes grouped by first letter, in the order they are tried: a longer
// prefix comes before the shorter one it begins with.
// Yiddish infinitives are matched in their Latin transcription.
constexpr PrefixKind S = PrefixKind::Separable;
constexpr PrefixKind I = PrefixKind::Inseparable;
constexpr PrefixEntry kPrefixes[] = {
    {"antkegn", S}, {"ariber", S}, {"arois", S}, {"aroif", S},    {"arain", S},  {"arop", S},
    {"arum", S},    {"awek", S},   {"ant", I},   {"ain", S},      {"an", S},     {"ba", I},
    {"durch", S},   {"der", I},    {"ein", S},   {"funander", S}, {"forois", S}, {"farher", S},
    {"farbei", S},  {"for", S},    {"fir", S},   {"far", I},      {"ge", I},     {"iber", S},
    {"nochfol", S}, {"nach", S},   {"noch", S},  {"ois", S},      {"oif", S},    {"op", S},
    {"on", S},      {"of", S},     {"unter", I}, {"um", S},       {"zenoif", S}, {"zunoif", S},
    {"zurik", S},   {"ze", I},     {"zu", S},
};

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Yiddish (96): 36 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "ich,du,er,mir,",  // 1
    "ir,sei,mich,dich,",  // 5
    "sich,sich,eich,sich,",  // 9
    ",st,t,n,",  // 13
    "t,n,,st,",  // 17
    "t,en,t,en,",  // 21
    ",st,+,n,",  // 25
    "+,n,,st,",  // 29
    "*,n,t,n,",  // 33
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto pronoun = [&P](bool set, int i) { return P.Pronoun(set, i); };
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < tense::kCompound) fill(false);
  if (c >= tense::kCompound && c < tense::kFirstNominal)
    for (int i = 1; i <= 6; ++i) P[i] = Text(kOwnScriptMark) + pronoun(false, i);
}

// The prefix rule of an infinitive, for the verb lookup.
Text PrefixRule(int level, const Text& word) { return GetYiddishPrefixRule(level, word); }

}  // namespace

}  // namespace tamlor::languages

namespace tamlor {

Text GetYiddishPrefixRule(int level, const Text& word) {
  return DetectPrefix(level, word, languages::kPrefixes, true);
}

}  // namespace tamlor

namespace tamlor::languages {

void RegisterYiddish() {
  using namespace marks;
  using namespace Taiv_yid;
  static const LanguageDescriptor kDescriptor{
      .ids = {96},
      .folder = "germanic/yiddish",
      .unit = "Taiv_yid",
      .name = "Yiddish",
      .silCode = "YIH",
      .unitCode = "yid",
      .family = "Indo-European, Germanic, West, High German, Yiddish",
      .layout =
          "Nominal forms/+Infinitive(20|30)/Participle(22|32)/-Indicative/+Present(0|10)/"
          "Past(2|12)/Future(5|15)/Conditional(7|17)/-Imperative(8|18)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past)), _,
                R(TAMLOR_ROUTINE(FutureAndConditional)), R(TAMLOR_ROUTINE(FutureAndConditional)), _,
                R(TAMLOR_ROUTINE(Imperative), m), R(TAMLOR_ROUTINE(Infinitive)), _,
                R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary,
      // 18, the imperative in Hebrew letters, is the imperative with Compound 1.
      .codes = {CodeSlot(18, Slot::Imperative, 1, 0), CodeSlot(32, Slot::Participle, 1, 0)},
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .ruleTable = &C_yid::GetRule,
      .prefixRule = &PrefixRule,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
      .transcribe = &transcription::Yiddish,
      .transcribeScript = &transcription::HebrewLetters,
      .typing = &typing::kYiddish,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// English (language id 20): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "languages/germanic/english/conj_eng.h"
#include "languages/germanic/english/options.h"
#include "languages/germanic/english/taiv_eng.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::Taiv_eng {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// English (20): 18 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,s,,",  // 1
    ",,I,you,",  // 5
    "he,we,you,they,",  // 9
    "myself,yourself,himself,ourselves,",  // 13
    "yourselves,themselves,",  // 17
};
// clang-format on

// Codes 41 to 48: the continuous tenses.
Text NumberedTense(TVerbRecord rec, int code) {
  return (code >= 41 && code <= 48) ? AdaptTenseRoutine<&ContinuousTense>(rec, code) : Text();
}

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  const bool refl = P.rec.Reflexive != 0;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c >= 41 && c <= 48) fill(refl);
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  if (EndsIn(w, "ie")) return 9;
  if (EndsInAny(w, {"ch", "sh", "ss", "z", "x", "s", "o"})) return 98;
  if (EndsIn(w, "oe")) return 6;  // hoe: hoeing, the "e" stays
  if (EndsIn(w, "e")) return 1;
  if (EndsIn(w, "y") && IsVowel(LetterFromEnd(w, 2))) return 2;
  if (IsVowel(LastChar(w))) return Length(w) >= 2 ? 3 : 0;
  if (EndsIn(w, "w")) return 2;
  if (EndsIn(w, "ic") && Length(w) > 3) return 5;  // panic: panicking, panicked
  if (CountVowels(w) == 1 && IsVowel(LetterFromEnd(w, 2))) return 10;
  return 2;
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {20},
      .folder = "germanic/english",
      .unit = "Taiv_eng",
      .name = "English",
      .silCode = "ENG",
      .unitCode = "eng",
      .family = "Indo-European, Germanic, West, English",
      .reverseLookup = true,
      .layout =
          "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/"
          "+Present(0|10)/Past(2|12)/Future(5|15)/-Conditional(7|17)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c), R(TAMLOR_ROUTINE(Past), c), _,
                R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), c), R(TAMLOR_ROUTINE(Gerund)),
                R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliary = "have",
      .numberedTense = &NumberedTense,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .guessModel = &GuessModel,
      .ruleTable = &C_eng::GetRule,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
      .options = &kEnglishOptionSection,
  };
  return kDescriptor;
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_eng

namespace tamlor::languages {

void RegisterEnglish() { Taiv_eng::Register(); }

}  // namespace tamlor::languages

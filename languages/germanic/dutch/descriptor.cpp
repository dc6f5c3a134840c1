// Dutch (language id 24): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "languages/germanic/dutch/taiv_ned.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/prefix_rules.h"

namespace tamlor::languages {
namespace {

// The prefixes grouped by first letter, in the order they are tried: a longer
// prefix comes before the shorter one it begins with.
constexpr PrefixKind S = PrefixKind::Separable;
constexpr PrefixKind I = PrefixKind::Inseparable;
constexpr PrefixEntry kPrefixes[] = {
    {"achter", S}, {"aan", S},    {"af", S},   {"bij", S},    {"be", I},      {"door", S},
    {"er", I},     {"gelijk", S}, {"ge", I},   {"her", I},    {"in", S},      {"los", S},
    {"mis", I},    {"mee", S},    {"neer", S}, {"na", S},     {"overeen", S}, {"onder", I},
    {"over", S},   {"open", S},   {"ont", I},  {"op", S},     {"om", S},      {"rond", S},
    {"samen", S},  {"tegen", S},  {"toe", S},  {"uiteen", S}, {"uit", S},     {"vooruit", S},
    {"vrij", S},   {"vast", S},   {"voor", S}, {"ver", I},    {"vol", I},     {"weg", S},
};

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Dutch (24): 60 fields: the ending rows 0-7 (row k holds slots 6k+1 to
// 6k+6, persons 1 to 6), then the pronoun rows.
// Mended: the second row holds the Dutch reflexive pronouns.
// clang-format off
constexpr const char* kEndings[] = {
    ",t,t,en,",  // 1
    "en,en,,+,",  // 5
    "+,en,en,en,",  // 9
    "te,te,te,ten,",  // 13
    "ten,ten,de,de,",  // 17
    "de,den,den,den,",  // 21
    ",,,en,",  // 25
    "en,en,s,s,",  // 29
    "s,ren,ren,ren,",  // 33
    ",at,at,an,",  // 37
    "an,an,e,e,",  // 41
    "e,en,en,en,",  // 45
    "ik,jij,hij,wij,",  // 49
    "jullie,zij,me,je,",  // 53
    "zich,ons,je,zich,",  // 57
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const TVerbRecord& rec = P.rec;
  if (Pos('I', rec.Rule) > 0) {
    P.Clear();
    P[3] = "het";
  }
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  const int model =
      FirstMatch(w, {{"staan", 48}, {"slaan", 24}, {"gaan", 28}, {"eren", 114}, {"chen", 110}});
  if (model >= 0) return model;
  if (LetterFromEnd(w, 4) == LetterFromEnd(w, 3)) {
    if (!EndsIn(w, "n")) return 0;
    return FirstMatchOr(
        w, {{"ten", 123}, {"den", 130}, {"pen", 116}, {"ken", 116}, {"fen", 116}, {"sen", 116}},
        120);
  }
  return FirstMatchOr(w,
                      {{"den", 115},
                       {"pen", 110},
                       {"ten", 119},
                       {"ken", 110},
                       {"fen", 110},
                       {"sen", 110},
                       {"zen", 112},
                       {"ven", 113},
                       {"en", 111},
                       {"jn", 100}},
                      0);
}

// The prefix rule of an infinitive, for the verb lookup.
Text PrefixRule(int, const Text& word) { return GetDutchPrefixRule(word); }

}  // namespace

}  // namespace tamlor::languages

namespace tamlor {

Text GetDutchPrefixRule(const Text& word) {
  return DetectPrefix(0, word, languages::kPrefixes, false);
}

}  // namespace tamlor

namespace tamlor::languages {

void RegisterDutch() {
  using namespace marks;
  using Taiv_ned::AnalyseVerb, Taiv_ned::Present, Taiv_ned::Past, Taiv_ned::FutureAndConditional,
      Taiv_ned::Imperative, Taiv_ned::Infinitive, Taiv_ned::Participle, Taiv_ned::SecondParticiple;
  static const LanguageDescriptor kDescriptor{
      .ids = {24},
      .folder = "germanic/dutch",
      .unit = "Taiv_ned",
      .name = "Dutch",
      .silCode = "NLD",
      .unitCode = "ned",
      .family = "Indo-European, Germanic, West, Low Saxon-Low Franconian, Low Franconian",
      .reverseLookup = true,
      .layout =
          "Nominal forms/+Infinitive(20|30)/Present participle(23)/Past participle(22)/-Indicative/"
          "+Present [o.t.t. + v.t.t.](0|10)/Past [o.v.t. + v.v.t.](2|12)/"
          "Future [o.t.t.t. + v.t.t.t.](5|15)/-Conditional [o.v.t.t. + v.v.t.t.](7|17)/"
          "Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c), R(TAMLOR_ROUTINE(Past), m | c), _,
                R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), cx), _, R(TAMLOR_ROUTINE(Participle)),
                R(TAMLOR_ROUTINE(SecondParticiple)), _},
      .auxiliary = "hebben/zijn/",
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kAuxiliaryBehind,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 48,
      .guessModel = &GuessModel,
      .ruleTable = &C_ned::GetRule,
      .compoundJoin = CompoundJoin::AuxiliaryBehind,
      .trailingAuxiliaries = {"zijn", "hebben"},
      .prefixRule = &PrefixRule,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

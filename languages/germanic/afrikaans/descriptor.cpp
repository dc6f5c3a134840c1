// Afrikaans (language id 67): the language's descriptor.
#include <utility>

#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/common/code_page.h"
#include "languages/germanic/afrikaans/taiv_afr.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/prefix_rules.h"

namespace tamlor::languages {
namespace {

// The prefixes grouped by first letter, in the order they are tried: a longer
// prefix comes before the shorter one it begins with.
constexpr PrefixKind S = PrefixKind::Separable;
constexpr PrefixKind I = PrefixKind::Inseparable;
constexpr PrefixEntry kPrefixes[] = {
    {"agter", S},  {"aan", S},    {"ant", I},    {"af", S},  {"by", S},     {"be", I},
    {"deur", S},   {"er", I},     {"gelijk", S}, {"ge", I},  {"heen", S},   {"her", I},
    {"in", S},     {"langs", S},  {"los", S},    {"mis", I}, {"mee", S},    {"neer", S},
    {"na", S},     {"ooreen", S}, {"onder", I},  {"oor", S}, {"oop", S},    {"ont", I},
    {"op", S},     {"om", S},     {"rond", S},   {"reg", S}, {"saam", S},   {"tussen", S},
    {"teë"_cp, S}, {"toe", S},    {"uiteen", S}, {"uit", S}, {"veroor", I}, {"vooruit", S},
    {"vrek", S},   {"vast", S},   {"voor", S},   {"ver", I}, {"vol", I},    {"weg", S},
};

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Afrikaans (67): 60 fields; the verbs take no endings, only the pronoun rows
// are read.
// Mended: the second row holds the Afrikaans reflexive pronouns.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,,,",  // 5
    ",,,,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    "ek,jy,hy,ons,",  // 49
    "julle,hulle,my,jou,",  // 53
    "hom,ons,julle,hulle,",  // 57
};
// clang-format on

// Code 30: the principal parts.
// The principal parts answer the compound infinitive's code.
constexpr int kPrincipalParts = tense::kCompoundInfinitive;

Text PrincipalPartsCode(TVerbRecord rec, int, const CodeEntry&) {
  return AdaptTenseRoutine<&Taiv_afr::PrincipalParts>(rec, 0);
}

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == kPrincipalParts) {
    for (int i = 1; i <= 6; ++i) P[i] = Taiv_afr::PrincipalPartLabel(i);
  }
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) { return EndsIn(w, "eer") ? 2 : 0; }

// The prefix rule of an infinitive, for the verb lookup.
Text PrefixRule(int level, const Text& word) { return GetAfrikaansPrefixRule(level, word); }

}  // namespace

}  // namespace tamlor::languages

namespace tamlor {

Text GetAfrikaansPrefixRule(int level, const Text& word) {
  return DetectPrefix(level, word, languages::kPrefixes, true);
}

}  // namespace tamlor

namespace tamlor::languages {

void RegisterAfrikaans() {
  using namespace marks;
  using Taiv_afr::AnalyseVerb, Taiv_afr::Present, Taiv_afr::Past, Taiv_afr::FutureAndConditional,
      Taiv_afr::Imperative, Taiv_afr::Infinitive, Taiv_afr::Participle, Taiv_afr::SecondParticiple,
      Taiv_afr::PrincipalParts;
  static const LanguageDescriptor kDescriptor{
      .ids = {67},
      .folder = "germanic/afrikaans",
      .unit = "Taiv_afr",
      .name = "Afrikaans",
      .silCode = "AFR",
      .unitCode = "afr",
      .family = "Indo-European, Germanic, West, Low Saxon-Low Franconian, Low Franconian",
      .layout =
          "Nominal forms/+Infinitive(20)/Present participle(23)/Past participle(22)/-Indicative/"
          "+Present(0|10)/Past(2|12)/Future(5|15)/-Subjunctive/+Present(1|11)/Imperfect(3|13)/"
          "-Conditional(7|17)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), 0, FromAuxiliary()), R(TAMLOR_ROUTINE(Past), c), _,
                R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), cx), _, R(TAMLOR_ROUTINE(Participle)),
                R(TAMLOR_ROUTINE(SecondParticiple)), _},
      .auxiliary = "hê/wees/"_cp,
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary |
                kGerundWithoutAuxiliary | kGerundKeepsRoutineForms,
      .codes = {CodeOwn(kPrincipalParts, &PrincipalPartsCode)},
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 48,
      .guessModel = &GuessModel,
      .ruleTable = &C_afr::GetRule,
      .compoundJoin = CompoundJoin::AuxiliaryBehind,
      .trailingAuxiliaries = {"wees", "hê"_cp},
      .prefixRule = &PrefixRule,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Old occitan (language id 55): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/taivuta.h"
#include "languages/romance/old_occitan/taiv_ooc.h"

namespace tamlor::C_ooc {
// The rule table (c_ooc.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_ooc

namespace tamlor::Taiv_ooc {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Old Occitan (55): 108 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",as,a,\xE1" "m,",  // 1
    "\xE1" "tz,an,,z,",  // 5
    ",\xE9" "m,\xE9" "tz,on,",  // 9
    ",z,,\xE9" "m,",  // 13
    "\xE9" "tz,on,a,as,",  // 17
    "a,\xE1" "m,\xE1" "tz,an,",  // 21
    "\xE1" "va,\xE1" "vas,\xE1" "va,av\xE1" "m,",  // 25
    "av\xE1" "tz,\xE1" "van,\xED" "a,\xED" "as,",  // 29
    "\xED" "a,i\xE1" "m,i\xE1" "tz,\xED" "an,",  // 33
    "ar\xE1" "i,ar\xE1" "s,ar\xE1" ",ar\xE9" "m,",  // 37
    "ar\xE9" "tz,ar\xE1" "n,(i)r\xE1" "i,(i)r\xE1" "s,",  // 41
    "(i)r\xE1" ",(i)r\xE9" "m,(i)r\xE9" "tz,(i)r\xE1" "n,",  // 45
    "\xE1" "i,\xE1" "s,\xE1" ",\xE9" "m,",  // 49
    "\xE9" "tz,\xE1" "n,ar\xED" "a,ar\xED" "as,",  // 53
    "ar\xED" "a,ar\xED" "am,ar\xED" "atz,ar\xED" "an,",  // 57
    "(i)r\xED" "a,(i)r\xED" "as,(i)r\xED" "a,(i)r\xED" "am,",  // 61
    "(i)r\xED" "atz,(i)r\xED" "an,\xE9" "i,\xE9" "st,",  // 65
    "\xE9" "t,\xE9" "m,\xE9" "tz,\xE9" "ron,",  // 69
    "\xED" ",\xED" "st,\xED" "(t),\xED" "m,",  // 73
    "\xED" "tz,\xED" "ron,,,",  // 77
    ",,,,",  // 81
    "1sg,2sg,3sg,1pl,",  // 85
    "2pl,3pl,1sg,2sg,",  // 89
    "3sg,1pl,2pl,3pl,",  // 93
    "s,sses,s,ss\xE9" "m,",  // 97
    "ss\xE9" "tz,sson,ra,ras,",  // 101
    "ra,r\xE1" "m,r\xE1" "tz,ran,",  // 105
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w, {{"ar", 3}, {"ir", 24}, {"er", 31}, {"re", 31}}, 0);
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {55},
      .folder = "romance/old_occitan",
      .unit = "Taiv_ooc",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s), R2(TAMLOR_ROUTINE(Past), TAMLOR_ROUTINE(PreteriteStemTenses), V0 | s), R(TAMLOR_ROUTINE(PreteriteStemTenses), s), R(TAMLOR_ROUTINE(FutureAndConditional), m), R(TAMLOR_ROUTINE(FutureAndConditional), m), R(TAMLOR_ROUTINE(PreteriteStemTenses), V1 | Mood1), R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), s), R(TAMLOR_ROUTINE(Gerund)), R(TAMLOR_ROUTINE(Participle)), _, _},
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms | kPluperfectMasked | kPluperfectSubjunctiveVariant1,
      .endings = kEndings,
      .pronounBase = 84,
      .guessModel = &GuessModel,
      .ruleTable = &C_ooc::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Prefixed,
      .elidedReflexive = true,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_ooc

namespace tamlor::languages {

void RegisterOldOccitan() { Taiv_ooc::Register(); }

}  // namespace tamlor::languages

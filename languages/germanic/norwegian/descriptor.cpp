// Norwegian (language id 25): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "languages/common/code_page.h"
#include "languages/germanic/norwegian/taiv_nor.h"

namespace tamlor::C_nor {
// The rule table (c_nor.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_nor

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Norwegian (bokmål) (25): 78 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "er,er,er,er,",  // 1
    "er,er,e,e,",  // 5
    "e,e,e,e,",  // 9
    ",,,,",  // 13
    ",,r,r,",  // 17
    "r,r,r,r,",  // 21
    "et,et,et,et,",  // 25
    "et,et,+dde,+dde,",  // 29
    "+dde,+dde,+dde,+dde,",  // 33
    "de,de,de,de,",  // 37
    "de,de,te,te,",  // 41
    "te,te,te,te,",  // 45
    "jeg,du,han,vi,",  // 49
    "dere,de,meg,deg,",  // 53
    "seg,oss,dere,seg,",  // 57
    "+t,+t,+t,+t,",  // 61
    "+t,+t,+d,+d,",  // 65
    "+d,+d,+d,+d,",  // 69
    "a,a,a,a,",  // 73
    "a,a,",  // 77
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  if (Length(w) >= 3 && !IsVowel(LetterFromEnd(w, 3)) && IsVowel(LastChar(w))) return 5;
  return FirstMatchOr(w,
                      {{"la", 55},
                       {"ye", 7},
                       {"ie", 7},
                       {"ge", 7},
                       {"ve", 7},
                       {"o", 4},
                       {"å"_cp, 4},
                       {"ø"_cp, 4},
                       {"y", 4},
                       {"e", 6}},
                      0);
}

}  // namespace

void RegisterNorwegian() {
  using namespace marks;
  using namespace Taiv_nor;  // the module's routines
  static const LanguageDescriptor kDescriptor{
      .ids = {25},
      .folder = "germanic/norwegian",
      .unit = "Taiv_nor",
      .name = "Norwegian (bokmål)"_cp,
      .silCode = "NOB",
      .unitCode = "nor",
      .family = "Indo-European, Germanic, North, East Scandinavian, Danish-Swedish, Danish-Bokmal",
      .reverseLookup = true,
      .layout =
          "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/"
          "+Present(0|10)/Past(2|12)/Future(5|15)/-Conditional(7|17)/Imperative(8)/",
      .analyse = &Taiv_nor::AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c), R(TAMLOR_ROUTINE(Past), m | c), _,
                R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), cx), _, R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliary = "ha/være/"_cp,
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kAuxiliaryBehind,
      .endings = kEndings,
      .pronounBase = 48,
      .guessModel = &GuessModel,
      .ruleTable = &C_nor::GetRule,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

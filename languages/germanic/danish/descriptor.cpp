// Danish (language id 26): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/common/code_page.h"
#include "languages/germanic/danish/taiv_dan.h"

namespace tamlor::C_dan {
// The rule table (c_dan.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_dan

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Danish (26): 66 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "er,er,er,er,",  // 1
    "er,er,e,e,",  // 5
    "e,e,e,e,",  // 9
    ",,,,",  // 13
    ",,r,r,",  // 17
    "r,r,r,r,",  // 21
    "ede,ede,ede,ede,",  // 25
    "ede,ede,+dde,+dde,",  // 29
    "+dde,+dde,+dde,+dde,",  // 33
    "de,de,de,de,",  // 37
    "de,de,te,te,",  // 41
    "te,te,te,te,",  // 45
    "jeg,du,han,vi,",  // 49
    "I,de,mig,dig,",  // 53
    "sig,os,jer,sig,",  // 57
    "t,t,t,t,",  // 61
    "t,t,",  // 65
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < tense::kFirstNominal) fill(false);
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(
      w,
      {{"i", 67}, {"u", 67}, {"o", 5}, {"å"_cp, 5}, {"ø"_cp, 5}, {"y", 5}, {"æ"_cp, 5}, {"e", 3}},
      0);
}

}  // namespace

void RegisterDanish() {
  using namespace marks;
  using namespace Taiv_dan;  // the module's routines
  static const LanguageDescriptor kDescriptor{
      .ids = {26},
      .folder = "germanic/danish",
      .unit = "Taiv_dan",
      .name = "Danish",
      .silCode = "DAN",
      .unitCode = "dan",
      .family =
          "Indo-European, Germanic, North, East Scandinavian, Danish-Swedish, Danish-Riksmal, "
          "Danish",
      .reverseLookup = true,
      .layout =
          "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/"
          "+Present(0|10)/Past(2|12)/Future(5|15)/-Conditional(7|17)/Imperative(8)/",
      .analyse = &Taiv_dan::AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c), R(TAMLOR_ROUTINE(Past), m | c), _,
                R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), cx), _, R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliary = "have/være/"_cp,
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kAuxiliaryBehind,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 48,
      .guessModel = &GuessModel,
      .ruleTable = &C_dan::GetRule,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

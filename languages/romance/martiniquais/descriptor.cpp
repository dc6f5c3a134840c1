// Martiniquais (language id 35): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::C_mrt {
// The rule table (c_mrt.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_mrt

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Martiniquais (35): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,en,ou,",  // 5
    "i,nou,z\xF4" "t',yo,",  // 9
    "mwen,ou,i,nou,",  // 13
    "z\xF4" "t',yo,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == 8) P.Clear();
}

}  // namespace

void RegisterMartiniquais() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {35},
      .folder = "romance/martiniquais",
      .unit = "Taiv_mrt",
      .hasRow = true,
      .cells = {R("Present", m), R("Past", m), _, R("FutureAndConditional", n), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_mrt::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Papiamento (language id 36): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::C_pap {
// The rule table (c_pap.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_pap

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Papiamento (36): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,mi,bo,",  // 5
    "e,nos,boso,nan,",  // 9
    "mi,bo,e,nos,",  // 13
    "boso,nan,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == 2) P[3] += "l";
  if (c == 8) P.Clear();
}

}  // namespace

void RegisterPapiamento() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {36},
      .folder = "romance/papiamento",
      .unit = "Taiv_pap",
      .hasRow = true,
      .cells = {R("Present", k), R("Past", m), _, R("Future", n), _, _, R("Imperative", sm), R("Infinitive", s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_pap::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Saint lucian creole (language id 34): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::C_stl {
// The rule table (c_stl.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_stl

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// St.Lucien (34): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,mwen,ou,",  // 5
    "i,nou,zot,yo,",  // 9
    "mwen,ou,i,nou,",  // 13
    "zot,yo,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == 8) {
    P.Clear();
    P[5] = "ou";
  }
}

}  // namespace

void RegisterSaintLucianCreole() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {34},
      .folder = "romance/saint_lucian_creole",
      .unit = "Taiv_stl",
      .hasRow = true,
      .cells = {R("Present", s), R("Past", s), _, R("FutureAndConditional", n), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_stl::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Korlai portuguese (language id 39): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::C_pcc {
// The rule table (c_pcc.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_pcc

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Português de Corlai (39): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,io,vo,",  // 5
    "el,n\xF4" "s,uzo,elo,",  // 9
    "io,vo,el,n\xF4" "s,",  // 13
    "uzo,elo,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

}  // namespace

void RegisterKorlaiPortuguese() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {39},
      .folder = "romance/korlai_portuguese",
      .unit = "Taiv_pcc",
      .hasRow = true,
      .cells = {R("Present", m), R("Perfect", m), R("Imperfect", m), R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", s), R("Gerund"), _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_pcc::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

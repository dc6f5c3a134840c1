// Sranan (language id 41): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::C_dcs {
// The rule table (c_dcs.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_dcs

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Sranantongo (41): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,mi,yu,",  // 5
    "a;en,wi,yu,den,",  // 9
    "mi,yu,a;en,wi,",  // 13
    "yu,den,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

}  // namespace

void RegisterSranan() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {41},
      .folder = "romance/sranan",
      .unit = "Taiv_dcs",
      .hasRow = true,
      .cells = {R("Present", m), R("Past", m), _, R("FutureAndConditional"), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_dcs::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

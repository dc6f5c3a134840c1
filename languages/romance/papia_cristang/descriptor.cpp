// Papia cristang (language id 38): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::C_pcp {
// The rule table (c_pcp.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_pcp

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Papiá Cristang (38): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,iou,b\xF4" "s,",  // 5
    "\xEA" "li,n\xF4" "s,b\xF4" "s,eli,",  // 9
    "iou;gente,b\xF4" "s;boc\xEA" ",\xEA" "li;\xEA" "la,n\xF4" "s,",  // 13
    "b\xF4" "s,eli;el\xF4" "tro,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

}  // namespace

void RegisterPapiaCristang() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {38},
      .folder = "romance/papia_cristang",
      .unit = "Taiv_pcp",
      .hasRow = true,
      .cells = {R("Present", m), R("Past", m), _, R("FutureAndConditional", n), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", s), R("Gerund"), _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_pcp::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Jamaican (language id 86): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "languages/romance/jamaican/taiv_jam.h"

namespace tamlor::C_jam {
// The rule table (c_jam.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_jam

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Jamaican (86): 30 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,mi,yu,",  // 5
    "im,wi,unu,dem,",  // 9
    "mi,yu,im,wi,",  // 13
    "unu,dem,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};
// clang-format on

}  // namespace

void RegisterJamaican() {
  using namespace marks;
  using namespace Taiv_jam;
  static const LanguageDescriptor kDescriptor{
      .ids = {86},
      .folder = "romance/jamaican",
      .unit = "Taiv_jam",
      .name = "Jamaican",
      .silCode = "JAM",
      .unitCode = "jam",
      .family = "Creole, English based, Atlantic, Western",
      .layout = "Infinitive(20)/Present(0|1)/Past(2|3)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past)), _, _, _, _,
                R(TAMLOR_ROUTINE(Imperative), m), R(TAMLOR_ROUTINE(Infinitive)), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_jam::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Jamaican (language id 86): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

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
  static const LanguageDescriptor kDescriptor{
      .ids = {86},
      .folder = "romance/jamaican",
      .unit = "Taiv_jam",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, _, _, _, R("Imperative", m), R("Infinitive"), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_jam::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

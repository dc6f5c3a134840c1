// Swahili (language id 45): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Swahili (45): 24 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,(mimi),(wewe),",  // 5
    "(yeye),(sisi),(ninyi),(wao),",  // 9
    "ni,u,a,tu,",  // 13
    "m,wa,a,wa,",  // 17
    "ni,tu,u,m,",  // 21
};
// clang-format on

}  // namespace

void RegisterSwahili() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {45},
      .folder = "other/swahili",
      .unit = "Taiv_swa",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, R("Future"), _, _, R("Imperative", sm), R("Infinitive", s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

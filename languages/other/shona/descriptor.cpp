// Shona (language id 48): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Shona (48): 18 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,Ndi,u,",  // 5
    "a,Ti,mu,va,",  // 9
    "Nda,a,a,Ta,",  // 13
    "ma,va,",  // 17
};
// clang-format on

}  // namespace

void RegisterShona() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {48},
      .folder = "other/shona",
      .unit = "Taiv_sho",
      .hasRow = true,
      .cells = {R("Present", s), R("Past"), _, R("Future"), _, _, R("Imperative", sm), R("Infinitive", s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

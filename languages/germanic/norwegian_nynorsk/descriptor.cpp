// Norwegian nynorsk (language id 77): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Norwegian (Nynorsk) (77): 78 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    "ar,ar,ar,ar,",  // 1
    "ar,ar,a,a,",  // 5
    "a,a,a,a,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    "eg,du,han,vi,",  // 49
    "de,dei,meg,deg,",  // 53
    "seg,oss,dykk,seg,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,",  // 77
};
// clang-format on

}  // namespace

void RegisterNorwegianNynorsk() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {77},
      .folder = "germanic/norwegian_nynorsk",
      .unit = "Taiv_nyn",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, R("FutureAndConditional"), R("FutureAndConditional"), _, R("Imperative", sm), R("Infinitive"), _, R("Participle"), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary,
      .endings = kEndings,
      .pronounBase = 48,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

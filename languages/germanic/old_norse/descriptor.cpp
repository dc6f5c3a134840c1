// Old norse (language id 17): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "languages/transcriptions.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Old Norse (17): 114 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,ek,\xFE" "\xFA" ",",  // 5
    "hann,v\xE9" "r,\xFE" "\xE9" "r,\xFE" "eir,",  // 9
    "ek,\xFE" "\xFA" ",hann,v\xE9" "r,",  // 13
    "\xFE" "\xE9" "r,\xFE" "eir,,,",  // 17
    "r,um,i\xF0" ",a,",  // 21
    "i,ir,ir,um,",  // 25
    "i\xF0" ",a,a,ar,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    ",,,,",  // 49
    ",,,,",  // 53
    ",,,,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    ",,,,",  // 85
    ",,,,",  // 89
    ",,,,",  // 93
    ",,,,",  // 97
    ",,,,",  // 101
    ",,,,",  // 105
    ",,,,",  // 109
    ",,",  // 113
};
// clang-format on

}  // namespace

void RegisterOldNorse() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {17},
      .folder = "germanic/old_norse",
      .unit = "Taiv_ono",
      .hasRow = true,
      .cells = {R("Present", s), R("Past", s), _, _, _, _, R("Imperative", sm), R("Infinitive", s), R("Gerund"), R("Participle"), _, _},
      .traits = kLongWords | kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms | kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::OldNorse,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

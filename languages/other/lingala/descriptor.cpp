// Lingala (language id 108): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "languages/transcriptions.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Lingala (108): 18 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,ng\xE1" "\xED" ",\xD6" ",",  // 5
    "y\xE9" ",b\xED" "s\xF3" ",b\xED" "n\xF3" ",bang\xF3" ",",  // 9
    "na,o,a,to,",  // 13
    "bo,ba,",  // 17
};
// clang-format on

}  // namespace

void RegisterLingala() {
  static const LanguageDescriptor kDescriptor{
      .ids = {108},
      .folder = "other/lingala",
      .unit = "Taiv_lin",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, R("Future"), _, _, _, R("Infinitive"), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::Lingala,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Hittite (language id 110): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "languages/transcriptions.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Hittite (110): 48 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,uk,zik,",  // 5
    "Sas,u(\xEB" "S,Su(m\xEB" "S,S\xEB" ",",  // 9
    "mi,Si,zi,u(eni,",  // 13
    "teni,anzi,,,",  // 17
    "ta,uen,ten,ir,",  // 21
    "allu,,du,,",  // 25
    "ten,andu,h)ah)ari,ta,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
};
// clang-format on

// Codes 100 to 244: the tenses by number, with the verb's defective mask.
Text NumberedTense(TVerbRecord rec, int code) {
  Text forms = CallModuleRoutine(110, "NumberedTense", rec, code - 100);
  return ApplyDefectiveMask(rec.Rule, static_cast<uint8_t>(code - 100), forms);
}

}  // namespace

void RegisterHittite() {
  static const LanguageDescriptor kDescriptor{
      .ids = {110},
      .folder = "other/hittite",
      .unit = "Taiv_hit",
      .extraRoutines = {{"NumberedTense", nullptr}},
      .auxiliaryMode = AuxiliaryMode::None,
      .numberedTense = &NumberedTense,
      .endings = kEndings,
      .pronounBase = 6,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
      .transcribe = &transcription::Hittite,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

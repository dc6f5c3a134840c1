// Urdu (language id 49): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "languages/other/hindi/hindi.h"
#include "languages/transcriptions.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Urdu (49): 18 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,maiN,tuu,",  // 5
    "vah;yah,ham,tum,vah;yah,",  // 9
    "maiN,tuu,vah;yah,ham,",  // 13
    "tum,vah;yah,",  // 17
};
// clang-format on

}  // namespace

void RegisterUrdu() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {49},
      .folder = "other/urdu",
      .unit = "Taiv_urd",
      .hasRow = true,
      .cells = {_, _, _, _, _, _, _, R("Infinitive", s), _, _, _, _},
      .extraRoutines = {{"NumberedTense", nullptr}},
      .serviceNames = {"ToScript"},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
      .numberedTense = &HindiNumberedTense,
      .adjustPronouns = &HindiPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::Hindi,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

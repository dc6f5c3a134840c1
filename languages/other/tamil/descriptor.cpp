// Tamil (language id 50): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "languages/other/hindi/hindi.h"
#include "languages/transcriptions.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Tamil (50): 24 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,naa2,nii,",  // 5
    "ava2,naam,niir,avar,",  // 9
    "naa2,nii,ava2,naam,",  // 13
    "niir,avar,een2,aay,",  // 17
    "aan2,oom,iir,aar,",  // 21
};
// clang-format on

}  // namespace

void RegisterTamil() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {50},
      .folder = "other/tamil",
      .unit = "Taiv_tam",
      .hasRow = true,
      .cells = {_, _, _, _, _, _, _, R("Infinitive", s), R("Gerund"), _, _, _},
      .extraRoutines = {{"NumberedTense", nullptr}},
      .serviceNames = {"ToScript"},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms,
      .numberedTense = &HindiNumberedTense,
      .adjustPronouns = &HindiPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::Tamil,
      .transcribeScript = &transcription::TamilScript,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

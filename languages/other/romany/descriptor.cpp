// Romany (language id 65): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "kernel/prefix.h"
#include "languages/transcriptions.h"

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Romany (65): 96 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    "av,as,al,as,",  // 1
    "an,an,av,es,",  // 5
    "el,as,en,en,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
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
    "1sg,2sg,3sg,1pl,",  // 85
    "2pl,3pl,1sg,2sg,",  // 89
    "3sg,1pl,2pl,3pl,",  // 93
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w, {{"al", 1}, {"el", 2}}, 0);
}

}  // namespace

void RegisterRomany() {
  static const LanguageDescriptor kDescriptor{
      .ids = {65},
      .folder = "other/romany",
      .unit = "Taiv_rmy",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, _, _, _, _, R("Infinitive"), _, R("Participle"), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 84,
      .guessModel = &GuessModel,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
      .transcribe = &transcription::Romany,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

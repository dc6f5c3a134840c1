// Old english (language id 23): the language's descriptor.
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
// Old English (23): 114 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    "e,s(t),e\xFE" ",a\xFE" ",",  // 1
    "a\xFE" ",a\xFE" ",e,st,",  // 5
    "(t),a\xFE" ",a\xFE" ",a\xFE" ",",  // 9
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
    ",,,,",  // 85
    ",,,,",  // 89
    ",,,,",  // 93
    ",,,,",  // 97
    ",,ic,\xFE" "\xFC" ",",  // 101
    "h\xEB" ",w\xEB" ",g\xEB" ",h\xEF" "o,",  // 105
    "ic,\xFE" "\xFC" ",h\xEB" ",w\xEB" ",",  // 109
    "g\xEB" ",h\xEF" "o,",  // 113
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w, {{"nnan", 9}, {"llan", 9}, {"ndan", 9}, {"ldan", 9}, {"rdan", 9}, {"ttan", 10},
                          {"ian", 1}, {"an", 5}},
                      0);
}

}  // namespace

void RegisterOldEnglish() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {23},
      .folder = "germanic/old_english",
      .unit = "Taiv_Oen",
      .hasRow = true,
      .cells = {R("Present", s), R("Past", s), _, _, _, _, R("Imperative", sm), R("Infinitive", s), _, R("Participle"), R("SecondParticiple"), _},
      .auxiliary = "haban",
      .endings = kEndings,
      .pronounBase = 102,
      .guessModel = &GuessModel,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::ClassicalLatin,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

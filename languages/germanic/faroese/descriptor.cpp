// Faroese (language id 75): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "kernel/prefix.h"

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Faroese (75): 90 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,eg,t\xFA" ",",  // 5
    "hann,vit,tit,teir,",  // 9
    "eg,t\xFA" ",hann,vit,",  // 13
    "tit,teir,,,",  // 17
    "ur,a,a,a,",  // 21
    "i,t,,a,",  // 25
    "a,a,i,ir,",  // 29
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
    ",,",  // 89
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w, {{"kja", 108}, {"pja", 108}, {"sja", 108}, {"yja", 108}, {"lja", 108}, {"ja", 103},
                          {"a", 140}},
                      0);
}

}  // namespace

void RegisterFaroese() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {75},
      .folder = "germanic/faroese",
      .unit = "Taiv_far",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, _, _, _, R("Imperative", sm), R("Infinitive"), R("Gerund"), R("Participle"), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kLongWords | kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 6,
      .guessModel = &GuessModel,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

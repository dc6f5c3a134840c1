// Norwegian (language id 25): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "kernel/prefix.h"

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Norwegian (bokmål) (25): 78 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    "er,er,er,er,",  // 1
    "er,er,e,e,",  // 5
    "e,e,e,e,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    "jeg,du,han,vi,",  // 49
    "dere,de,meg,deg,",  // 53
    "seg,oss,dere,seg,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,",  // 77
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  if (Length(w) >= 3 && !IsVowel(LetterFromEnd(w, 3)) && IsVowel(LastChar(w))) return 5;
  return FirstMatchOr(w, {{"la", 55}, {"ye", 7}, {"ie", 7}, {"ge", 7}, {"ve", 7}, {"o", 4}, {"\xE5", 4},
                          {"\xF8", 4}, {"y", 4}, {"e", 6}},
                      0);
}

}  // namespace

void RegisterNorwegian() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {25},
      .folder = "germanic/norwegian",
      .unit = "Taiv_nor",
      .hasRow = true,
      .cells = {R("Present", c), R("Past", m | c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", cx), _, R("Participle"), _, _},
      .auxiliary = "ha/v\xE6re/",
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kAuxiliaryBehind,
      .endings = kEndings,
      .pronounBase = 48,
      .guessModel = &GuessModel,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Danish (language id 26): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "kernel/prefix.h"

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Danish (26): 66 fields (so far only the pronoun rows and a few chunks are filled in).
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
    "I,de,mig,dig,",  // 53
    "sig,os,jer,sig,",  // 57
    ",,,,",  // 61
    ",,",  // 65
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < 20) fill(false);
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w, {{"i", 67}, {"u", 67}, {"o", 5}, {"\xE5", 5}, {"\xF8", 5}, {"y", 5}, {"\xE6", 5},
                          {"e", 3}},
                      0);
}

}  // namespace

void RegisterDanish() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {26},
      .folder = "germanic/danish",
      .unit = "Taiv_dan",
      .hasRow = true,
      .cells = {R("Present", c), R("Past", m | c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", cx), _, R("Participle"), _, _},
      .auxiliary = "have/v\xE6re/",
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kAuxiliaryBehind,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 48,
      .guessModel = &GuessModel,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

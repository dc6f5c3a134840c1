// Middle high german (language id 27): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "kernel/prefix.h"

namespace tamlor::languages {
namespace {

// The prefixes grouped by first letter, in the order they are tried: a longer
// prefix comes before the shorter one it begins with.
constexpr PrefixKind S = PrefixKind::Separable;
constexpr PrefixKind I = PrefixKind::Inseparable;
constexpr PrefixEntry kPrefixes[] = {
    {"be", I}, {"emp", I}, {"ge", I}, {"ver", I},
};

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Middle High-German (27): 132 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    ",st,,en,",  // 1
    "et,en,e,est,",  // 5
    "e,en,et,en,",  // 9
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
    ",,ich,du,",  // 101
    "\xEB" "r,wir,ir,sie,",  // 105
    "ich,du,\xEB" "r,wir,",  // 109
    "ir,sie,,,",  // 113
    ",,,,",  // 117
    ",,,,",  // 121
    ",,,,",  // 125
    ",,,,",  // 129
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w, {{"ellen", 150}, {"ouwen", 144}, {"nnen", 111}, {"\xDF\xDF" "en", 143}, {"wen", 144},
                          {"den", 146}, {"ten", 145}, {"len", 142}, {"nen", 142}, {"gen", 141}, {"ln", 150},
                          {"en", 140}, {"\xE2n", 1}},
                      0);
}

// The prefix rule of an infinitive, for the verb lookup.
Text PrefixRule(int, const Text& word) { return GetMiddleHighGermanPrefixRule(word); }

}  // namespace

}  // namespace tamlor::languages

namespace tamlor {

Text GetMiddleHighGermanPrefixRule(const Text& word) { return DetectPrefix(0, word, languages::kPrefixes, false); }

}  // namespace tamlor

namespace tamlor::languages {

void RegisterMiddleHighGerman() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {27},
      .folder = "germanic/middle_high_german",
      .unit = "Taiv_Mge",
      .hasRow = true,
      .cells = {R("Present", s), R("Past", s), _, _, _, _, R("Imperative", sm), R("Infinitive", s), _, R("Participle"), R("SecondParticiple"), _},
      .auxiliary = "haben",
      .endings = kEndings,
      .pronounBase = 102,
      .guessModel = &GuessModel,
      .prefixRule = &PrefixRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

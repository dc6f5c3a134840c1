// Icelandic (language id 28): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "kernel/prefix.h"

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Icelandic (28): 144 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,\xE9" "g,\xFE" "\xFA" ",",  // 5
    "hann,vi\xF0" ",\xFE" "i\xF0" ",\xFE" "eir,",  // 9
    "\xE9" "g,\xFE" "\xFA" ",hann,vi\xF0" ",",  // 13
    "\xFE" "i\xF0" ",\xFE" "eir,,,",  // 17
    "ur,jum,ji\xF0" ",ja,",  // 21
    ",r\xF0" ",r,jum,",  // 25
    "i\xF0" ",ja,,\xF0" ",",  // 29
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
    ",,,,",  // 101
    ",,,,",  // 105
    ",,,,",  // 109
    ",,,,",  // 113
    ",,,,",  // 117
    ",,,,",  // 121
    ",,,,",  // 125
    ",,,,",  // 129
    ",,,,",  // 133
    ",,,,",  // 137
    ",,,,",  // 141
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  const int aOrOther = VowelBeforeLastIsA(w) ? 65 : 66;
  if (EndsIn(w, "ja")) {
    return FirstMatchOr(w, {{"setja", 21}, {"ngja", 30}, {"e\xF0ja", 14}, {"ylja", 9}, {"ymja", 9},
                            {"ynja", 9}, {"ekja", 1}, {"y\xF0ja", 15}, {"\xFDja", 2}, {"gja", 32},
                            {"fja", 6}, {"kja", 33}},
                        4);
  }
  if (EndsIn(w, "la")) return FirstMatchOr(w, {{"ella", 27}, {"\xE6la", 27}}, aOrOther);
  if (EndsIn(w, "ma")) {
    return FirstMatchOr(w, {{"eyma", 27}, {"erma", 27}, {"imma", 27}, {"emma", 27}, {"\xEDma", 27},
                            {"\xE6ma", 27}},
                        aOrOther);
  }
  if (EndsIn(w, "na")) {
    return FirstMatchOr(w, {{"eyna", 27}, {"efna", 27}, {"enna", 27}, {"\xFDna", 27}}, aOrOther);
  }
  if (EndsIn(w, "ra")) {
    return FirstMatchOr(w, {{"eyra", 28}, {"\xFDra", 28}, {"\xE6ra", 28}, {"\xFAra", 57}}, aOrOther);
  }
  if (EndsIn(w, "sa")) return FirstMatchOr(w, {{"j\xF3sa", 81}, {"eysa", 29}, {"\xFDsa", 29}}, aOrOther);
  if (EndsIn(w, "ta")) {
    return FirstMatchOr(w, {{"eita", 29}, {"ista", 35}, {"j\xF3ta", 78}, {"ysta", 35}, {"\xEDta", 70},
                            {"\xFDta", 29}, {"yta", 29}, {"\xE6ta", 29}, {"tta", 35}, {"fta", 35}},
                        aOrOther);
  }
  const int model = FirstMatch(w, {{"enda", 34}, {"\xFA" "a", 57}, {"\xF0" "a", 31}});
  if (model >= 0) return model;
  return EndsIn(w, "a") ? aOrOther : 0;
}

}  // namespace

void RegisterIcelandic() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {28},
      .folder = "germanic/icelandic",
      .unit = "Taiv_ice",
      .hasRow = true,
      .cells = {R("Present", c), R("Past", c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", c), R("Gerund"), R("Participle"), _, _},
      .auxiliary = "hafa",
      .traits = kLongWords,
      .endings = kEndings,
      .pronounBase = 6,
      .guessModel = &GuessModel,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Icelandic (language id 28): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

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
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

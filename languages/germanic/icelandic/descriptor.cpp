// Icelandic (language id 28): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/icelandic/taiv_ice.h"

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Icelandic (28): 144 fields; group n of endings holds slots 6(n-1)+1 to 6(n-1)+6,
// persons 1 to 6, and slots 7-18 hold the pronouns (twice).
// Group 15 is the present of the weak verbs in a long vowel: the third plural
// is the bare stem (spái, spáir, spá).
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,\xE9" "g,\xFE" "\xFA" ",",  // 5
    "hann,vi\xF0" ",\xFE" "i\xF0" ",\xFE" "eir,",  // 9
    "\xE9" "g,\xFE" "\xFA" ",hann,vi\xF0" ",",  // 13
    "\xFE" "i\xF0" ",\xFE" "eir,,ur,",  // 17
    "ur,jum,ji\xF0" ",ja,",  // 21
    ",r\xF0" ",r,jum,",  // 25
    "i\xF0" ",ja,,\xF0" ",",  // 29
    ",jum,ji\xF0" ",ja,",  // 33
    "i,ir,ir,um,",  // 37
    "i\xF0" ",a,i,ir,",  // 41
    "ir,jum,i\xF0" ",ja,",  // 45
    "a,ar,ar,um,",  // 49
    "i\xF0" ",a,i,ir,",  // 53
    "i,um,i\xF0" ",i,",  // 57
    "i,ir,i,um,",  // 61
    "u\xF0" ",u,i,ir,",  // 65
    "i,jum,i\xF0" ",i,",  // 69
    ",ur,ur,jum,",  // 73
    "ji\xF0" ",ja,,ur,",  // 77
    "ur,um,i\xF0" ",a,",  // 81
    "i,ir,ir,um,",  // 85
    "i\xF0" ",+,,r\xF0" ",",  // 89
    "r,um,i\xF0" ",+,",  // 93
    ",st,,um,",  // 97
    "u\xF0" ",u,,,",  // 101
    ",um,u\xF0" ",u,",  // 105
    ",,,um,",  // 109
    "u\xF0" ",a,i,ir,",  // 113
    "i,jum,ju\xF0" ",ju,",  // 117
    ",ur,ur,jum,",  // 121
    "i\xF0" ",ja,,\xF0" ",",  // 125
    ",um,i\xF0" ",a,",  // 129
    ",,,um,",  // 133
    "i\xF0" ",a,,t,",  // 137
    ",um,u\xF0" ",u,",  // 141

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
  using namespace Taiv_ice;  // the module's routines
  static const LanguageDescriptor kDescriptor{
      .ids = {28},
      .folder = "germanic/icelandic",
      .unit = "Taiv_ice",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c), R(TAMLOR_ROUTINE(Past), c), _, R(TAMLOR_ROUTINE(FutureAndConditional), m), R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), c), R(TAMLOR_ROUTINE(Gerund)), R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliary = "hafa",
      .traits = kLongWords,
      .endings = kEndings,
      .pronounBase = 6,
      .guessModel = &GuessModel,
      .ruleTable = &C_ice::GetRule,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

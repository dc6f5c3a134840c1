// Irish (language id 30): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "kernel/prefix.h"

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Irish (30): 196 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,,1 sg.,",  // 5
    "2 sg.,3 sg.,1 pl.,2 pl.,",  // 9
    "3 pl.,Pass.,m\xE9" ",t\xFA" ",",  // 13
    "s\xE9" ",muid,sibh,siad,",  // 17
    "-,,,,",  // 21
    "aimid,ann,ann,tar,",  // 25
    "im,eann,eann,imid,",  // 29
    "eann,eann,tear,im,",  // 33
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
    ",,,,",  // 145
    ",,,,",  // 149
    ",,,,",  // 153
    ",,,,",  // 157
    ",,,,",  // 161
    ",,,,",  // 165
    ",,,,",  // 169
    ",,,,",  // 173
    ",,,,",  // 177
    ",,,,",  // 181
    ",,,,",  // 185
    ",,,,",  // 189
    ",,,,",  // 193
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < 20)
    fill(false, 7);
  else
    P.Clear(1, 7);
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  if (IsVowel(LastChar(w))) return 0;
  const int model = FirstMatch(w, {{"aigh", 4}, {"\xE1igh", 6}, {"\xE9igh", 6}, {"\xF3igh", 6}, {"\xFAigh", 6},
                                   {"ail", 40}, {"ain", 41}, {"air", 42}, {"ais", 43}, {"igh", 5}});
  if (model >= 0) return model;
  return LastVowelIsI(w) ? 2 : 1;
}

}  // namespace

void RegisterIrish() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {30},
      .folder = "celtic/irish",
      .unit = "Taiv_ire",
      .hasRow = true,
      .cells = {R("Present", s), R("Past", s), R("Preterite", s), R("FutureAndConditional", n), R("FutureAndConditional", n), _, R("Imperative", sm), R("Infinitive", s), R("VerbalNoun"), R("VerbalAdjective"), _, _},
      .traits = kLongWords,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 7,
      .pronounRowLength = 7,
      .guessModel = &GuessModel,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

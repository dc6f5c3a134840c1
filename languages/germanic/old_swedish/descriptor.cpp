// Old swedish (language id 18): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "languages/transcriptions.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Old Swedish (18): 240 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    "er,er,er,om,",  // 1
    "in,a,er,er,",  // 5
    "er,um,in,a,",  // 9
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
    ",,iak;i\xE6" "k,\xFE" "\xFC" ",",  // 101
    "han,v\xEF" "(r),\xEF" "(r),\xFE" "\xEB" "(r),",  // 105
    "iak,\xFE" "\xFC" ",han,v\xEF" "(r),",  // 109
    "\xEF" "(r),\xFE" "\xEB" "(r),,,",  // 113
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
    ",,,,",  // 197
    ",,,,",  // 201
    ",,,,",  // 205
    ",,,,",  // 209
    ",,,,",  // 213
    ",,,,",  // 217
    ",,,,",  // 221
    ",,,,",  // 225
    ",,,,",  // 229
    ",,,,",  // 233
    ",,,,",  // 237
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == 9) P.Clear();
}

}  // namespace

void RegisterOldSwedish() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {18},
      .folder = "germanic/old_swedish",
      .unit = "Taiv_osw",
      .hasRow = true,
      .cells = {R("Present", s), R("Past", s), _, _, _, _, R("Imperative", sm), R("Infinitive", s), _, R("Participle"), R("SecondParticiple"), _},
      .traits = kFutureKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 102,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::ClassicalLatin,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

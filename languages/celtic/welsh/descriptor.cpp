// Welsh (language id 29): the language's descriptor.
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
// Welsh (29): 259 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,,1 sg.,",  // 5
    "2 sg.,3 sg.,1 pl.,2 pl.,",  // 9
    "3 pl.,Impers.,m\xE9" ",t\xFA" ",",  // 13
    "s\xE9" ",muid,sibh,siad,",  // 17
    "-,,,,",  // 21
    "%wn,%wch,an(t),%ir,",  // 25
    "%wn,%it,ai,em,",  // 29
    "ech,en(t),%id,ais,",  // 33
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
    ",,,,",  // 241
    ",,,,",  // 245
    ",,,,",  // 249
    ",,,,",  // 253
    ",,,",  // 257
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
  return FirstMatchOr(w, {{"nna", 50}, {"nni", 50}, {"nnu", 50}, {"hau", 30}, {"bod", 32}, {"fod", 32},
                          {"ian", 34}, {"oi", 33}},
                      1);
}

}  // namespace

void RegisterWelsh() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {29},
      .folder = "celtic/welsh",
      .unit = "Taiv_wel",
      .hasRow = true,
      .cells = {R("Present", s), R("Past", s), R("Preterite", s), _, _, R("Pluperfect"), R("Imperative", sm), R("Infinitive", s), _, R("Participle"), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kLongWords | kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kPluperfectMasked,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 7,
      .pronounRowLength = 7,
      .guessModel = &GuessModel,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
      .transcribe = &transcription::Welsh,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

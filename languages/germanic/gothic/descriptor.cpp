// Gothic (language id 15): the language's descriptor.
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
// Gothic (15): 176 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    ",st,,en,",  // 1
    "et,en,,,",  // 5
    "e,est,e,en,",  // 9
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
    ",,,,",  // 101
    ",,,,",  // 105
    ",,,,",  // 109
    ",,,,",  // 113
    ",,,,",  // 117
    ",,,,",  // 121
    ",,,,",  // 125
    ",,,,",  // 129
    ",,,,",  // 133
    "ik,\xFE" "u,is,wit,",  // 137
    "jut,weis,jus,eis,",  // 141
    "ik,\xFE" "u,is,wit,",  // 145
    "jut,weis,jus,eis,",  // 149
    ",,,,",  // 153
    ",,,,",  // 157
    ",,,,",  // 161
    ",,,,",  // 165
    ",,,,",  // 169
    ",,,,",  // 173
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < 20) fill(false, 8);
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w, {{"auan", 121}, {"ujan", 103}, {"jan", 102}, {"nan", 130}, {"\xF4n", 110}, {"an", 120}},
                      0);
}

}  // namespace

void RegisterGothic() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {15},
      .folder = "germanic/gothic",
      .unit = "Taiv_Got",
      .hasRow = true,
      .cells = {R("Present"), R("Past", s), _, R("Passive"), _, _, R("Imperative", sm), R("Infinitive", s), _, R("Participle"), R("SecondParticiple"), _},
      .auxiliary = "wisan",
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 136,
      .pronounRowLength = 8,
      .guessModel = &GuessModel,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::Gothic,
      .transcribeScript = &transcription::GothicScript,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

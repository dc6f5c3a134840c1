// Runic swedish (language id 87): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "languages/transcriptions.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Runic Swedish (87): 72 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,ek,\xFE" "u,",  // 5
    "han,viR,iR,\xFE" "\xE6" "iR,",  // 9
    "(R),R,R,um,",  // 13
    "in,a,,,",  // 17
    ",um,in,u,",  // 21
    "a(R),aR,aR,um,",  // 25
    "in,a,a\xFE" "a,a\xFE" "i(R),",  // 29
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
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c >= 10 && c <= 19)
    for (int i = 1; i <= 6; ++i) P[i] = Text(kOwnScriptMark) + P[i];
}

}  // namespace

void RegisterRunicSwedish() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {87},
      .folder = "germanic/runic_swedish",
      .unit = "Taiv_Rsw",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, _, _, _, R("Imperative", m), R("Infinitive"), _, R("Participle"), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms | kSecondParticipleKeepsRoutineForms,
      .codes = {CodeSlot(32, Slot::Participle, 1, 0)},
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::RunicSwedish,
      .transcribeScript = &transcription::Runes,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

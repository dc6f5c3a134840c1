// Hausa (language id 99): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "languages/transcriptions.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Hausa (99): 28 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,,1.Sg.,",  // 5
    "2.Sg.m;2.Sg.f,3.Sg.m;3.Sg.f,1.Pl.,2.Pl.,",  // 9
    "3.Pl.,Indef.,naa,kaa;kin,",  // 13
    "yaa;taa,mun,kun,sun,",  // 17
    "an,a,wa,ni,",  // 21
    "tu,u,m,,",  // 25
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < 20) fill(false, 7);
}

}  // namespace

void RegisterHausa() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {99},
      .folder = "other/hausa",
      .unit = "Taiv_hau",
      .hasRow = true,
      .cells = {R("Completive"), R("Continuative"), R("Habitual"), R("FutureAndSubjunctive"), R("FutureAndSubjunctive"), _, R("Imperative", m), R("Infinitive"), _, R("VerbalNoun"), _, _},
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms | kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 7,
      .pronounRowLength = 7,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::Hausa,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

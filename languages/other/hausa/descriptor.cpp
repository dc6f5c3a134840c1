// Hausa (language id 99): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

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
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

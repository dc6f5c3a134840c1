// Welsh (language id 29): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < 20)
    fill(false, 7);
  else
    P.Clear(1, 7);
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
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Irish (language id 30): the language's descriptor.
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
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

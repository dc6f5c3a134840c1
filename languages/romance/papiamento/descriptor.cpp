// Papiamento (language id 36): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == 2) P[3] += "l";
  if (c == 8) P.Clear();
}

}  // namespace

void RegisterPapiamento() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {36},
      .folder = "romance/papiamento",
      .unit = "Taiv_pap",
      .hasRow = true,
      .cells = {R("Present", k), R("Past", m), _, R("Future", n), _, _, R("Imperative", sm), R("Infinitive", s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Saint lucian creole (language id 34): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == 8) {
    P.Clear();
    P[5] = "ou";
  }
}

}  // namespace

void RegisterSaintLucianCreole() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {34},
      .folder = "romance/saint_lucian_creole",
      .unit = "Taiv_stl",
      .hasRow = true,
      .cells = {R("Present", s), R("Past", s), _, R("FutureAndConditional", n), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

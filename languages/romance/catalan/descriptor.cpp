// Catalan (language id 7): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterCatalan() {
  using namespace marks;
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {7},
      .folder = "romance/catalan",
      .unit = "Taiv_Cat",
      .hasRow = true,
      .cells = {R("Present", c), R2("Past", "PreteriteStemTenses", V0 | c), R("PreteriteStemTenses", V1 | m, P::P), R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", c), _, R("Participle"), R("SecondParticiple"), _},
      .auxiliary = "haver",
      .traits = kCompoundAuxiliaryChoice,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

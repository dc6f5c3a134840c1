// Occitan (language id 8): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterOccitan() {
  using namespace marks;
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {8},
      .folder = "romance/occitan",
      .unit = "Taiv_Occ",
      .hasRow = true,
      .cells = {R("Present", c), R2("Past", "PreteriteStemTenses", V0 | c), R("PreteriteStemTenses", V1 | m, P::P), R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", c), R("Gerund"), R("Participle"), _, _},
      .auxiliary = "aver/\xE8sser/",
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kCompoundAuxiliaryChoice,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

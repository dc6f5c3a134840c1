// Galician (language id 6): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterGalician() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {6},
      .folder = "romance/galician",
      .unit = "Taiv_Gal",
      .hasRow = true,
      .cells = {R("Present", s), R2("Past", "PreteriteStemTenses", V0 | s), R("PreteriteStemTenses", V1 | sm), R2("FutureAndConditional", "PreteriteStemTenses", s), R("FutureAndConditional", m | s), R("PreteriteStemTenses", V0 | sm), R("Imperative", sm), R("Infinitive", s), R("Gerund"), R("Participle"), _, R("InflectedInfinitive", m)},
      .auxiliary = "haber",
      .traits = kPluperfectMasked | kPluperfectVariant0 | kInflectedInfinitiveMasked | kInflectedInfinitiveFiltered,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

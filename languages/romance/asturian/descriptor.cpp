// Asturian (language id 16): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterAsturian() {
  using namespace marks;
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {16},
      .folder = "romance/asturian",
      .unit = "Taiv_ast",
      .hasRow = true,
      .cells = {R("Present", c), R("Past", c), R("Preterite", m, P::P), R("FutureAndConditional", m), R("FutureAndConditional", m), R("Pluperfect", V0 | sm), R("Imperative", sm), R("Infinitive", c), R("Gerund"), R("Participle"), _, _},
      .auxiliary = "tener",
      .traits = kPluperfectMasked | kPluperfectVariant0,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Italian (language id 4): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterItalian() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {4},
      .folder = "romance/italian",
      .unit = "Taiv_Ita",
      .hasRow = true,
      .cells = {R("Present", c), R2("Past", "PreteriteStemTenses", V0 | c), R("PreteriteStemTenses", V1 | m | c), R("FutureAndConditional", m | c), R("FutureAndConditional", m | c), _, R("Imperative", sm), R("Infinitive", c), R("Gerund", c), R("Participle"), R("SecondParticiple", c), _},
      .auxiliary = "avere/essere/",
      .auxiliaryMode = AuxiliaryMode::Item,
      .traits = kFutureWithoutAuxiliary | kConditionalWithoutAuxiliary | kCompoundByRoutine | kGerundCompoundByRoutine,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Old occitan (language id 55): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterOldOccitan() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {55},
      .folder = "romance/old_occitan",
      .unit = "Taiv_ooc",
      .hasRow = true,
      .cells = {R("Present", s), R2("Past", "PreteriteStemTenses", V0 | s), R("PreteriteStemTenses", s), R("FutureAndConditional", m), R("FutureAndConditional", m), R("PreteriteStemTenses", V1 | Mood1), R("Imperative", sm), R("Infinitive", s), R("Gerund"), R("Participle"), _, _},
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms | kPluperfectMasked | kPluperfectSubjunctiveVariant1,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Vulgar latin (language id 44): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterVulgarLatin() {
  using namespace marks;
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {44},
      .folder = "romance/vulgar_latin",
      .unit = "Taiv_vla",
      .hasRow = true,
      .cells = {R("Present", s), R("Past", s), R("Preterite", s), R2("FuturePerfect", "Pluperfect", s), _, R("Pluperfect", 0, P::N), R("Imperative", sm), R("Infinitive", s), R("Gerund"), R("Participle"), _, _},
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Old norse (language id 17): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterOldNorse() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {17},
      .folder = "germanic/old_norse",
      .unit = "Taiv_ono",
      .hasRow = true,
      .cells = {R("Present", s), R("Past", s), _, _, _, _, R("Imperative", sm), R("Infinitive", s), R("Gerund"), R("Participle"), _, _},
      .traits = kLongWords | kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms | kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

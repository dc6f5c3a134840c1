// Faroese (language id 75): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
void RegisterFaroese() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {75},
      .folder = "germanic/faroese",
      .unit = "Taiv_far",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, _, _, _, R("Imperative", sm), R("Infinitive"), R("Gerund"), R("Participle"), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kLongWords | kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

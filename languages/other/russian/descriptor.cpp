// Russian (language id 60): the language's descriptor. The module answers
// every tense request itself (Taiv_rus::GetTenseForms): there is no dispatch
// row, no auxiliary and no ending list.
#include "kernel/cyrillic_transliteration.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "languages/other/russian/taiv_rus.h"
#include "languages/typing_tables.h"

namespace tamlor::languages {
void RegisterRussian() {
  static const LanguageDescriptor kDescriptor{
      .ids = {60},
      .folder = "other/russian",
      .unit = "Taiv_rus",
      .name = "Russian (latin)",
      .silCode = "RUS",
      .unitCode = "rus",
      .family = "Indo-European, Slavic, East",
      .analyse = &Taiv_rus::AnalyseVerb,
      .tenseForms = &Taiv_rus::GetTenseForms,
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kOwnTenseForms,
      .transcribeScript = &LatinToCyrillic,
      .typing = &typing::kRussian,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

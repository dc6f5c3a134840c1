// Urdu (language id 49): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "languages/other/hindi/hindi.h"

namespace tamlor::languages {
void RegisterUrdu() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {49},
      .folder = "other/urdu",
      .unit = "Taiv_urd",
      .hasRow = true,
      .cells = {_, _, _, _, _, _, _, R("Infinitive", s), _, _, _, _},
      .extraRoutines = {{"NumberedTense", nullptr}},
      .serviceNames = {"ToScript"},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
      .numberedTense = &HindiNumberedTense,
      .adjustPronouns = &HindiPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

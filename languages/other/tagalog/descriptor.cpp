// Tagalog (language id 76): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// Codes 100 to 244: the tenses by number.
Text NumberedTense(TVerbRecord rec, int code) { return CallModuleRoutine(rec.LanguageId, "NumberedTense", rec, code - 100); }

}  // namespace

void RegisterTagalog() {
  static const LanguageDescriptor kDescriptor{
      .ids = {76},
      .folder = "other/tagalog",
      .unit = "Taiv_tag",
      .hasRow = true,
      .cells = {_, _, _, _, _, _, _, R("Infinitive"), _, _, _, _},
      .extraRoutines = {{"NumberedTense", nullptr}},
      .auxiliaryMode = AuxiliaryMode::None,
      .numberedTense = &NumberedTense,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

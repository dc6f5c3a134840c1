// Hittite (language id 110): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// Codes 100 to 244: the tenses by number, with the verb's defective mask.
Text NumberedTense(TVerbRecord rec, int code) {
  Text forms = CallModuleRoutine(110, "NumberedTense", rec, code - 100);
  return ApplyDefectiveMask(rec.Rule, static_cast<uint8_t>(code - 100), forms);
}

}  // namespace

void RegisterHittite() {
  static const LanguageDescriptor kDescriptor{
      .ids = {110},
      .folder = "other/hittite",
      .unit = "Taiv_hit",
      .extraRoutines = {{"NumberedTense", nullptr}},
      .auxiliaryMode = AuxiliaryMode::None,
      .numberedTense = &NumberedTense,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

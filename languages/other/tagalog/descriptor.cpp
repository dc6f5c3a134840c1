// Tagalog (language id 76): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Tagalog (76): 12 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "ak\xF3" ",ik\xE1" "w,siy\xE1" ",kam\xED" ",",  // 1
    "kay\xF3" ",sil\xE1" ",ak\xF3" ",ik\xE1" "w,",  // 5
    "siy\xE1" ",kam\xED" ",kay\xF3" ",sil\xE1" ",",  // 9
};
// clang-format on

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
      .endings = kEndings,
      .pronounBase = 6,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

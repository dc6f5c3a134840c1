// Wolof (language id 69): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Wolof (69): 24 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,dama,danga,",  // 5
    "dafa,da\xF1" "u,dangeen,de\xF1" "u,",  // 9
    "naa,nga,na,na\xF1" "u,",  // 13
    "ngeen,na\xF1" "u,a,wa,",  // 17
    "ni,tu,u,m,",  // 21
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {

  P.Clear();
}

}  // namespace

void RegisterWolof() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {69},
      .folder = "other/wolof",
      .unit = "Taiv_wol",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, R("Future"), _, _, R("Imperative", sm), R("Infinitive", s), _, _, _, _},
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms | kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Seto (language id 11): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Setu (11): 24 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",t,,mi,",  // 1
    "ti,,ma,sa,",  // 5
    "t\xE4" ",mi,ti,naa?,",  // 9
    "ma,sa,t\xE4" ",mi,",  // 13
    "ti,naa?,,t,",  // 17
    ",,t,,",  // 21
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == 28) P[1] = "nud-part.";
  if (c == 29) P[1] = "tud-part.";
}

}  // namespace

void RegisterSeto() {
  using namespace marks;
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {11},
      .folder = "other/seto",
      .unit = "Taiv_set",
      .hasRow = true,
      .cells = {R("Present", s), R("Past", s), _, _, _, _, _, R("Infinitive", s), _, R("NominalForms", 0, P::Item3), _, R("NominalForms", s)},
      .auxiliary = "ol\xF5ma",
      .traits = kInflectedInfinitiveFiltered,
      .codes = {CodeItem(27, 2), CodeItem(28, 3), CodeItem(29, 4)},
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

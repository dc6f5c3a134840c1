// Seto (language id 11): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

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
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

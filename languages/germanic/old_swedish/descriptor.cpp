// Old swedish (language id 18): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == 9) P.Clear();
}

}  // namespace

void RegisterOldSwedish() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {18},
      .folder = "germanic/old_swedish",
      .unit = "Taiv_osw",
      .hasRow = true,
      .cells = {R("Present", s), R("Past", s), _, _, _, _, R("Imperative", sm), R("Infinitive", s), _, R("Participle"), R("SecondParticiple"), _},
      .traits = kFutureKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Gothic (language id 15): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < 20) fill(false, 8);
}

}  // namespace

void RegisterGothic() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {15},
      .folder = "germanic/gothic",
      .unit = "Taiv_Got",
      .hasRow = true,
      .cells = {R("Present"), R("Past", s), _, R("Passive"), _, _, R("Imperative", sm), R("Infinitive", s), _, R("Participle"), R("SecondParticiple"), _},
      .auxiliary = "wisan",
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Danish (language id 26): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < 20) fill(false);
}

}  // namespace

void RegisterDanish() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {26},
      .folder = "germanic/danish",
      .unit = "Taiv_dan",
      .hasRow = true,
      .cells = {R("Present", c), R("Past", m | c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", cx), _, R("Participle"), _, _},
      .auxiliary = "have/v\xE6re/",
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kAuxiliaryBehind,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// German (language id 22): the language's descriptor.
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

void RegisterGerman() {
  using namespace marks;
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {22},
      .folder = "germanic/german",
      .unit = "Taiv_ger",
      .hasRow = true,
      .cells = {R("Present", c), R("Past", c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", 0, P::X), R("Gerund"), R("Participle"), _, _},
      .auxiliary = "haben/sein/",
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kAuxiliaryBehind,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

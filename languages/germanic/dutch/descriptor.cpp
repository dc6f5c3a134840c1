// Dutch (language id 24): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const TVerbRecord& rec = P.rec;
  if (Pos('I', rec.Rule) > 0) {
    P.Clear();
    P[3] = "het";
  }
}

}  // namespace

void RegisterDutch() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {24},
      .folder = "germanic/dutch",
      .unit = "Taiv_ned",
      .hasRow = true,
      .cells = {R("Present", c), R("Past", m | c), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", cx), _, R("Participle"), R("SecondParticiple"), _},
      .auxiliary = "hebben/zijn/",
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kAuxiliaryBehind,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

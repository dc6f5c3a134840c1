// Portuguese (language id 2): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The perfect auxiliary follows the option.
const char* AuxiliaryVerb() { return GlobalOptions().PortugueseAuxiliarTer != 0 ? "ter" : "haver"; }

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const bool refl = P.rec.Reflexive != 0;
  const Options& opt = GlobalOptions();
  if (opt.PortugueseShowPronoun == 0 || refl) P.Clear();
}

}  // namespace

void RegisterPortuguese() {
  using namespace marks;
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {2},
      .folder = "romance/portuguese",
      .unit = "Taiv_Por",
      .hasRow = true,
      .cells = {R("Present", s), R2("Past", "PreteriteStemTenses", V0 | c), R("PreteriteStemTenses", V1 | m, P::G), R2("FutureAndConditional", "PreteriteStemTenses"), R("FutureAndConditional", m), R("PreteriteStemTenses", V0 | m, P::L), R("Imperative", sm), R("Infinitive", c), R("Gerund"), R("Participle"), _, R("InflectedInfinitive", m, P::P)},
      .auxiliaryMode = AuxiliaryMode::Own,
      .auxiliaryVerb = &AuxiliaryVerb,
      .traits = kPluperfectMasked | kPluperfectVariant0 | kInflectedInfinitiveMasked | kInflectedInfinitiveFiltered,
      .codes = {CodeSlot(10, Slot::Preterite, 1, 0), CodeSlot(11, Slot::Preterite, 1, 1), CodeSlot(19, Slot::Pluperfect, 1, 0), CodeSlot(28, Slot::InflectedInfinitive, 1, 0)},
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Swedish (language id 19 and 21): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "kernel/prefix.h"

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Swedish (21): 18 fields.
// clang-format off
constexpr const char* kEndings21[] = {
    ",,,,",  // 1
    ",,jag,du,",  // 5
    "han,vi,ni,de,",  // 9
    "jag,du,han (det),vi,",  // 13
    "ni,de,",  // 17
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns21(PronounColumn& P) {
  const Options& opt = GlobalOptions();
  if (opt.SwedishGamlaFormer == 2) P[5].assign(1, 'I');
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel21(const Text& w) {
  return EndsIn(w, "bygga") ? 2 : 0;
}

}  // namespace

void RegisterSwedish() {
  using namespace marks;
  using P = CellPath;
  static const LanguageDescriptor kDescriptor19{
      .ids = {19},
      .folder = "germanic/swedish",
      .unit = "Taiv_sve",
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kOwnTenseForms,
  };
  static const LanguageDescriptor kDescriptor21{
      .ids = {21},
      .folder = "germanic/swedish",
      .unit = "Taiv_sve",
      .hasRow = true,
      .cells = {R("Present", c, P::K), R("Past", c, P::Q), _, R("FutureAndConditional", m), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", c), R("Gerund"), R("Supine"), R("PastParticiple"), _},
      .auxiliary = "ha",
      .auxiliaryMode = AuxiliaryMode::WholeWithoutReflexive,
      .adjustPronouns = &AdjustPronouns21,
      .endings = kEndings21,
      .pronounBase = 6,
      .guessModel = &GuessModel21,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  RegisterLanguage(kDescriptor19);
  RegisterLanguage(kDescriptor21);
}

}  // namespace tamlor::languages

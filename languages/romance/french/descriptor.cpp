// French (language id 3): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const TVerbRecord& rec = P.rec;
  const int c = P.code;
  const Text& forms = P.forms;
  const bool vowel = StartsWithPronounVowel(StripFormMarkers(forms));
  if (c >= 0 && c <= 8 && (vowel || (FirstChar(forms) == 'h' && rec.Model != 33))) P[1] = "j'";
  if (c >= 10 && c <= 19 && vowel) P[1] = "j'";
}

}  // namespace

void RegisterFrench() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {3},
      .folder = "romance/french",
      .unit = "Taiv_Fra",
      .hasRow = true,
      .cells = {R("Present", c), R2("Past", "PreteriteStemTenses", V0 | c), R("PreteriteStemTenses", V1 | m | c), R("FutureAndConditional", m | c), R("FutureAndConditional", m | c), _, R("Imperative", sm), R("Infinitive", c), _, R("Participle"), R("SecondParticiple", c), _},
      .auxiliary = "avoir/\xEAtre/",
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kFutureWithoutAuxiliary | kConditionalWithoutAuxiliary | kCompoundByRoutine,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

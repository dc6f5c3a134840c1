// Jiwarli (language id 46): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == 0)
    for (int i = 1; i <= 6; ++i) P[i] = GetSlashItem("Usitative/Past/Present/Future/Imperative/Irrealis/", i);
  if (c == 1)
    for (int i = 1; i <= 8; ++i)
      P[i] = GetSlashItem("ImperfSS/ImperfDS/PerfSS/PerfDS/PurpSS/PurpDS/Intentive/Might/", i);
}

}  // namespace

void RegisterJiwarli() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {46},
      .folder = "other/jiwarli",
      .unit = "Taiv_jiw",
      .hasRow = true,
      .cells = {R("ClauseInflections", s), _, _, _, _, _, _, R("Infinitive", s), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

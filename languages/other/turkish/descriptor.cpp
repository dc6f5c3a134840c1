// Turkish (language id 31): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// Codes 31 to 244: groups of four tenses, each with its variants.
Text NumberedTense(TVerbRecord rec, int code) {
  GroupedTenseRoutine r = FindGroupedTenseRoutine(rec.LanguageId, "NumberedTense");
  return r ? r(rec, (code - 31) / 4 + 1, (code - 31) % 4 + 1, code) : Text();
}
Text NumberedCode(TVerbRecord rec, int code, const CodeEntry&) { return NumberedTense(rec, code); }

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  const bool refl = P.rec.Reflexive != 0;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c != 20) fill(refl);
}

}  // namespace

void RegisterTurkish() {
  static const LanguageDescriptor kDescriptor{
      .ids = {31},
      .folder = "other/turkish",
      .unit = "Taiv_tur",
      .hasRow = true,
      .cells = {_, _, _, _, _, _, _, R("Infinitive"), _, _, _, _},
      .serviceNames = {"NumberedTense"},
      .traits = kLongWords | kFutureKeepsRoutineForms,
      .codes = {CodeOwn(31, &NumberedCode), CodeOwn(32, &NumberedCode)},
      .numberedTense = &NumberedTense,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

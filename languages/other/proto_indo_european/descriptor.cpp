// Proto indo european (language id 97): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// Codes 100 to 244: the tenses by number.
Text NumberedTense(TVerbRecord rec, int code) { return CallModuleRoutine(rec.LanguageId, "NumberedTense", rec, code - 100); }

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c >= 100 && c <= 200) fill(false);
}

}  // namespace

void RegisterProtoIndoEuropean() {
  static const LanguageDescriptor kDescriptor{
      .ids = {97},
      .folder = "other/proto_indo_european",
      .unit = "Taiv_pie",
      .hasRow = true,
      .cells = {_, _, _, _, _, _, _, R("Infinitive"), _, _, _, _},
      .extraRoutines = {{"NumberedTense", nullptr}},
      .auxiliaryMode = AuxiliaryMode::None,
      .numberedTense = &NumberedTense,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

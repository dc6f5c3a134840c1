// Albanian (language id 103): the language's descriptor.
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
  LabelRoutine albanian = FindLabelRoutine(103, "Pronoun");
  auto pron = [albanian](int i) { return albanian ? albanian(i) : Text(); };
  if ((c >= 1 && c <= 10) || (c >= 101 && c <= 110))
    for (int i = 1; i <= 6; ++i) P[i] = pron(i);
  if (c == 11 || c == 111) {
    P[2] = "(" + pron(2) + ")";
    P[5] = "(" + pron(5) + ")";
  }
}

}  // namespace

void RegisterAlbanian() {
  static const LanguageDescriptor kDescriptor{
      .ids = {103},
      .folder = "other/albanian",
      .unit = "Taiv_alb",
      .hasRow = true,
      .cells = {_, _, _, _, _, _, _, R("Infinitive"), _, _, _, _},
      .extraRoutines = {{"NumberedTense", nullptr}},
      .serviceNames = {"Pronoun"},
      .auxiliaryMode = AuxiliaryMode::None,
      .numberedTense = &NumberedTense,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

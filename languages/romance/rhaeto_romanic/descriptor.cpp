// Rhaeto romanic (language id 56): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// Codes 41 to 244: the conditional forms by code.
Text NumberedTense(TVerbRecord rec, int code) { return CallModuleRoutine(56, "ConditionalByCode", rec, code - 40); }

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  const bool refl = P.rec.Reflexive != 0;
  auto pronoun = [&P](bool set, int i) { return P.Pronoun(set, i); };
  auto fillWhereForms = [&P](auto pronounOf, std::string_view emptyItem) { P.FillWhereForms(pronounOf, emptyItem); };
  if (c >= 41 && c <= 99) fillWhereForms([&](int i) { return pronoun(refl, i); }, "");
}

}  // namespace

void RegisterRhaetoRomanic() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {56},
      .folder = "romance/rhaeto_romanic",
      .unit = "Taiv_rha",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, R("Future"), _, _, R("Imperative", sm), R("Infinitive"), R("Gerund"), R("Participle"), _, _},
      .extraRoutines = {{"ConditionalByCode", nullptr}},
      .auxiliaryMode = AuxiliaryMode::Item,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms,
      .numberedTense = &NumberedTense,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

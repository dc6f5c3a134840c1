// Proto norse (language id 83): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// Code 33: the compound second participle.
Text NumberedTense(TVerbRecord rec, int code) {
  if (code != 33) return {};
  rec.Compound = 1;
  rec.Mood = 0;
  return BuildSecondParticiple(rec);
}

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < 20) fill(false, 8);
}

}  // namespace

void RegisterProtoNorse() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {83},
      .folder = "germanic/proto_norse",
      .unit = "Taiv_Osc",
      .hasRow = true,
      .cells = {R("Present"), R("Past"), _, _, _, _, R("Imperative", m), R("Infinitive"), _, R("Participle"), R("SecondParticiple"), _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms | kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
      .codes = {CodeSlot(19, Slot::Imperative, 1, 0), CodeSlot(32, Slot::Participle, 1, 0)},
      .numberedTense = &NumberedTense,
      .adjustPronouns = &AdjustPronouns,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

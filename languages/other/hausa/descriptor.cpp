// Hausa (language id 99): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/other/hausa/taiv_hau.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::C_hau {
// The rule table (c_hau.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_hau

namespace tamlor::Taiv_hau {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Hausa (99): 28 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,,1.Sg.,",  // 5
    "2.Sg.m;2.Sg.f,3.Sg.m;3.Sg.f,1.Pl.,2.Pl.,",  // 9
    "3.Pl.,Indef.,naa,kaa;kin,",  // 13
    "yaa;taa,mun,kun,sun,",  // 17
    "an,a,wa,ni,",  // 21
    "tu,u,m,,",  // 25
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < tense::kFirstNominal) fill(false, 7);
}

}  // namespace

void Register() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {99},
      .folder = "other/hausa",
      .unit = "Taiv_hau",
      .name = "Hausa",
      .silCode = "HAU",
      .unitCode = "hau",
      .family = "Afro-Asiatic, Chadic, West, A, A.1",
      .layout =
          "Root & verbal noun(20|22)/Finite forms/+Completive(0|1|10)/Continuative(2|3|12)/"
          "Future & Indefinite future(5|6)/Subjunctive(7)/Habitual(4)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Completive)), R(TAMLOR_ROUTINE(Continuative)),
                R(TAMLOR_ROUTINE(Habitual)), R(TAMLOR_ROUTINE(FutureAndSubjunctive)),
                R(TAMLOR_ROUTINE(FutureAndSubjunctive)), _, R(TAMLOR_ROUTINE(Imperative), m),
                R(TAMLOR_ROUTINE(Infinitive)), _, R(TAMLOR_ROUTINE(VerbalNoun)), _, _},
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary |
                kGerundWithoutAuxiliary | kGerundKeepsRoutineForms |
                kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 7,
      .pronounRowLength = 7,
      .ruleTable = &C_hau::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::Hausa,
      .typing = &typing::kHausa,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::Taiv_hau

namespace tamlor::languages {

void RegisterHausa() { Taiv_hau::Register(); }

}  // namespace tamlor::languages

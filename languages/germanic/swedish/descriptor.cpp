// Swedish (language id 19 and 21): the language's descriptors.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/module_toolkit.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "languages/germanic/swedish/conj_sve.h"
#include "languages/germanic/swedish/options.h"
#include "languages/germanic/swedish/taiv_sve.h"

namespace tamlor::C_sve {
// The rule table (c_sve.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_sve

namespace tamlor::Taiv_sve {
namespace {

// The compound subjunctive: the present's is archaic under the option, the
// past's always.
Text PresentFinish(const CellCall& call, Text forms) {
  if (call.rec.Compound != 0 && call.rec.Mood != 0 && SwedishOptions().subjunctive != 0)
    return MarkFormsArchaic(forms);
  return forms;
}
Text PastFinish(const CellCall& call, Text forms) {
  if (call.rec.Compound != 0 && call.rec.Mood != 0) return MarkFormsArchaic(forms);
  return forms;
}
constexpr CellHooks kPresent{.finish = &PresentFinish};
constexpr CellHooks kPast{.finish = &PastFinish};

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
  if (SwedishOptions().oldForms == 2) P[5].assign(1, 'I');
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel21(const Text& w) { return Conj_sve::GuessModel(w); }

}  // namespace

void Register() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor19{
      .ids = {19},
      .folder = "germanic/swedish",
      .unit = "Taiv_sve",
      .name = "Swedish (modern)",
      .silCode = "SWE2",
      .unitCode = "sv2",
      .family = "Indo-European, Germanic, North, East Scandinavian, Danish-Swedish, Swedish",
      .analyse = &AnalyseVerb,
      .tenseForms = &Taiv_sv2::GetTenseForms,
      .tenseFormsCodes = Taiv_sv2::kAnsweredCodes,
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kOwnTenseForms,
      .options = &kSwedishOptionSection,
  };
  static const LanguageDescriptor kDescriptor21{
      .ids = {21},
      .folder = "germanic/swedish",
      .unit = "Taiv_sve",
      .name = "Swedish",
      .silCode = "SWE",
      .unitCode = "sve",
      .family = "Indo-European, Germanic, North, East Scandinavian, Danish-Swedish, Swedish",
      .reverseLookup = true,
      .layout =
          "Nominal forms/+Infinitive(20)/Supine(22)/Present participle(21)/Past participle(23)/"
          "-Indicative/+Present(0|10)/Past(2|12)/Future(5|15)/-Subjunctive/+Present(1|11)/"
          "Past(3|13)/-Conditional(7|17)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c, &kPresent), R(TAMLOR_ROUTINE(Past), c, &kPast), _,
                R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), c), R(TAMLOR_ROUTINE(Gerund)),
                R(TAMLOR_ROUTINE(Supine)), R(TAMLOR_ROUTINE(PastParticiple)), _},
      .auxiliary = "ha",
      .auxiliaryMode = AuxiliaryMode::WholeWithoutReflexive,
      .adjustPronouns = &AdjustPronouns21,
      .endings = kEndings21,
      .pronounBase = 6,
      .guessModel = &GuessModel21,
      .ruleTable = &C_sve::GetRule,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
      .options = &kSwedishOptionSection,
  };
  RegisterLanguage(kDescriptor19);
  RegisterLanguage(kDescriptor21);
}

}  // namespace tamlor::Taiv_sve

namespace tamlor::languages {

void RegisterSwedish() { Taiv_sve::Register(); }

}  // namespace tamlor::languages

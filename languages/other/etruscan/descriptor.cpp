// Etruscan (language id 91): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/other/etruscan/taiv_etr.h"

namespace tamlor::Taiv_etr {
namespace {

// The infinitive is the first item of the root-and-imperative routine.
Text FirstItem(const CellCall& call) {
  if (!call.routine) return {};
  const Text all = call.routine(call.rec, 0);
  return all.empty() ? Text() : GetSlashItem(all, 1) + "/";
}
constexpr CellHooks kInfinitive{.call = &FirstItem};

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Etruscan (91): 78 fields; the labels of the pronoun column stand in slots 7
// to 9 (active) and 13 to 17 (participles).
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,Present,Preterite,",  // 5
    "Future,,,,",  // 9
    "Present,Obligation,Preterite,Contemporary,",  // 13
    "Verbal noun,,,,",  // 17
    ",,,,",  // 21
    "ti,ti,ti,ti,",  // 25
    "ti,ti,th,th,",  // 29
    "th,th,th,th,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    ",,,,",  // 49
    ",,,,",  // 53
    ",,,,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,",  // 77
};
// clang-format on

// The codes of its page: the active and passive (the present's two moods),
// the participles (the past's slot).
constexpr int kActive = tense::kPresent;
constexpr int kPassive = tense::kPresentSubjunctive;
constexpr int kParticiples = tense::kPast;

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c == kActive) {
    fill(false);
  } else if (c == kPassive) {
    P[1] = "Preterite";
  } else if (c == kParticiples) {
    fill(true);
  } else if (c == tense::kImperative) {
    P[1] = "Imperative I";
    P[2] = "Imperative II";
  } else {
    P[1].clear();
  }
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {91},
      .folder = "other/etruscan",
      .unit = "Taiv_etr",
      .name = "Etruscan",
      .silCode = "XETR",
      .unitCode = "etr",
      .family = "Isolate",
      .layout =
          "Root(20)/Nominal forms/+Participles(2)/-Finite forms/+Active(0)/Passive(1)/"
          "Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R2(TAMLOR_ROUTINE(Active), TAMLOR_ROUTINE(Passive)), R(TAMLOR_ROUTINE(Participles)),
                _, _, _, _, R(TAMLOR_ROUTINE(RootAndImperative), m),
                R(TAMLOR_ROUTINE(RootAndImperative), 0, &kInfinitive), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary |
                kGerundWithoutAuxiliary | kGerundKeepsRoutineForms |
                kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_etr::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  return kDescriptor;
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_etr

namespace tamlor::languages {

void RegisterEtruscan() { Taiv_etr::Register(); }

}  // namespace tamlor::languages

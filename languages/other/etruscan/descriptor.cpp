// Etruscan (language id 91): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Etruscan (91): 78 fields (so far only the pronoun rows and a few chunks are filled in).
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

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c == 0) {
    fill(false);
  } else if (c == 1) {
    P[1] = "Preterite";
  } else if (c == 2) {
    fill(true);
  } else if (c == 8) {
    P[1] = "Imperative I";
    P[2] = "Imperative II";
  } else {
    P[1].clear();
  }
}

}  // namespace

void RegisterEtruscan() {
  using namespace marks;
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {91},
      .folder = "other/etruscan",
      .unit = "Taiv_etr",
      .hasRow = true,
      .cells = {R2("Active", "Passive"), R("Participles"), _, _, _, _, R("RootAndImperative", m), R("RootAndImperative", 0, P::E), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms | kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

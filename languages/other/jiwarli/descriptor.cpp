// Jiwarli (language id 46): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Jiwarli (46): 90 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,laartu,rraartu,",  // 5
    "artu,artu,artu,,",  // 9
    "rninyja,rninyja,nyja,nyja,",  // 13
    "nyja,,,,",  // 17
    "inha,nha,a,,",  // 21
    "lka,rrka,ira,ra,",  // 25
    "ra,,nma,nma,",  // 29
    ",,,,",  // 33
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
    ",,,,",  // 77
    ",,,,",  // 81
    ",,,,",  // 85
    ",,",  // 89
};
// clang-format on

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
      .endings = kEndings,
      .pronounBase = 6,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

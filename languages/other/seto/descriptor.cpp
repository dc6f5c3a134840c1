// Seto (language id 11): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/module_toolkit.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "languages/common/code_page.h"
#include "languages/other/seto/taiv_set.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::languages {
namespace {

// The participle is the third item of the nominal forms, a bare form without
// "/": filtered as a one-item list, then bare again.
Text ThirdItem(const CellCall& call) {
  return GetSlashItem(call.routine ? call.routine(call.rec, 0) : Text(), 3);
}
Text BareItemFilters(const CellCall& call, Text forms) {
  if (forms.empty()) return forms;
  forms += "/";
  ApplyDefectiveMaskInPlace(call.verbRule, 23, forms);
  FilterArchaicFormsInPlace(forms);
  return EndsWith(forms, "/") ? LeftStr(forms, Length(forms) - 1) : forms;
}
constexpr CellHooks kParticiple{.call = &ThirdItem, .filters = &BareItemFilters};

using namespace prefix;  // the guesser's word helpers
using namespace Taiv_set;

// The language's own tense codes: the two participles, items 3 and 4 of the
// nominal forms.
constexpr int kNudParticiple = 28;
constexpr int kTudParticiple = 29;

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Setu (11): 24 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",t,,mi,",  // 1
    "ti,,ma,sa,",  // 5
    "tä,mi,ti,naa?,"_cp,  // 9
    "ma,sa,tä,mi,"_cp,  // 13
    "ti,naa?,,t,",  // 17
    ",,t,,",  // 21
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  if (c == kNudParticiple) P[1] = "nud-part.";
  if (c == kTudParticiple) P[1] = "tud-part.";
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(
      w, {{"ndama", 32},    {"ndämä"_cp, 32}, {"rdama", 32},    {"rdämä"_cp, 32}, {"ldama", 32},
          {"ldämä"_cp, 32}, {"htama", 32},    {"htämä"_cp, 32}, {"stama", 32},    {"stämä"_cp, 32},
          {"tama", 31},     {"tämä"_cp, 31},  {"utma", 9},      {"ütmä"_cp, 9},   {"uma", 29},
          {"ümä"_cp, 29},   {"ima", 4},       {"imä"_cp, 4},    {"tma", 8},       {"tmä"_cp, 8},
          {"ama", 26},      {"ämä"_cp, 26},   {"ma", 10},       {"mä"_cp, 10}},
      0);
}

}  // namespace

void RegisterSeto() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {11},
      .folder = "other/seto",
      .unit = "Taiv_set",
      .name = "Setu",
      .silCode = "DEST",
      .unitCode = "set",
      .family =
          "Uralic, Finno-Ugric, Finno-Permic, Finno-Cheremisic, Finno-Mordvinic, Finno-Lappic, "
          "Baltic-Finnic",
      .layout = "Nominal forms(20|27)/Present(0)/Past(2)/Participles(28|29)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s), R(TAMLOR_ROUTINE(Past), s), _, _, _, _, _,
                R(TAMLOR_ROUTINE(Infinitive), s), _,
                R(TAMLOR_ROUTINE(NominalForms), 0, &kParticiple), _,
                R(TAMLOR_ROUTINE(NominalForms), s)},
      .auxiliary = "olõma"_cp,
      .traits = kInflectedInfinitiveFiltered,
      .codes = {CodeItem(27, 2), CodeItem(kNudParticiple, 3), CodeItem(kTudParticiple, 4)},
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .guessModel = &GuessModel,
      .ruleTable = &C_set::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::Setu,
      .typing = &typing::kSeto,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

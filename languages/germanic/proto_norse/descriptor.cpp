// Proto-Norse (language id 83): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "kernel/taivuta.h"
#include "kernel/tense_codes.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/proto_norse/taiv_osc.h"
#include "languages/transcriptions.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Proto-Norse (83): 176 fields, groups of eight (group n is slots 8n-7 to
// 8n, persons 1 sg. to 3 pl. with the dual between): 1 the present of the
// strong verbs and of the short verbs in -jan, 2 the optative, 3 the
// imperative, 4 the strong past, 5 the past subjunctive, 6 the weak past,
// 7 the long verbs in -jan, 8 the verbs in -ôn, 9 the verbs in -ân; "?" an
// unattested dual. Slots 137-152 the person labels and the pronouns.
// clang-format off
constexpr const char* kEndings[] = {
    "u,iR,i\xF0" ",?,",  // 1
    "?,um,e\xF0" ",a(n),",  // 5
    "\xE2" ",\xEA" "R,\xEA" ",?,",  // 9
    "?,\xEA" "m,\xEA" "d,\xEA" "(n),",  // 13
    ",,,?,",  // 17
    "?,um,e\xF0" ",?,",  // 21
    ",(s)t,,u,",  // 25
    "?,um,u\xF0" ",u(n),",  // 29
    "i\xE2" ",\xEE" "R,i~,?,",  // 33
    "?,\xEE" "m,\xEE" "\xF0" ",\xEE" "(n),",  // 37
    "\xF0" "\xF4" ",\xF0" "\xEA" "R,\xF0" "e,?,",  // 41
    "?,\xF0" "um,\xF0" "u\xF0" ",\xF0" "un,",  // 45
    "u,\xEE" "R,\xEE" "\xF0" ",?,",  // 49
    "?,jum,\xEE" "\xF0" ",ja(n),",  // 53
    "\xF4" "(n),\xF4" "R,\xF4" "\xF0" ",?,",  // 57
    "?,\xF4" "m,\xF4" "\xF0" ",\xF4" "(n),",  // 61
    "\xEA" "(n),\xEA" "R,\xEA" "\xF0" ",?,",  // 65
    "?,um,\xEA" "\xF0" ",a(n),",  // 69
    "\xF0" "i\xE2" ",\xF0" "\xEE" "R,\xF0" "i~,?,",  // 73
    "?,\xF0" "\xEE" "m,\xF0" "\xEE" "\xF0" ",\xF0" "\xEE" "(n),",  // 77
    ",,,,",  // 81
    ",,,,",  // 85
    ",,,,",  // 89
    ",,,,",  // 93
    ",,,,",  // 97
    ",,,,",  // 101
    ",,,,",  // 105
    ",,,,",  // 109
    ",,,,",  // 113
    ",,,,",  // 117
    ",,,,",  // 121
    ",,,,",  // 125
    ",,,,",  // 129
    ",,,,",  // 133
    "1 sg.,2 sg.,3 sg.,1 du.,",  // 137
    "2 du.,1 pl.,2 pl.,3 pl.,",  // 141
    "ek(a),\xFE" "u,is,wit,",  // 145
    "jut,w\xEE" "r,jus,eis,",  // 149
    ",,,,",  // 153
    ",,,,",  // 157
    ",,,,",  // 161
    ",,,,",  // 165
    ",,,,",  // 169
    ",,,,",  // 173
};
// clang-format on

// The compound second participle, the language's one numbered tense.
constexpr int kCompoundSecondParticiple = tense::kFirstNumberedTense;

Text NumberedTense(TVerbRecord rec, int code) {
  if (code != kCompoundSecondParticiple) return {};
  rec.Compound = 1;
  rec.Mood = 0;
  return BuildSecondParticiple(rec);
}

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < tense::kFirstNominal) fill(false, 8);
}

}  // namespace

void RegisterProtoNorse() {
  using namespace marks;
  using namespace Taiv_Osc;
  static const LanguageDescriptor kDescriptor{
      .ids = {83},
      .folder = "germanic/proto_norse",
      .unit = "Taiv_Osc",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past)), _, _, _, _, R(TAMLOR_ROUTINE(Imperative), m),
                R(TAMLOR_ROUTINE(Infinitive)), _, R(TAMLOR_ROUTINE(Participle)), R(TAMLOR_ROUTINE(SecondParticiple)), _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary | kGerundWithoutAuxiliary | kGerundKeepsRoutineForms | kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
      // 18 and 19, the imperative in runes, are the imperative with Compound 1.
      .codes = {CodeSlot(18, Slot::Imperative, 1, 0), CodeSlot(19, Slot::Imperative, 1, 0),
                CodeSlot(32, Slot::Participle, 1, 0)},
      .numberedTense = &NumberedTense,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 136,
      .pronounRowLength = 8,
      .ruleTable = &C_osc::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::ProtoNorse,
      .transcribeScript = &transcription::Runes,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Proto-Norse (language id 83): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/proto_norse/taiv_osc.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Proto-Norse (83): 176 fields, groups of eight (group n is slots 8n-7 to
// 8n, persons 1 sg. to 3 pl. with the dual between): 1 the present of the
// strong verbs and of the short verbs in -jan, 2 the optative, 3 the
// imperative, 4 the strong past, 5 the past subjunctive, 6 the weak past,
// 7 the long verbs in -jan, 8 the verbs in -ôn, 9 the verbs in -ân; "?" an
// unattested dual (it has no form). Slots 137-152 the person labels and the pronouns.
// clang-format off
constexpr const char* kEndings[] = {
    "u,iR,ið,?,"_cp,  // 1
    "?,um,eð,a(n),"_cp,  // 5
    "â,êR,ê,?,"_cp,  // 9
    "?,êm,êd,ê(n),"_cp,  // 13
    ",,,?,",  // 17
    "?,um,eð,?,"_cp,  // 21
    ",(s)t,,u,",  // 25
    "?,um,uð,u(n),"_cp,  // 29
    "iâ,îR,i~,?,"_cp,  // 33
    "?,îm,îð,î(n),"_cp,  // 37
    "ðô,ðêR,ðe,?,"_cp,  // 41
    "?,ðum,ðuð,ðun,"_cp,  // 45
    "u,îR,îð,?,"_cp,  // 49
    "?,jum,îð,ja(n),"_cp,  // 53
    "ô(n),ôR,ôð,?,"_cp,  // 57
    "?,ôm,ôð,ô(n),"_cp,  // 61
    "ê(n),êR,êð,?,"_cp,  // 65
    "?,um,êð,a(n),"_cp,  // 69
    "ðiâ,ðîR,ði~,?,"_cp,  // 73
    "?,ðîm,ðîð,ðî(n),"_cp,  // 77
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
    "ek(a),þu,is,wit,"_cp,  // 145
    "jut,wîr,jus,eis,"_cp,  // 149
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
  using namespace Taiv_osc;
  static const LanguageDescriptor kDescriptor{
      .ids = {83},
      .folder = "germanic/proto_norse",
      .unit = "Taiv_osc",
      .name = "Proto-Norse",
      .silCode = "XOSC",
      .unitCode = "osc",
      .family = "Indo-European, Germanic, North",
      .layout =
          "Nominal forms/+Infinitive(20|30)/Participle(22|32)/Gerund(23|33)/-Indicative/"
          "+Present(0|10)/Past(2|12)/-Optative/+Present(1|11)/-Subjunctive/+Past(3|13)/"
          "-Imperative(8|18)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past)), _, _, _, _,
                R(TAMLOR_ROUTINE(Imperative), m), R(TAMLOR_ROUTINE(Infinitive)), _,
                R(TAMLOR_ROUTINE(Participle)), R(TAMLOR_ROUTINE(SecondParticiple)), _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary |
                kGerundWithoutAuxiliary | kGerundKeepsRoutineForms |
                kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms,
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
      .typing = &typing::kProtoNorse,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Albanian (language id 103): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "languages/common/code_page.h"
#include "languages/other/albanian/taiv_alb.h"

namespace tamlor::Taiv_alb {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Albanian (103): 228 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,unë,ti,"_cp,  // 5
    "ai,ne,ju,ata,",  // 9
    "oj,on,on,ojmë,"_cp,  // 13
    "oni,ojnë,,,"_cp,  // 17
    "onte,onim,onit,onin,",  // 21
    "ova,ove,oi,+uam,",  // 25
    "+uat,+uan,oj,osh,",  // 29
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
    ",,,,",  // 137
    ",,,,",  // 141
    ",,,,",  // 145
    ",,,,",  // 149
    ",,,,",  // 153
    ",,,,",  // 157
    ",,,,",  // 161
    ",,,,",  // 165
    ",,,,",  // 169
    ",,,,",  // 173
    ",,,,",  // 177
    ",,,,",  // 181
    ",,,,",  // 185
    ",,,,",  // 189
    ",,,,",  // 193
    ",,,,",  // 197
    ",,,,",  // 201
    ",,,,",  // 205
    ",,,,",  // 209
    ",,,,",  // 213
    ",,,,",  // 217
    ",,,,",  // 221
    ",,,,",  // 225
};
// clang-format on

// Codes 100 to 244: the tenses by number.
Text ByNumber(TVerbRecord rec, int code) {
  return AdaptTenseRoutine<&NumberedTense>(rec, code - 100);
}

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto pron = [](int i) { return Pronoun(i); };
  if ((c >= 1 && c <= 10) || (c >= 101 && c <= 110))
    for (int i = 1; i <= 6; ++i) P[i] = pron(i);
  if (c == 11 || c == 111) {
    P[2] = "(" + pron(2) + ")";
    P[5] = "(" + pron(5) + ")";
  }
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  static const LanguageDescriptor kDescriptor{
      .ids = {103},
      .folder = "other/albanian",
      .unit = "Taiv_alb",
      .name = "Albanian",
      .silCode = "ALS",
      .unitCode = "alb",
      .family = "Indo-European, Albanian",
      .nlsId = 28,
      .sortedVerbList = false,
      .layout =
          "Glossary lookups(100)/Nominal forms/+Participle(112)/Gerund(113)/Infinitive(114)/"
          "-Indicative/+Present & Imperfect(101|102)/Past & Future(103|104)/-Conjunctive/"
          "+Present & Imperfect(105|106)/-Conditional Present(107)/Admirative/"
          "+Present & Imperfect(108|109)/-Optative Present (110)/Imperative(111)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {_, _, _, _, _, _, _, R(TAMLOR_ROUTINE(Infinitive)), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .numberedTense = &ByNumber,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_alb::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  return kDescriptor;
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_alb

namespace tamlor::languages {

void RegisterAlbanian() { Taiv_alb::Register(); }

}  // namespace tamlor::languages

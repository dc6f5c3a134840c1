// Proto norse (language id 83): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "languages/transcriptions.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Proto-Norse (83): 176 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    "u,iR,i\xF0" ",?,",  // 1
    "?,um,e\xF0" ",a(n),",  // 5
    "\xE2" ",\xEA" "R,\xEA" ",?,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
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
      .endings = kEndings,
      .pronounBase = 136,
      .pronounRowLength = 8,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::ProtoNorse,
      .transcribeScript = &transcription::Runes,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

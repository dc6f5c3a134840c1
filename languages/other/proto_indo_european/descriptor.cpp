// Proto indo european (language id 97): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "languages/transcriptions.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Proto-Indo-European (97): 78 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,1 Sg.,2 Sg.,",  // 5
    "3 Sg.,1 Pl.,2 Pl.,3 Pl.,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    "ti,m\xE9" "s,th1\xE9" ",\xE9" "nti,",  // 21
    "m,s,t,m\xE9" ",",  // 25
    "t\xE9" ",(e)nt,mh2,sth2\xF3" ",",  // 29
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
    ",,",  // 77
};
// clang-format on

// Codes 100 to 244: the tenses by number.
Text NumberedTense(TVerbRecord rec, int code) { return CallModuleRoutine(rec.LanguageId, "NumberedTense", rec, code - 100); }

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c >= 100 && c <= 200) fill(false);
}

}  // namespace

void RegisterProtoIndoEuropean() {
  static const LanguageDescriptor kDescriptor{
      .ids = {97},
      .folder = "other/proto_indo_european",
      .unit = "Taiv_pie",
      .hasRow = true,
      .cells = {_, _, _, _, _, _, _, R("Infinitive"), _, _, _, _},
      .extraRoutines = {{"NumberedTense", nullptr}},
      .auxiliaryMode = AuxiliaryMode::None,
      .numberedTense = &NumberedTense,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::ProtoIndoEuropean,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

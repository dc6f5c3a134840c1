// Romany (language id 65): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "languages/other/romany/taiv_rmy.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::Taiv_rmy {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Romany (65): 96 fields; ending rows 1 to 8 in slots 1 to 48.
// clang-format off
constexpr const char* kEndings[] = {
    "av,as,al,as,",  // 1
    "an,an,av,es,",  // 5
    "el,as,en,en,",  // 9
    "o~m,a~n,a~s(s),a~m,",  // 13
    "e~n,e~,o~m,a~n,",  // 17
    "o,a~m,e~n,e,",  // 21
    "vav,ves,vel,vas,",  // 25
    "ven,ven,v,s,",  // 29
    "l,s,n,n,",  // 33
    "o~vav,o~(ve)s,o~(ve)l,o~vas,",  // 37
    "o~(ve)n,o~(ve)n,ilo~m,ila~n,",  // 41
    "ilo,ila~m,ile~n,ile,",  // 45
    ",,,,",  // 49
    ",,,,",  // 53
    ",,,,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    "1sg,2sg,3sg,1pl,",  // 85
    "2pl,3pl,1sg,2sg,",  // 89
    "3sg,1pl,2pl,3pl,",  // 93
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) { return FirstMatchOr(w, {{"al", 1}, {"el", 2}}, 0); }

}  // namespace

const LanguageDescriptor& Descriptor() {
  static const LanguageDescriptor kDescriptor{
      .ids = {65},
      .folder = "other/romany",
      .unit = "Taiv_rmy",
      .name = "Romany",
      .silCode = "RMY",
      .unitCode = "rmy",
      .family = "Indo-European, Indo-Iranian, Indo-Aryan, Central zone, Romani, Vlax",
      .layout = "Nominal forms(20|22)/Active/+Present(0)/Past(2)/-Passive/+Present(1)/Past(3)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past)), _, _, _, _, _,
                R(TAMLOR_ROUTINE(Infinitive)), _, R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary |
                kGerundWithoutAuxiliary | kGerundKeepsRoutineForms,
      .endings = kEndings,
      .pronounBase = 84,
      .guessModel = &GuessModel,
      .ruleTable = &C_rmy::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
      .transcribe = &transcription::Romany,
      .typing = &typing::kRomany,
  };
  return kDescriptor;
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_rmy

namespace tamlor::languages {

void RegisterRomany() { Taiv_rmy::Register(); }

}  // namespace tamlor::languages

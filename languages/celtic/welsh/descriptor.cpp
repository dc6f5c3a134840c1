// Welsh (language id 29): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/celtic/welsh/taiv_wel.h"
#include "languages/common/code_page.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::C_wel {
// The rule table (c_wel.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_wel

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Welsh (29): 259 fields; group n of seven endings holds slots 7(n-1)+1 to 7n.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,,1 sg.,",  // 5
    "2 sg.,3 sg.,1 pl.,2 pl.,",  // 9
    "3 pl.,Impers.,mé,tú,"_cp,  // 13
    "sé,muid,sibh,siad,"_cp,  // 17
    "-,a(f),i,a,",  // 21
    "%wn,%wch,an(t),%ir,",  // 25
    "%wn,%it,ai,em,",  // 29
    "ech,en(t),%id,ais,",  // 33
    "aist,odd,asom,asoch,",  // 37
    "asan(t),wyd,aswn,asit,",  // 41
    "asai,asem,asech,asen(t),",  // 45
    "asid,wy(f),ych,o,",  // 49
    "om,och,on(t),er,",  // 53
    "%wn,%it,ai,em,",  // 57
    "ech,en(t),%id,,",  // 61
    "a,ed,%wn,%wch,",  // 65
    "en(t),er,ha(f),+hei,",  // 69
    "ha,hawn,+hewch,+hân(t),"_cp,  // 73
    "+heir,hawn,hait,+hâi,"_cp,  // 77
    "haem,haech,haen(t),+heid,",  // 81
    "+heais,+heaist,haodd,hasom,",  // 85
    "hasoch,hasan(t),hawyd,haswn,",  // 89
    "hasit,hasai,hasem,hasech,",  // 93
    "hasen(t),hasid,hawy(f),+heych,",  // 97
    "hao,haom,haoch,haon(t),",  // 101
    "haer,,,,",  // 105
    ",,,,",  // 109
    ",ha,haed,hawn,",  // 113
    "+hewch,haen(t),haer,+â(f),"_cp,  // 117
    "+éi,á,áwn,+éwch,"_cp,  // 121
    "+ân(t),+éir,áwn,áit,"_cp,  // 125
    "âi,áem,áech,áen(t),"_cp,  // 129
    "+éid,+eais,+eaist,aodd,"_cp,  // 133
    "asom,asoch,asan(t),áwyd,"_cp,  // 137
    ",,,,",  // 141
    ",,,awy(f),",  // 145
    "+eych,ao,aom,aoch,",  // 149
    "aon(t),aer,,,",  // 153
    ",,,,",  // 157
    ",,á,áed,"_cp,  // 161
    "áwn,+éwch,áen(t),áer,"_cp,  // 165
    "ydda(f),yddi,ydd,yddwn,",  // 169
    "yddwch,yddan(t),yddir,yddwn,",  // 173
    "yddit,yddai,yddem,yddech,",  // 177
    "ydden(t),yddid,*ûm,*uost,"_cp,  // 181
    "*u,*uom,*uoch,*uan(t),",  // 185
    "*uwyd,*uaswn,*uasit,*uasai,",  // 189
    "*uasem,*uasech,*uasen(t),*uasid,",  // 193
    "yddwy(f),yddych,yddo,yddom,",  // 197
    "yddoch,yddon(t),ydder,,",  // 201
    "ydd,ydded,yddwn,yddwch,",  // 205
    "ydden(t),ydder,(f),i,",  // 209
    ",wn,wch,~n(t),",  // 213
    "ir,wn,it,~i,",  // 217
    "em,ech,en(t),id,",  // 221
    "is,ist,dd,esom,",  // 225
    "esoch,esan(t),wyd,eswn,",  // 229
    "esit,esai,esem,esech,",  // 233
    "esen(t),esid,wy(f),ech,",  // 237
    ",~m,och,~n(t),",  // 241
    "er,,,,",  // 245
    ",,,,",  // 249
    ",,ed,wn,",  // 253
    "wch,en(t),er,",  // 257
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  // Codes below kFirstNominal are the tenses that have persons; from there on the forms have none,
  // so all seven places of the column are cleared.
  const int c = P.code;
  // The default bound of 6 covers the ordinary persons. Welsh passes 7 so that the impersonal form
  // is included, matching the seven-slot pronoun row in the descriptor.
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < tense::kFirstNominal)
    fill(false, 7);
  else
    P.Clear(1, 7);
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  // No word can end in two of these, so their order is free for now; a longer ending that contains
  // a listed one would have to stand before it. A word that matches none gets model 1. The model
  // decides the stem cut and the later spelling: plannu under model 50 has no cut of its own, so
  // AnalyseVerb drops the final vowel to give plann, and the first plural preterite turns nn into
  // +n and takes slot 39, giving pla+nasom. Under model 30 glanhau loses hau and leaves glan.
  return FirstMatchOr(w,
                      {{"nna", 50},
                       {"nni", 50},
                       {"nnu", 50},
                       {"hau", 30},
                       {"bod", 32},
                       {"fod", 32},
                       {"ian", 34},
                       {"oi", 33}},
                      1);
}

}  // namespace

// Ties the endings, rule table, guesser and tense routines of Welsh into one descriptor and hands
// it to the registry. The using-directive for Taiv_wel lets the cells name the routines without a
// qualifier.
void RegisterWelsh() {
  using namespace marks;
  using namespace Taiv_wel;  // the module's routines
  // The numbers here depend on the layout of kEndings. With base 7 and row length 7, person n has
  // its label in slot 7 + n, from slot 8 "1 sg." to slot 14 "Impers.". The rule table counts in
  // the same sevens: "1p4" means slots 22 to 28, a(f) to %ir. Adding or dropping a single field
  // would therefore shift the labels and every later ending group. The cells go by position, with
  // _ holding an unused place, so a routine must stay where it is.
  static const LanguageDescriptor kDescriptor{
      .ids = {29},
      .folder = "celtic/welsh",
      .unit = "Taiv_wel",
      .name = "Welsh",
      .silCode = "CYM",
      .unitCode = "wel",
      .family = "Indo-European, Celtic, Insular, Brythonic",
      .layout =
          "Nominal "
          "forms(20|22)/Indicative/+Present(0)/Future(5)/Imperfect(2)/Past(4)/Pluperfect(9)/"
          "-Subjunctive/+Present(1)/Imperfect(3)/-Imperative(8)/",
      .analyse = &Taiv_wel::AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s), R(TAMLOR_ROUTINE(Past), s),
                R(TAMLOR_ROUTINE(Preterite), s), R(TAMLOR_ROUTINE(Future), sm), _,
                R(TAMLOR_ROUTINE(Pluperfect)), R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), s), _, R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kLongWords | kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kPluperfectMasked,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 7,
      .pronounRowLength = 7,
      .guessModel = &GuessModel,
      .ruleTable = &C_wel::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
      .transcribe = &transcription::Welsh,
      .typing = &typing::kWelsh,
  };
  // The descriptor is a function-level static, so it is built once and remains valid after this
  // call returns.
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

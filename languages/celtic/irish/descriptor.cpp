// Irish (language id 30): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/celtic/irish/taiv_ire.h"
#include "languages/common/code_page.h"

namespace tamlor::C_ire {
// The rule table (c_ire.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_ire

namespace tamlor::languages {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Irish (30): 196 fields; group n of seven endings holds slots 7(n-1)+1 to 7n.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,,1 sg.,",  // 5
    "2 sg.,3 sg.,1 pl.,2 pl.,",  // 9
    "3 pl.,Pass.,mé,tú,"_cp,  // 13
    "sé,muid,sibh,siad,"_cp,  // 17
    "-,aim,ann,ann,",  // 21
    "aimid,ann,ann,tar,",  // 25
    "im,eann,eann,imid,",  // 29
    "eann,eann,tear,im,",  // 33
    ",,imid,,",  // 37
    ",thar,aím,aíonn,"_cp,  // 41
    "aíonn,aímid,aíonn,aíonn,"_cp,  // 45
    "aítear,ím,íonn,íonn,"_cp,  // 49
    "ímid,íonn,íonn,ítear,"_cp,  // 53
    ",,,amar,",  // 57
    ",,adh,,",  // 61
    ",,eamar,,",  // 65
    ",eadh,,,",  // 69
    ",aíomar,,,"_cp,  // 73
    "aíodh,,,,"_cp,  // 77
    "íomar,,,íodh,"_cp,  // 81
    "ainn,tá,adh,aimis,"_cp,  // 85
    "adh,aidís,taí,inn,"_cp,  // 89
    "teá,eadh,imis,eadh,"_cp,  // 93
    "idís,tí,aínn,aíteá,"_cp,  // 97
    "aíodh,aímis,aíodh,aídís,"_cp,  // 101
    "aítí,ínn,iteá,íodh,"_cp,  // 105
    "ímis,íodh,ídís,ití,"_cp,  // 109
    "faidh,faidh,faidh,faimid,",  // 113
    "faidh,faidh,far,fidh,",  // 117
    "fidh,fidh,fimid,fidh,",  // 121
    "fidh,fear,óidh,óidh,"_cp,  // 125
    "óidh,óimid,óidh,óidh,"_cp,  // 129
    "ófar,,,,"_cp,  // 133
    ",,,,",  // 137
    "fainn,fá,fadh,faimis,"_cp,  // 141
    "fadh,faidís,faí,finn,"_cp,  // 145
    "feá,feadh,fimis,feadh,"_cp,  // 149
    "fidís,fí,óinn,ófá,"_cp,  // 153
    "ódh,óimis,ódh,óidís,"_cp,  // 157
    "ófaí,,,,"_cp,  // 161
    ",,,,",  // 165
    "im,nn,nn,imid,",  // 169
    "nn,nn,itear,inn,",  // 173
    "iteá,dh,imis,dh,"_cp,  // 177
    "idís,ití,,,"_cp,  // 181
    ",mar,,,",  // 185
    "dh,ainn,teá,adh,"_cp,  // 189
    "aimis,adh,aidís,tí,"_cp,  // 193
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < tense::kFirstNominal)
    fill(false, 7);
  else
    P.Clear(1, 7);
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  if (IsVowel(LastChar(w))) return 0;
  const int model = FirstMatch(w, {{"aigh", 4},
                                   {"áigh"_cp, 6},
                                   {"éigh"_cp, 6},
                                   {"óigh"_cp, 6},
                                   {"úigh"_cp, 6},
                                   {"ail", 40},
                                   {"ain", 41},
                                   {"air", 42},
                                   {"ais", 43},
                                   {"igh", 5}});
  if (model >= 0) return model;
  return LastVowelIsI(w) ? 2 : 1;
}

}  // namespace

void RegisterIrish() {
  using namespace marks;
  using namespace Taiv_ire;  // the module's routines
  static const LanguageDescriptor kDescriptor{
      .ids = {30},
      .folder = "celtic/irish",
      .unit = "Taiv_ire",
      .name = "Irish",
      .silCode = "GLE",
      .unitCode = "ire",
      .family = "Indo-European, Celtic, Insular, Goidelic",
      .sortedVerbList = false,
      .layout =
          "Dictionary lookup(20)/Nominal forms/+Verbal adjective(22)/Verbal noun(21)/-Indicative/"
          "+Present(0)/Past(4)/Imperfect(2)/Future(5)/-Conditional(7)/Imperative(8)/",
      .analyse = &Taiv_ire::AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s), R(TAMLOR_ROUTINE(Past), s),
                R(TAMLOR_ROUTINE(Preterite), s), R(TAMLOR_ROUTINE(FutureAndConditional), n),
                R(TAMLOR_ROUTINE(FutureAndConditional), n), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), s), R(TAMLOR_ROUTINE(VerbalNoun)),
                R(TAMLOR_ROUTINE(VerbalAdjective)), _, _},
      .traits = kLongWords,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 7,
      .pronounRowLength = 7,
      .guessModel = &GuessModel,
      .ruleTable = &C_ire::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

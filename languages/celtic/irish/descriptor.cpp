// Irish (language id 30): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/celtic/irish/taiv_ire.h"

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
    "3 pl.,Pass.,m\xE9,t\xFA,",  // 13
    "s\xE9,muid,sibh,siad,",  // 17
    "-,aim,ann,ann,",  // 21
    "aimid,ann,ann,tar,",  // 25
    "im,eann,eann,imid,",  // 29
    "eann,eann,tear,im,",  // 33
    ",,imid,,",  // 37
    ",thar,a\xEDm,a\xEDonn,",  // 41
    "a\xEDonn,a\xEDmid,a\xEDonn,a\xEDonn,",  // 45
    "a\xEDtear,\xEDm,\xEDonn,\xEDonn,",  // 49
    "\xEDmid,\xEDonn,\xEDonn,\xEDtear,",  // 53
    ",,,amar,",  // 57
    ",,adh,,",  // 61
    ",,eamar,,",  // 65
    ",eadh,,,",  // 69
    ",a\xEDomar,,,",  // 73
    "a\xEDodh,,,,",  // 77
    "\xEDomar,,,\xEDodh,",  // 81
    "ainn,t\xE1,adh,aimis,",  // 85
    "adh,aid\xEDs,ta\xED,inn,",  // 89
    "te\xE1,eadh,imis,eadh,",  // 93
    "id\xEDs,t\xED,a\xEDnn,a\xEDte\xE1,",  // 97
    "a\xEDodh,a\xEDmis,a\xEDodh,a\xED" "d\xEDs,",  // 101
    "a\xEDt\xED,\xEDnn,ite\xE1,\xEDodh,",  // 105
    "\xEDmis,\xEDodh,\xED" "d\xEDs,it\xED,",  // 109
    "faidh,faidh,faidh,faimid,",  // 113
    "faidh,faidh,far,fidh,",  // 117
    "fidh,fidh,fimid,fidh,",  // 121
    "fidh,fear,\xF3idh,\xF3idh,",  // 125
    "\xF3idh,\xF3imid,\xF3idh,\xF3idh,",  // 129
    "\xF3" "far,,,,",  // 133
    ",,,,",  // 137
    "fainn,f\xE1,fadh,faimis,",  // 141
    "fadh,faid\xEDs,fa\xED,finn,",  // 145
    "fe\xE1,feadh,fimis,feadh,",  // 149
    "fid\xEDs,f\xED,\xF3inn,\xF3" "f\xE1,",  // 153
    "\xF3" "dh,\xF3imis,\xF3" "dh,\xF3id\xEDs,",  // 157
    "\xF3" "fa\xED,,,,",  // 161
    ",,,,",  // 165
    "im,nn,nn,imid,",  // 169
    "nn,nn,itear,inn,",  // 173
    "ite\xE1,dh,imis,dh,",  // 177
    "id\xEDs,it\xED,,,",  // 181
    ",mar,,,",  // 185
    "dh,ainn,te\xE1,adh,",  // 189
    "aimis,adh,aid\xEDs,t\xED,",  // 193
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
  const int model = FirstMatch(w, {{"aigh", 4}, {"\xE1igh", 6}, {"\xE9igh", 6}, {"\xF3igh", 6}, {"\xFAigh", 6},
                                   {"ail", 40}, {"ain", 41}, {"air", 42}, {"ais", 43}, {"igh", 5}});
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
      .analyse = &Taiv_ire::AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s), R(TAMLOR_ROUTINE(Past), s), R(TAMLOR_ROUTINE(Preterite), s), R(TAMLOR_ROUTINE(FutureAndConditional), n), R(TAMLOR_ROUTINE(FutureAndConditional), n), _, R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), s), R(TAMLOR_ROUTINE(VerbalNoun)), R(TAMLOR_ROUTINE(VerbalAdjective)), _, _},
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

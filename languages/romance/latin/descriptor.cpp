// Latin (language id 9): the language's descriptor.
#include "kernel/con_triv.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "kernel/taivuta.h"
#include "languages/romance/latin/taiv_lat.h"
#include "languages/transcriptions.h"

namespace tamlor::C_lat {
// The rule table (c_lat.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_lat

namespace tamlor::Taiv_Lat {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Latin (9): 258 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "\xF6" ",\xE4" "s,at,\"\xE4" "mus,",  // 1
    "\"\xE4" "tis,ant,em,\xEB" "s,",  // 5
    "et,\"\xEB" "mus,\"\xEB" "tis,ent,",  // 9
    "\"\xE4" "bam,\"\xE4" "b\xE4" "s,\"\xE4" "bat,\xE4" "b\"\xE4" "mus,",  // 13
    "\xE4" "b\"\xE4" "tis,\"\xE4" "bant,\"\xE4" "rem,\"\xE4" "r\xEB" "s,",  // 17
    "\"\xE4" "ret,\xE4" "r\"\xEB" "mus,\xE4" "r\"\xEB" "tis,\"\xE4" "rent,",  // 21
    "\"\xE4" "v\xEF" ",\xE4" "v\"ist\xEF" ",\"\xE4" "vit,\"\xE4" "vimus,",  // 25
    "\xE4" "v\"istis,\xE4" "v\"\xEB" "runt,\"\xE4" "verim,\"\xE4" "veris,",  // 29
    "\"\xE4" "verit,\xE4" "v\"erimus,\xE4" "v\"eritis,\"\xE4" "verint,",  // 33
    "\"\xE4" "veram,\"\xE4" "ver\xE4" "s,\"\xE4" "verat,\xE4" "ver\"\xE4" "mus,",  // 37
    "\xE4" "ver\"\xE4" "tis,\"\xE4" "verant,\xE4" "v\"issem,\xE4" "v\"iss\xEB" "s,",  // 41
    "\xE4" "v\"isset,\xE4" "viss\"\xEB" "mus,\xE4" "viss\"\xEB" "tis,\xE4" "v\"issent,",  // 45
    "\"\xE4" "b\xF6" ",\"\xE4" "bis,\"\xE4" "bit,\"\xE4" "bimus,",  // 49
    "\"\xE4" "bitis,\"\xE4" "bunt,\"\xE4" "ver\xF6" ",\"\xE4" "veris,",  // 53
    "\"\xE4" "verit,\xE4" "v\"erimus,\xE4" "v\"eritis,\"\xE4" "verint,",  // 57
    "e\xF6" ",\xEB" "s,et,\"\xEB" "mus,",  // 61
    "\"\xEB" "tis,ent,eam,e\xE4" "s,",  // 65
    "eat,e\"\xE4" "mus,e\"\xE4" "tis,eant,",  // 69
    "\"\xEB" "bam,\"\xEB" "b\xE4" "s,\"\xEB" "bat,\xEB" "b\"\xE4" "mus,",  // 73
    "\xEB" "b\"\xE4" "tis,\"\xEB" "bant,\"\xEB" "rem,\"\xEB" "r\xEB" "s,",  // 77
    "\"\xEB" "ret,\xEB" "r\"\xEB" "mus,\xEB" "r\"\xEB" "tis,\"\xEB" "rent,",  // 81
    "u\xEF" ",u\"ist\xEF" ",\"uit,\"uimus,",  // 85
    "u\"istis,u\"\xEB" "runt,\"uerim,\"ueris,",  // 89
    "\"uerit,u\"erimus,u\"eritis,\"uerint,",  // 93
    "\"ueram,\"uer\xE4" "s,\"uerat,uer\"\xE4" "mus,",  // 97
    "uer\"\xE4" "tis,\"uerant,u\"issem,u\"iss\xEB" "s,",  // 101
    "u\"isset,uiss\"\xEB" "mus,uiss\"\xEB" "tis,u\"issent,",  // 105
    "\"\xEB" "b\xF6" ",\"\xEB" "bis,\"\xEB" "bit,\"\xEB" "bimus,",  // 109
    "\"\xEB" "bitis,\"\xEB" "bunt,\"uer\xF6" ",\"ueris,",  // 113
    "\"uerit,u\"erimus,u\"eritis,\"uerint,",  // 117
    "\xF6" ",is,it,imus,",  // 121
    "itis,unt,am,\xE4" "s,",  // 125
    "at,\"\xE4" "mus,\"\xE4" "tis,ant,",  // 129
    "\"\xEB" "bam,\"\xEB" "b\xE4" "s,\"\xEB" "bat,\xEB" "b\"\xE4" "mus,",  // 133
    "\xEB" "b\"\xE4" "tis,\"\xEB" "bant,erem,er\xEB" "s,",  // 137
    "eret,er\"\xEB" "mus,er\"\xEB" "tis,erent,",  // 141
    "\xEF" ",\"ist\xEF" ",it,imus,",  // 145
    "\"istis,\"\xEB" "runt,erim,eris,",  // 149
    "erit,\"erimus,\"eritis,erint,",  // 153
    "eram,er\xE4" "s,erat,er\"\xE4" "mus,",  // 157
    "er\"\xE4" "tis,erant,\"issem,\"iss\xEB" "s,",  // 161
    "\"isset,iss\"\xEB" "mus,iss\"\xEB" "tis,\"issent,",  // 165
    "am,\xEB" "s,et,\"\xEB" "mus,",  // 169
    "\"\xEB" "tis,ent,er\xF6" ",eris,",  // 173
    "erit,\"erimus,\"eritis,erint,",  // 177
    "i\xF6" ",\xEF" "s,it,\"\xEF" "mus,",  // 181
    "\"\xEF" "tis,iunt,iam,i\xE4" "s,",  // 185
    "iat,i\"\xE4" "mus,i\"\xE4" "tis,iant,",  // 189
    "i\"\xEB" "bam,i\"\xEB" "b\xE4" "s,i\"\xEB" "bat,i\xEB" "b\"\xE4" "mus,",  // 193
    "i\xEB" "b\"\xE4" "tis,i\"\xEB" "bant,\"\xEF" "rem,\"\xEF" "r\xEB" "s,",  // 197
    "\"\xEF" "ret,\xEF" "r\"\xEB" "mus,\xEF" "r\"\xEB" "tis,\"\xEF" "rent,",  // 201
    "\"\xEF" "v\xEF" ",\xEF" "v\"ist\xEF" ",\"\xEF" "vit,\"\xEF" "vimus,",  // 205
    "\xEF" "v\"istis,\xEF" "v\"\xEB" "runt,\"\xEF" "verim,\"\xEF" "veris,",  // 209
    "\"\xEF" "verit,\xEF" "v\"erimus,\xEF" "v\"eritis,\"\xEF" "verint,",  // 213
    "\"\xEF" "veram,\"\xEF" "ver\xE4" "s,\"\xEF" "verat,\xEF" "ver\"\xE4" "mus,",  // 217
    "\xEF" "ver\"\xE4" "tis,\"\xEF" "verant,\xEF" "v\"issem,\xEF" "v\"iss\xEB" "s,",  // 221
    "\xEF" "v\"isset,\xEF" "viss\"\xEB" "mus,\xEF" "viss\"\xEB" "tis,\xEF" "v\"issent,",  // 225
    "iam,i\xEB" "s,iet,i\"\xEB" "mus,",  // 229
    "i\"\xEB" "tis,ient,\"\xEF" "ver\xF6" ",\"\xEF" "veris,",  // 233
    "\"\xEF" "verit,\xEF" "v\"erimus,\xEF" "v\"eritis,\"\xEF" "verint,",  // 237
    "ego,t\xFC" ",is,n\xF6" "s,",  // 241
    "v\xF6" "s,i\xEF" ",ego,t\xFC" ",",  // 245
    "is,n\xF6" "s,v\xF6" "s,i\xEF" ",",  // 249
    "m\xEB" ",t\xEB" ",eum,n\xF6" "s,",  // 253
    "v\xF6" "s,e\xF6" "s,",  // 257
};
// clang-format on

// Code 20: the dictionary form, flags untouched.
Text DictionaryFormCode(TVerbRecord rec, int, const CodeEntry&) { return CallModuleRoutine(9, "DictionaryForm", rec); }

// Codes 33 to 244: the infinitives.
Text NumberedTense(TVerbRecord rec, int) {
  rec.Compound = 0;
  rec.Mood = 0;
  return BuildInfinitive(rec);
}

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const Options& opt = GlobalOptions();
  if (opt.LatinShowPronoun == 0) P.Clear();
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w, {{"iscor", 2}, {"escor", 75}, {"isco", 2}, {"esco", 75}, {"eor", 2}, {"ior", 4},
                          {"eo", 2}, {"io", 4}, {"or", 1}, {"o", 1}},
                      0);
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {9},
      .folder = "romance/latin",
      .unit = "Taiv_Lat",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past)), R(TAMLOR_ROUTINE(Preterite)), R(TAMLOR_ROUTINE(Future)), _, R(TAMLOR_ROUTINE(Pluperfect)), R(TAMLOR_ROUTINE(Imperative), 0, P::T), R(TAMLOR_ROUTINE(Infinitive)), R(TAMLOR_ROUTINE(Gerund)), R(TAMLOR_ROUTINE(Participle)), R(TAMLOR_ROUTINE(SecondParticiple)), _},
      .extraRoutines = {TAMLOR_ROUTINE(DictionaryForm)},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureKeepsRoutineForms | kSecondParticipleWithoutAuxiliary | kSecondParticipleKeepsRoutineForms | kPluperfectMasked,
      .codes = {CodeSlot(19, Slot::Pluperfect, 1, 0), CodeOwn(20, &DictionaryFormCode), CodeSlot(24, Slot::Preterite, 0, 1), CodeSlot(25, Slot::Pluperfect, 0, 1), CodeSlot(26, Slot::Preterite, 1, 1), CodeSlot(27, Slot::Pluperfect, 1, 1), CodeSlot(28, Slot::Imperative, 1, 0)},
      .numberedTense = &NumberedTense,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 240,
      .guessModel = &GuessModel,
      .ruleTable = &C_lat::GetRule,
      .transcribe = &transcription::ClassicalLatin,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_Lat

namespace tamlor::languages {

void RegisterLatin() { Taiv_Lat::Register(); }

}  // namespace tamlor::languages

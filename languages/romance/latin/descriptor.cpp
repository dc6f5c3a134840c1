// Latin (language id 9): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/module_toolkit.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "languages/common/code_page.h"
#include "languages/romance/latin/options.h"
#include "languages/romance/latin/taiv_lat.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::C_lat {
// The rule table (c_lat.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_lat

namespace tamlor::Taiv_lat {
namespace {

// The imperative: its routine's forms whatever the record's flags, filtered
// in its own order (unused persons, the mask of the simple or compound
// imperative, archaic forms).
Text ImperativeWhole(const CellCall& call) {
  // A cell without a routine gives an empty text. Imperative reads Compound from the record: 0
  // builds the present imperative, 1 the future one.
  return call.routineMood0 ? call.routineMood0(call.rec, 0) : Text();
}
// The steps run on one local text, each taking the result of the one before. The first rewrites it
// in place, while the other two return their result, which has to be assigned or returned to
// count.
Text ImperativeFilters(const CellCall& call, Text forms) {
  MarkUnusedPersonsInPlace(call.modelRule, call.verbRule, forms, call.ownIChoosesAuxiliaries);
  // The two imperatives are masked apart, 9 for the present and 19 for the future. These numbers
  // are not the layout's tense codes, which are 8 and 28.
  forms = ApplyDefectiveMask(call.verbRule, call.rec.Compound != 0 ? 19 : 9, forms);
  return FilterArchaicForms(forms);
}
// The descriptor attaches this pair to the Imperative cell alone.
constexpr CellHooks kImperative{.whole = &ImperativeWhole, .filters = &ImperativeFilters};

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Latin (9): 258 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "ö,äs,at,\"ämus,"_cp,  // 1
    "\"ätis,ant,em,ës,"_cp,  // 5
    "et,\"ëmus,\"ëtis,ent,"_cp,  // 9
    "\"äbam,\"äbäs,\"äbat,äb\"ämus,"_cp,  // 13
    "äb\"ätis,\"äbant,\"ärem,\"ärës,"_cp,  // 17
    "\"äret,är\"ëmus,är\"ëtis,\"ärent,"_cp,  // 21
    "\"ävï,äv\"istï,\"ävit,\"ävimus,"_cp,  // 25
    "äv\"istis,äv\"ërunt,\"äverim,\"äveris,"_cp,  // 29
    "\"äverit,äv\"erimus,äv\"eritis,\"äverint,"_cp,  // 33
    "\"äveram,\"äveräs,\"äverat,äver\"ämus,"_cp,  // 37
    "äver\"ätis,\"äverant,äv\"issem,äv\"issës,"_cp,  // 41
    "äv\"isset,äviss\"ëmus,äviss\"ëtis,äv\"issent,"_cp,  // 45
    "\"äbö,\"äbis,\"äbit,\"äbimus,"_cp,  // 49
    "\"äbitis,\"äbunt,\"äverö,\"äveris,"_cp,  // 53
    "\"äverit,äv\"erimus,äv\"eritis,\"äverint,"_cp,  // 57
    "eö,ës,et,\"ëmus,"_cp,  // 61
    "\"ëtis,ent,eam,eäs,"_cp,  // 65
    "eat,e\"ämus,e\"ätis,eant,"_cp,  // 69
    "\"ëbam,\"ëbäs,\"ëbat,ëb\"ämus,"_cp,  // 73
    "ëb\"ätis,\"ëbant,\"ërem,\"ërës,"_cp,  // 77
    "\"ëret,ër\"ëmus,ër\"ëtis,\"ërent,"_cp,  // 81
    "uï,u\"istï,\"uit,\"uimus,"_cp,  // 85
    "u\"istis,u\"ërunt,\"uerim,\"ueris,"_cp,  // 89
    "\"uerit,u\"erimus,u\"eritis,\"uerint,",  // 93
    "\"ueram,\"ueräs,\"uerat,uer\"ämus,"_cp,  // 97
    "uer\"ätis,\"uerant,u\"issem,u\"issës,"_cp,  // 101
    "u\"isset,uiss\"ëmus,uiss\"ëtis,u\"issent,"_cp,  // 105
    "\"ëbö,\"ëbis,\"ëbit,\"ëbimus,"_cp,  // 109
    "\"ëbitis,\"ëbunt,\"uerö,\"ueris,"_cp,  // 113
    "\"uerit,u\"erimus,u\"eritis,\"uerint,",  // 117
    "ö,is,it,imus,"_cp,  // 121
    "itis,unt,am,äs,"_cp,  // 125
    "at,\"ämus,\"ätis,ant,"_cp,  // 129
    "\"ëbam,\"ëbäs,\"ëbat,ëb\"ämus,"_cp,  // 133
    "ëb\"ätis,\"ëbant,erem,erës,"_cp,  // 137
    "eret,er\"ëmus,er\"ëtis,erent,"_cp,  // 141
    "ï,\"istï,it,imus,"_cp,  // 145
    "\"istis,\"ërunt,erim,eris,"_cp,  // 149
    "erit,\"erimus,\"eritis,erint,",  // 153
    "eram,eräs,erat,er\"ämus,"_cp,  // 157
    "er\"ätis,erant,\"issem,\"issës,"_cp,  // 161
    "\"isset,iss\"ëmus,iss\"ëtis,\"issent,"_cp,  // 165
    "am,ës,et,\"ëmus,"_cp,  // 169
    "\"ëtis,ent,erö,eris,"_cp,  // 173
    "erit,\"erimus,\"eritis,erint,",  // 177
    "iö,ïs,it,\"ïmus,"_cp,  // 181
    "\"ïtis,iunt,iam,iäs,"_cp,  // 185
    "iat,i\"ämus,i\"ätis,iant,"_cp,  // 189
    "i\"ëbam,i\"ëbäs,i\"ëbat,iëb\"ämus,"_cp,  // 193
    "iëb\"ätis,i\"ëbant,\"ïrem,\"ïrës,"_cp,  // 197
    "\"ïret,ïr\"ëmus,ïr\"ëtis,\"ïrent,"_cp,  // 201
    "\"ïvï,ïv\"istï,\"ïvit,\"ïvimus,"_cp,  // 205
    "ïv\"istis,ïv\"ërunt,\"ïverim,\"ïveris,"_cp,  // 209
    "\"ïverit,ïv\"erimus,ïv\"eritis,\"ïverint,"_cp,  // 213
    "\"ïveram,\"ïveräs,\"ïverat,ïver\"ämus,"_cp,  // 217
    "ïver\"ätis,\"ïverant,ïv\"issem,ïv\"issës,"_cp,  // 221
    "ïv\"isset,ïviss\"ëmus,ïviss\"ëtis,ïv\"issent,"_cp,  // 225
    "iam,iës,iet,i\"ëmus,"_cp,  // 229
    "i\"ëtis,ient,\"ïverö,\"ïveris,"_cp,  // 233
    "\"ïverit,ïv\"erimus,ïv\"eritis,\"ïverint,"_cp,  // 237
    "ego,tü,is,nös,"_cp,  // 241
    "vös,iï,ego,tü,"_cp,  // 245
    "is,nös,vös,iï,"_cp,  // 249
    "më,të,eum,nös,"_cp,  // 253
    "vös,eös,"_cp,  // 257
};
// clang-format on

// Code 20: the dictionary form, flags untouched.
Text DictionaryFormCode(TVerbRecord rec, int, const CodeEntry&) {
  // DictionaryForm sets Mood to 0 and copies Reflexive into Compound, so a deponent shows its
  // passive first person: "hortor" has the stem "hort", Present makes "hortö" of it, and the
  // passive list turns the final ö into "or".
  return AdaptTenseRoutine<&DictionaryForm>(rec, 0);
}

// The present active infinitive of the nominal forms; no other code above 32
// has a Latin tense.
constexpr int kInfinitiveCode = 40;
// Gives an empty text for every code but 40. That code stands for the active infinitive, and
// Compound 1 means passive in the Latin routines, so both flags are cleared first; rec is a copy,
// and the caller's record keeps its own.
Text NumberedTense(TVerbRecord rec, int code) {
  if (code != kInfinitiveCode) return Text();
  rec.Compound = 0;
  rec.Mood = 0;
  return BuildInfinitive(rec);
}

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  // The option is read at each call, so a change shows in the next column built. Its default of 0
  // empties the column.
  if (LatinOptions().showPronoun == 0) P.Clear();
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  // Longer endings must stand before the shorter ones they contain: "floresco" has to meet "esco"
  // (75) before "o" (1), and "audio" has to meet "io" (4). The result is a model number, not a
  // class; for 75 AnalyseVerb sets class 3 and, unless the verb's own rule has a "3a" item, adds
  // the items that rule out the perfect system.
  return FirstMatchOr(w,
                      {{"iscor", 2},
                       {"escor", 75},
                       {"isco", 2},
                       {"esco", 75},
                       {"eor", 2},
                       {"ior", 4},
                       {"eo", 2},
                       {"io", 4},
                       {"or", 1},
                       {"o", 1}},
                      0);
}

}  // namespace

// Ties the layout's tense codes to the routines. A CodeSlot entry gives the code, the slot, then
// Compound and Mood: code 25 runs Pluperfect with 0 and 1, the active pluperfect subjunctive, and
// code 19 runs it with 1 and 0, the passive indicative. No auxiliary is configured, since
// PerfectPassive itself joins the participle to the form of "to be".
const LanguageDescriptor& Descriptor() {
  // The routines find endings by position: slot = 60 * (class - 1) + group + person. The first
  // person of the class 1 pluperfect subjunctive is slot 0 + 42 + 1 = 43, äv"issem. Four classes
  // fill slots 1 to 240 and the pronouns start right after pronounBase, so a field added to or
  // dropped from kEndings shifts everything behind it.
  static const LanguageDescriptor kDescriptor{
      .ids = {9},
      .folder = "romance/latin",
      .unit = "Taiv_lat",
      .name = "Latin",
      .silCode = "LAT",
      .unitCode = "lat",
      .family = "Indo-European, Italic, Latino-Faliscan",
      .reverseLookup = true,
      .layout =
          "Dictionary lookup(20)/Nominal forms(40|30|22|32|21||23)/Active/+Indicative/+Present(0)/"
          "Imperfect(2)/Future(5)/Perfect(4)/Pluperfect(9)/Future II(6)/-Subjunctive/+Present(1)/"
          "Imperfect(3)/Perfect(24)/Pluperfect(25)/-Imperative/+Present(8)/Future(28)/--Passive/"
          "+Indicative/+Present(10)/Imperfect(12)/Future(15)/Perfect(14)/Pluperfect(19)/"
          "Future II(16)/-Subjunctive/+Present(11)/Imperfect(13)/Perfect(26)/Pluperfect(27)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past)), R(TAMLOR_ROUTINE(Preterite)),
                R(TAMLOR_ROUTINE(Future)), _, R(TAMLOR_ROUTINE(Pluperfect)),
                R(TAMLOR_ROUTINE(Imperative), 0, &kImperative), R(TAMLOR_ROUTINE(Infinitive)),
                R(TAMLOR_ROUTINE(Gerund)), R(TAMLOR_ROUTINE(Participle)),
                R(TAMLOR_ROUTINE(SecondParticiple)), _},
      .auxiliaryMode = AuxiliaryMode::None,
      .traits = kFutureKeepsRoutineForms | kSecondParticipleWithoutAuxiliary |
                kSecondParticipleKeepsRoutineForms | kPluperfectMasked,
      .codes = {CodeSlot(19, Slot::Pluperfect, 1, 0), CodeOwn(20, &DictionaryFormCode),
                CodeSlot(24, Slot::Preterite, 0, 1), CodeSlot(25, Slot::Pluperfect, 0, 1),
                CodeSlot(26, Slot::Preterite, 1, 1), CodeSlot(27, Slot::Pluperfect, 1, 1),
                CodeSlot(28, Slot::Imperative, 1, 0)},
      .numberedTense = &NumberedTense,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 240,
      .guessModel = &GuessModel,
      .ruleTable = &C_lat::GetRule,
      .options = &kLatinOptionSection,
      .transcribe = &transcription::ClassicalLatin,
      .typing = &typing::kLatin,
  };
  // The static is built on the first call and lives until the program ends, so callers may keep
  // the reference.
  return kDescriptor;
}

}  // namespace tamlor::Taiv_lat

namespace tamlor::languages {

// Forwards to Register in taiv_lat.cpp, which passes Descriptor() to RegisterLanguage.
void RegisterLatin() { Taiv_lat::Register(); }

}  // namespace tamlor::languages

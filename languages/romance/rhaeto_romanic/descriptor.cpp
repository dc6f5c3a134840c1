// Rhaeto romanic (language id 56): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "languages/common/code_page.h"
#include "languages/romance/rhaeto_romanic/taiv_rha.h"

namespace tamlor::C_rha {
// The rule table (c_rha.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_rha

namespace tamlor::Taiv_rha {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Rhaeto-Romanic (56): 114 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "el,as,a,ein,",  // 1
    "eis,an,eschel,eschas,",  // 5
    "escha,in,is,eschan,",  // 9
    "el,as,a,in,",  // 13
    "is,an,i,ies,",  // 17
    "i,eien,eies,ien,",  // 21
    "eschi,eschies,eschi,îen,"_cp,  // 25
    "îes,eschien,i,ies,"_cp,  // 29
    "i,îen,îes,ien,"_cp,  // 33
    "avel,avas,ava,avan,",  // 37
    "avas,avan,evel,evas,",  // 41
    "eva,evan,evas,evan,",  // 45
    "ass,asses,ass,assen,",  // 49
    "asses,assen,ess,esses,",  // 53
    "ess,essen,esses,essen,",  // 57
    "assi,assies,assi,assien,",  // 61
    "assies,assien,essi,essies,",  // 65
    "essi,essien,essies,essien,",  // 69
    "avi,avies,avi,avien,",  // 73
    "avies,avien,evi,evies,",  // 77
    "evi,evien,evies,evien,",  // 81
    "jeu,ti,el,nus,",  // 85
    "vus,els,jeu,ti,",  // 89
    "el,nus,vus,els,",  // 93
    "i,ies,i,ien,",  // 97
    "ies,ien,ss,sses,",  // 101
    "ss,ssen,sses,ssen,",  // 105
    "ssi,ssies,ssi,ssien,",  // 109
    "ssies,ssien,",  // 113
};
// clang-format on

// Codes 41 to 244: the conditional forms by code.
Text NumberedTense(TVerbRecord rec, int code) {
  // 41-48, the conditional's tenses; no other code above 32 has forms.
  if (code < 41 || code > 48) return Text();
  return AdaptTenseRoutine<&ConditionalByCode>(rec, code - 40);
}

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  const bool refl = P.rec.Reflexive != 0;
  auto pronoun = [&P](bool set, int i) { return P.Pronoun(set, i); };
  auto fillWhereForms = [&P](auto pronounOf, std::string_view emptyItem) {
    P.FillWhereForms(pronounOf, emptyItem);
  };
  if (c >= 41 && c <= 99) fillWhereForms([&](int i) { return pronoun(refl, i); }, "");
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) { return FirstMatchOr(w, {{"ar", 1}, {"er", 2}, {"ir", 4}}, 0); }

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {56},
      .folder = "romance/rhaeto_romanic",
      .unit = "Taiv_rha",
      .name = "Rhaeto-Romanic",
      .silCode = "ROH",
      .unitCode = "rha",
      .family =
          "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Gallo-Romance, "
          "Gallo-Rhaetian, Rhaetian",
      .layout =
          "Nominal forms(20|30|21|31|22|32)/Indicative/+Present(0|10)/Imperfect(2|12)/"
          "Future(5|15)/-Subjunctive/+Present(1|11)/Imperfect(3|13)/Future(6|16)/-Conditional/"
          "+Present(41|42|43|44)/Future(45|46|47|48)/-Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past)), _, R(TAMLOR_ROUTINE(Future)),
                _, _, R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive)),
                R(TAMLOR_ROUTINE(Gerund)), R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliaryMode = AuxiliaryMode::Item,
      // An own rule's "I" gives the verb both auxiliaries; it does not mark
      // the persons other than the third singular unused.
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kOwnRuleIBothAuxiliaries,
      .numberedTense = &NumberedTense,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 84,
      .guessModel = &GuessModel,
      .ruleTable = &C_rha::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_rha

namespace tamlor::languages {

void RegisterRhaetoRomanic() { Taiv_rha::Register(); }

}  // namespace tamlor::languages

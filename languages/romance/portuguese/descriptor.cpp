// Portuguese (language id 2): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/module_toolkit.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "languages/common/code_page.h"
#include "languages/romance/portuguese/options.h"
#include "languages/romance/portuguese/taiv_por.h"

namespace tamlor::C_por {
// The rule table (c_por.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_por

namespace tamlor::Taiv_por {
namespace {

// The compound preterite: the auxiliary's present with the participle.
Text CompoundPreterite(const CellCall& call) {
  TVerbRecord rec = call.rec;
  rec.Compound = 0;
  Text participle = BuildParticiple(rec, 0);
  LoadAuxiliary(rec);
  const TenseRoutine present = CellRoutine(rec.LanguageId, Slot::Present, false);
  return BuildCompoundTense(present ? present(rec, 0) : Text(), "", participle, rec.LanguageId, 0,
                            rec.Mood);
}
constexpr CellHooks kPreterite{.compound = &CompoundPreterite};

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Portuguese (2): 150 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "o,as,a,amos,",  // 1
    "ais,am,o,es,",  // 5
    "e,emos,eis,em,",  // 9
    "o,es,e,imos,",  // 13
    "is,em,eio,ês,"_cp,  // 17
    "ê,emos,edes,êem,"_cp,  // 21
    "io,is,i,imos,",  // 25
    "ides,iem,ava,avas,",  // 29
    "ava,ávamos,áveis,avam,"_cp,  // 33
    "ia,ias,ia,íamos,"_cp,  // 37
    "íeis,iam,ía,ías,"_cp,  // 41
    "ía,íamos,íeis,íam,"_cp,  // 45
    "a,as,a,amos,",  // 49
    "eis,am,ei,aste,",  // 53
    "ou,ámos,astes,aram,"_cp,  // 57
    "i,este,eu,emos,",  // 61
    "estes,eram,i,iste,",  // 65
    "iu,imos,istes,iram,",  // 69
    "í,íste,iu,ímos,"_cp,  // 73
    "ístes,íram,e,este,"_cp,  // 77
    "e,emos,estes,eram,",  // 81
    ",este,,amos,",  // 85
    "eis,am,asse,asses,",  // 89
    "asse,ássemos,ásseis,assem,"_cp,  // 93
    "esse,esses,esse,êssemos,"_cp,  // 97
    "êsseis,essem,isse,isses,"_cp,  // 101
    "isse,íssemos,ísseis,issem,"_cp,  // 105
    "ara,aras,ara,áramos,"_cp,  // 109
    "áreis,aram,era,eras,"_cp,  // 113
    "era,êramos,êreis,eram,"_cp,  // 117
    "ira,iras,ira,íramos,"_cp,  // 121
    "íreis,iram,ei,ás,"_cp,  // 125
    "á,emos,eis,ão,"_cp,  // 129
    ",es,,mos,",  // 133
    "des,em,eu,tu,",  // 137
    "ele,nós,vós,eles,"_cp,  // 141
    "-me,-te,-se,-nos,",  // 145
    "-vos,-se,",  // 149
};
// clang-format on

// The perfect auxiliary follows the option.
const char* AuxiliaryVerb() { return PortugueseOptions().auxiliaryTer != 0 ? "ter" : "haver"; }

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const bool refl = P.rec.Reflexive != 0;
  if (PortugueseOptions().showPronoun == 0 || refl) P.Clear();
}

// The model guessed from the infinitive's ending; 0 when there is no guess
// (the analysis then takes the regular model of the class). The -uar verbs
// are regular (atuo, atuas); the -uir verbs after any letter but g and q
// stress their i (atribuis, atribui, atribu\xEDmos).
int GuessModel(const Text& w) {
  return FirstMatchOr(w,
                      {{"guar", 10},
                       {"guir", 23},
                       {"guer", 30},
                       {"quar", 45},
                       {"ear", 50},
                       {"cer", 2},
                       {"car", 34},
                       {"gar", 40},
                       {"ger", 27},
                       {"zer", 38},
                       {"cir", 99},
                       {"zir", 73},
                       {"gir", 22},
                       {"çar"_cp, 16},
                       {"iar", 7},
                       {"quir", 0},
                       {"uir", 56}},
                      0);
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {2},
      .folder = "romance/portuguese",
      .unit = "Taiv_por",
      .name = "Portuguese",
      .silCode = "POR",
      .unitCode = "por",
      .family =
          "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Ibero-Romance, "
          "West Iberian, Portuguese-Galician",
      .nlsId = 22,
      .reverseLookup = true,
      .layout =
          "Nominal forms(20|30|21|31|22|32)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4)/"
          "Future(5|15)/Pluperfect(9|19)/-Subjunctive/+Present(1|11)/Past(3|13)/Future(6|16)/"
          "-Conditional(7|17)/Imperative(8)/Inflected infinitive(18|28)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s),
                R2(TAMLOR_ROUTINE(Past), TAMLOR_ROUTINE(PreteriteStemTenses), V0 | c),
                R(TAMLOR_ROUTINE(PreteriteStemTenses), V1 | m,
                  AuxiliaryCompound{.preteriteMask = {11, 12}}, &kPreterite),
                R2(TAMLOR_ROUTINE(FutureAndConditional), TAMLOR_ROUTINE(PreteriteStemTenses)),
                R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(PreteriteStemTenses), V0 | m, FromAuxiliary()),
                R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), c),
                R(TAMLOR_ROUTINE(Gerund)), R(TAMLOR_ROUTINE(Participle)), _,
                R(TAMLOR_ROUTINE(InflectedInfinitive), m, FromChosenAuxiliary())},
      .auxiliaryMode = AuxiliaryMode::Own,
      .auxiliaryVerb = &AuxiliaryVerb,
      .traits = kPluperfectMasked | kPluperfectVariant0 | kInflectedInfinitiveMasked |
                kInflectedInfinitiveFiltered,
      .codes = {CodeSlot(10, Slot::Preterite, 1, 0), CodeSlot(11, Slot::Preterite, 1, 1),
                CodeSlot(19, Slot::Pluperfect, 1, 0),
                CodeSlot(28, Slot::InflectedInfinitive, 1, 0)},
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 138,
      .guessModel = &GuessModel,
      .ruleTable = &C_por::GetRule,
      .compoundJoin = CompoundJoin::Plain,
      .firstParticipleAlternative = true,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
      .options = &kPortugueseOptionSection,
      .archaicCompoundPerson5 = &PortugueseOptions().archaicVos,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_por

namespace tamlor::languages {

void RegisterPortuguese() { Taiv_por::Register(); }

}  // namespace tamlor::languages

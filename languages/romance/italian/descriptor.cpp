// Italian (language id 4): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "languages/common/code_page.h"
#include "languages/common/compound_joins.h"
#include "languages/romance/italian/taiv_ita.h"

namespace tamlor::C_ita {
// The rule table (c_ita.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_ita

namespace tamlor::Taiv_ita {
namespace {

// The compound tenses: after the second auxiliary (essere) the plural
// participle replaces its last letter by "i".
Text JoinCompound(const CompoundParts& parts) {
  return JoinWithPluralAgreement(parts, [](Text form) {
    SetCharAt(form, Length(form), 'i');
    return form;
  });
}

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Italian (4): 138 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "o,i,a,iamo,",  // 1
    "ate,ano,o,i,",  // 5
    "e,iamo,ete,ono,",  // 9
    "o,i,e,iamo,",  // 13
    "ite,ono,i,i,",  // 17
    "i,iamo,iate,ino,",  // 21
    "a,a,a,iamo,",  // 25
    "iate,ano,avo,avi,",  // 29
    "ava,avamo,avate,avano,",  // 33
    "evo,evi,eva,evamo,",  // 37
    "evate,evano,ivo,ivi,",  // 41
    "iva,ivamo,ivate,ivano,",  // 45
    "ai,asti,ò,ammo,"_cp,  // 49
    "aste,arono,ei,esti,",  // 53
    "é,emmo,este,erono,"_cp,  // 57
    "ii,isti,ì,immo,"_cp,  // 61
    "iste,irono,assi,assi,",  // 65
    "asse,assimo,aste,assero,",  // 69
    "essi,essi,esse,essimo,",  // 73
    "este,essero,issi,issi,",  // 77
    "isse,issimo,iste,issero,",  // 81
    "erò,erai,erà,eremo,"_cp,  // 85
    "erete,eranno,irò,irai,"_cp,  // 89
    "irà,iremo,irete,iranno,"_cp,  // 93
    "erei,eresti,erebbe,eremmo,",  // 97
    "ereste,erebbero,irei,iresti,",  // 101
    "irebbe,iremmo,ireste,irebbero,",  // 105
    "vi,,ve,,",  // 109
    ",vero,si,,",  // 113
    "se,,,sero,",  // 117
    "etti,,ette,,",  // 121
    ",ettero,io,tu,",  // 125
    "lui,noi,voi,loro,",  // 129
    "mi,ti,si,ci,",  // 133
    "vi,si,",  // 137
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w,
                      {{"ziare", 24},
                       {"liare", 12},
                       {"giare", 11},
                       {"ciare", 10},
                       {"gare", 9},
                       {"care", 8},
                       {"iare", 19},
                       {"ere", 4},
                       {"ire", 6},
                       {"are", 3}},
                      0);
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {4},
      .folder = "romance/italian",
      .unit = "Taiv_ita",
      .name = "Italian",
      .silCode = "ITN",
      .unitCode = "ita",
      .family = "Indo-European, Italic, Romance, Italo-Western, Italo-Dalmatian",
      .reverseLookup = true,
      .layout =
          "Nominal "
          "forms(20|30|21|31|23|32|22)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/"
          "Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c),
                R2(TAMLOR_ROUTINE(Past), TAMLOR_ROUTINE(PreteriteStemTenses), V0 | c),
                R(TAMLOR_ROUTINE(PreteriteStemTenses), V1 | m | c),
                R(TAMLOR_ROUTINE(FutureAndConditional), m | c),
                R(TAMLOR_ROUTINE(FutureAndConditional), m | c), _,
                R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), c),
                R(TAMLOR_ROUTINE(Gerund), c), R(TAMLOR_ROUTINE(Participle)),
                R(TAMLOR_ROUTINE(SecondParticiple), c), _},
      .auxiliary = "avere/essere/",
      .auxiliaryMode = AuxiliaryMode::Item,
      .traits = kFutureWithoutAuxiliary | kConditionalWithoutAuxiliary,
      .compoundByRoutine = SlotBit(Slot::Future) | SlotBit(Slot::Conditional) |
                           SlotBit(Slot::SecondParticiple) | SlotBit(Slot::Gerund),
      .endings = kEndings,
      .pronounBase = 126,
      .guessModel = &GuessModel,
      .ruleTable = &C_ita::GetRule,
      .compoundJoin = CompoundJoin::Own,
      .ownJoin = &JoinCompound,
      .reflexiveSpelling = ReflexiveSpelling::ReplacesLast,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_ita

namespace tamlor::languages {

void RegisterItalian() { Taiv_ita::Register(); }

}  // namespace tamlor::languages

// Old occitan (language id 55): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "languages/common/code_page.h"
#include "languages/romance/old_occitan/taiv_ooc.h"

namespace tamlor::C_ooc {
// The rule table (c_ooc.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_ooc

namespace tamlor::Taiv_ooc {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Old Occitan (55): 108 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",as,a,ám,"_cp,  // 1
    "átz,an,,z,"_cp,  // 5
    ",ém,étz,on,"_cp,  // 9
    ",z,,ém,"_cp,  // 13
    "étz,on,a,as,"_cp,  // 17
    "a,ám,átz,an,"_cp,  // 21
    "áva,ávas,áva,avám,"_cp,  // 25
    "avátz,ávan,ía,ías,"_cp,  // 29
    "ía,iám,iátz,ían,"_cp,  // 33
    "arái,arás,ará,arém,"_cp,  // 37
    "arétz,arán,(i)rái,(i)rás,"_cp,  // 41
    "(i)rá,(i)rém,(i)rétz,(i)rán,"_cp,  // 45
    "ái,ás,á,ém,"_cp,  // 49
    "étz,án,aría,arías,"_cp,  // 53
    "aría,aríam,aríatz,arían,"_cp,  // 57
    "(i)ría,(i)rías,(i)ría,(i)ríam,"_cp,  // 61
    "(i)ríatz,(i)rían,éi,ést,"_cp,  // 65
    "ét,ém,étz,éron,"_cp,  // 69
    "í,íst,í(t),ím,"_cp,  // 73
    "ítz,íron,,,"_cp,  // 77
    ",,,,",  // 81
    "1sg,2sg,3sg,1pl,",  // 85
    "2pl,3pl,1sg,2sg,",  // 89
    "3sg,1pl,2pl,3pl,",  // 93
    "s,sses,s,ssém,"_cp,  // 97
    "ssétz,sson,ra,ras,"_cp,  // 101
    "ra,rám,rátz,ran,"_cp,  // 105
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w, {{"ar", 3}, {"ir", 24}, {"er", 31}, {"re", 31}}, 0);
}

// The codes the page has no place for: no forms.
Text NotInLayout(TVerbRecord, int, const CodeEntry&) { return Text(); }

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {55},
      .folder = "romance/old_occitan",
      .unit = "Taiv_ooc",
      .name = "Old Occitan",
      .silCode = "XLNC",
      .unitCode = "ooc",
      .family =
          "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Ibero-Romance, "
          "Oc",
      .layout =
          "Nominal forms(20||21||22)/Indicative/+Present(0)/Past(2)/Preterite(4)/Future(5)/"
          "-Subjunctive/+Present(1)/Past(3)/-Conditional(7|9)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s),
                R2(TAMLOR_ROUTINE(Past), TAMLOR_ROUTINE(PreteriteStemTenses), V0 | s),
                R(TAMLOR_ROUTINE(PreteriteStemTenses), s),
                R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(PreteriteStemTenses), V1 | Mood1),
                R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), s),
                R(TAMLOR_ROUTINE(Gerund)), R(TAMLOR_ROUTINE(Participle)), _, _},
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary |
                kGerundWithoutAuxiliary | kGerundKeepsRoutineForms | kPluperfectMasked,
      .codes = {CodeOwn(15, &NotInLayout), CodeOwn(17, &NotInLayout), CodeOwn(31, &NotInLayout)},
      .endings = kEndings,
      .pronounBase = 84,
      .guessModel = &GuessModel,
      .ruleTable = &C_ooc::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Prefixed,
      .elidedReflexive = true,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_ooc

namespace tamlor::languages {

void RegisterOldOccitan() { Taiv_ooc::Register(); }

}  // namespace tamlor::languages

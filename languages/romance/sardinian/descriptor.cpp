// Sardinian (language id 12): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "languages/common/code_page.h"
#include "languages/romance/sardinian/taiv_sar.h"

namespace tamlor::C_sar {
// The rule table (c_sar.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_sar

namespace tamlor::Taiv_sar {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Sardinian (Logudorese) (12): 96 fields.
// Mended: the present subjunctive of the second and third classes is
// -a, -as, -at, -amus, -ades, -ant (slots 25-36; tima, dorma).
// clang-format off
constexpr const char* kEndings[] = {
    "o,as,at,amus,",  // 1
    "ades,ant,o,es,",  // 5
    "et,imus,ides,ent,",  // 9
    "o,is,it,imus,",  // 13
    "ides,int,e,es,",  // 17
    "et,emus,edes,ent,",  // 21
    "a,as,at,amus,",  // 25
    "ades,ant,a,as,",  // 29
    "at,amus,ades,ant,",  // 33
    "aia,aias,aiat,aiamus,",  // 37
    "aiades,aiant,ia,ias,",  // 41
    "iat,iamus,iazis,iant,",  // 45
    "ere,eres,eret,eremus,",  // 49
    "erezes,erent,esi,esti,",  // 53
    "esit,emus,ezis,eint,",  // 57
    "ére,éres,éret,erèmus,"_cp,  // 61
    "erèzis,erent,ére,éres,"_cp,  // 65
    "éret,erémus,erézis,èrent,"_cp,  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    "eo;deo,tue,isse,nois,",  // 85
    "bois,issos,me,te,",  // 89
    "se,nos,vos,se,",  // 93
};
// clang-format on

// The model of an unlisted verb: the class of its ending.
int GuessModel(const Text& w) {
  return prefix::FirstMatchOr(w, {{"are", 1}, {"ere", 2}, {"ire", 3}}, 0);
}

// The codes the page has no place for: no forms.
Text NotInLayout(TVerbRecord, int, const CodeEntry&) { return Text(); }

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {12},
      .folder = "romance/sardinian",
      .unit = "Taiv_sar",
      .name = "Sardinian (Logudorese)",
      .silCode = "SRC",
      .unitCode = "sar",
      .family = "Indo-European, Italic, Romance, Southern, Sardinian",
      // The layout has the gerund and its compound, no present participle.
      .layout =
          "Nominal forms(20|30|21|31|22)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/"
          "Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c), R(TAMLOR_ROUTINE(Past), c),
                R(TAMLOR_ROUTINE(Preterite), s), R(TAMLOR_ROUTINE(FutureAndConditional)),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), c), R(TAMLOR_ROUTINE(Gerund)),
                R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliary = "aere/essere/",
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      // An own "I" chooses both auxiliaries; it does not mean "third person only".
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary |
                kOwnRuleIBothAuxiliaries,
      .codes = {CodeOwn(6, &NotInLayout), CodeOwn(16, &NotInLayout)},
      .endings = kEndings,
      .pronounBase = 84,
      .guessModel = &GuessModel,
      .ruleTable = &C_sar::GetRule,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_sar

namespace tamlor::languages {

void RegisterSardinian() { Taiv_sar::Register(); }

}  // namespace tamlor::languages

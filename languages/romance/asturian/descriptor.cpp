// Asturian (language id 16): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_rows.h"
#include "languages/common/code_page.h"
#include "languages/romance/asturian/taiv_ast.h"

namespace tamlor::C_ast {
// The rule table (c_ast.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_ast

namespace tamlor::Taiv_ast {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Asturian (16): 108 fields.
// Mended: the second row holds the reflexive pronouns; the pluperfect's
// person 3 is "ara" (slot 63); the accents follow Asturian spelling: the
// subjunctive's person 5 "\xE9is", "\xE1is" (slots 23, 29, 35), the imperfect
// "abeis" (41, as "areis") and "\xEDa, \xEDes, \xEDa, \xEDen" (43-45, 48).
// clang-format off
constexpr const char* kEndings[] = {
    "o,es,a,amos,",  // 1
    "áis,en,o,es,"_cp,  // 5
    "e,emos,éis,en,"_cp,  // 9
    "o,es,e,imos,",  // 13
    "ís,en,e,es,"_cp,  // 17
    "e,emos,éis,en,"_cp,  // 21
    "a,as,a,amos,",  // 25
    "áis,an,a,as,"_cp,  // 29
    "a,amos,áis,an,"_cp,  // 33
    "aba,abas,aba,ábemos,"_cp,  // 37
    "abeis,aben,ía,íes,"_cp,  // 41
    "ía,íemos,íeis,íen,"_cp,  // 45
    "are,ares,are,áremos,"_cp,  // 49
    "areis,aren,iere,ieres,",  // 53
    "iere,iéremos,iereis,ieren,"_cp,  // 57
    "ara,aras,ara,áramos,"_cp,  // 61
    "arais,aran,iera,ieras,",  // 65
    "iera,iéramos,ierais,ieran,"_cp,  // 69
    "é,ás,á,emos,"_cp,  // 73
    "éis,án,ía,íes,"_cp,  // 77
    "ía,íemos,íeis,íen,"_cp,  // 81
    "yo,tu,él,nos,"_cp,  // 85
    "vos,ellos,me,te,",  // 89
    "se,nos,vos,se,",  // 93
    "é,asti,ó,emos,"_cp,  // 97
    "astis,aron,í,isti,"_cp,  // 101
    "ió,imos,itis,iron,"_cp,  // 105
};
// clang-format on

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {16},
      .folder = "romance/asturian",
      .unit = "Taiv_ast",
      .name = "Asturian",
      .silCode = "AST",
      .unitCode = "ast",
      .family =
          "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Ibero-Romance, "
          "West Iberian, Asturo-Leonese",
      .layout =
          "Nominal forms(20||21||22)/Indicative/+Present(0|10)/Imperfect(2|12)/Preterite(4|14)/"
          "Future(5|15)/Pluperfect(9)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/"
          "Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c), R(TAMLOR_ROUTINE(Past), c),
                R(TAMLOR_ROUTINE(Preterite), m, FromChosenAuxiliary(15)),
                R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), R(TAMLOR_ROUTINE(Pluperfect), V0 | sm),
                R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), c),
                R(TAMLOR_ROUTINE(Gerund)), R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliary = "tener",
      .traits = kPluperfectMasked | kPluperfectVariant0,
      .endings = kEndings,
      .pronounBase = 84,
      .ruleTable = &C_ast::GetRule,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_ast

namespace tamlor::languages {

void RegisterAsturian() { Taiv_ast::Register(); }

}  // namespace tamlor::languages

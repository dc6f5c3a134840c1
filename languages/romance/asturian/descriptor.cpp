// Asturian (language id 16): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_rows.h"
#include "kernel/taivuta.h"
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
    "\xE1" "is,en,o,es,",  // 5
    "e,emos,\xE9" "is,en,",  // 9
    "o,es,e,imos,",  // 13
    "\xED" "s,en,e,es,",  // 17
    "e,emos,\xE9" "is,en,",  // 21
    "a,as,a,amos,",  // 25
    "\xE1" "is,an,a,as,",  // 29
    "a,amos,\xE1" "is,an,",  // 33
    "aba,abas,aba,\xE1" "bemos,",  // 37
    "abeis,aben,\xED" "a,\xED" "es,",  // 41
    "\xED" "a,\xED" "emos,\xED" "eis,\xED" "en,",  // 45
    "are,ares,are,\xE1" "remos,",  // 49
    "areis,aren,iere,ieres,",  // 53
    "iere,i\xE9" "remos,iereis,ieren,",  // 57
    "ara,aras,ara,\xE1" "ramos,",  // 61
    "arais,aran,iera,ieras,",  // 65
    "iera,i\xE9" "ramos,ierais,ieran,",  // 69
    "\xE9" ",\xE1" "s,\xE1" ",emos,",  // 73
    "\xE9" "is,\xE1" "n,\xED" "a,\xED" "es,",  // 77
    "\xED" "a,\xED" "emos,\xED" "eis,\xED" "en,",  // 81
    "yo,tu,\xE9" "l,nos,",  // 85
    "vos,ellos,me,te,",  // 89
    "se,nos,vos,se,",  // 93
    "\xE9" ",asti,\xF3" ",emos,",  // 97
    "astis,aron,\xED" ",isti,",  // 101
    "i\xF3" ",imos,itis,iron,",  // 105
};
// clang-format on

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {16},
      .folder = "romance/asturian",
      .unit = "Taiv_ast",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c), R(TAMLOR_ROUTINE(Past), c), R(TAMLOR_ROUTINE(Preterite), m, P::P), R(TAMLOR_ROUTINE(FutureAndConditional), m), R(TAMLOR_ROUTINE(FutureAndConditional), m), R(TAMLOR_ROUTINE(Pluperfect), V0 | sm), R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), c), R(TAMLOR_ROUTINE(Gerund)), R(TAMLOR_ROUTINE(Participle)), _, _},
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

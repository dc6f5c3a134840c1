// Asturian (language id 16): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::C_ast {
// The rule table (c_ast.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_ast

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Asturian (16): 108 fields.
// Mended: the second row holds the reflexive pronouns.
// clang-format off
constexpr const char* kEndings[] = {
    "o,es,a,amos,",  // 1
    "\xE1" "is,en,o,es,",  // 5
    "e,emos,\xE9" "is,en,",  // 9
    "o,es,e,imos,",  // 13
    "\xED" "s,en,e,es,",  // 17
    "e,emos,eis,en,",  // 21
    "a,as,a,amos,",  // 25
    "ais,an,a,as,",  // 29
    "a,amos,ais,an,",  // 33
    "aba,abas,aba,\xE1" "bemos,",  // 37
    "\xE1" "beis,aben,ia,ies,",  // 41
    "ia,\xED" "emos,\xED" "eis,ien,",  // 45
    "are,ares,are,\xE1" "remos,",  // 49
    "areis,aren,iere,ieres,",  // 53
    "iere,i\xE9" "remos,iereis,ieren,",  // 57
    "ara,aras,ar,\xE1" "ramos,",  // 61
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

void RegisterAsturian() {
  using namespace marks;
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {16},
      .folder = "romance/asturian",
      .unit = "Taiv_ast",
      .hasRow = true,
      .cells = {R("Present", c), R("Past", c), R("Preterite", m, P::P), R("FutureAndConditional", m), R("FutureAndConditional", m), R("Pluperfect", V0 | sm), R("Imperative", sm), R("Infinitive", c), R("Gerund"), R("Participle"), _, _},
      .auxiliary = "tener",
      .traits = kPluperfectMasked | kPluperfectVariant0,
      .endings = kEndings,
      .pronounBase = 84,
      .ruleTable = &C_ast::GetRule,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

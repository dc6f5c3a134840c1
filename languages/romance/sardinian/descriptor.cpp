// Sardinian (language id 12): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"

namespace tamlor::C_sar {
// The rule table (c_sar.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_sar

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Sardinian (Logudorese) (12): 96 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "o,as,at,amus,",  // 1
    "ades,ant,o,es,",  // 5
    "et,imus,ides,ent,",  // 9
    "o,is,it,imus,",  // 13
    "ides,int,e,es,",  // 17
    "et,emus,edes,ent,",  // 21
    "e,as,at,emus,",  // 25
    "edes,ent,a,es,",  // 29
    "et,emus,edes,ent,",  // 33
    "aia,aias,aiat,aiamus,",  // 37
    "aiades,aiant,ia,ias,",  // 41
    "iat,iamus,iazis,iant,",  // 45
    "ere,eres,eret,eremus,",  // 49
    "erezes,erent,esi,esti,",  // 53
    "esit,emus,ezis,eint,",  // 57
    "\xE9" "re,\xE9" "res,\xE9" "ret,er\xE8" "mus,",  // 61
    "er\xE8" "zis,erent,\xE9" "re,\xE9" "res,",  // 65
    "\xE9" "ret,er\xE9" "mus,er\xE9" "zis,\xE8" "rent,",  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    "eo;deo,tue,isse,nois,",  // 85
    "bois,issos,me,te,",  // 89
    "se,nos,vos,se,",  // 93
};
// clang-format on

}  // namespace

void RegisterSardinian() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {12},
      .folder = "romance/sardinian",
      .unit = "Taiv_sar",
      .hasRow = true,
      .cells = {R("Present", c), R("Past", c), R("Preterite", s), R("FutureAndConditional"), R("FutureAndConditional", m), _, R("Imperative", sm), R("Infinitive", c), R("Gerund"), R("Participle"), _, _},
      .auxiliary = "aere/essere/",
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary,
      .endings = kEndings,
      .pronounBase = 84,
      .ruleTable = &C_sar::GetRule,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

// Occitan (language id 8): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/taivuta.h"
#include "languages/romance/occitan/taiv_occ.h"

namespace tamlor::C_occ {
// The rule table (c_occ.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_occ

namespace tamlor::Taiv_Occ {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Occitan (8): 120 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "i,as,a,am,",  // 1
    "atz,an,issi,isses,",  // 5
    "\xED" "s,iss\xE8" "m,iss\xE8" "tz,isson,",  // 9
    "i,es,,\xE8" "m,",  // 13
    "\xE8" "tz,on,e,es,",  // 17
    "e,em,etz,en,",  // 21
    "isca,iscas,isca,iscam,",  // 25
    "iscatz,iscan,a,as,",  // 29
    "a,am,atz,an,",  // 33
    "avi,avas,ava,\xE0" "vem,",  // 37
    "\xE0" "vetz,avan,issi\xE1" "i,issi\xE1" "s,",  // 41
    "issi\xE1" ",issiam,issiatz,issi\xE1" "n,",  // 45
    "i\xE1" "i,i\xE1" "s,i\xE1" ",iam,",  // 49
    "iatz,i\xE1" "n,\xE8" "ri,\xE8" "res,",  // 53
    "\xE8" "t,\xE8" "rem,\xE8" "retz,\xE8" "ron,",  // 57
    "igu\xE8" "ri,igu\xE8" "res,igu\xE8" "t,igu\xE8" "rem,",  // 61
    "igu\xE8" "retz,igu\xE8" "ron,\xE8" "sse,\xE8" "sses,",  // 65
    "\xE8" "sse,\xE8" "ssem,\xE8" "ssetz,\xE8" "sson,",  // 69
    "ai,\xE0" "s,\xE0" ",em,",  // 73
    "etz,\xE0" "n,i\xE1" "i,i\xE1" "s,",  // 77
    "i\xE1" ",iam,iatz,i\xE1" "n,",  // 81
    "ieu,tu,el,nosautres,",  // 85
    "vosautres,eles,me,te,",  // 89
    "se,nos,vos,se,",  // 93
    "\xEF" "ssi,\xEF" "sses,\xED" "s,\xEF" "ss\xE8" "m,",  // 97
    "\xEF" "ss\xE8" "tz,\xEF" "sson,\xEF" "sca,\xEF" "scas,",  // 101
    "\xEF" "sca,\xEF" "scam,\xEF" "scatz,\xEF" "scan,",  // 105
    "\xEF" "ssi\xE1" "i,\xEF" "ssi\xE1" "s,\xEF" "ssi\xE1" ",\xEF" "ssiam,",  // 109
    "\xEF" "ssiatz,\xEF" "ssi\xE1" "n,\xEF" "gu\xE8" "ri,\xEF" "gu\xE8" "res,",  // 113
    "\xEF" "gu\xE8" "t,\xEF" "gu\xE8" "rem,\xEF" "gu\xE8" "retz,\xEF" "gu\xE8" "ron,",  // 117
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w, {{"oar", 16}, {"ear", 16}, {"gar", 17}, {"car", 18}, {"\xE7" "ar", 19}, {"jar", 20},
                          {"ar", 3}, {"ir", 24}, {"re", 31}},
                      0);
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {8},
      .folder = "romance/occitan",
      .unit = "Taiv_Occ",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c), R2(TAMLOR_ROUTINE(Past), TAMLOR_ROUTINE(PreteriteStemTenses), V0 | c), R(TAMLOR_ROUTINE(PreteriteStemTenses), V1 | m, P::P), R(TAMLOR_ROUTINE(FutureAndConditional), m), R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), c), R(TAMLOR_ROUTINE(Gerund)), R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliary = "aver/\xE8sser/",
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kCompoundAuxiliaryChoice | kOwnRuleIBothAuxiliaries,
      .endings = kEndings,
      .pronounBase = 84,
      .guessModel = &GuessModel,
      .ruleTable = &C_occ::GetRule,
      .compoundJoin = CompoundJoin::PluralAppendsS,
      .reflexiveSpelling = ReflexiveSpelling::Prefixed,
      .elidedReflexive = true,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_Occ

namespace tamlor::languages {

void RegisterOccitan() { Taiv_Occ::Register(); }

}  // namespace tamlor::languages

// Catalan (language id 7): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/taivuta.h"
#include "languages/romance/catalan/taiv_cat.h"

namespace tamlor::C_cat {
// The rule table (c_cat.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_cat

namespace tamlor::Taiv_Cat {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Catalan (7): 120 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "o,es,a,em,",  // 1
    "eu,en,o,s,",  // 5
    ",em,eu,en,",  // 9
    "o,s,,im,",  // 13
    "iu,en,eixo,eixes,",  // 17
    "eix,im,iu,eixen,",  // 21
    "i,is,i,em,",  // 25
    "eu,in,i,is,",  // 29
    "i,im,iu,in,",  // 33
    "\xEF" ",\xEF" "s,\xEF" ",em,",  // 37
    "eu,\xEF" "n,eixi,eixis,",  // 41
    "eixi,im,iu,eixin,",  // 45
    "ava,aves,ava,\xE0" "vem,",  // 49
    "\xE0" "veu,aven,ia,ies,",  // 53
    "ia,\xED" "em,\xED" "eu,ien,",  // 57
    "\xE9" "s,essis,\xE9" "s,\xE9" "ssim,",  // 61
    "\xE9" "ssiu,essin,\xED" "s,issis,",  // 65
    "\xED" "s,\xED" "ssim,\xED" "ssiu,issin,",  // 69
    "\xED" ",ares,\xE0" ",\xE0" "rem,",  // 73
    "\xE0" "reu,aren,\xED" ",eres,",  // 77
    "\xE9" ",\xE9" "rem,\xE9" "reu,eren,",  // 81
    "\xED" ",ires,\xED" ",\xED" "rem,",  // 85
    "\xED" "reu,iren,\xE9" ",\xE0" "s,",  // 89
    "\xE0" ",em,eu,an,",  // 93
    "ia,ies,ia,\xED" "em,",  // 97
    "\xED" "eu,ien,gui,gueres,",  // 101
    "gu\xE9" ",gu\xE9" "ren,gu\xE9" "reu,gueren,",  // 105
    "jo,tu,ell,nos.,",  // 109
    "vos.,ells,me'n,te'n,",  // 113
    "se'n,ens en,us en,se'n,",  // 117
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  const int model = FirstMatch(w, {{"guar", 41}, {"quar", 3}, {"uar", 26}, {"oar", 56}, {"ear", 30}, {"cer", 95},
                                   {"\xE7" "ar", 19}, {"gar", 55}, {"jar", 67}, {"car", 92}});
  if (model >= 0) return model;
  if (EndsIn(w, "iar")) return IsVowel(LetterFromEnd(w, 4)) ? 44 : 14;
  if (EndsIn(w, "ir") && IsVowel(LetterFromEnd(w, 3))) return 91;
  return FirstMatchOr(w, {{"ar", 13}, {"er", 88}, {"ir", 85}, {"re", 69}}, 0);
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {7},
      .folder = "romance/catalan",
      .unit = "Taiv_Cat",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c), R2(TAMLOR_ROUTINE(Past), TAMLOR_ROUTINE(PreteriteStemTenses), V0 | c), R(TAMLOR_ROUTINE(PreteriteStemTenses), V1 | m, P::P), R(TAMLOR_ROUTINE(FutureAndConditional), m), R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), c), _, R(TAMLOR_ROUTINE(Participle)), R(TAMLOR_ROUTINE(SecondParticiple)), _},
      .auxiliary = "haver",
      .traits = kCompoundAuxiliaryChoice,
      .endings = kEndings,
      .pronounBase = 108,
      .guessModel = &GuessModel,
      .ruleTable = &C_cat::GetRule,
      .compoundJoin = CompoundJoin::Plain,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_Cat

namespace tamlor::languages {

void RegisterCatalan() { Taiv_Cat::Register(); }

}  // namespace tamlor::languages

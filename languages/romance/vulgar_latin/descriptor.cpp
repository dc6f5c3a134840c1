// Vulgar latin (language id 44): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_rows.h"
#include "languages/common/code_page.h"
#include "languages/romance/vulgar_latin/taiv_vla.h"

namespace tamlor::C_vla {
// The rule table (c_vla.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_vla

namespace tamlor::Taiv_vla {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Vulgar Latin (44): 192 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "o,as,a(t),amos,",  // 1
    "ates,an(t),yo,es,",  // 5
    "e(t),emos,etes,en(t),",  // 9
    "o,es,e(t),émos,"_cp,  // 13
    "étes,on(t),o,is,"_cp,  // 17
    "e(t),imos,ites,on(t),",  // 21
    "e,es,e(t),emos,",  // 25
    "etes,en(t),ya,yas,",  // 29
    "ya(t),yamos,yates,yan(t),",  // 33
    "a,as,a(t),amos,",  // 37
    "ates,an(t),(y)a,(y)as,",  // 41
    "(y)a(t),(y)amos,(y)ates,(y)an(t),",  // 45
    "ava,avas,ava(t),avamos,",  // 49
    "avates,avan(t),e(v)a,e(v)as,",  // 53
    "e(v)a(t),e(v)amos,e(v)ates,e(v)an(t),",  // 57
    "i(v)a,i(v)as,i(v)a(t),i(v)amos,",  // 61
    "i(v)ates,i(v)an(t),are,ares,",  // 65
    "are(t),aremos,aretes,aren(t),",  // 69
    "ere,eres,ere(t),eremos,",  // 73
    "eretes,eren(t),ire,ires,",  // 77
    "ire(t),iremos,iretes,iren(t),",  // 81
    "eo,tu,ille,nos,",  // 85
    "vos,illi,eo,tu,",  // 89
    "ille,nos,vos,illi,",  // 93
    "ai,asti,aut,am(m)os,",  // 97
    "astes,aron(t),ui,uesti,",  // 101
    "ui(t),uem(m)os,uestes,ueron(t),",  // 105
    "i,esti,e(t),em(m)os,",  // 109
    "estes,eron(t),í(i),isti,"_cp,  // 113
    "í(t),im(m)os,istes,iron(t),"_cp,  // 117
    "ara,aras,ara(t),aramos,",  // 121
    "arates,aran(t),uera,ueras,",  // 125
    "uera(t),ueramos,uerates,ueran(t),",  // 129
    "era,eras,era(t),eramos,",  // 133
    "erates,eran(t),ira,iras,",  // 137
    "ira(t),iramos,irates,iran(t),",  // 141
    "asse,asses,asse(t),assemos,",  // 145
    "assetes,assen(t),uesse,uesses,",  // 149
    "uesse(t),uessemos,uessetes,uessen(t),",  // 153
    "esse,esses,esse(t),essemos,",  // 157
    "essetes,essen(t),isse,isses,",  // 161
    "isse(t),issemos,issetes,issen(t),",  // 165
    "aro,ares,are(t),âremos,"_cp,  // 169
    "âretes,aren(t),uero,ueres,"_cp,  // 173
    "uere(t),ueremos,ueretes,ueren(t),",  // 177
    "ero,eres,ere(t),eremos,",  // 181
    "eretes,eren(t),iro,ires,",  // 185
    "ire(t),íremos,íretes,iren(t),"_cp,  // 189
};
// clang-format on

// The codes the page has no place for: no forms.
Text NotInLayout(TVerbRecord, int, const CodeEntry&) { return Text(); }

}  // namespace

// Builds the descriptor in a function-local static: it is initialised once, on the first call, and
// later calls return the same object. The reference therefore stays valid until the program ends.
// Register in taiv_vla.cpp hands this object to RegisterLanguage.
const LanguageDescriptor& Descriptor() {
  using namespace marks;
  // The ending list and the rule table must stay in step: a row item in c_vla.cpp names row n, and
  // AppendRow joins slots 6n-5 to 6n. The "2p17" of model 1 takes slots 97 to 102, ai to aron(t),
  // and its "5p29" takes 169 to 174. Adding or removing a field would shift the rows behind it.
  // The pronouns fill slots 85 to 96, so rows 15 and 16 are not endings; the base of 84 is the
  // slot just before the first pronoun, eo. Code 31 is answered by NotInLayout with an empty text.
  static const LanguageDescriptor kDescriptor{
      .ids = {44},
      .folder = "romance/vulgar_latin",
      .unit = "Taiv_vla",
      .name = "Vulgar Latin",
      .silCode = "DLAT",
      .unitCode = "vla",
      .family = "Indo-European, Italic, Latino-Faliscan",
      .layout =
          "Nominal forms(20||21||22)/Indicative/+Present(0)/Imperfect(2)/Perfect(4)/"
          "Future Perfect(5)/Pluperfect(9)/-Subjunctive/+Present(1)/Imperfect(3)/Pluperfect(6)/"
          "Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s), R(TAMLOR_ROUTINE(Past), s),
                R(TAMLOR_ROUTINE(Preterite), s),
                R2(TAMLOR_ROUTINE(FuturePerfect), TAMLOR_ROUTINE(Pluperfect), s), _,
                R(TAMLOR_ROUTINE(Pluperfect)), R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), s), R(TAMLOR_ROUTINE(Gerund)),
                R(TAMLOR_ROUTINE(Participle)), _, _},
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary |
                kGerundWithoutAuxiliary | kGerundKeepsRoutineForms,
      .codes = {CodeOwn(31, &NotInLayout)},
      .endings = kEndings,
      .pronounBase = 84,
      .ruleTable = &C_vla::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_vla

namespace tamlor::languages {

// Start of the chain for language 44: Register calls Descriptor, which builds the object if this
// is its first use, and passes it to RegisterLanguage. Nothing here registers itself at program
// start, so this call has to come before the language is used.
void RegisterVulgarLatin() { Taiv_vla::Register(); }

}  // namespace tamlor::languages

// Galician (language id 6): the language's descriptor.
#include <algorithm>

#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_rows.h"
#include "kernel/module_toolkit.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/romance/galician/options.h"
#include "languages/romance/galician/taiv_gal.h"

namespace tamlor::C_gal {
// The rule table (c_gal.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_gal

namespace tamlor::Taiv_gal {
namespace {

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Galician (6): 156 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "o,as,a,amos,",  // 1
    "ades,an,o,es,",  // 5
    "e,emos,edes,en,",  // 9
    "o,es,e,imos,",  // 13
    "ides,en,e,es,",  // 17
    "e,emos,edes,en,",  // 21
    "a,as,a,amos,",  // 25
    "ades,an,aba,abas,",  // 29
    "aba,abamos,abades,aban,",  // 33
    "ía,ías,ía,iamos,"_cp,  // 37
    "iades,ían,ei,ache,"_cp,  // 41
    "ou,amos,astes,aron,",  // 45
    "ín,iche,eu,emos,"_cp,  // 49
    "estes,eron,ín,iche,"_cp,  // 53
    "iu,imos,istes,iron,",  // 57
    "se,ses,se,semos,",  // 61
    "sedes,sen,ra,ras,",  // 65
    "ra,ramos,rades,ran,",  // 69
    "ei,ás,á,emos,"_cp,  // 73
    "edes,án,,es,"_cp,  // 77
    ",mos,des,en,",  // 81
    "eu,ti,el,nós,"_cp,  // 85
    "vós,eles,me,te,"_cp,  // 89
    "se,nos,vos,se,",  // 93
    "en,eche,o,emos,",  // 97
    "estes,eron,se,ses,",  // 101
    "se,semos,sedes,sen,",  // 105
    "ra,ras,ra,ramos,",  // 109
    "rades,ran,ei,ás,"_cp,  // 113
    "á,emos,edes,án,"_cp,  // 117
    ",es,,mos,",  // 121
    "des,en,ín,iche,"_cp,  // 125
    "iu,imos,istes,iron,",  // 129
    "se,ses,se,semos,",  // 133
    "sedes,sen,ra,ras,",  // 137
    "ra,ramos,rades,ran,",  // 141
    "ei,ás,á,emos,"_cp,  // 145
    "edes,án,,es,"_cp,  // 149
    ",mos,des,en,",  // 153
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
// An -ear verb (pasear: pasee, paseemos) takes the plain endings of its class.
int GuessModel(const Text& w) {
  return FirstMatchOr(w, {{"guar", 10}, {"quar", 45}, {"zar", 16}, {"iar", 7}, {"uar", 18}}, 0);
}

// A reflexive form that carries its pronoun (lavome, lavarme-ei, lavate)
// gets no pronoun beside it (the pronoun ends its first word or stands
// before a hyphen), nor does an empty item (the imperative's first).
void AdjustPronouns(PronounColumn& P) {
  if (P.rec.Reflexive == 0) return;
  for (int i = 1; i <= 6; ++i) {
    if (P[i].empty()) continue;
    const Text item = StripFormMarkers(GetAlternative(GetSlashItem(P.forms, i), 1));
    const Text word = LeftStr(item, static_cast<int>(std::min(item.find(' '), item.size())));
    if (word.empty() || EndsWith(word, P[i]) || word.find(P[i] + "-") != std::string::npos)
      P[i].clear();
  }
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {6},
      .folder = "romance/galician",
      .unit = "Taiv_gal",
      .name = "Galician",
      .silCode = "GLG",
      .unitCode = "gal",
      .family =
          "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Ibero-Romance, "
          "West Iberian, Portuguese-Galician",
      .reverseLookup = true,
      .layout =
          "Nominal forms(20||21||22)/Indicative/+Present(0)/Past(2)/Preterite(4)/Future(5)/"
          "Pluperfect(9)/-Subjunctive/+Present(1)/Past(3)/Future(6)/-Conditional(7)/Imperative(8)/"
          "Inflected infinitive(18)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s),
                R2(TAMLOR_ROUTINE(Past), TAMLOR_ROUTINE(PreteriteStemTenses), V0 | s),
                R(TAMLOR_ROUTINE(PreteriteStemTenses), V1 | sm),
                R2(TAMLOR_ROUTINE(FutureAndConditional), TAMLOR_ROUTINE(PreteriteStemTenses), s),
                R(TAMLOR_ROUTINE(FutureAndConditional), m | s),
                R(TAMLOR_ROUTINE(PreteriteStemTenses), V0 | sm), R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), s), R(TAMLOR_ROUTINE(Gerund)),
                R(TAMLOR_ROUTINE(Participle)), _, R(TAMLOR_ROUTINE(InflectedInfinitive), m)},
      .auxiliary = "haber",
      .traits = kPluperfectMasked | kPluperfectVariant0 | kInflectedInfinitiveMasked |
                kInflectedInfinitiveFiltered,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 84,
      .guessModel = &GuessModel,
      .ruleTable = &C_gal::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
      .options = &kGalicianOptionSection,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_gal

namespace tamlor::languages {

void RegisterGalician() { Taiv_gal::Register(); }

}  // namespace tamlor::languages

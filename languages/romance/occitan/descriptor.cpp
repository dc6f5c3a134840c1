// Occitan (language id 8): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_rows.h"
#include "kernel/module_toolkit.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/common/code_page.h"
#include "languages/common/compound_joins.h"
#include "languages/romance/occitan/options.h"
#include "languages/romance/occitan/taiv_occ.h"

namespace tamlor::C_occ {
// The rule table (c_occ.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_occ

namespace tamlor::Taiv_occ {
namespace {

// The compound tenses: after the second auxiliary (èsser) the plural
// participle takes "s".
Text JoinCompound(const CompoundParts& parts) {
  return JoinWithPluralAgreement(parts, [](Text form) { return form + "s"; });
}

using namespace prefix;  // the guesser's word helpers

// The reflexive pronouns in front of the forms: me, te, se elide before a
// vowel (m'apèli, s'es lavat); the particle en follows them, n' before a
// vowel, 'n after me, te, se and ne after nos, vos before a consonant
// (me'n vau, se n'anèt, nos ne sèm anats). The imperative carries its
// pronouns behind the form (lava-te), so its column is empty.
void AdjustPronouns(PronounColumn& P) {
  if (P.rec.Reflexive == 0 || P.code >= tense::kFirstNominal) return;
  if (P.code == tense::kImperative) {
    P.Clear();
    return;
  }
  const bool en = HasEnParticle(P.rec);
  for (int i = 1; i <= 6; ++i) {
    Text& pronoun = P[i];
    if (pronoun.empty()) continue;
    const bool vowel = StartsWithPronounVowel(StripFormMarkers(GetSlashItem(P.forms, i)));
    const bool plural = i == 4 || i == 5;  // nos, vos
    if (en)
      pronoun += vowel ? " n'" : plural ? " ne" : "'n";
    else if (vowel && !plural)
      pronoun = LeftStr(pronoun, Length(pronoun) - 1) + "'";
  }
}

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Occitan (8): 120 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "i,as,a,am,",  // 1
    "atz,an,issi,isses,",  // 5
    "ís,issèm,issètz,isson,"_cp,  // 9
    "i,es,,èm,"_cp,  // 13
    "ètz,on,e,es,"_cp,  // 17
    "e,em,etz,en,",  // 21
    "isca,iscas,isca,iscam,",  // 25
    "iscatz,iscan,a,as,",  // 29
    "a,am,atz,an,",  // 33
    "avi,avas,ava,àvem,"_cp,  // 37
    "àvetz,avan,issiái,issiás,"_cp,  // 41
    "issiá,issiam,issiatz,issián,"_cp,  // 45
    "iái,iás,iá,iam,"_cp,  // 49
    "iatz,ián,èri,ères,"_cp,  // 53
    "èt,èrem,èretz,èron,"_cp,  // 57
    "iguèri,iguères,iguèt,iguèrem,"_cp,  // 61
    "iguèretz,iguèron,èsse,èsses,"_cp,  // 65
    "èsse,èssem,èssetz,èsson,"_cp,  // 69
    "ai,às,à,em,"_cp,  // 73
    "etz,àn,iái,iás,"_cp,  // 77
    "iá,iam,iatz,ián,"_cp,  // 81
    "ieu,tu,el,nosautres,",  // 85
    "vosautres,eles,me,te,",  // 89
    "se,nos,vos,se,",  // 93
    "ïssi,ïsses,ís,ïssèm,"_cp,  // 97
    "ïssètz,ïsson,ïsca,ïscas,"_cp,  // 101
    "ïsca,ïscam,ïscatz,ïscan,"_cp,  // 105
    "ïssiái,ïssiás,ïssiá,ïssiam,"_cp,  // 109
    "ïssiatz,ïssián,ïguèri,ïguères,"_cp,  // 113
    "ïguèt,ïguèrem,ïguèretz,ïguèron,"_cp,  // 117
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w,
                      {{"oar", 16},
                       {"ear", 16},
                       {"gar", 17},
                       {"car", 18},
                       {"çar"_cp, 19},
                       {"jar", 20},
                       {"ar", 3},
                       {"ir", 24},
                       {"ïr"_cp, 3},  // the class of its ending: obeïssi
                       {"re", 31}},
                      0);
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {8},
      .folder = "romance/occitan",
      .unit = "Taiv_occ",
      .name = "Occitan",
      .silCode = "LNC",
      .unitCode = "occ",
      .family =
          "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Ibero-Romance, "
          "Oc",
      .sortedVerbList = false,
      .reverseLookup = true,
      // The layout has the gerund and its compound, no present participle.
      .layout =
          "Nominal forms(20|30|21|31|22)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/"
          "Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c),
                R2(TAMLOR_ROUTINE(Past), TAMLOR_ROUTINE(PreteriteStemTenses), V0 | c),
                R(TAMLOR_ROUTINE(PreteriteStemTenses), V1 | m, FromChosenAuxiliary(15)),
                R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), c), R(TAMLOR_ROUTINE(Gerund)),
                R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliary = "aver/èsser/"_cp,
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kCompoundAuxiliaryChoice | kOwnRuleIBothAuxiliaries,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 84,
      .guessModel = &GuessModel,
      .ruleTable = &C_occ::GetRule,
      .compoundJoin = CompoundJoin::Own,
      .ownJoin = &JoinCompound,
      .reflexiveSpelling = ReflexiveSpelling::Prefixed,
      .elidedReflexive = true,
      .options = &kOccitanOptionSection,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_occ

namespace tamlor::languages {

void RegisterOccitan() { Taiv_occ::Register(); }

}  // namespace tamlor::languages

// French (language id 3): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_rows.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/common/code_page.h"
#include "languages/romance/french/taiv_fra.h"

namespace tamlor::C_fra {
// The rule table (c_fra.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_fra

namespace tamlor::Taiv_fra {
namespace {

// The compound tenses: after the second auxiliary (être) the participle
// agrees with the subject; a second forms string joins as an alternative,
// plural from person 4 on.
Text JoinCompound(const CompoundParts& parts) {
  Text result;
  const bool endsInS = RemoveAccent(LastChar(parts.bare)) == 's';
  const int n = static_cast<int>(parts.auxiliary.size());
  for (int i = 1; i <= n; ++i) {
    result.append(parts.auxiliary[static_cast<size_t>(i - 1)]).append(" ").append(parts.bare);
    if (parts.auxiliaryChoice == 2) {
      if (i <= 3)
        result.append("(e)");
      else if (i == 4 || i == 6)
        result.append(endsInS ? "(es)" : "(e)s");
      else if (i == 5)
        result.append(endsInS ? "(es)" : "(e)(s)");
    }
    if (!parts.extra.empty()) {
      result.append(";").append(GetSlashItem(parts.extra, i));
      if (i >= 4 && i <= 6) result.append("s");
    }
    result.append("/");
  }
  return result;
}

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// French (3): 84 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "e,es,e,ons,",  // 1
    "ez,ent,e,es,",  // 5
    "e,ions,iez,ent,",  // 9
    "is,is,it,issons,",  // 13
    "issez,issent,isse,isses,",  // 17
    "isse,issions,issiez,issent,",  // 21
    "s,s,t,ons,",  // 25
    "ez,ent,x,x,",  // 29
    "t,ons,ez,ent,",  // 33
    "ais,ais,ait,ions,",  // 37
    "iez,aient,ai,as,",  // 41
    "a,âmes,âtes,èrent,"_cp,  // 45
    "us,us,ut,ûmes,"_cp,  // 49
    "ûtes,urent,is,is,"_cp,  // 53
    "it,îmes,îtes,irent,"_cp,  // 57
    "sse,sses,t,ssions,",  // 61
    "ssiez,ssent,ai,as,",  // 65
    "a,ons,ez,ont,",  // 69
    "je,tu,il;elle,ns,",  // 73
    "vs,ils;elles,je me,tu te,",  // 77
    "il se; elle se,ns ns,vs vs,ils se;elles se,",  // 81
};
// clang-format on

// The language's changes to the pronoun column: "je" elides before a vowel
// or h (not the h of model 33); a reflexive verb keeps its row and
// elides only "me" ("je m'appelle").
void AdjustPronouns(PronounColumn& P) {
  const TVerbRecord& rec = P.rec;
  const int c = P.code;
  const Text& forms = P.forms;
  const bool vowel = StartsWithPronounVowel(StripFormMarkers(forms));
  const bool elides = (c >= tense::kPresent && c <= tense::kImperative &&
                       (vowel || (FirstChar(forms) == 'h' && rec.Model != 33))) ||
                      (c >= tense::kCompound && c < tense::kFirstNominal && vowel);
  if (elides) P[1] = rec.Reflexive != 0 ? "je m'" : "j'";
  // The particle en after the reflexive pronouns: je m'en vais, il s'en va.
  if (HasEnParticle(rec) && c < tense::kFirstNominal) {
    P[1] = "je m'en";
    P[2] = "tu t'en";
    P[3] = "il s'en; elle s'en";
    P[4] = "ns ns en";
    P[5] = "vs vs en";
    P[6] = "ils s'en;elles s'en";
  }
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w, {{"cer", 16}, {"ier", 9}, {"ger", 17}, {"er", 3}, {"ir", 32}, {"re", 73}},
                      0);
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {3},
      .folder = "romance/french",
      .unit = "Taiv_fra",
      .name = "French",
      .silCode = "FRA",
      .unitCode = "fra",
      .family =
          "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Gallo-Romance, Gallo-Rhaetian, Oïl, French"_cp,
      .nlsId = 12,
      .sortedVerbList = false,
      .reverseLookup = true,
      .layout =
          "Nominal forms(20|30|23|32|22)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/"
          "Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c),
                R2(TAMLOR_ROUTINE(Past), TAMLOR_ROUTINE(PreteriteStemTenses), V0 | c),
                R(TAMLOR_ROUTINE(PreteriteStemTenses), V1 | m | c),
                R(TAMLOR_ROUTINE(FutureAndConditional), m | c),
                R(TAMLOR_ROUTINE(FutureAndConditional), m | c), _,
                R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), c), _,
                R(TAMLOR_ROUTINE(Participle)), R(TAMLOR_ROUTINE(SecondParticiple), c), _},
      .auxiliary = "avoir/être/"_cp,
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kFutureWithoutAuxiliary | kConditionalWithoutAuxiliary,
      .compoundByRoutine =
          SlotBit(Slot::Future) | SlotBit(Slot::Conditional) | SlotBit(Slot::SecondParticiple),
      // French has no future subjunctive: its compound form stays empty.
      .codes = {{16, CodeAction::Empty}},
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 72,
      .guessModel = &GuessModel,
      .ruleTable = &C_fra::GetRule,
      .compoundJoin = CompoundJoin::Own,
      .ownJoin = &JoinCompound,
      .reflexiveSpelling = ReflexiveSpelling::Prefixed,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_fra

namespace tamlor::languages {

void RegisterFrench() { Taiv_fra::Register(); }

}  // namespace tamlor::languages

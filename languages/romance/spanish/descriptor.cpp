// Spanish (language id 1): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_rows.h"
#include "kernel/module_toolkit.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/common/code_page.h"
#include "languages/romance/spanish/options.h"
#include "languages/romance/spanish/taiv_esp.h"

namespace tamlor::C_esp {
// The rule table (c_esp.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_esp

namespace tamlor::Taiv_esp {
namespace {

// The language's own tense codes: the negative imperative and the past
// subjunctive with the imperfect-subjunctive option put (simple and
// compound, each with option values 0 and 3).
constexpr int kNegativeImperative = 18;  // in place of the inflected infinitive
constexpr int kFirstOptionPastSubjunctive = 25;
constexpr int kLastOptionPastSubjunctive = 28;

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Spanish (1): 102 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "o,as,a,amos,",  // 1
    "áis,an,o,es,"_cp,  // 5
    "e,emos,éis,en,"_cp,  // 9
    "o,es,e,imos,",  // 13
    "ís,en,aba,abas,"_cp,  // 17
    "aba,ábamos,abais,aban,"_cp,  // 21
    "ía,ías,ía,íamos,"_cp,  // 25
    "íais,ían,ía,ías,"_cp,  // 29
    "ía,íamos,íais,ían,"_cp,  // 33
    "é,aste,ó,amos,"_cp,  // 37
    "asteis,aron,í,iste,"_cp,  // 41
    "ió,imos,isteis,ieron,"_cp,  // 45
    "í,iste,ió,imos,"_cp,  // 49
    "isteis,ieron,í,íste,"_cp,  // 53
    "ió,ímos,ísteis,íeron,"_cp,  // 57
    ",iste,o,imos,",  // 61
    "isteis,ieron,ra,ras,",  // 65
    "ra,ramos,rais,ran,",  // 69
    "se,ses,se,semos,",  // 73
    "seis,sen,re,res,",  // 77
    "re,remos,reis,ren,",  // 81
    "é,ás,á,emos,"_cp,  // 85
    "éis,án,yo,tú,"_cp,  // 89
    "él,nosotros,vosotros,ellos,"_cp,  // 93
    "me,te,se,nos,",  // 97
    "os,se,",  // 101
};
// clang-format on

// Codes 25 to 28: the past subjunctive with the imperfect-subjunctive option
// put to the entry's value for the call.
Text PastSubjunctive(TVerbRecord rec, int, const CodeEntry& entry) {
  ScopedOption put(SpanishOptions().imperfectSubjunctive, entry.value);
  rec.Compound = entry.compound;
  rec.Mood = entry.mood;
  return BuildPast(rec);
}

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  const bool refl = P.rec.Reflexive != 0;
  const SpanishOptionValues& opt = SpanishOptions();
  auto pronoun = [&P](bool set, int i) { return P.Pronoun(set, i); };
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (opt.voseo > 0 && c < tense::kFirstNominal && !refl) P[2] = "vos";
  if (c >= kFirstOptionPastSubjunctive && c <= kLastOptionPastSubjunctive) {
    fill(refl);
    if (opt.voseo > 0 && !refl) P[2] = "vos";
  }
  if (opt.showPronoun == 0) P.Clear();
  if (c == kNegativeImperative) {
    P.Clear();
    if (refl)
      for (int i = 2; i <= 6; ++i) P[i] = pronoun(refl, i);
    for (int i = 2; i <= 6; ++i) P[i] = "no " + P[i];
  }
  if (c == tense::kImperative) {
    P.Clear();
    for (int i = 2; i <= 6; ++i) P[i] = "(" + pronoun(false, i) + ")";
  }
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  const int model =
      FirstMatch(w, {{"entar", 45},  {"ecer", 43},   {"oler", 39},   {"olver", 70}, {"over", 39},
                     {"oner", 49},   {"cribir", 92}, {"enchir", 44}, {"entir", 62}, {"ducir", 51},
                     {"estir", 44},  {"ervir", 62},  {"ertir", 62},  {"edir", 44},  {"irir", 9},
                     {"erir", 62},   {"llir", 14},   {"quir", 80},   {"guir", 82},  {"guar", 76},
                     {"eñir"_cp, 56}});
  if (model >= 0) return model;
  if (EndsIn(w, "uir") && !EndsInAny(w, {"guir", "quir"})) return 35;
  return FirstMatchOr(w,
                      {{"cir", 90},
                       {"car", 89},
                       {"gar", 86},
                       {"ger", 79},
                       {"cer", 85},
                       {"ñir"_cp, 14},
                       {"gir", 81},
                       {"zar", 78}},
                      0);
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {1},
      .folder = "romance/spanish",
      .unit = "Taiv_esp",
      .name = "Spanish",
      .silCode = "SPA",
      .unitCode = "esp",
      .family =
          "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Ibero-Romance, "
          "West Iberian, Castilian",
      .nlsId = 10,
      .reverseLookup = true,
      .layout =
          "Nominal forms(20|30|21|31|22|32)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/"
          "Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/Future(6|16)/-Conditional(7|17)/"
          "Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c),
                R2(TAMLOR_ROUTINE(Past), TAMLOR_ROUTINE(PreteriteStemTenses), V0 | c),
                R(TAMLOR_ROUTINE(PreteriteStemTenses), m, FromChosenAuxiliary(15)),
                R2(TAMLOR_ROUTINE(FutureAndConditional), TAMLOR_ROUTINE(PreteriteStemTenses)),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), s),
                R(TAMLOR_ROUTINE(Infinitive), c), R(TAMLOR_ROUTINE(Gerund)),
                R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliary = "haber",
      .codes = {CodeSlot(kNegativeImperative, Slot::Imperative, 0, 1),
                CodeOwn(kFirstOptionPastSubjunctive, &PastSubjunctive, 0, 0, 1),
                CodeOwn(kFirstOptionPastSubjunctive + 1, &PastSubjunctive, 3, 0, 1),
                CodeOwn(kFirstOptionPastSubjunctive + 2, &PastSubjunctive, 0, 1, 1),
                CodeOwn(kLastOptionPastSubjunctive, &PastSubjunctive, 3, 1, 1)},
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 90,
      .guessModel = &GuessModel,
      .ruleTable = &C_esp::GetRule,
      .compoundJoin = CompoundJoin::Plain,
      .participlesKeepingAlternatives = {"freído"_cp, "imprimido", "prendido", "proveído"_cp},
      .firstParticipleAlternative = true,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
      .options = &kSpanishOptionSection,
      .archaicCompoundFutureSubjunctive = &SpanishOptions().archaicFutureSubjunctive,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_esp

namespace tamlor::languages {

void RegisterSpanish() { Taiv_esp::Register(); }

}  // namespace tamlor::languages

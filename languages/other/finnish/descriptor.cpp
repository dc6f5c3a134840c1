// Finnish (language id 10): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/module_toolkit.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/common/code_page.h"
#include "languages/other/finnish/options.h"
#include "languages/other/finnish/taiv_suo.h"

#include <iterator>

namespace tamlor::C_suo {
// The rule table (c_suo.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_suo

namespace tamlor::languages {
namespace {

Text CallWith(const CellCall& call, TenseRoutine routine, int arg) {
  return routine ? routine(call.rec, arg) : Text();
}

// The plural participle: in every alternative the second-to-last character
// becomes "e" and the last "e" is doubled ("ollut" -> "olleet").
Text PluralParticiple(std::string_view participle) {
  Text result;
  const int count = CountAlternatives(participle);
  for (int k = 1; k <= count; ++k) {
    Text alternative = GetAlternative(participle, k);
    SetCharAt(alternative, Length(alternative) - 1, 'e');
    result.append(ReplaceLast(alternative, "e", "ee")).push_back(';');
  }
  result.pop_back();
  return result;
}

// The compound tenses: the auxiliary with the singular participle, the
// plural one from person 4 on; the potential and the conditional of Mood 1
// have persons 1 and 2 only, the imperative ("36") persons 3 and 6.
Text JoinCompound(const CompoundParts& parts) {
  Text result;
  Text form(parts.bare);
  const int n = static_cast<int>(parts.auxiliary.size());
  for (int i = 1; i <= n; ++i) {
    const std::string_view aux = parts.auxiliary[static_cast<size_t>(i - 1)];
    if (i == 4) form = PluralParticiple(parts.bare);
    if (parts.mood == 1 && i > 2) {
      result.append("/");
    } else if (parts.extra == "36" && parts.mood == 0) {
      if (i == 3 || i == 6) result.append(aux).append(" ").append(form);
      result.append("/");
    } else {
      result.append(aux).append(" ").append(form).append("/");
    }
  }
  return result;
}

// The imperative: its simple forms mark the persons the verb lacks, whatever
// the record's flags; its compound forms are the auxiliary's imperative
// (persons marked as the verb's) with participle 2 in persons 3 and 6.
Text ImperativeCompound(const CellCall& call) {
  TVerbRecord rec = call.rec;
  Text participle = BuildParticiple(rec, 2);
  LoadAuxiliary(rec);
  const Text forms =
      MarkUnusedPersons(call.modelRule, call.verbRule, call.routine ? call.routine(rec, 0) : Text(),
                        call.ownIChoosesAuxiliaries);
  return BuildCompoundTense(forms, "36", participle, rec.LanguageId, rec.Auxiliary, rec.Mood);
}
Text ImperativeSimple(const CellCall& call) {
  return MarkUnusedPersons(call.modelRule, call.verbRule, CallWith(call, call.routineMood0, 0),
                           call.ownIChoosesAuxiliaries);
}
// The imperative's persons are marked already: the mask and the archaic filter only.
Text ImperativeFilters(const CellCall& call, Text forms) {
  ApplyDefectiveMaskInPlace(call.verbRule, 9, forms);
  FilterArchaicFormsInPlace(forms);
  return forms;
}
constexpr CellHooks kImperative{
    .compound = &ImperativeCompound, .whole = &ImperativeSimple, .filters = &ImperativeFilters};

// The infinitive routine is asked for its first infinitive; the participle
// routine for the participle the slot asks for.
Text FirstInfinitive(const CellCall& call) { return CallWith(call, call.routine, 1); }
constexpr CellHooks kInfinitive{.call = &FirstInfinitive};
Text ParticipleByIndex(const CellCall& call) { return CallWith(call, call.routine, call.arg); }
constexpr CellHooks kParticiple{.call = &ParticipleByIndex};

// The compound conditional is built in both moods.
Text JoinConditional(const CellCall& call, Text auxiliaryForms, std::string_view participle,
                     int verbAuxiliary) {
  return BuildCompoundTense(auxiliaryForms, "", participle, call.rec.LanguageId, verbAuxiliary,
                            call.rec.Mood);
}
constexpr CellHooks kConditional{.join = &JoinConditional};

// The language's own code of the compound imperative, the one nominal-range
// code that keeps its pronouns.
constexpr int kCompoundImperative = 24;

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Finnish (10): 36 fields.
// clang-format off
constexpr const char* kEndings[] = {
    "n,t,,mme,",  // 1
    "tte,vat,n,t,",  // 5
    ",mme,tte,vät,"_cp,  // 9
    "minä,sinä,hän,me,"_cp,  // 13
    "te,he,1. infinitiivi,2. infinitiivi,",  // 17
    "3. infinitiivi,4. infinitiivi,5. infinitiivi,,",  // 21
    "nen,ssa,sta,an,",  // 25
    "lla,tta,n,sta,",  // 29
    ",,,,",  // 33
};
// clang-format on

// Code 22: the three participles with Mood 0, then with Mood 1.
Text Participles(TVerbRecord rec, int, const CodeEntry&) {
  Text out;
  for (uint8_t mood : {0, 1}) {
    rec.Mood = mood;
    for (int index = 1; index <= 3; ++index) out += BuildParticiple(rec, index);
  }
  return out;
}

// Codes 26 to 28: a series of items of the inflected infinitives, each with
// the option that steers the form put to a value and a Mood.
struct SeriesStep {
  uint8_t option;
  uint8_t mood;
};
Text InfinitiveSeries(TVerbRecord rec, int code, const CodeEntry&) {
  rec.Compound = 0;
  uint8_t* option = nullptr;
  int item = 0;
  static constexpr SeriesStep k26[] = {{2, 0}, {7, 0}, {2, 1}};
  static constexpr SeriesStep k27[] = {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {7, 1}};
  static constexpr SeriesStep k28[] = {{1, 0}, {8, 0}};
  const SeriesStep* first = nullptr;
  size_t count = 0;
  FinnishOptionValues& opt = FinnishOptions();
  switch (code) {
    case 26: option = &opt.secondInfinitive, item = 2, first = k26, count = std::size(k26); break;
    case 27: option = &opt.thirdInfinitive, item = 3, first = k27, count = std::size(k27); break;
    case 28: option = &opt.fourthInfinitive, item = 4, first = k28, count = std::size(k28); break;
    default: return {};
  }
  Text out;
  bool any = false;
  for (size_t i = 0; i < count; ++i) {
    ScopedOption put(*option, first[i].option);
    rec.Mood = first[i].mood;
    Text form = GetSlashItem(BuildInflectedInfinitive(rec), item);
    any = any || !form.empty();
    out += form + "/";
  }
  return any ? out : Text();
}

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  const bool refl = P.rec.Reflexive != 0;
  auto pronoun = [&P](bool set, int i) { return P.Pronoun(set, i); };
  switch (c) {
    case 1:
    case 3:
    case 4:
    case 6:
    case 9:
    case 11:
    case 13:
    case 14:
    case 16: P.Clear(); break;
    case 8:
      P[1].clear();
      for (int i = 2; i <= 6; ++i) P[i] = "(" + P[i] + ")";
      break;
    case 24:
      P.Clear();
      P[3] = "(" + pronoun(refl, 3) + ")";
      P[6] = "(" + pronoun(refl, 6) + ")";
      break;
    default:
      if (FinnishOptions().showPronoun == 0) P.Clear();
      break;
  }
  if (c >= tense::kFirstNominal && c != kCompoundImperative) P.Clear();
}

}  // namespace

void RegisterFinnish() {
  using namespace marks;
  using namespace Taiv_suo;
  static const LanguageDescriptor kDescriptor{
      .ids = {10},
      .folder = "other/finnish",
      .unit = "Taiv_suo",
      .name = "Finnish",
      .silCode = "FIN",
      .unitCode = "suo",
      .family =
          "Uralic, Finno-Ugric, Finno-Permic, Finno-Cheremisic, Finno-Mordvinic, Finno-Lappic, "
          "Baltic-Finnic, Finnic",
      .reverseLookup = true,
      .layout =
          "Nominal forms/+Infinitives(20|26|28|27|29)/Participles(22)/-Active/+Indicative/"
          "+Present(0|10)/Imperfect(2|12)/-Potential(5|15)/Conditional(7|17)/Imperative(8|24)/"
          "-Passive/+Indicative/+Present(1|11)/Imperfect(3|13)/-Potential(6|16)/Conditional(4|14)/"
          "Imperative(9|25)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), 0, FromAuxiliary(2)),
                R(TAMLOR_ROUTINE(Past), 0, FromAuxiliary(2)), _, R(TAMLOR_ROUTINE(Potential)),
                R(TAMLOR_ROUTINE(Conditional), 0, &kConditional), _,
                R(TAMLOR_ROUTINE(Imperative), 0, &kImperative),
                R(TAMLOR_ROUTINE(Infinitive), s, &kInfinitive), _,
                R(TAMLOR_ROUTINE(Participle), 0, &kParticiple), _,
                R(TAMLOR_ROUTINE(Infinitives), s)},
      .auxiliary = "olla",
      .traits = kInflectedInfinitiveFiltered,
      .codes = {CodeSlot(4, Slot::Conditional, 0, 1), CodeSlot(9, Slot::Imperative, 0, 1),
                CodeSlot(14, Slot::Conditional, 1, 1),
                CodeSlot(19, Slot::InflectedInfinitive, 0, 1), CodeOwn(22, &Participles),
                CodeSlot(kCompoundImperative, Slot::Imperative, 1, 0),
                CodeSlot(25, Slot::Imperative, 1, 1), CodeOwn(26, &InfinitiveSeries),
                CodeOwn(27, &InfinitiveSeries), CodeOwn(28, &InfinitiveSeries), CodeItem(29, 5)},
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 12,
      .ruleTable = &C_suo::GetRule,
      .compoundJoin = CompoundJoin::Own,
      .ownJoin = &JoinCompound,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .options = &kFinnishOptionSection,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

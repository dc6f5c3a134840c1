// Romanian (language id 5): the language's descriptor.
#include "kernel/engine.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_rows.h"
#include "kernel/module_toolkit.h"
#include "kernel/pronoun_column.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/romance/romanian/conj_rom.h"
#include "languages/romance/romanian/taiv_rom.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::C_rom {
// The rule table (c_rom.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_rom

namespace tamlor::Taiv_rom {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Romanian (5): 102 fields.
// clang-format off
constexpr const char* kEndings[] = {
    ",i,å,åm,"_cp,  // 1
    "aTi,å,ez,ezi,"_cp,  // 5
    "eazå,åm,aTi,eazå,"_cp,  // 9
    ",i,e,em,",  // 13
    "eTi,,,i,",  // 17
    "e,im,iTi,,",  // 21
    "esc,eSti,eSte,im,",  // 25
    "iTi,esc,,i,",  // 29
    "å,âm,âTi,å,"_cp,  // 33
    "åsc,åSti,åSte,âm,"_cp,  // 37
    "âTi,åsc,am,ai,"_cp,  // 41
    "a,am,aTi,au,",  // 45
    "eam,eai,ea,eam,",  // 49
    "eaTi,eau,i,Si,",  // 53
    "å,råm,råTi,rå,"_cp,  // 57
    "sem,seSi,se,seråm,"_cp,  // 61
    "seråTi,serå,re,ri,"_cp,  // 65
    "re,rem,ret,re,",  // 69
    "am,ai,a,am,",  // 73
    "aTi,au,voi,vei,",  // 77
    "va,vom,veTi,vor,",  // 81
    "aS,ai,ar,am,",  // 85
    "aTi,ar,eu,tu,",  // 89
    "el,noi,voi,ei,",  // 93
    "må,te,se,ne,"_cp,  // 97
    "vå,se,"_cp,  // 101
};
// clang-format on

// Each person k (1..6) of a "/"-list, framed by a prefix and a suffix.
Text PerPerson(const Text& prefix, const Text& personList, const Text& suffix) {
  Text out;
  for (int k = 1; k <= 6; ++k) out += prefix + GetSlashItem(personList, k) + suffix + "/";
  return out;
}

// Code 25: "o s\xE5 " + each person of the present subjunctive.
Text Subjunctive(TVerbRecord rec, int, const CodeEntry&) {
  rec.Compound = 0;
  rec.Mood = 1;
  const Text present = StripFormMarkers(BuildPresent(rec));
  if (present.empty()) return {};
  if (rec.Reflexive != 1) return PerPerson("o så "_cp, present, "");
  Text out;  // o s\xE5 m\xE5 sp\xE5l
  for (int k = 1; k <= 6; ++k)
    out += "o så "_cp + Conj_rom::GetPronoun(1, k) + " " + GetSlashItem(present, k) + "/";
  return out;
}

// Code 26: each person of "avea" + " s\xE5 fi " + the participle.
Text PerfectSubjunctive(TVerbRecord rec, int, const CodeEntry&) {
  rec.Compound = 0;
  rec.Mood = 0;
  const Text participle = GetSlashItem(BuildParticiple(rec, 0), 1);
  if (participle.empty()) return {};
  if (rec.Reflexive != 1)
    return PerPerson("", "am/ai/are/avem/aveTi/au/", " så fi "_cp + participle);
  Text out;  // am s\xE5 m\xE5 fi sp\xE5lat
  for (int k = 1; k <= 6; ++k)
    out += GetSlashItem("am/ai/are/avem/aveTi/au/", k) + " så "_cp + Conj_rom::GetPronoun(1, k) +
           " fi " + participle + "/";
  return out;
}

// Code 27: each person of "oi/\xEEi/a/..." + " " + the infinitive.
Text Future(TVerbRecord rec, int, const CodeEntry&) {
  rec.Compound = 0;
  rec.Mood = 0;
  Text infinitive = CopyFrom(GetSlashItem(BuildInfinitive(rec), 1), 3);
  if (rec.Reflexive == 1) infinitive = CopyFrom(infinitive, 4);
  if (infinitive.empty()) return {};
  if (rec.Reflexive != 1) return PerPerson("", "oi/îi/a/om/îTi/or/"_cp, " " + infinitive);
  Text out;  // m-oi sp\xE5la, te-i sp\xE5la
  for (int k = 1; k <= 6; ++k)
    out += JoinReflexive(k, GetSlashItem("oi/îi/a/om/îTi/or/"_cp, k) + " " + infinitive) + "/";
  return out;
}

// A reflexive form that carries its pronoun (m-am sp\xE5lat, sp\xE5l\xE5-te)
// gets no pronoun beside it, nor does an empty item (the imperative's).
void AdjustPronouns(PronounColumn& P) {
  if (P.rec.Reflexive == 0) return;
  for (int i = 1; i <= 6; ++i)
    if (const Text item = GetSlashItem(P.forms, i);
        item.empty() || item.find('-') != std::string::npos)
      P[i].clear();
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  using namespace marks;
  static const LanguageDescriptor kDescriptor{
      .ids = {5},
      .folder = "romance/romanian",
      .unit = "Taiv_rom",
      .name = "Romanian",
      .silCode = "RON",
      .unitCode = "rom",
      .family = "Indo-European, Italic, Romance, Eastern",
      .nlsId = 24,
      .sortedVerbList = false,
      .reverseLookup = true,
      .layout =
          "Nominal forms(20|30|22||21)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4)/"
          "Future(5|15|25|26)/-Subjunctive/+Present(1|11)/Past(3)/-Conditional(7|17)/"
          "Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present)), R(TAMLOR_ROUTINE(Past)),
                R(TAMLOR_ROUTINE(Preterite), sm), R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive)), R(TAMLOR_ROUTINE(Gerund)),
                R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliary = "avea",
      .traits = kFutureWithoutAuxiliary | kFutureKeepsRoutineForms | kConditionalWithoutAuxiliary,
      .codes = {CodeOwn(25, &Subjunctive), CodeOwn(26, &PerfectSubjunctive), CodeOwn(27, &Future)},
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 90,
      .ruleTable = &C_rom::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::PrefixedSpaced,
      .transcribe = &transcription::Romanian,
      .typing = &typing::kRomanian,
  };
  return kDescriptor;
}

}  // namespace tamlor::Taiv_rom

namespace tamlor::languages {

void RegisterRomanian() { Taiv_rom::Register(); }

}  // namespace tamlor::languages

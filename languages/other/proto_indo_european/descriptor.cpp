// Proto-Indo-European (language id 97): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "languages/common/code_page.h"
#include "languages/other/proto_indo_european/taiv_pie.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::Taiv_pie {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Proto-Indo-European (97): 78 fields. Row r (slots 6r-5 to 6r) holds the six
// person endings of one category from row 4 on; "-" inside an ending is a
// morpheme boundary, "H" a laryngeal of unknown colour.
// clang-format off
constexpr const char* kEndings[] = {
    ",,,,",  // 1
    ",,1 Sg.,2 Sg.,",  // 5
    "3 Sg.,1 Pl.,2 Pl.,3 Pl.,",  // 9
    ",,,,",  // 13
    ",,mi,si,",  // 17: row 4, subjective imperfective
    "ti,més,th1é,énti,"_cp,  // 21
    "m,s,t,mé,"_cp,  // 25: row 5, subjective perfective
    "té,(e)nt,mh2,sth2ó,"_cp,  // 29: row 6, transitive middle
    "tó,me(s)Dh2,(t)Due,ntro,"_cp,  // 33
    "iéh1-m,iéh1-s,iéh1-t,ih1-mé,"_cp,  // 37: row 7, optative
    "ih1-té,ih1-nt,oH,eh1i,"_cp,  // 41: row 8, objective imperfective
    "e,omom,eth1e,o,",  // 45
    "om,es,et,omo,",  // 49: row 9, objective perfective
    "ete,ont,omh2,esth2o,",  // 53: row 10, objective transitive middle
    "eto,ome(s)Dh2,etDue,ontro,",  // 57
    "oih1-m,oih1-s,oih1-t,oih1-me,",  // 61: row 11, objective optative
    "oih1-te,oih1-ent,h2,th2ó,"_cp,  // 65: row 12, stative middle
    "ó,mé(s)Dh2,Dué,ró,"_cp,  // 69
    "h2e,th2e,e,mé,"_cp,  // 73: row 13, stative perfect
    "(h1)é,(E)r,"_cp,  // 77
};
// clang-format on

// Codes 100 to 244: the categories by number, without the defective mask or
// the archaic filter.
Text ByNumber(TVerbRecord rec, int code) {
  return AdaptTenseRoutine<&NumberedTense>(rec, code - 100);
}

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c >= 100 && c <= 200) fill(false);
}

}  // namespace

const LanguageDescriptor& Descriptor() {
  static const LanguageDescriptor kDescriptor{
      .ids = {97},
      .folder = "other/proto_indo_european",
      .unit = "Taiv_pie",
      .name = "Proto-Indo-European",
      .silCode = "XPIE",
      .unitCode = "pie",
      .family = "Indo-European",
      .layout =
          "Root(20)/Subjective/+Imperfective(101)/Perfective(102)/Transitive Middle(103)/"
          "Optative(104)/-Objective/+Imperfective(111)/Perfective(112)/Transitive Middle(113)/"
          "Optative(114)/-Stative/+Intransitive Middle(121)/Perfect(122)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {_, _, _, _, _, _, _, R(TAMLOR_ROUTINE(Infinitive)), _, _, _, _},
      .auxiliaryMode = AuxiliaryMode::None,
      .numberedTense = &ByNumber,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_pie::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::ProtoIndoEuropean,
      .typing = &typing::kProtoIndoEuropean,
  };
  return kDescriptor;
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_pie

namespace tamlor::languages {

void RegisterProtoIndoEuropean() { Taiv_pie::Register(); }

}  // namespace tamlor::languages

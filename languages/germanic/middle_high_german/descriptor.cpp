// Middle High German (language id 27): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/middle_high_german/taiv_mge.h"
#include "languages/germanic/prefix_rules.h"

namespace tamlor::languages {
namespace {

// The prefixes grouped by first letter, in the order they are tried: a longer
// prefix comes before the shorter one it begins with.
constexpr PrefixKind S = PrefixKind::Separable;
constexpr PrefixKind I = PrefixKind::Inseparable;
constexpr PrefixEntry kPrefixes[] = {
    {"be", I},
    {"emp", I},
    {"ge", I},
    {"ver", I},
};

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Middle High German (27): 132 fields, rows of six (row k is slots 6k+1 to
// 6k+6). Rows 0-6 the present (1p, 1q), 7-16 the past (3p, 3q), 17 and 18
// the pronouns, 19-21 more past rows; "(e)" and "(n)" are optional letters.
// clang-format off
constexpr const char* kEndings[] = {
    ",st,,en,",  // 1
    "et,en,e,est,",  // 5
    "e,en,et,en,",  // 9
    ",st,t,n,",  // 13
    "t,nt,,st,",  // 17
    "t,n,t,n,",  // 21
    "e,est,et,en,",  // 25
    "et,ent,e,est,",  // 29
    "et,en,et,en,",  // 33
    "e,e,e,en,",  // 37
    "en,en,ete,etest,",  // 41
    "ete,eten,etet,eten,",  // 45
    "te,test,te,ten,",  // 49
    "ten,ten,(e)te,(e)test,",  // 53
    "(e)te,(e)ten,(e)tet,(e)ten,",  // 57
    ",e,,en,",  // 61
    "et,en,e,est,",  // 65
    "e,en,et,en,",  // 69
    ",e,,n,",  // 73
    "et,n,+de,+de,",  // 77
    "+de,+den,+den,+den,",  // 81
    "e,e,e,en,",  // 85
    "en,en,,e,",  // 89
    ",,aþ,,"_cp,  // 93
    ",+,,,",  // 97
    "aþ,,ich,du,"_cp,  // 101
    "ër,wir,ir,sie,"_cp,  // 105
    "ich,du,ër,wir,"_cp,  // 109
    "ir,sie,+(n),+e,",  // 113
    "+,+n,+t,+nt,",  // 117
    "+,+e,+,+n,",  // 121
    "+t,+n,t(e),te,",  // 125
    "t(e),ten,ten,ten,",  // 129
};
// clang-format on

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(w,
                      {{"ellen", 150},
                       {"ouwen", 144},
                       {"nnen", 111},
                       {"ßßen"_cp, 143},
                       {"wen", 144},
                       {"den", 146},
                       {"ten", 145},
                       {"len", 142},
                       {"nen", 142},
                       {"gen", 141},
                       {"ln", 150},
                       {"en", 140},
                       {"ân"_cp, 1}},
                      0);
}

// The prefix rule of an infinitive, for the verb lookup.
Text PrefixRule(int, const Text& word) { return GetMiddleHighGermanPrefixRule(word); }

}  // namespace

}  // namespace tamlor::languages

namespace tamlor {

Text GetMiddleHighGermanPrefixRule(const Text& word) {
  return DetectPrefix(0, word, languages::kPrefixes, false);
}

}  // namespace tamlor

namespace tamlor::languages {

void RegisterMiddleHighGerman() {
  using namespace marks;
  using namespace Taiv_mge;
  static const LanguageDescriptor kDescriptor{
      .ids = {27},
      .folder = "germanic/middle_high_german",
      .unit = "Taiv_mge",
      .name = "Middle High-German",
      .silCode = "XDEUM",
      .unitCode = "mge",
      .family = "Indo-European, Germanic, West, High German, German",
      .reverseLookup = true,
      .layout =
          "Nominal forms/+Infinitive(20)/Past participle(22)/Present participle(23)/-Indicative/"
          "+Present(0)/Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), s), R(TAMLOR_ROUTINE(Past), s), _, _, _, _,
                R(TAMLOR_ROUTINE(Imperative), sm), R(TAMLOR_ROUTINE(Infinitive), s), _,
                R(TAMLOR_ROUTINE(Participle)), R(TAMLOR_ROUTINE(SecondParticiple)), _},
      .auxiliary = "haben",
      .endings = kEndings,
      .pronounBase = 102,
      .guessModel = &GuessModel,
      .ruleTable = &C_mge::GetRule,
      .prefixRule = &PrefixRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

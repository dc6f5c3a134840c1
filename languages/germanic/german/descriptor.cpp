// German (language id 22): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/common/code_page.h"
#include "languages/germanic/german/taiv_ger.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::languages {
namespace {

// Each language's prefixes grouped by first letter, in the order they are
// tried: a longer prefix comes before the shorter one it begins with.
constexpr PrefixKind S = PrefixKind::Separable;
constexpr PrefixKind I = PrefixKind::Inseparable;
constexpr PrefixEntry kPrefixes[] = {
    {"aufeinander", S},
    {"auseinander", S},
    {"aneinander", S},
    {"auf", S},
    {"aus", S},
    {"ab", S},
    {"an", S},
    {"beieinander", S},
    {"beisammen", S},
    {"be", I},
    {"durcheinander", S},
    {"dazwischen", S},
    {"darunter", S},
    {"daneben", S},
    {"dagegen", S},
    {"darüber"_cp, S},
    {"dabei", S},
    {"daher", S},
    {"dahin", S},
    {"durch", S},
    {"entgegen", S},
    {"entlang", S},
    {"entzwei", S},
    {"empor", S},
    {"ein", S},
    {"ent", I},
    {"er", I},
    {"fertig", S},
    {"fest", S},
    {"fort", S},
    {"frei", S},
    {"gegenüber"_cp, S},
    {"ge", I},
    {"hintereinander", S},
    {"hintenüber"_cp, S},
    {"hernieder", S},
    {"hinterher", S},
    {"herunter", S},
    {"hindurch", S},
    {"hinunter", S},
    {"herüber"_cp, S},
    {"hinüber"_cp, S},
    {"heilig", S},
    {"herauf", S},
    {"heraus", S},
    {"herein", S},
    {"hervor", S},
    {"hinauf", S},
    {"hinaus", S},
    {"hinein", S},
    {"herab", S},
    {"heran", S},
    {"herum", S},
    {"los", S},
    {"miß"_cp, I},
    {"nebenher", S},
    {"rüber"_cp, S},
    {"raus", S},
    {"rein", S},
    {"untereinander", S},
    {"vorwärts"_cp, S},
    {"vorüber"_cp, S},
    {"vorbei", S},
    {"voraus", S},
    {"ver", I},
    {"weiter", S},
    {"wieder", S},
    {"wider", I},
    {"weg", S},
    {"zusammen", S},
    {"zurecht", S},
    {"zurück"_cp, S},
    {"zer", I},
    {"übereinander"_cp, S},
};

using namespace prefix;  // the guesser's word helpers

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// German (22): 126 fields, rows of six (row n is slots 6n-5 to 6n): 1-8 and
// 11-21 the endings the rule items 1p, 1q, 3p and 3q name, 9 and 10 the
// pronouns. 1 present, 2 present after s/z, 3 present after a dental, 4
// present of -eln/-ern and tun, 5 weak past after "te", 6 strong past, 7
// strong past after a dental, 8 subjunctive, 11 present of wissen and
// müssen, 12 strong past after s, 13 present of halten, 14 present of laden,
// 15 present of the modals, 16 subjunctive of -eln and
// -ern, 17 present of werden (after its stem wir-), 18 and 19 strong past
// (backen, sein), 20 and 21 weak past whole.
// clang-format off
constexpr const char* kEndings[] = {
    "e,st,t,en,",  // 1
    "t,en,e,t,",  // 5
    "t,en,t,en,",  // 9
    "e,est,et,en,",  // 13
    "et,en,e,st,",  // 17
    "t,n,t,n,",  // 21
    ",st,,n,",  // 25
    "t,n,,st,",  // 29
    ",en,t,en,",  // 33
    ",est,,en,",  // 37
    "et,en,e,est,",  // 41
    "e,en,et,en,",  // 45
    "ich,du,er,wir,",  // 49
    "ihr,sie;Sie,mich,dich,",  // 53
    "sich,uns,euch,sich,",  // 57
    ",t,,en,",  // 61
    "t,en,,est,",  // 65
    ",en,t,en,",  // 69
    "e,st,,en,",  // 73
    "et,en,e,st,",  // 77
    "t,en,et,en,",  // 81
    ",st,,en,",  // 85
    "t,en,e,est,",  // 89
    "e,n,et,n,",  // 93
    "e,st,d,en,",  // 97
    "et,en,,st,",  // 101
    ",en,t,en,",  // 105
    ",st,,en,",  // 109
    "t,en,te,test,",  // 113
    "te,ten,tet,ten,",  // 117
    "ete,etest,ete,eten,",  // 121
    "etet,eten,",  // 125
};
// clang-format on

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c < tense::kFirstNominal) fill(false);
}

// The model guessed from the infinitive's ending; 0 when there is no guess.
int GuessModel(const Text& w) {
  return FirstMatchOr(
      w, {{"gehen", 20},  {"fehlen", 19}, {"ieren", 108},  {"chnen", 105}, {"cknen", 105},
          {"ffnen", 105}, {"chmen", 105}, {"ckmen", 105},  {"ffmen", 105}, {"chsen", 110},
          {"schen", 110}, {"ssen", 109},  {"bmen", 105},   {"dmen", 105},  {"fmen", 105},
          {"gmen", 105},  {"tmen", 105},  {"kmen", 105},   {"bnen", 105},  {"dnen", 105},
          {"fnen", 105},  {"gnen", 105},  {"tnen", 105},   {"knen", 105},  {"ten", 105},
          {"den", 105},   {"ren", 4},     {"nen", 4},      {"eln", 106},   {"ern", 107},
          {"sen", 110},   {"zen", 110},   {"ßen"_cp, 110}, {"xen", 110},   {"en", 4}},
      0);
}

// The prefix rule of an infinitive, for the verb lookup.
Text PrefixRule(int level, const Text& word) { return GetGermanPrefixRule(level, word); }

}  // namespace

}  // namespace tamlor::languages

namespace tamlor {

Text GetGermanPrefixRule(int level, const Text& word) {
  return DetectPrefix(level, word, languages::kPrefixes, true, "gehen");
}

}  // namespace tamlor

namespace tamlor::languages {

void RegisterGerman() {
  using namespace marks;
  using namespace Taiv_ger;
  using P = CellPath;
  static const LanguageDescriptor kDescriptor{
      .ids = {22},
      .folder = "germanic/german",
      .unit = "Taiv_ger",
      .name = "German",
      .silCode = "DEU",
      .unitCode = "ger",
      .family =
          "Indo-European, Germanic, West, High German, German, Middle German, East Middle German",
      .reverseLookup = true,
      .layout =
          "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/"
          "+Present(0|10)/Past(2|12)/Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/"
          "-Conditional(7|17)/Imperative(8)/",
      .analyse = &AnalyseVerb,
      .hasRow = true,
      .cells = {R(TAMLOR_ROUTINE(Present), c), R(TAMLOR_ROUTINE(Past), c), _,
                R(TAMLOR_ROUTINE(FutureAndConditional), m),
                R(TAMLOR_ROUTINE(FutureAndConditional), m), _, R(TAMLOR_ROUTINE(Imperative), sm),
                R(TAMLOR_ROUTINE(Infinitive), 0, P::X), R(TAMLOR_ROUTINE(Gerund)),
                R(TAMLOR_ROUTINE(Participle)), _, _},
      .auxiliary = "haben/sein/",
      .auxiliaryMode = AuxiliaryMode::ItemKeepSubClass,
      .traits = kAuxiliaryBehind,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 48,
      .guessModel = &GuessModel,
      .ruleTable = &C_ger::GetRule,
      .compoundJoin = CompoundJoin::AuxiliaryBehind,
      .trailingAuxiliaries = {"sein", "haben"},
      .prefixRule = &PrefixRule,
      .reflexiveSpelling = ReflexiveSpelling::Appended,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages

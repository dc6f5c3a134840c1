// German (language id 22): the language's descriptor.
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/prefix.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "kernel/verb_db.h"
#include "languages/common/code_page.h"
#include "languages/germanic/german/taiv_ger.h"
#include "languages/germanic/germanic_rules.h"
#include "languages/germanic/prefix_rules.h"

namespace tamlor::languages {
namespace {

// The prefixes, in the order they are tried: a longer prefix comes before the
// shorter one it begins with. A prefix marked `listed` counts only when the
// rest of the word is a verb of the list (zuhören, but not zucken or
// mitteln); every prefix needs a rest whose stem has a vowel (not bei-zen).
enum class Kind { Separable, Inseparable };
constexpr Kind S = Kind::Separable;
constexpr Kind I = Kind::Inseparable;
struct GermanPrefix {
  std::string_view prefix;
  Kind kind;
  bool listed = false;
};
constexpr bool L = true;
constexpr GermanPrefix kPrefixes[] = {
    {"aufeinander", S},
    {"auseinander", S},
    {"aneinander", S},
    {"auf", S},
    {"aus", S},
    {"ab", S},
    {"an", S},
    {"beieinander", S},
    {"beisammen", S},
    {"bei", S, L},
    {"be", I},
    {"durcheinander", S},
    {"dazwischen", S},
    {"dazu", S},
    {"davon", S},
    {"darunter", S},
    {"daneben", S},
    {"dagegen", S},
    {"darüber"_cp, S},
    {"daran", S},
    {"darauf", S},
    {"dar", S, L},
    {"dabei", S},
    {"daher", S},
    {"dahin", S},
    {"durch", S},
    {"entgegen", S},
    {"entlang", S},
    {"entzwei", S},
    {"empor", S},
    {"emp", I, L},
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
    {"heim", S, L},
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
    {"her", S, L},
    {"hinzu", S},
    {"hinter", I, L},
    {"hin", S, L},
    {"hoch", S, L},
    {"los", S},
    {"miss", I, L},
    {"miß"_cp, I},
    {"mit", S, L},
    {"nach", S, L},
    {"nebenher", S},
    {"nieder", S},
    {"rüber"_cp, S},
    {"raus", S},
    {"rein", S},
    {"untereinander", S},
    {"unter", I, L},
    {"um", S, L},
    {"vorwärts"_cp, S},
    {"vorüber"_cp, S},
    {"vorbei", S},
    {"voraus", S},
    {"voran", S},
    {"vor", S, L},
    {"voll", I, L},
    {"ver", I},
    {"weiter", S},
    {"wieder", S},
    {"wider", I},
    {"weg", S},
    {"zusammen", S},
    {"zurecht", S},
    {"zurück"_cp, S},
    {"zer", I},
    {"zu", S, L},
    {"übereinander"_cp, S},
    {"über"_cp, I, L},
};

// True when the stem of an infinitive (the word without its -en or -n) holds
// a vowel: the rest of "beizen" after "bei" is no verb.
bool StemHasVowel(std::string_view rest) {
  std::string_view stem = rest;
  if (stem.ends_with("en"))
    stem.remove_suffix(2);
  else if (stem.ends_with("n"))
    stem.remove_suffix(1);
  for (char c : stem)
    if (IsVowel(c)) return true;
  return false;
}

// The first prefix of the list that the word begins with and that leaves a
// likely verb; nullptr when none does.
const GermanPrefix* FindGermanPrefix(const Text& word) {
  for (const GermanPrefix& entry : kPrefixes) {
    if (!StartsWith(word, entry.prefix)) continue;
    const Text rest = CopyFrom(word, Length(entry.prefix) + 1);
    if (!StemHasVowel(rest)) continue;
    // ge- before a vowel: geigen, geizen, geistern are no prefixed verbs.
    const bool vowelAfterGe = entry.prefix == "ge" && !rest.empty() && IsVowel(rest[0]);
    if ((entry.listed || vowelAfterGe) && !VerbExists(22, rest)) continue;
    return &entry;
  }
  return nullptr;
}

Text Fragment(const Text& prefix, Kind kind) {
  return Text(kind == S ? "0c" : "0d") + "{>" + prefix + "}";
}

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
  // A verb in -ieren has no "ge" when the stem before the suffix holds a
  // vowel, separable prefixes apart (studieren, ausprobieren); schmieren,
  // zieren and abschmieren are weak verbs like sagen.
  if (EndsIn(w, "ieren")) {
    Text base = w;
    for (const GermanPrefix* entry; (entry = FindGermanPrefix(base)) && entry->kind == S;)
      base = CopyFrom(base, Length(entry->prefix) + 1);
    const Text head = LeftStr(base, Length(base) - 5);
    bool vowel = false;
    for (char c : head) vowel = vowel || IsVowel(c);
    return vowel ? 108 : 4;
  }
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
  using namespace languages;
  const GermanPrefix* entry = FindGermanPrefix(word);
  if (entry == nullptr) return {};
  const Text first(entry->prefix);
  if (level > 0 || entry->kind != S) return "/" + Fragment(first, entry->kind);
  // After a separable prefix: a second separable one makes one prefix with
  // it (wieder-her-stellen: stelle wieder her), an inseparable one a second
  // item (an-er-kennen: anerkannt).
  const Text rest = CopyFrom(word, Length(first) + 1);
  const GermanPrefix* second = rest == "gehen" ? nullptr : FindGermanPrefix(rest);
  if (second == nullptr) return "/" + Fragment(first, S);
  // wieder stands apart from the prefix it precedes: stellt wieder her.
  if (second->kind == S)
    return "/" + Fragment(first + (first == "wieder" ? " " : "") + Text(second->prefix), S);
  return "/" + Fragment(first, S) + "/" + Fragment(Text(second->prefix), I);
}

}  // namespace tamlor

namespace tamlor::languages {

void RegisterGerman() {
  using namespace marks;
  using namespace Taiv_ger;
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
                R(TAMLOR_ROUTINE(Infinitive), 0, FromAuxiliary(0, "x")), R(TAMLOR_ROUTINE(Gerund)),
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

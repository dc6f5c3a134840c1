#include "kernel/prefix.h"

#include <initializer_list>
#include <span>

namespace tamlor {
namespace prefix {
namespace {

// Each plain vowel followed by its accented variants, "@" in front.
constexpr std::string_view kVowels =
    "@a\xE1\xE0\xE2\xE5\xE4o\xF3\xF2\xF4\xF6u\xFA\xF9\xFB\xFCy\xFF"
    "e\xE9\xE8\xEA\xEBi\xED\xEC\xEE\xEF";
static_assert(kVowels.size() == 29);

bool IsVowelChar(char c) { return c != '\0' && kVowels.find(c) != std::string_view::npos; }

}  // namespace

Text WordEnding(const Text& word, int n) {
  if (n < Length(word)) return RightStr(word, n);
  return word;
}

int CountVowels(const Text& word) {
  int count = 0;
  for (char c : word) {
    if (IsVowelChar(c)) ++count;
  }
  return count & 0xFF;  // an 8-bit count
}

bool IsVowel(std::string_view text) {
  return !text.empty() && kVowels.find(text) != std::string_view::npos;
}

bool LastVowelIsI(const Text& word) {
  if (word.empty()) return false;
  if (Pos('i', word) == 0 && Pos('\xED', word) == 0) return false;
  if (EndsWith(word, "aigh")) return false;
  for (int pos = Length(word); pos >= 1; --pos) {
    const char c = CharAt(word, pos);
    if (IsVowelChar(c)) return c == 'i' || c == '\xED';
  }
  return false;
}

bool VowelBeforeLastIsA(const Text& word) {
  for (int pos = Length(word) - 1; pos >= 1; --pos) {
    const char c = CharAt(word, pos);
    if (IsVowelChar(c)) return c == 'a';
  }
  return false;
}

}  // namespace prefix

namespace {

using prefix::IsVowelChar;

// One ending test: a word ending in `ending` gets `model`.
struct EndingTest {
  std::string_view ending;
  int model;
};
using EndingTests = std::initializer_list<EndingTest>;

bool EndsIn(const Text& word, std::string_view ending) {
  return prefix::WordEnding(word, Length(ending)) == ending;
}

bool EndsInAny(const Text& word, std::initializer_list<std::string_view> endings) {
  for (std::string_view e : endings) {
    if (EndsIn(word, e)) return true;
  }
  return false;
}

// The model of the first test that holds; -1 when none does.
int FirstMatch(const Text& word, EndingTests tests) {
  for (const EndingTest& t : tests) {
    if (EndsIn(word, t.ending)) return t.model;
  }
  return -1;
}

int FirstMatchOr(const Text& word, EndingTests tests, int otherwise) {
  const int model = FirstMatch(word, tests);
  return model >= 0 ? model : otherwise;
}

// The k-th letter from the end (1 = last); a position before the first letter
// reads the first letter.
char LetterFromEnd(const Text& word, int k) {
  const int pos = Length(word) - k + 1;
  return CharAt(word, pos < 1 ? 1 : pos);
}

int GuessSpanish(const Text& w) {
  const int model = FirstMatch(w, {{"entar", 45}, {"ecer", 43}, {"oler", 39}, {"olver", 70}, {"over", 39},
                                   {"oner", 49}, {"cribir", 92}, {"enchir", 44}, {"entir", 62}, {"ducir", 51},
                                   {"estir", 44}, {"ervir", 62}, {"ertir", 62}, {"edir", 44}, {"irir", 9},
                                   {"erir", 62}, {"llir", 14}, {"quir", 80}, {"guir", 82}, {"guar", 76},
                                   {"e\xF1ir", 56}});
  if (model >= 0) return model;
  if (EndsIn(w, "uir") && !EndsInAny(w, {"guir", "quir"})) return 35;
  return FirstMatchOr(w, {{"cir", 90}, {"car", 89}, {"gar", 86}, {"ger", 79}, {"cer", 85}, {"\xF1ir", 14},
                          {"gir", 81}, {"zar", 78}},
                      0);
}

int GuessCatalan(const Text& w) {
  const int model = FirstMatch(w, {{"guar", 41}, {"quar", 3}, {"uar", 26}, {"oar", 56}, {"ear", 30}, {"cer", 95},
                                   {"\xE7" "ar", 19}, {"gar", 55}, {"jar", 67}, {"car", 92}});
  if (model >= 0) return model;
  if (EndsIn(w, "iar")) return IsVowelChar(LetterFromEnd(w, 4)) ? 44 : 14;
  if (EndsIn(w, "ir") && IsVowelChar(LetterFromEnd(w, 3))) return 91;
  return FirstMatchOr(w, {{"ar", 13}, {"er", 88}, {"ir", 85}, {"re", 69}}, 0);
}

int GuessEnglish(const Text& w) {
  if (EndsIn(w, "ie")) return 9;
  if (EndsInAny(w, {"ch", "sh", "ss", "z", "x", "s", "o"})) return 98;
  if (EndsIn(w, "e")) return 1;
  if (EndsIn(w, "y") && IsVowelChar(LetterFromEnd(w, 2))) return 2;
  if (IsVowelChar(LastChar(w))) return Length(w) >= 2 ? 3 : 0;
  if (EndsIn(w, "w")) return 2;
  if (prefix::CountVowels(w) == 1 && IsVowelChar(LetterFromEnd(w, 2))) return 10;
  return 2;
}

int GuessDutch(const Text& w) {
  const int model = FirstMatch(w, {{"staan", 48}, {"slaan", 24}, {"gaan", 28}, {"eren", 114}, {"chen", 110}});
  if (model >= 0) return model;
  if (LetterFromEnd(w, 4) == LetterFromEnd(w, 3)) {
    if (!EndsIn(w, "n")) return 0;
    return FirstMatchOr(w, {{"ten", 123}, {"pen", 116}, {"ken", 116}, {"fen", 116}, {"sen", 116}}, 120);
  }
  return FirstMatchOr(w, {{"den", 115}, {"pen", 110}, {"ten", 119}, {"ken", 110}, {"fen", 110}, {"sen", 110},
                          {"zen", 112}, {"ven", 113}, {"en", 111}, {"jn", 100}},
                      0);
}

int GuessNorwegian(const Text& w) {
  if (Length(w) >= 3 && !IsVowelChar(LetterFromEnd(w, 3)) && IsVowelChar(LastChar(w))) return 5;
  return FirstMatchOr(w, {{"la", 55}, {"ye", 7}, {"ie", 7}, {"ge", 7}, {"ve", 7}, {"o", 4}, {"\xE5", 4},
                          {"\xF8", 4}, {"y", 4}, {"e", 6}},
                      0);
}

int GuessIcelandic(const Text& w) {
  const int aOrOther = prefix::VowelBeforeLastIsA(w) ? 65 : 66;
  if (EndsIn(w, "ja")) {
    return FirstMatchOr(w, {{"setja", 21}, {"ngja", 30}, {"e\xF0ja", 14}, {"ylja", 9}, {"ymja", 9},
                            {"ynja", 9}, {"ekja", 1}, {"y\xF0ja", 15}, {"\xFDja", 2}, {"gja", 32},
                            {"fja", 6}, {"kja", 33}},
                        4);
  }
  if (EndsIn(w, "la")) return FirstMatchOr(w, {{"ella", 27}, {"\xE6la", 27}}, aOrOther);
  if (EndsIn(w, "ma")) {
    return FirstMatchOr(w, {{"eyma", 27}, {"erma", 27}, {"imma", 27}, {"emma", 27}, {"\xEDma", 27},
                            {"\xE6ma", 27}},
                        aOrOther);
  }
  if (EndsIn(w, "na")) {
    return FirstMatchOr(w, {{"eyna", 27}, {"efna", 27}, {"enna", 27}, {"\xFDna", 27}}, aOrOther);
  }
  if (EndsIn(w, "ra")) {
    return FirstMatchOr(w, {{"eyra", 28}, {"\xFDra", 28}, {"\xE6ra", 28}, {"\xFAra", 57}}, aOrOther);
  }
  if (EndsIn(w, "sa")) return FirstMatchOr(w, {{"j\xF3sa", 81}, {"eysa", 29}, {"\xFDsa", 29}}, aOrOther);
  if (EndsIn(w, "ta")) {
    return FirstMatchOr(w, {{"eita", 29}, {"ista", 35}, {"j\xF3ta", 78}, {"ysta", 35}, {"\xEDta", 70},
                            {"\xFDta", 29}, {"yta", 29}, {"\xE6ta", 29}, {"tta", 35}, {"fta", 35}},
                        aOrOther);
  }
  const int model = FirstMatch(w, {{"enda", 34}, {"\xFA" "a", 57}, {"\xF0" "a", 31}});
  if (model >= 0) return model;
  return EndsIn(w, "a") ? aOrOther : 0;
}

int GuessIrish(const Text& w) {
  if (IsVowelChar(LastChar(w))) return 0;
  const int model = FirstMatch(w, {{"aigh", 4}, {"\xE1igh", 6}, {"\xE9igh", 6}, {"\xF3igh", 6}, {"\xFAigh", 6},
                                   {"ail", 40}, {"ain", 41}, {"air", 42}, {"ais", 43}, {"igh", 5}});
  if (model >= 0) return model;
  return prefix::LastVowelIsI(w) ? 2 : 1;
}

int Guess(uint32_t language, const Text& w) {
  switch (language) {
    case 1:
      return GuessSpanish(w);
    case 2:
      return FirstMatchOr(w, {{"guar", 10}, {"guir", 23}, {"guer", 30}, {"quar", 45}, {"ear", 50}, {"cer", 2},
                              {"car", 34}, {"gar", 40}, {"ger", 27}, {"zer", 38}, {"cir", 99}, {"zir", 73},
                              {"gir", 22}, {"\xE7" "ar", 16}, {"iar", 7}, {"uar", 8}},
                          0);
    case 3:
      return FirstMatchOr(w, {{"cer", 16}, {"ier", 9}, {"ger", 17}, {"er", 3}, {"ir", 32}, {"re", 73}}, 0);
    case 4:
      return FirstMatchOr(w, {{"ziare", 24}, {"liare", 12}, {"giare", 11}, {"ciare", 10}, {"gare", 9},
                              {"care", 8}, {"iare", 19}, {"ere", 4}, {"ire", 6}, {"are", 3}},
                          0);
    case 6:
      return FirstMatchOr(w, {{"guar", 10}, {"quar", 45}, {"zar", 16}, {"ear", 50}, {"iar", 7}, {"uar", 18}}, 0);
    case 7:
      return GuessCatalan(w);
    case 8:
      return FirstMatchOr(w, {{"oar", 16}, {"ear", 16}, {"gar", 17}, {"car", 18}, {"\xE7" "ar", 19}, {"jar", 20},
                              {"ar", 3}, {"ir", 24}, {"re", 31}},
                          0);
    case 9:
      return FirstMatchOr(w, {{"iscor", 2}, {"escor", 75}, {"isco", 2}, {"esco", 75}, {"eor", 2}, {"ior", 4},
                              {"eo", 2}, {"io", 4}, {"or", 1}, {"o", 1}},
                          0);
    case 11:
      return FirstMatchOr(w, {{"ndama", 32}, {"nd\xE4m\xE4", 32}, {"rdama", 32}, {"rd\xE4m\xE4", 32},
                              {"ldama", 32}, {"ld\xE4m\xE4", 32}, {"htama", 32}, {"ht\xE4m\xE4", 32},
                              {"stama", 32}, {"st\xE4m\xE4", 32}, {"tama", 31}, {"t\xE4m\xE4", 31},
                              {"utma", 9}, {"\xFCtm\xE4", 9}, {"uma", 29}, {"\xFCm\xE4", 29}, {"ima", 4},
                              {"im\xE4", 4}, {"tma", 8}, {"tm\xE4", 8}, {"ama", 26}, {"\xE4m\xE4", 26},
                              {"ma", 10}, {"m\xE4", 10}},
                          0);
    case 15:
      return FirstMatchOr(w, {{"auan", 121}, {"ujan", 103}, {"jan", 102}, {"nan", 130}, {"\xF4n", 110}, {"an", 120}},
                          0);
    case 20:
      return GuessEnglish(w);
    case 21:
      return EndsIn(w, "bygga") ? 2 : 0;
    case 22:
      return FirstMatchOr(w, {{"gehen", 20}, {"fehlen", 19}, {"ieren", 108}, {"chnen", 105}, {"cknen", 105},
                              {"ffnen", 105}, {"chmen", 105}, {"ckmen", 105}, {"ffmen", 105}, {"chsen", 110},
                              {"schen", 110}, {"ssen", 109}, {"bmen", 105}, {"dmen", 105}, {"fmen", 105},
                              {"gmen", 105}, {"tmen", 105}, {"kmen", 105}, {"bnen", 105}, {"dnen", 105},
                              {"fnen", 105}, {"gnen", 105}, {"tnen", 105}, {"knen", 105}, {"ten", 105},
                              {"den", 105}, {"ren", 4}, {"nen", 4}, {"eln", 106}, {"ern", 107}, {"sen", 110},
                              {"zen", 110}, {"\xDF" "en", 110}, {"xen", 110}, {"en", 4}},
                          0);
    case 23:
      return FirstMatchOr(w, {{"nnan", 9}, {"llan", 9}, {"ndan", 9}, {"ldan", 9}, {"rdan", 9}, {"ttan", 10},
                              {"ian", 1}, {"an", 5}},
                          0);
    case 24:
      return GuessDutch(w);
    case 25:
      return GuessNorwegian(w);
    case 26:
      return FirstMatchOr(w, {{"i", 67}, {"u", 67}, {"o", 5}, {"\xE5", 5}, {"\xF8", 5}, {"y", 5}, {"\xE6", 5},
                              {"e", 3}},
                          0);
    case 27:
      return FirstMatchOr(w, {{"ellen", 150}, {"ouwen", 144}, {"nnen", 111}, {"\xDF\xDF" "en", 143}, {"wen", 144},
                              {"den", 146}, {"ten", 145}, {"len", 142}, {"nen", 142}, {"gen", 141}, {"ln", 150},
                              {"en", 140}, {"\xE2n", 1}},
                          0);
    case 28:
      return GuessIcelandic(w);
    case 29:
      return FirstMatchOr(w, {{"nna", 50}, {"nni", 50}, {"nnu", 50}, {"hau", 30}, {"bod", 32}, {"fod", 32},
                              {"ian", 34}, {"oi", 33}},
                          1);
    case 30:
      return GuessIrish(w);
    case 55:
      return FirstMatchOr(w, {{"ar", 3}, {"ir", 24}, {"er", 31}, {"re", 31}}, 0);
    case 56:
      return FirstMatchOr(w, {{"ar", 1}, {"er", 2}, {"ir", 4}}, 0);
    case 65:
      return FirstMatchOr(w, {{"al", 1}, {"el", 2}}, 0);
    case 67:
      return EndsIn(w, "eer") ? 2 : 0;
    case 73:
      return FirstMatchOr(w, {{"a", 1}, {"e", 2}, {"i", 3}, {"u", 4}}, 0);
    case 75:
      return FirstMatchOr(w, {{"kja", 108}, {"pja", 108}, {"sja", 108}, {"yja", 108}, {"lja", 108}, {"ja", 103},
                              {"a", 140}},
                          0);
    default:
      return 0;
  }
}

// Prefix detectors ---------------------------------------------------------

enum class PrefixKind { Separable, Inseparable, BothWays };

struct PrefixEntry {
  std::string_view prefix;
  PrefixKind kind;
};
using PrefixList = std::span<const PrefixEntry>;

constexpr PrefixKind S = PrefixKind::Separable;
constexpr PrefixKind I = PrefixKind::Inseparable;

// Each language's prefixes grouped by first letter, in the order they are
// tried: a longer prefix comes before the shorter one it begins with.
constexpr PrefixEntry kGermanPrefixes[] = {
    {"aufeinander", S}, {"auseinander", S}, {"aneinander", S}, {"auf", S}, {"aus", S}, {"ab", S}, {"an", S},
    {"beieinander", S}, {"beisammen", S}, {"be", I},
    {"durcheinander", S}, {"dazwischen", S}, {"darunter", S}, {"daneben", S}, {"dagegen", S},
    {"dar\xFC" "ber", S}, {"dabei", S}, {"daher", S}, {"dahin", S}, {"durch", S},
    {"entgegen", S}, {"entlang", S}, {"entzwei", S}, {"empor", S}, {"ein", S}, {"ent", I}, {"er", I},
    {"fertig", S}, {"fest", S}, {"fort", S}, {"frei", S},
    {"gegen\xFC" "ber", S}, {"ge", I},
    {"hintereinander", S}, {"hinten\xFC" "ber", S}, {"hernieder", S}, {"hinterher", S}, {"herunter", S},
    {"hindurch", S}, {"hinunter", S}, {"her\xFC" "ber", S}, {"hin\xFC" "ber", S}, {"heilig", S}, {"herauf", S},
    {"heraus", S}, {"herein", S}, {"hervor", S}, {"hinauf", S}, {"hinaus", S}, {"hinein", S}, {"herab", S},
    {"heran", S}, {"herum", S},
    {"los", S},
    {"mi\xDF", I},
    {"nebenher", S},
    {"r\xFC" "ber", S}, {"raus", S}, {"rein", S},
    {"untereinander", S},
    {"vorw\xE4rts", S}, {"vor\xFC" "ber", S}, {"vorbei", S}, {"voraus", S}, {"ver", I},
    {"weiter", S}, {"wieder", S}, {"wider", I}, {"weg", S},
    {"zusammen", S}, {"zurecht", S}, {"zur\xFC" "ck", S}, {"zer", I},
    {"\xFC" "bereinander", S},
};

constexpr PrefixEntry kDutchPrefixes[] = {
    {"achter", S}, {"aan", S}, {"af", S},
    {"bij", S}, {"be", I},
    {"door", S},
    {"er", I},
    {"gelijk", S}, {"ge", I},
    {"her", I},
    {"in", S},
    {"los", S},
    {"mis", I}, {"mee", S},
    {"neer", S}, {"na", S},
    {"overeen", S}, {"onder", I}, {"over", S}, {"open", S}, {"ont", I}, {"op", S}, {"om", S},
    {"rond", S},
    {"samen", S},
    {"tegen", S}, {"toe", S},
    {"uiteen", S}, {"uit", S},
    {"vooruit", S}, {"vrij", S}, {"vast", S}, {"voor", S}, {"ver", I}, {"vol", I},
    {"weg", S},
};

constexpr PrefixEntry kMiddleHighGermanPrefixes[] = {
    {"be", I}, {"emp", I}, {"ge", I}, {"ver", I},
};

constexpr PrefixEntry kAfrikaansPrefixes[] = {
    {"agter", S}, {"aan", S}, {"ant", I}, {"af", S},
    {"by", S}, {"be", I},
    {"deur", S},
    {"er", I},
    {"gelijk", S}, {"ge", I},
    {"heen", S}, {"her", I},
    {"in", S},
    {"langs", S}, {"los", S},
    {"mis", I}, {"mee", S},
    {"neer", S}, {"na", S},
    {"ooreen", S}, {"onder", I}, {"oor", S}, {"oop", S}, {"ont", I}, {"op", S}, {"om", S},
    {"rond", S}, {"reg", S},
    {"saam", S},
    {"tussen", S}, {"te\xEB", S}, {"toe", S},
    {"uiteen", S}, {"uit", S},
    {"veroor", I}, {"vooruit", S}, {"vrek", S}, {"vast", S}, {"voor", S}, {"ver", I}, {"vol", I},
    {"weg", S},
};

// Yiddish infinitives are matched in their Latin transcription.
constexpr PrefixEntry kYiddishPrefixes[] = {
    {"antkegn", S}, {"ariber", S}, {"arois", S}, {"aroif", S}, {"arain", S}, {"arop", S}, {"arum", S},
    {"awek", S}, {"ant", I}, {"ain", S}, {"an", S},
    {"ba", I},
    {"durch", S}, {"der", I},
    {"ein", S},
    {"funander", S}, {"forois", S}, {"farher", S}, {"farbei", S}, {"for", S}, {"fir", S}, {"far", I},
    {"ge", I},
    {"iber", S},
    {"nochfol", S}, {"nach", S}, {"noch", S},
    {"ois", S}, {"oif", S}, {"op", S}, {"on", S}, {"of", S},
    {"unter", I}, {"um", S},
    {"zenoif", S}, {"zunoif", S}, {"zurik", S}, {"ze", I}, {"zu", S},
};

// The first prefix of the list that the word begins with; nullptr when none.
const PrefixEntry* FindPrefix(const Text& word, PrefixList list) {
  if (word.empty()) return nullptr;
  for (const PrefixEntry& entry : list) {
    if (StartsWith(word, entry.prefix)) return &entry;
  }
  return nullptr;
}

Text Fragment(const PrefixEntry& entry) {
  const char* tag = entry.kind == PrefixKind::Separable ? "0c" : entry.kind == PrefixKind::Inseparable ? "0d" : "0e";
  return Text(tag) + "{>" + Text(entry.prefix) + "}";
}

// One detector: "/" + fragment, plus at level 0 the fragment of a prefix that
// follows a separable one. `stop_before` names a rest that is not examined.
Text DetectPrefix(int level, const Text& word, PrefixList list, bool stacks, std::string_view stop_before = {}) {
  const PrefixEntry* entry = FindPrefix(word, list);
  if (entry == nullptr) return {};
  Text result = "/" + Fragment(*entry);
  if (stacks && level == 0 && entry->kind == PrefixKind::Separable) {
    const Text rest = CopyFrom(word, Length(entry->prefix) + 1);
    if (stop_before.empty() || rest != stop_before) result += DetectPrefix(1, rest, list, stacks, stop_before);
  }
  return result;
}

}  // namespace

int GuessModel(uint32_t language, const Text& word) { return Guess(language, word) & 0xFF; }

Text GetGermanPrefixRule(int level, const Text& word) {
  return DetectPrefix(level, word, kGermanPrefixes, true, "gehen");
}

Text GetDutchPrefixRule(const Text& word) { return DetectPrefix(0, word, kDutchPrefixes, false); }

Text GetMiddleHighGermanPrefixRule(const Text& word) {
  return DetectPrefix(0, word, kMiddleHighGermanPrefixes, false);
}

Text GetAfrikaansPrefixRule(int level, const Text& word) {
  return DetectPrefix(level, word, kAfrikaansPrefixes, true);
}

Text GetYiddishPrefixRule(int level, const Text& word) {
  return DetectPrefix(level, word, kYiddishPrefixes, true);
}

}  // namespace tamlor

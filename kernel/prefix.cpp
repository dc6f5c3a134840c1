#include "kernel/prefix.h"

#include <initializer_list>
#include <span>

#include "kernel/language_descriptor.h"

namespace tamlor {
namespace prefix {
namespace {

// Each plain vowel followed by its accented variants, "@" in front.
constexpr std::string_view kVowels =
    "@a\xE1\xE0\xE2\xE5\xE4o\xF3\xF2\xF4\xF6u\xFA\xF9\xFB\xFCy\xFF"
    "e\xE9\xE8\xEA\xEBi\xED\xEC\xEE\xEF";
static_assert(kVowels.size() == 29);

}  // namespace

bool IsVowelChar(char c) { return c != '\0' && kVowels.find(c) != std::string_view::npos; }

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

// The guesser's word helpers ------------------------------------------------

namespace prefix {

bool EndsIn(const Text& word, std::string_view ending) { return WordEnding(word, Length(ending)) == ending; }

bool EndsInAny(const Text& word, std::initializer_list<std::string_view> endings) {
  for (std::string_view e : endings) {
    if (EndsIn(word, e)) return true;
  }
  return false;
}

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

char LetterFromEnd(const Text& word, int k) {
  const int pos = Length(word) - k + 1;
  return CharAt(word, pos < 1 ? 1 : pos);
}

}  // namespace prefix

namespace {

using prefix::IsVowelChar;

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

int GuessModel(uint32_t language, const Text& word) {
  const LanguageDescriptor* d = language <= 255 ? FindLanguageDescriptor(static_cast<int>(language)) : nullptr;
  return (d && d->guessModel) ? d->guessModel(word) & 0xFF : 0;
}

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

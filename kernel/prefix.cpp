/*
 * Answers questions about how an infinitive is spelled: what it ends in, where its vowels stand
 * and which prefix it begins with. The small helpers in the prefix namespace are for the
 * languages' model guessers, where the first ending test that holds decides the model.
 * DetectPrefix scans a language's list in order and may call itself once for a second prefix.
 * GuessModel and GetPrefixRule take the language's own routine from its descriptor and give 0 or
 * the empty text when there is none.
 */
#include "kernel/prefix.h"

#include <initializer_list>
#include <span>

#include "kernel/language_registry.h"
#include "kernel/letters.h"

namespace tamlor {
namespace prefix {

Text WordEnding(const Text& word, int n) {
  if (n < Length(word)) return RightStr(word, n);
  return word;
}

int CountVowels(const Text& word) {
  int count = 0;
  for (char c : word) {
    if (IsVowel(c)) ++count;
  }
  return count & 0xFF;  // an 8-bit count
}

bool LastVowelIsI(const Text& word) {
  if (word.empty()) return false;
  if (Pos('i', word) == 0 && Pos('\xED', word) == 0) return false;
  if (EndsWith(word, "aigh")) return false;
  for (int pos = Length(word); pos >= 1; --pos) {
    const char c = CharAt(word, pos);
    if (IsVowel(c)) return c == 'i' || c == '\xED';
  }
  return false;
}

bool VowelBeforeLastIsA(const Text& word) {
  for (int pos = Length(word) - 1; pos >= 1; --pos) {
    const char c = CharAt(word, pos);
    if (IsVowel(c)) return c == 'a';
  }
  return false;
}

}  // namespace prefix

// The guesser's word helpers ------------------------------------------------

namespace prefix {

bool EndsIn(const Text& word, std::string_view ending) {
  // A word shorter than the ending comes back whole from WordEnding and so compares unequal.
  return WordEnding(word, Length(ending)) == ending;
}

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
  // In a word of 4 letters k = 1 reads position 4, while k = 6 gives -1, which is raised to 1.
  const int pos = Length(word) - k + 1;
  return CharAt(word, pos < 1 ? 1 : pos);
}

}  // namespace prefix

// Prefix detectors ---------------------------------------------------------

namespace {

// The first prefix of the list that the word begins with; nullptr when none.
const PrefixEntry* FindPrefix(const Text& word, std::span<const PrefixEntry> list) {
  if (word.empty()) return nullptr;
  for (const PrefixEntry& entry : list) {
    if (StartsWith(word, entry.prefix)) return &entry;
  }
  return nullptr;
}

Text Fragment(const PrefixEntry& entry) {
  const char* tag = entry.kind == PrefixKind::Separable     ? "0c"
                    : entry.kind == PrefixKind::Inseparable ? "0d"
                                                            : "0e";
  return Text(tag) + "{>" + Text(entry.prefix) + "}";
}

}  // namespace

Text DetectPrefix(int level, const Text& word, std::span<const PrefixEntry> list, bool stacks,
                  std::string_view stopBefore) {
  const PrefixEntry* entry = FindPrefix(word, list);
  if (entry == nullptr) return {};
  Text result = "/" + Fragment(*entry);
  // The inner call runs at level 1, where this test fails, so a result has at most two fragments.
  // An inseparable or two-way prefix ends the search at once.
  if (stacks && level == 0 && entry->kind == PrefixKind::Separable) {
    const Text rest = CopyFrom(word, Length(entry->prefix) + 1);
    if (stopBefore.empty() || rest != stopBefore)
      result += DetectPrefix(1, rest, list, stacks, stopBefore);
  }
  return result;
}

int GuessModel(uint32_t language, const Text& word) {
  const LanguageDescriptor* d =
      language <= 255 ? FindLanguageDescriptor(static_cast<int>(language)) : nullptr;
  return (d && d->guessModel) ? d->guessModel(word) & 0xFF : 0;
}

Text GetPrefixRule(int languageId, const Text& word) {
  const LanguageDescriptor* d = FindLanguageDescriptor(languageId);
  return (d && d->prefixRule) ? d->prefixRule(0, word) : Text();
}

}  // namespace tamlor

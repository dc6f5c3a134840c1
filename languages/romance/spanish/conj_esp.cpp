#include "languages/romance/spanish/conj_esp.h"

#include "kernel/endings.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "kernel/verb_db.h"
#include "languages/common/code_page.h"
#include "languages/common/verb_lookup.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tamlor::Conj_esp {

namespace {

struct EndingEntry {
  std::string_view ending;
  int verbClass;
  int accented;
};
constexpr EndingEntry kEndings[] = {
    {"ar", 1, 0}, {"ár"_cp, 1, 1}, {"er", 2, 0}, {"ér"_cp, 2, 1}, {"ir", 3, 0}, {"ír"_cp, 3, 1},
};

const EndingEntry* FindEnding(std::string_view word) {
  const std::string_view lastTwo = word.substr(word.size() < 2 ? 0 : word.size() - 2);
  for (const auto& entry : kEndings)
    if (lastTwo == entry.ending) return &entry;
  return nullptr;
}

// One spelling change of a stem's end: the last `from` becomes `to`.
struct StemChange {
  std::string_view from;
  std::string_view to;
};
// Class 1 before e and i: c -> qu, g -> gu, z -> c, gu -> g\xFC.
constexpr StemChange kBeforeFrontVowel[] = {{"c", "qu"}, {"g", "gu"}, {"z", "c"}, {"gu", "gü"_cp}};
// Classes 2 and 3 before a and o: c -> z, g -> j, gu -> g, qu -> c.
constexpr StemChange kBeforeBackVowel[] = {{"c", "z"}, {"g", "j"}, {"gu", "g"}, {"qu", "c"}};

// The first change of the table whose `from` ends the stem; null when none does.
template <size_t N>
const StemChange* FindStemChange(std::string_view stem, const StemChange (&changes)[N]) {
  if (stem.empty()) return nullptr;
  // Most stems are passed over on their last letter alone.
  for (const StemChange& change : changes)
    if (stem.back() == change.from.back() && stem.ends_with(change.from)) return &change;
  return nullptr;
}

// The stem with the first change of the table whose `from` ends it, marked
// "+"; unchanged when none does.
template <size_t N>
Text ApplyStemChange(const Text& stem, const StemChange (&changes)[N]) {
  const StemChange* change = FindStemChange(stem, changes);
  return change == nullptr ? stem : "+" + ReplaceLast(stem, change->from, change->to);
}

// The c/g/z/gu changes that keep a stem's sound before the ending.
Text KeepStemSound(const Text& stem, char endingStart, int verbClass) {
  if (verbClass == 1 && IsFrontVowel(endingStart)) return ApplyStemChange(stem, kBeforeFrontVowel);
  if ((verbClass == 2 || verbClass == 3) && !IsFrontVowel(endingStart))
    return ApplyStemChange(stem, kBeforeBackVowel);
  return stem;
}

// True when the ending opens with an i (plain or accented) before another
// vowel: the unstressed i that JoinUnstressedI treats.
bool OpensWithIBeforeVowel(std::string_view ending) {
  if (ending.size() < 2) return false;
  const unsigned char first = static_cast<unsigned char>(ending[0]);
  return (first == 'i' || (first >= 236 && first <= 239)) && IsVowel(ending[1]);
}

// An unstressed i opening an ending before another vowel: after ll, ch, i and
// n-tilde it disappears; after a vowel (or an empty stem) it becomes y, and a
// g\xFC before it loses its diaeresis. Stem and ending are changed in place.
void JoinUnstressedI(std::string_view originalStem, Text& stem, Text& ending) {
  const char endingStart = FirstChar(ending);
  if (!OpensWithIBeforeVowel(ending)) return;
  const char lastLetter = LastChar(originalStem);
  const Text lastTwo = RightStr(originalStem, 2);
  if (lastTwo == "ch" || lastTwo == "ll" || lastLetter == 'i' || lastLetter == U'ñ'_cp) {
    Delete(ending, 1, 1);
    stem = "+" + stem;
  } else if ((IsVowel(lastLetter) || originalStem.empty()) && lastTwo != "qu" && lastTwo != "gu") {
    if (LastChar(stem) == U'ü'_cp) SetCharAt(stem, Length(stem), 'u');
    const int position = LastPosOf(std::string_view(&endingStart, 1), ending);
    if (position > 0) SetCharAt(ending, position, 'y');
    stem = "+" + stem;
  }
}

}  // namespace

const Text& GetRule(int model) { return ModelRule(kLanguage, static_cast<int16_t>(model)); }

namespace {

// The fields of the ending list as texts, made again when a module or
// descriptor is registered.
struct EndingFields {
  bool made = false;
  uint64_t generation = 0;
  std::vector<Text> texts;
  bool alternatives = false;  // a field holds a ";"
};

const EndingFields& EndingTexts() {
  thread_local EndingFields fields;
  const uint64_t generation = RegistryGeneration();
  if (!fields.made || fields.generation != generation) {
    fields.texts.clear();
    fields.alternatives = false;
    const LanguageDescriptor* d = FindLanguageDescriptor(kLanguage);
    const int count = d ? static_cast<int>(d->endings.size()) * 4 : 0;
    for (int field = 1; field <= count; ++field) {
      fields.texts.push_back(::tamlor::GetEnding(kLanguage, field));
      if (fields.texts.back().find(';') != Text::npos) fields.alternatives = true;
    }
    fields.made = true;
    fields.generation = generation;
  }
  return fields;
}

const Text kNoEnding;

}  // namespace

const Text& GetEnding(int slot) { return Endings()[slot]; }

EndingList Endings() {
  const EndingFields& fields = EndingTexts();
  return EndingList(fields.texts, kNoEnding, fields.alternatives);
}

Text GetPronoun(int reflexive, int person) {
  return ::tamlor::GetPronoun(kLanguage, reflexive != 0, person);
}

char PlainVowel(char letter) { return RemoveAccent(letter); }

Text PlainVowels(std::string_view text) {
  Text out = Cut(text, 60);
  for (char& letter : out) letter = PlainVowel(letter);
  return out;
}

namespace {

// The spelling change the stem takes before an ending that opens with
// endingStart (c -> qu before e in -ar verbs, c -> z before a/o in -er/-ir
// verbs ...); null when it keeps its letters.
const StemChange* StemChangeBefore(std::string_view stem, char endingStart, int verbClass) {
  if (verbClass == 1 && IsFrontVowel(endingStart)) return FindStemChange(stem, kBeforeFrontVowel);
  if ((verbClass == 2 || verbClass == 3) && !IsFrontVowel(endingStart))
    return FindStemChange(stem, kBeforeBackVowel);
  return nullptr;
}

// Appends the stem as JoinStem puts it before an ending that opens with
// endingStart and has no unstressed i: with its spelling change and "+", or
// as it is.
void AppendStemBefore(Text& out, std::string_view stem, char endingStart, int verbClass) {
  const StemChange* change = StemChangeBefore(stem, endingStart, verbClass);
  if (change == nullptr) {
    out.append(stem);
  } else {
    out.append(1, '+').append(stem.substr(0, stem.size() - change->from.size())).append(change->to);
  }
}

}  // namespace

Text JoinStem(std::string_view stem, std::string_view ending, int verbClass) {
  const char endingStart = FirstChar(ending);
  if (!OpensWithIBeforeVowel(ending)) {
    // No unstressed i to join: the stem (with its spelling change) and the
    // ending side by side, built in one string.
    Text joined;
    joined.reserve(stem.size() + ending.size() + 2);
    AppendStemBefore(joined, stem, endingStart, verbClass);
    return joined.append(ending);
  }
  Text joinedStem = KeepStemSound(Text(stem), endingStart, verbClass);
  Text joinedEnding(ending);
  JoinUnstressedI(stem, joinedStem, joinedEnding);
  return joinedStem + joinedEnding;
}

StemJoins::StemJoins(std::string_view stem, int verbClass) : stem_(stem), verbClass_(verbClass) {}

const Text& StemJoins::Before(char endingStart) {
  const bool front = IsFrontVowel(endingStart);
  Text& joined = front ? front_ : back_;
  bool& made = front ? frontMade_ : backMade_;
  if (!made) {
    AppendStemBefore(joined, stem_, endingStart, verbClass_);
    made = true;
  }
  return joined;
}

void StemJoins::Join(Text& form, std::string_view ending) {
  if (OpensWithIBeforeVowel(ending)) {
    form = JoinStem(stem_, ending, verbClass_);
    return;
  }
  const Text& stem = Before(FirstChar(ending));
  form.assign(stem.size() + ending.size(), '\0');
  std::copy(ending.begin(), ending.end(), std::copy(stem.begin(), stem.end(), form.begin()));
}

Text StemJoins::JoinPersons(const std::array<std::string_view, 7>& endings) {
  std::array<const Text*, 7> stems{};
  size_t size = 6;
  for (int person = 1; person <= 6; ++person) {
    const std::string_view ending = endings[person];
    if (OpensWithIBeforeVowel(ending)) {
      // An unstressed i: each person joined by JoinStem.
      Text joined;
      for (int each = 1; each <= 6; ++each)
        joined.append(JoinStem(stem_, endings[each], verbClass_)).push_back('/');
      return joined;
    }
    stems[person] = &Before(FirstChar(ending));
    size += stems[person]->size() + ending.size();
  }
  // The text made at its full length, stem and ending copied before each "/".
  Text joined(size, '/');
  char* out = joined.data();
  for (int person = 1; person <= 6; ++person) {
    const std::string_view ending = endings[person];
    out = std::copy(ending.begin(), ending.end(),
                    std::copy(stems[person]->begin(), stems[person]->end(), out)) +
          1;
  }
  return joined;
}

void JoinStemInPlace(Text& form, std::string_view ending, int verbClass) {
  const char endingStart = FirstChar(ending);
  if (OpensWithIBeforeVowel(ending)) {
    form = JoinStem(form, ending, verbClass);
    return;
  }
  // The common case of JoinStem: the stem keeps its place and the ending
  // follows, with the spelling change (and its "+") made where it stands.
  if (const StemChange* change = StemChangeBefore(form, endingStart, verbClass)) {
    form.replace(form.size() - change->from.size(), change->from.size(), change->to);
    form.insert(form.begin(), '+');
  }
  form.append(ending);
}

int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(languageId, word, "se", rule, found);
}

int EndingClass(std::string_view word) {
  const EndingEntry* entry = FindEnding(word);
  return entry ? entry->verbClass : 0;
}

int AccentedEnding(std::string_view word) {
  const EndingEntry* entry = FindEnding(word);
  return entry ? entry->accented : 0;
}

std::string_view ClassEnding(int verbClass, bool accented) {
  for (const auto& entry : kEndings)
    if (entry.verbClass == verbClass && (entry.accented != 0) == accented) return entry.ending;
  return {};
}

Text VoseoForm(std::string_view form, int verbClass) {
  if (verbClass != 1 && verbClass != 2) return Text(form);
  return MapAlternatives(form, [](std::string_view alt) { return ReplaceLast(alt, "i", ""); });
}

Text VoseoImperative(std::string_view form, int verbClass) {
  return MapAlternatives(form, [verbClass](std::string_view alt) {
    switch (verbClass) {
      case 1: return ReplaceLast(alt, "ad", "á"_cp);
      case 2: return ReplaceLast(alt, "ed", "é"_cp);
      case 3: return ReplaceLast(alt, "id", "í"_cp);
      default: return Text(alt);
    }
  });
}

}  // namespace tamlor::Conj_esp

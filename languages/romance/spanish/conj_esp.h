// Spanish orthography and the Spanish view of the kernel services: the
// joining of stem and ending with its spelling changes, the class of an
// infinitive ending, the voseo forms, and accessors that fix language 1.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "kernel/text.h"

namespace tamlor::Conj_esp {

inline constexpr int kLanguage = 1;

// The rule string of a model (the Spanish rule table's row).
const Text& GetRule(int model);
// Field `slot` of the Spanish ending list.
const Text& GetEnding(int slot);

// The Spanish ending list, looked up once by a routine that reads many of
// its fields: fields[slot] is GetEnding(slot). Valid until a module or
// descriptor is registered.
class EndingList {
 public:
  EndingList(const std::vector<Text>& texts, const Text& none, bool alternatives)
      : first_(texts.data()),
        count_(static_cast<int>(texts.size())),
        none_(&none),
        alternatives_(alternatives) {}
  const Text& operator[](int slot) const {
    return slot >= 1 && slot <= count_ ? first_[slot - 1] : *none_;
  }
  // True when a field holds alternatives of its own (a ";").
  bool HasAlternatives() const { return alternatives_; }

 private:
  const Text* first_;
  int count_;
  const Text* none_;
  bool alternatives_;
};
EndingList Endings();
// A Spanish pronoun; with reflexive 1 the reflexive row ("me" ... "se").
Text GetPronoun(int reflexive, int person);

// The plain vowel of an accented one; any other character unchanged.
char PlainVowel(char letter);
// The text (cut to 60 characters) with every vowel made plain.
Text PlainVowels(std::string_view s);

// Stem + ending with the Spanish spelling changes (c/qu, g/gu, z/c, gu/gü
// before e and i in class 1; c/z, g/j, gu/g, qu/c before a and o in classes 2
// and 3; the unstressed i that becomes y or disappears). A changed stem gets
// "+" in front.
Text JoinStem(std::string_view stem, std::string_view ending, int verbClass);
// One stem joined to several endings as JoinStem joins it, the stem's
// spelling change made once for the endings opening with a front vowel and
// once for the others. The stem must outlive the object.
class StemJoins {
 public:
  StemJoins(std::string_view stem, int verbClass);
  // form becomes JoinStem(stem, ending, verbClass).
  void Join(Text& form, std::string_view ending);
  // The six persons JoinStem(stem, endings[person], verbClass), person 1 to
  // 6, each followed by "/" (endings[0] unused).
  Text JoinPersons(const std::array<std::string_view, 7>& endings);

 private:
  // The stem as it stands before an ending opening with endingStart that
  // has no unstressed i.
  const Text& Before(char endingStart);

  std::string_view stem_;
  int verbClass_;
  Text front_, back_;
  bool frontMade_ = false, backMade_ = false;
};
// The same join made in place: form (the stem) becomes JoinStem(form, ending,
// verbClass). The ending must not lie inside form.
void JoinStemInPlace(Text& form, std::string_view ending, int verbClass);

// Verb-database lookup with the reflexive particle "se": the model number;
// rule and found receive the entry's own rule (at most 240 characters) and
// whether the verb is listed.
int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found);

// Class code (1 -ar, 2 -er, 3 -ir; 0 other) and accent flag (1 for -ár, -ér,
// -ír) of a word's last two characters.
int EndingClass(std::string_view word);
int AccentedEnding(std::string_view word);
// The infinitive ending of a class: accented ("\xE1r" ...) or plain; empty
// for class 0.
std::string_view ClassEnding(int verbClass, bool accented);

// The vos form made from a vosotros form: for classes 1 and 2 every
// alternative loses its last "i" (habl\xE1is -> habl\xE1s); other classes unchanged.
Text VoseoForm(std::string_view form, int verbClass);
// The vos imperative made from the vosotros imperative: "ad" -> "\xE1",
// "ed" -> "\xE9", "id" -> "\xED" at the last occurrence, per alternative.
Text VoseoImperative(std::string_view form, int verbClass);

}  // namespace tamlor::Conj_esp

// The pronoun column a language's adjustPronouns hook changes: the person
// slots beside one tense's forms.
#pragma once

#include <string_view>

#include "kernel/tamlor_strings.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor {

// The eight person slots of one pronoun column; slots a language does not
// fill stay empty.
struct PronounColumn {
  const TVerbRecord& rec;
  int code;           // the tense code
  const Text& forms;  // the forms the column stands beside
  Text p[9];          // 1-based

  Text& operator[](int i) { return p[i]; }
  void Clear(int from = 1, int to = 6) {
    for (int i = from; i <= to; ++i) p[i].clear();
  }
  // Person i of the language's pronoun row (set = the second row).
  Text Pronoun(bool set, int i) const;
  // Persons 1..to from a pronoun row.
  void Fill(bool set, int to = 6) {
    for (int i = 1; i <= to; ++i) p[i] = Pronoun(set, i);
  }
  // Persons whose forms item equals emptyItem get no pronoun, the others pronounOf(i).
  template <typename F>
  void FillWhereForms(F pronounOf, std::string_view emptyItem) {
    for (int i = 1; i <= 6; ++i) p[i] = GetSlashItem(forms, i) == emptyItem ? Text() : pronounOf(i);
  }
};
// The own-script mark of a pronoun or form item.
inline constexpr std::string_view kOwnScriptMark = "\\\\";
// True when the forms begin with a vowel, plain or accented.
bool StartsWithPronounVowel(std::string_view forms);

}  // namespace tamlor

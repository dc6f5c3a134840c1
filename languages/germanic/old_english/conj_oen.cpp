/*
 * Looks up listed verbs with the language fixed, and spells out bracketed optional letters in
 * slash-separated person forms, the last step of Join and Participle in Taiv_oen.
 */
#include "languages/germanic/old_english/conj_oen.h"

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_oen {

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(kLanguage, word, "", rule, found);
}

namespace {

// One alternative with its optional letters spelled out, long form first.
Text ExpandAlternative(const Text& alternative) {
  const size_t open = alternative.find('(');
  const size_t close = alternative.find(')');
  if (open == Text::npos || close == Text::npos || close < open) return alternative;
  Text longForm = alternative;
  // The closing bracket goes first, since erasing the opening one would shift its index.
  longForm.erase(close, 1);
  longForm.erase(open, 1);
  Text shortForm = alternative;
  shortForm.erase(open, close - open + 1);
  // With "s(t)" this gives "st;s", so the short form becomes one more alternative of the same
  // person.
  return longForm + ";" + shortForm;
}

}  // namespace

Text ExpandOptionalLetters(std::string_view forms) {
  Text out;
  const int persons = CountSlashItems(forms);
  for (int n = 1; n <= persons; ++n) {
    const Text person = GetSlashItem(forms, n);
    if (!person.empty()) {
      size_t start = 0;
      for (bool first = true;; first = false) {
        const size_t end = person.find(';', start);
        if (!first) out += ";";
        out +=
            ExpandAlternative(person.substr(start, end == Text::npos ? Text::npos : end - start));
        if (end == Text::npos) break;
        start = end + 1;
      }
    }
    // An empty person still writes its slash, so later persons keep their positions.
    out += "/";
  }
  return out;
}

}  // namespace tamlor::Conj_oen

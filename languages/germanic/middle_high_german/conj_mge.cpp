#include "languages/germanic/middle_high_german/conj_mge.h"

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/romance/verb_lookup.h"

namespace tamlor::Conj_Mge {

Text GetRule(int model) { return GetModelRule(kLanguage, static_cast<int16_t>(model)); }

Text GetEnding(int slot) { return ::tamlor::GetEnding(kLanguage, slot); }

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  return romance::LookUpListedVerb(kLanguage, word, "", rule, found);
}

Text RemoveParentheses(std::string_view text) {
  Text out(text);
  const size_t open = out.find('(');
  if (open != Text::npos) out.erase(open, 1);
  const size_t close = out.find(')');
  if (close != Text::npos) out.erase(close, 1);
  return out;
}

Text ExpandOptional(std::string_view form) {
  const size_t open = form.find('(');
  const size_t close = form.find(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return Text(form);
  Text shortForm(form);
  shortForm.erase(open, close - open + 1);
  return RemoveParentheses(form) + ";" + shortForm;
}

Text ExpandForms(std::string_view forms) {
  Text out;
  const int persons = CountSlashItems(forms);
  for (int n = 1; n <= persons; ++n) {
    const Text person = GetSlashItem(forms, n);
    if (!person.empty()) {
      size_t start = 0;
      for (bool first = true;; first = false) {
        const size_t end = person.find(';', start);
        if (!first) out += ";";
        out += ExpandOptional(std::string_view(person).substr(start, end == Text::npos ? Text::npos : end - start));
        if (end == Text::npos) break;
        start = end + 1;
      }
    }
    out += "/";
  }
  return out;
}

}  // namespace tamlor::Conj_Mge

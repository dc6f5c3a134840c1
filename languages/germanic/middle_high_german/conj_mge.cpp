#include "languages/germanic/middle_high_german/conj_mge.h"

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/verb_lookup.h"
#include "languages/germanic/old_english/conj_oen.h"

namespace tamlor::Conj_mge {

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(kLanguage, word, "", rule, found);
}

Text RemoveParentheses(std::string_view text) {
  Text out(text);
  const size_t open = out.find('(');
  if (open != Text::npos) out.erase(open, 1);
  const size_t close = out.find(')');
  if (close != Text::npos) out.erase(close, 1);
  return out;
}

// The optional letters are spelled out as in Old English (long form first; a
// ")" before its "(" leaves the alternative as it is).
Text ExpandOptional(std::string_view form) {
  Text forms = Conj_oen::ExpandOptionalLetters(Text(form) + "/");
  forms.pop_back();
  return forms;
}

Text ExpandForms(std::string_view forms) { return Conj_oen::ExpandOptionalLetters(forms); }

}  // namespace tamlor::Conj_mge

/*
 * Binds the shared runic routines to one language: the settings object carries a pointer to
 * AttachEnding, and both lookups pass that object on.
 */
#include "languages/germanic/runic_swedish/conj_rsw.h"

#include "kernel/endings.h"
#include "languages/common/code_page.h"

namespace tamlor::Conj_rsw {

const runic::Language kRunicSwedish{
    .id = kLanguage,
    .persons = 6,
    .attach = &AttachEnding,
    .presentChangeFrom = 4,
    .presentChangeInMood1 = true,
    .presentFirstChangeTo = 3,
    .participleOn = "",
    .participleOther = "",
    .imperativeNoThirdPlural = true,
    .imperativePluralFromPresent = true,
};

Text GetRule(int model) { return runic::ModelRule(kRunicSwedish, model); }

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  return runic::LookUpVerb(kRunicSwedish, word, rule, found);
}

Text AttachEnding(std::string_view stem, std::string_view ending) {
  Text s(stem);
  Text e(ending);
  // The switch reads e[0], so an empty ending has to leave first.
  if (e.empty()) return s;
  switch (e[0]) {
    case '(':
      // Case matters: an ending "(r)" stays even after a stem in "r".
      if (s.ends_with('r') && e.starts_with("(R)")) e.erase(0, 3);
      break;
    case 'R':
      if (s.ends_with('r')) e.erase(0, 1);
      break;
    case 'T':
      if (s.ends_with('t'))
        e.erase(0, 1);
      else
        e[e.rfind('T')] = 't';
      break;
    case 't':
      // Tested before the plain "t", which would also match and turn kast + t into kas+st.
      if (s.ends_with("st"))
        s.back() = '+';
      else if (s.ends_with('t'))
        s = s.substr(0, s.size() - 1) + "+s";
      else if (s.ends_with(U'þ'_cp))
        s.back() = '+';
      else if (s.ends_with(U'ð'_cp))
        s = s.substr(0, s.size() - 1) + "+t";
      break;
    default: break;
  }
  // Joins what the switch left: bat + Ti(R) gives bati(R).
  return s + e;
}

}  // namespace tamlor::Conj_rsw

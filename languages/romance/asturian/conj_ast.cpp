/*
 * Finds a verb's model, tells its class from the infinitive's ending, and joins stems to endings.
 * The class number from InfinitiveClass is the kind JoinStem expects, since it selects the
 * spelling changes; class 0 gets plain joining.
 */
#include "languages/romance/asturian/conj_ast.h"

#include "kernel/endings.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_ast {

int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(languageId, word, "", rule, found);
}

// Looks at the last two letters only, so the bare ending "ar" is class 1 too.
int InfinitiveClass(std::string_view infinitive) {
  if (EndsWith(infinitive, "ar")) return 1;
  if (EndsWith(infinitive, "er")) return 2;
  if (EndsWith(infinitive, "ir")) return 3;
  return 0;
}

Text JoinStem(std::string_view stemIn, std::string_view ending, int verbClass) {
  const Text stem(stemIn);
  // An empty part has no letters to adapt, and returning here keeps the front() below valid.
  if (stem.empty() || ending.empty()) return stem + Text(ending);
  const char e = ending.front();
  Text changed;
  // Examples: "busc" + "é" gives "+busqué", and "averigu" + "e" gives "+averigüe".
  if (verbClass == 1 && (e == 'e' || e == U'é'_cp)) {  // e, é
    if (EndsWith(stem, "gu"))
      changed = LeftStr(stem, Length(stem) - 1) + "ü"_cp;  // ü
    else if (EndsWith(stem, "c"))
      changed = LeftStr(stem, Length(stem) - 1) + "qu";
    else if (EndsWith(stem, "g"))
      changed = stem + "u";
    else if (EndsWith(stem, "z"))
      changed = LeftStr(stem, Length(stem) - 1) + "c";
  } else if ((verbClass == 2 || verbClass == 3) && (e == 'a' || e == 'o' || e == U'á'_cp)) {
    // Both pairs drop two letters and get back the one that keeps the sound: "sigu" + "o" gives
    // "+sigo".
    if (EndsWith(stem, "gu") || EndsWith(stem, "qu")) {
      changed = LeftStr(stem, Length(stem) - 2) + (stem[stem.size() - 2] == 'g' ? "g" : "c");
    } else if (EndsWith(stem, "c")) {
      // For example, "venc" + "o" gives "+venzo".
      changed = LeftStr(stem, Length(stem) - 1) + "z";
    }
  }
  // After y, x, ll and \xF1 the i of -ie-, -i\xF3 is not written (acoyendo, acoy\xF3).
  if ((verbClass == 2 || verbClass == 3) && changed.empty() && ending.size() >= 2 &&
      ending[0] == 'i' && (ending[1] == 'e' || ending[1] == U'é'_cp || ending[1] == U'ó'_cp) &&
      (EndsWith(stem, "y") || EndsWith(stem, "x") || EndsWith(stem, "ll") ||
       EndsWith(stem, "ñ"_cp)))
    return "+" + stem + Text(ending.substr(1));
  // An empty changed stem means that no rule applied, so the parts are joined without the "+"
  // mark.
  return changed.empty() ? stem + Text(ending) : "+" + changed + Text(ending);
}

}  // namespace tamlor::Conj_ast

#include "languages/romance/catalan/conj_cat.h"

#include "kernel/endings.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/common/code_page.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_cat {

namespace {

struct EndingEntry {
  std::string_view ending;
  int verbClass;
};
constexpr EndingEntry kClassEndings[] = {{"ar", 1}, {"er", 2}, {"ur", 6}, {"ir", 3}, {"re", 4}};

// The accented vowels and the plain vowel each one loses its accent to.
struct AccentEntry {
  char accented;
  char plain;
};
constexpr AccentEntry kAccents[] = {{U'á'_cp, 'a'}, {U'é'_cp, 'e'}, {U'í'_cp, 'i'}, {U'ó'_cp, 'o'},
                                    {U'ú'_cp, 'u'}, {U'à'_cp, 'a'}, {U'è'_cp, 'e'}, {U'ì'_cp, 'i'},
                                    {U'ò'_cp, 'o'}, {U'ù'_cp, 'u'}};

// Class 1 before e or i: the stem's last letter and what replaces it.
struct SeamChange {
  char last;
  std::string_view to;
};
constexpr SeamChange kFirstClassSeam[] = {{'c', "qu+"}, {'g', "g+u"}, {'j', "g+"}, {U'ç'_cp, "c+"}};

constexpr char kDiaeresisI = U'ï'_cp;
constexpr char kDiaeresisU = U'ü'_cp;

Text WithoutLast(const Text& text) { return LeftStr(text, Length(text) - 1); }

}  // namespace

Text LastAccentedVowel(std::string_view text) {
  for (auto it = text.rbegin(); it != text.rend(); ++it)
    for (const AccentEntry& a : kAccents)
      if (*it == a.accented) return Text(1, a.accented);
  return {};
}

Text RemoveAccent(std::string_view text, std::string_view accent) {
  if (accent.size() != 1) return Text(text);
  for (const AccentEntry& a : kAccents)
    if (accent[0] == a.accented) return ReplaceLast(text, accent, std::string_view(&a.plain, 1));
  return Text(text);
}

Text JoinStem(std::string_view stemIn, std::string_view endingIn, int verbClass) {
  if (verbClass < 1 || verbClass > 5) return Text(stemIn) + Text(endingIn);
  Text stem(stemIn);
  Text ending(endingIn);
  const char s = LastChar(stem);
  const char e = ending.empty() ? '\0' : ending.front();
  const bool vowel = e != '\0' && IsVowel(e);
  const bool front = IsFrontVowel(e);

  if (verbClass == 1) {
    if (vowel && front) {
      for (const SeamChange& change : kFirstClassSeam)
        if (s == change.last) {
          stem = WithoutLast(stem) + Text(change.to);
          break;
        }
    }
    if (front && (EndsWith(stem, "gu") || EndsWith(stem, "qu"))) {
      stem = WithoutLast(stem);
      stem.push_back(kDiaeresisU);
      stem += "+";
    }
  } else if (vowel && !front && s == 'g') {
    stem = "+" + WithoutLast(stem) + "j";
  }

  // A stem that ends in a sounded vowel turns the ending's i into ï. A stem
  // that got its last letter at this seam (pag -> pag+u) keeps the plain i,
  // and so does the silent u of gu and qu (segu + im gives seguim). After ü
  // the diaeresis moves to the i (argü + im gives argu+ïm).
  if (e == 'i' && verbClass != 1 && s == kDiaeresisU)
    return WithoutLast(stem) + "u+" + kDiaeresisI + ending.substr(1);
  const bool vowelEnd = IsVowel(LastChar(stem)) && IsVowel(s);
  const bool silentU = EndsWith(stem, "gu") || EndsWith(stem, "qu");
  if (vowelEnd && !silentU && s != 'y' && s != kDiaeresisU && e == 'i') {
    ending[0] = kDiaeresisI;
    stem = s == 'i' ? WithoutLast(stem) + "+" : stem + "+";
  }
  return stem + ending;
}

int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(languageId, word, "'s", rule, found);
}

int VerbClass(std::string_view infinitive) {
  const Text lastTwo = RightStr(infinitive, 2);
  if (Length(infinitive) < 2) return 0;
  for (const EndingEntry& entry : kClassEndings)
    if (lastTwo == entry.ending) return entry.verbClass;
  return 0;
}

}  // namespace tamlor::Conj_cat

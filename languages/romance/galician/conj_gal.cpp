#include "languages/romance/galician/conj_gal.h"

#include "kernel/endings.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/common/code_page.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Conj_gal {

namespace {

struct EndingEntry {
  std::string_view ending;
  int verbClass;
};
// Compared with the last two letters; the entries end differently, so at
// most one matches. Entries 1-3 also give the ending a class puts back.
constexpr EndingEntry kClassEndings[] = {{"ar", 1},    {"er", 2}, {"ir", 3},
                                         {"ór"_cp, 2}, {"or", 2}, {"ír"_cp, 6}};

// One spelling change of a stem's end: the last `from` becomes `to`.
struct StemChange {
  std::string_view from;
  std::string_view to;
};
// Class 1 before e and i; the first entry that ends the stem applies.
constexpr StemChange kBeforeFrontVowel[] = {{"z", "c"}, {"g", "gu"}, {"c", "qu"}, {"gu", "gü"_cp}};
// Classes 2, 3 and 6 before any other letter; the first entry that ends the
// stem applies (gu and qu stay with an own item P{>ü}).
constexpr StemChange kBeforeBackVowel[] = {{"c", "z"},  {"g", "j"},      {"gu", "g"},
                                           {"qu", "c"}, {"qü"_cp, "qu"}, {"gü"_cp, "gu"}};

// e and i with or without an accent: the letters that soften c and g.
bool SoftensStem(std::string_view ending) {
  constexpr std::string_view kFront = "eéèêëiíìîï"_cp;
  return !ending.empty() && kFront.find(ending.front()) != std::string_view::npos;
}

// The own rule keeps a final gu or qu (and the diaeresis of gü, qü: argüo):
// it holds an item P whose new part is "ü".
bool KeepsU(std::string_view stem, std::string_view ownRule) {
  if (!EndsWith(stem, "qu") && !EndsWith(stem, "gu") && !EndsWith(stem, "qü"_cp) &&
      !EndsWith(stem, "gü"_cp))
    return false;
  Text from, to;
  return GetRuleTagSubstitution("P", ownRule, from, to) && to == "ü"_cp;
}

}  // namespace

Text GetPronoun(int reflexive, int person) {
  return ::tamlor::GetPronoun(kLanguage, reflexive != 0, person);
}

Text ReflexivePronoun(int reflexive, int person) {
  return reflexive != 0 ? GetPronoun(1, person) : Text();
}

Text AppendReflexive(std::string_view form, int reflexive, int person) {
  if (reflexive == 0) return Text(form);
  const Text pronoun = ReflexivePronoun(reflexive, person);
  return MapAlternatives(form, [&](std::string_view alt) {
    const Text base = person == 4 && !alt.empty() ? LeftStr(alt, Length(alt) - 1) : Text(alt);
    return base + pronoun;
  });
}

Text JoinStem(std::string_view stem, std::string_view ending, int verbClass,
              std::string_view ownRule) {
  const bool soft = SoftensStem(ending);
  Text joined(stem);
  if (verbClass == 1 && soft) {
    for (const StemChange& change : kBeforeFrontVowel)
      if (EndsWith(stem, change.from)) {
        joined = "+" + ReplaceLast(stem, change.from, change.to);
        break;
      }
  } else if ((verbClass == 2 || verbClass == 3 || verbClass == 6) && !soft) {
    const bool keepU = KeepsU(stem, ownRule);
    for (const StemChange& change : kBeforeBackVowel) {
      if (!EndsWith(stem, change.from)) continue;
      if (keepU && (change.from.size() == 2)) break;
      if (change.from == "c" && EndsWith(stem, "sc")) break;  // inmisco: sc stays
      joined = "+" + ReplaceLast(stem, change.from, change.to);
      break;
    }
  }
  if (verbClass == 6 && !ending.empty() && ending.front() == 'i')
    return joined + "+í"_cp + Text(ending.substr(1));
  return joined + Text(ending);
}

int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(languageId, word, "-se", rule, found);
}

int VerbClass(std::string_view infinitive) {
  const Text lastTwo = RightStr(infinitive, 2);
  int verbClass = 0;
  for (const EndingEntry& entry : kClassEndings)
    if (lastTwo == entry.ending) verbClass = entry.verbClass;
  return verbClass;
}

Text ClassEnding(int verbClass) {
  return verbClass >= 1 && verbClass <= 3 ? Text(kClassEndings[verbClass - 1].ending) : Text();
}

}  // namespace tamlor::Conj_gal

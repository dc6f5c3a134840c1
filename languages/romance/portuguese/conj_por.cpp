#include "languages/romance/portuguese/conj_por.h"

#include "kernel/endings.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/verb_db.h"
#include "languages/common/code_page.h"
#include "languages/common/verb_lookup.h"
#include "languages/romance/portuguese/options.h"

namespace tamlor::Conj_por {

namespace {

struct EndingEntry {
  std::string_view ending;
  int verbClass;
};
// The last entry that ends the word gives the class.
constexpr EndingEntry kClassEndings[] = {{"ar", 1}, {"er", 2}, {"ir", 3}, {"ôr"_cp, 2}, {"or", 2}};

constexpr int kAccentedModels[] = {17, 25, 44, 56, 66, 70};

// One spelling change of a stem's end: the last `from` becomes `to`.
struct StemChange {
  std::string_view from;
  std::string_view to;
};
// Class 1 before e and i.
constexpr StemChange kBeforeFrontVowel[] = {
    {"ç"_cp, "c"}, {"g", "gu"}, {"c", "qu"}, {"gu", "gü"_cp}};
// Classes 2 and 3 before a and o; gu and qu only when the u is not kept.
constexpr StemChange kBeforeBackVowel[] = {{"c", "ç"_cp}, {"g", "j"},      {"gu", "g"},
                                           {"qu", "c"},   {"qü"_cp, "qu"}, {"gü"_cp, "gu"}};

// The person forms of the pronoun that model 92 writes in place of "nsi".
constexpr std::string_view kNsiPersons[] = {"", "mmim", "nti", "nsi", "nnos", "nvos", "nsi"};

// True when the own rule's P item turns the u of -gu/-qu into u-diaeresis:
// the u is heard and stays before a and o.
bool KeepsU(std::string_view ownRule) {
  Text from, to;
  return GetRuleTagSubstitution("P", ownRule, from, to) && to == "ü"_cp;
}

}  // namespace

Text GetPronoun(int reflexive, int person) {
  return ::tamlor::GetPronoun(kLanguage, reflexive != 0, person);
}

Text ReflexivePronoun(int reflexive, int person) {
  return reflexive != 0 ? GetPronoun(reflexive, person) : Text();
}

Text AttachPronoun(std::string_view form, int reflexive, int person) {
  if (reflexive == 0) return Text(form);
  Text base(form);
  if (person == 4) base = LeftStr(base, Length(base) - 1);
  return base + ReflexivePronoun(reflexive, person);
}

Text JoinStem(std::string_view stemIn, std::string_view ending, int verbClass,
              std::string_view ownRule) {
  const Text stem(stemIn);
  const Text lastTwo = RightStr(stem, 2);
  const char first = FirstChar(ending);
  const bool keepU = (lastTwo == "qu" || lastTwo == "gu") && KeepsU(ownRule);
  Text joined = stem;
  auto change = [&](const StemChange& c) {
    if (!EndsWith(stem, c.from)) return false;
    joined = "+" + ReplaceLast(stem, c.from, c.to);
    return true;
  };
  if (verbClass == 1 && IsFrontVowel(first)) {
    for (const StemChange& c : kBeforeFrontVowel)
      if (change(c)) break;
  } else if ((verbClass == 2 || verbClass == 3) && !ending.empty() && !IsFrontVowel(first)) {
    for (const StemChange& c : kBeforeBackVowel) {
      if (keepU && (c.from == "gu" || c.from == "qu")) continue;
      if (change(c)) break;
    }
  }
  // voo, abençoo: the Brazilian vôo is the spelling before 2009.
  return joined + Text(ending);
}

int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(languageId, word, "-se", rule, found);
}

int EndingClass(std::string_view word) {
  int verbClass = 0;
  for (const EndingEntry& entry : kClassEndings)
    if (EndsWith(word, entry.ending)) verbClass = entry.verbClass;
  return verbClass;
}

Text ClassEnding(int verbClass) {
  switch (verbClass) {
    case 1: return "ar";
    case 2: return "er";
    case 3: return "ir";
    default: return {};
  }
}

bool AccentedModel(int model) {
  for (int m : kAccentedModels)
    if (m == model) return true;
  return false;
}

Text RewriteNsi(std::string_view forms, int first) {
  Text out;
  for (int person = 1; person <= 6; ++person) {
    if (person >= first)
      out += "*" + ReplaceLast(GetSlashItem(forms, person), "nsi", kNsiPersons[person]);
    out += "/";
  }
  return out;
}

}  // namespace tamlor::Conj_por

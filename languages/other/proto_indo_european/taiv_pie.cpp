/*
 * Turns a listed Proto-Indo-European root into its root form and into six-person forms for ten
 * categories. AnalyseVerb fills the record; the two form builders work on their own copy of it and
 * combine the stem with the model's rule and the ending list. A category decides which ending row
 * is used and which persons get the full grade.
 */
#include "languages/other/proto_indo_european/taiv_pie.h"

#include "kernel/endings.h"
#include "kernel/module_toolkit.h"
#include "languages/common/code_page.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Taiv_pie {

namespace {

using common::AllPersons;
using common::JoinPersons;
using common::Persons;
using common::Substitution;

constexpr int kLanguage = 97;

// Doubled vowels are written as one capital (a long vowel).
constexpr std::string_view kLongVowels =
    "v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/"
    "v{àà>À}/v{èè>È}/v{ìì>Ì}/v{òò>Ò}/v{ùù>Ù}/"_cp;

// A category: its row of the ending list and the persons the full grade
// ("1a") reaches, as digits.
struct Category {
  int index;
  int row;
  std::string_view fullGrade;
};

constexpr Category kCategories[] = {
    {1, 4, "123"},     {2, 5, "123"},      {3, 6, ""},         {4, 7, "6"},  {11, 8, "123456"},
    {12, 9, "123456"}, {13, 10, "123456"}, {14, 11, "123456"}, {21, 12, ""}, {22, 13, "123"},
};

Text MorphemeBoundaries(std::string_view text) { return ReplaceAll(text, "-", ":"); }

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.Stem = Short30(word);
  rec.Reflexive = 0;
  common::ReadListedVerb(languageId, word, rec);
  if (rec.Model == 0) return;
  // Long vowels become capitals before the verb's own "0x" change runs, so that rule must be
  // written against the capital letters.
  rec.Stem = Short30(ApplyGlobalSubstitutions(rec.Stem, kLongVowels));
  Substitution s;
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
}

Text Infinitive(TVerbRecord rec) {
  Text w = rec.Stem;
  Substitution s;
  if (s.Read("0a", C_pie::GetRule(rec.Model)) || s.Read("0a", rec.Rule)) w = s.Apply(w);
  if (s.Read("0b", rec.Rule)) w += ";" + s.to;
  return MorphemeBoundaries(w) + "/";
}

Text NumberedTense(TVerbRecord rec, int index) {
  const Category* category = nullptr;
  for (const Category& c : kCategories)
    if (c.index == index) category = &c;
  if (category == nullptr) return {};

  Persons p = AllPersons(rec.Stem);
  Substitution s;
  if (s.Read("1a", C_pie::GetRule(rec.Model)))
    for (char person : category->fullGrade) p[person - '0'] = s.Apply(p[person - '0']);
  // Row r starts at slot 6(r-1)+1. For stem bher, model 10 and index 1, row 4 gives slot 19, "mi",
  // so person 1 goes from bhér to bhér:mi. Hyphens inside an ending become ":" as well.
  for (int n = 1; n <= 6; ++n)
    p[n] = MorphemeBoundaries(p[n] + "-" + GetEnding(kLanguage, 6 * (category->row - 1) + n));
  return JoinPersons(p);
}

}  // namespace tamlor::Taiv_pie

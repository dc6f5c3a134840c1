#include "languages/other/hittite/taiv_hit.h"

#include <string>

#include "kernel/endings.h"
#include "kernel/module_toolkit.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"

// The items of the model's rule, N being the index of the form in decimal:
//   Na {x>y}            the stem of form N: its last x becomes y
//   Nh {>w}             the word w stands before the stem
//   Ns {x>t1/.../t6/}   person i is the stem with x -> ti; no endings then
//   Np m                row m (2 or more) of the ending list joined to the persons
//   Nj {x>y}            the third person's last x becomes y
namespace tamlor::Taiv_hit {

namespace {

using common::AllPersons;
using common::JoinPersons;
using common::Persons;
using common::Substitution;

constexpr int kLanguage = 110;

// The suffixes of the nominal forms 7 to 11.
constexpr std::string_view kNominal[] = {"u(ar", "anna", "u(anzi", "u(an", "ant-"};

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.Stem = Short30(word);
  common::ReadListedVerb(languageId, word, rec);
  if (rec.Model == 0) return;
  Substitution s;
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  if (s.Read("0a", C_hit::GetRule(rec.Model))) rec.Stem = Short30(s.Apply(rec.Stem));
}

Text NumberedTense(TVerbRecord rec, int index) {
  if (rec.Model == 0 || index < 0 || index > 11) return {};
  const Text rule = C_hit::GetRule(rec.Model);
  const std::string n = std::to_string(index);
  Substitution s;
  Text stem = rec.Stem;
  if (s.Read(n + "a", rule)) stem = Short30(s.Apply(stem));
  if (s.Read(n + "h", rule)) stem = Short30(s.to + " " + stem);

  if (index == 0) return stem + "/";
  if (index >= 7) return stem + Text(kNominal[index - 7]) + "/";

  Persons p = AllPersons(stem);
  if (s.Read(n + "s", rule)) {
    for (int i = 1; i <= 6; ++i) p[i] = ReplaceLast(stem, s.from, GetSlashItem(s.to, i));
  } else {
    const int row = GetRuleTagNumber(n + "p", rule);
    if (row >= 2)
      for (int i = 1; i <= 6; ++i) p[i] += GetEnding(kLanguage, 6 * (row - 1) + i);
  }
  if (s.Read(n + "j", rule)) p[3] = s.Apply(p[3]);
  if (index == 3 || index == 6) p[4].clear();
  return JoinPersons(p);
}

}  // namespace tamlor::Taiv_hit

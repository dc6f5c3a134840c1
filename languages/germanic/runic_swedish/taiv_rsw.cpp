#include "languages/germanic/runic_swedish/taiv_rsw.h"

#include "kernel/tamlor_strings.h"
#include "languages/common/listed_verb.h"
#include "languages/germanic/runic/runic_verbs.h"
#include "languages/germanic/runic_swedish/conj_rsw.h"

// The rule items read here besides the shared ones (runic_verbs.h): 0x
// (model, then verb) the stem; 0z (model) the infinitive's ending cut in the
// analysis ("0z{a>}", "0z{ja>}") and restored by the infinitive.
namespace tamlor::Taiv_rsw {

using Conj_rsw::kRunicSwedish;

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  if (!common::ReadListedRecord(word, rec, &Conj_rsw::LookUpVerb)) return;
  const Text modelRule = Conj_rsw::GetRule(rec.Model);
  Text from, to;
  if (GetRuleTagSubstitution("0x", modelRule, from, to))
    rec.SetStem(ReplaceLast(rec.Stem, from, to));
  if (GetRuleTagSubstitution("0x", rec.Rule, from, to))
    rec.SetStem(ReplaceLast(rec.Stem, from, to));
  if (GetRuleTagSubstitution("0z", modelRule, from, to))
    rec.SetStem(ReplaceLast(rec.Stem, from, to));
}

Text Infinitive(TVerbRecord rec) {
  const Text modelRule = Conj_rsw::GetRule(rec.Model);
  Text from, to;
  Text work = GetRuleTagSubstitution("0z", modelRule, from, to) ? ReplaceLast(rec.Stem, to, from)
                                                                : rec.Stem;
  if (GetRuleTagSubstitution("0a", modelRule, from, to)) work = ReplaceLast(rec.Stem, from, to);
  return runic::Nominal(runic::WithSecondInfinitives(work, rec, modelRule), rec.Compound == 1);
}

Text Present(TVerbRecord rec) { return runic::Present(kRunicSwedish, rec); }

Text Past(TVerbRecord rec) { return runic::Past(kRunicSwedish, rec); }

Text Participle(TVerbRecord rec) { return runic::Participle(kRunicSwedish, rec); }

Text Imperative(TVerbRecord rec) { return runic::Imperative(kRunicSwedish, rec); }

}  // namespace tamlor::Taiv_rsw

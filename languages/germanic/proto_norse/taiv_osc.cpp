/*
 * Splits a listed Proto-Norse infinitive into a stem and a verb class, and builds the verb's forms
 * back from them. AnalyseVerb has to fill the record first, as the builders start from its Stem,
 * Model and VerbClass. The infinitive and the present participle are put together here with the
 * class ending; the other forms come from the shared runic routines under the kProtoNorse
 * settings.
 */
#include "languages/germanic/proto_norse/taiv_osc.h"

#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/germanic/proto_norse/conj_osc.h"
#include "languages/germanic/runic/runic_verbs.h"

// The rule items read here besides the shared ones (runic_verbs.h): 0x
// (model, then verb) the stem; 0z (model) the infinitive's ending, restored
// by the infinitive; 5a (model) the present participle.
namespace tamlor::Taiv_osc {

namespace {

using Conj_osc::kProtoNorse;

// The infinitive's ending of a class (1 and 3 "an", 2 "ôn", 4 "ân").
const char* ClassEnding(int verbClass) {
  switch (verbClass) {
    case 2: return "ôn"_cp;
    case 4: return "ân"_cp;
    default: return "an";
  }
}

}  // namespace

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  if (!common::ReadListedRecord(word, rec, &Conj_osc::LookUpVerb)) return;
  // A view into rec.Stem, so the class has to be settled before the stem is changed below.
  const std::string_view infinitive = rec.Stem;
  if (infinitive.ends_with("jan"))
    rec.VerbClass = 1;
  else if (infinitive.ends_with("ân"_cp))
    rec.VerbClass = 4;
  else if (infinitive.ends_with("ôn"_cp))
    rec.VerbClass = 2;
  else
    rec.VerbClass = 3;
  const Text modelRule = Conj_osc::GetRule(rec.Model);
  Text from, to;
  if (GetRuleTagSubstitution("0x", modelRule, from, to))
    rec.SetStem(ReplaceLast(rec.Stem, from, to));
  if (GetRuleTagSubstitution("0x", rec.Rule, from, to))
    rec.SetStem(ReplaceLast(rec.Stem, from, to));
  // Without a "0z" item the last two letters go, so a verb in "jan" keeps its "j" in the stem,
  // where items such as model 1's "3b{j>i}" look for it.
  if (GetRuleTagSubstitution("0z", modelRule, from, to))
    rec.SetStem(ReplaceLast(rec.Stem, to, from));
  else
    rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 2);
}

Text Infinitive(TVerbRecord rec) {
  const Text modelRule = Conj_osc::GetRule(rec.Model);
  Text work = rec.Stem + ClassEnding(rec.VerbClass);
  Text from, to;
  if (GetRuleTagSubstitution("0z", modelRule, from, to)) work = ReplaceLast(rec.Stem, from, to);
  if (GetRuleTagSubstitution("0a", modelRule, from, to)) work = ReplaceLast(rec.Stem, from, to);
  return runic::Nominal(runic::WithSecondInfinitives(work, rec, modelRule), rec.Compound == 1);
}

Text Present(TVerbRecord rec) { return runic::Present(kProtoNorse, rec); }

Text Past(TVerbRecord rec) { return runic::Past(kProtoNorse, rec); }

Text SecondParticiple(TVerbRecord rec) {
  const Text modelRule = Conj_osc::GetRule(rec.Model);
  // Class 2 gives the stem with "ônða"; a "5a" item starts again from the bare stem.
  Text work = rec.Stem + ClassEnding(rec.VerbClass) + "ða"_cp;
  Text from, to;
  if (GetRuleTagSubstitution("5a", modelRule, from, to)) work = ReplaceLast(rec.Stem, from, to);
  return runic::Nominal(work, rec.Compound == 1);
}

Text Participle(TVerbRecord rec) { return runic::Participle(kProtoNorse, rec); }

Text Imperative(TVerbRecord rec) { return runic::Imperative(kProtoNorse, rec); }

}  // namespace tamlor::Taiv_osc

/*
 * Conjugates Cape Verdean verbs by cutting the last letter off the infinitive and putting back a
 * letter chosen by class and voice. AnalyseVerb must run first: it leaves the bare stem, the model
 * and the class in the record. ActiveStem and PassiveStem rebuild the two voice stems from these,
 * and the tense routines add endings to them. Items of the model's rule can then replace the
 * regular form or add alternatives to it, working from the bare stem.
 */
#include "languages/romance/cape_verdean/taiv_cab.h"

#include "kernel/module_toolkit.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/romance/creole_verbs.h"

namespace tamlor::Taiv_cab {
namespace {

using namespace creole;

// The class and model of an unlisted verb, by its last letter.
const Language kCapeVerdean{.id = kLanguage, .guesses = {{"a", 1}, {"i", 3}, {"m", 6}, {"u", 5}}};

// The class letters of the active and of the passive, by class 1-7.
constexpr const char* kActiveLetter[] = {"", "a", "i", "i", "u", "u", "m", ""};
// Only classes 1, 2 and 4 differ from the active letters: a becomes á, i becomes e, u becomes o.
// Class 2 and class 3 both end in i in the active, so the class, not the letter, decides the
// passive. Both tables need exactly eight entries, because StemOf takes them by reference to an
// array of that size.
constexpr const char* kPassiveLetter[] = {"", "á"_cp, "e", "i", "o", "u", "m", ""};

// The stem changed by the own rule's item, or the stem with the class letter.
Text StemOf(const TVerbRecord& rec, std::string_view tag, const char* const (&letters)[8]) {
  Text changed;
  // An item in the verb's own rule gives the complete stem, so no class letter is added after it.
  if (ChangeBy(tag, rec.Rule, rec.Stem, changed)) return changed;
  return rec.VerbClass <= 7 ? rec.Stem + letters[rec.VerbClass] : rec.Stem;
}

}  // namespace

void AnalyseVerb(int, const Text& word, TVerbRecord& rec) {
  Text infinitive = word;
  if (EndsWith(infinitive, " sig")) infinitive = LeftStr(infinitive, Length(infinitive) - 4);
  rec.SetStem(infinitive);
  rec.VerbClass = 0;
  Text rule;
  bool found = false;
  const int model = common::LookUpListedVerb(kLanguage, rec.Stem, "", rule, found);
  if (common::RecordListedVerb(model, rule, found, rec) != 0) {
    // A listed verb takes its class from item 0c of its model's rule, since several models share
    // one class: models 2, 11 and 12 all carry 0c2. A number outside 1 to 7 becomes 0, which keeps
    // the index within the letter tables.
    const int verbClass = GetRuleTagNumber("0c", ModelRule(kLanguage, rec));
    rec.VerbClass = static_cast<uint8_t>(verbClass > 0 && verbClass <= 7 ? verbClass : 0);
  } else {
    rec.Model = static_cast<uint8_t>(GuessByLastLetter(kCapeVerdean, rec.Stem));
    // The guessed model number doubles as the class. This holds because the guesses are limited to
    // models 1, 3, 5 and 6, whose rows in the rule table carry 0c1, 0c3, 0c5 and 0c6; a new guess
    // must keep the two numbers equal.
    rec.VerbClass = rec.Model;
  }
  if (rec.Model != 0) {
    // The cut comes after the lookup and the guess, which both need the whole word, and before
    // item 0x, which changes the shortened stem. A word with no model keeps its last letter, and
    // class 0 adds none later.
    rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 1);
    Text changed;
    if (ChangeBy("0x", rec.Rule, rec.Stem, changed)) rec.Stem = Short30(changed);
  }
  // The pronoun column shows the person labels of the second list.
  rec.Reflexive = 1;
}

Text ActiveStem(const TVerbRecord& rec) { return StemOf(rec, "0A", kActiveLetter); }

Text PassiveStem(const TVerbRecord& rec) { return StemOf(rec, "0B", kPassiveLetter); }

Text Infinitive(TVerbRecord rec) {
  return InfinitiveOf(ModelRule(kLanguage, rec), rec, ActiveStem(rec));
}

Text Present(TVerbRecord rec) {
  if (rec.Compound) return {};
  const Text modelRule = ModelRule(kLanguage, rec);
  Text b = rec.Mood ? PassiveStem(rec) + "du" : ActiveStem(rec);
  // The regular form is already in b and stays there when the model has no such item. Item 1b or
  // 1c is read afterwards, so it wins over 1a, and each starts again from the bare stem, not from
  // b.
  ChangeBy("1a", modelRule, rec.Stem, b);
  if (rec.Mood) {
    ChangeBy("1c", modelRule, rec.Stem, b);
  } else {
    ChangeBy("1b", modelRule, rec.Stem, b);
    Text alternative;
    if (ChangeBy("1f", modelRule, rec.Stem, alternative)) b += ";" + alternative;
  }
  return EveryPerson(b);
}

Text Past(TVerbRecord rec) {
  if (rec.Compound) return {};
  const Text modelRule = ModelRule(kLanguage, rec);
  // The active past is also built on the passive stem. With no rule items, kanta (stem kant, class
  // 1) gives kantába in the active and kantáda in the passive, beside the presents kanta and
  // kantádu.
  Text b = PassiveStem(rec) + (rec.Mood ? "da" : "ba");
  // Unlike 1a in the present, item 3a ends the routine: the more specific items and the
  // alternatives are not read after it.
  if (ChangeBy("3a", modelRule, rec.Stem, b)) return EveryPerson(b);
  if (rec.Mood) {
    ChangeBy("3c", modelRule, rec.Stem, b);
  } else {
    ChangeBy("3b", modelRule, rec.Stem, b);
    Text alternative;
    if (ChangeBy("3f", modelRule, rec.Stem, alternative)) b += ";" + alternative;
    // Items 3f and 3g add to the form instead of replacing it, so models 11 and 12, which have
    // both, list three pasts: the regular one, then 3f, then 3g.
    if (ChangeBy("3g", modelRule, rec.Stem, alternative)) b += ";" + alternative;
  }
  return EveryPerson(b);
}

}  // namespace tamlor::Taiv_cab

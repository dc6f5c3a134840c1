/*
 * Turns a verb record into the slash-separated forms of a tense, guided by the model's rule string
 * and a Language's settings. A finite tense fills a Persons array with the stem, changes it person
 * by person, attaches the ending group and hands the array to Output. Stem changes come before
 * endings because a substitution hits the last match in the text. Records are changed only as
 * copies, so the caller's stem stays as it was.
 */
#include "languages/germanic/runic/runic_verbs.h"

#include <initializer_list>

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::runic {

namespace {

// One Sub is reused for item after item, so Apply belongs right after a Read that returned true.
struct Sub {
  Text from, to;
  bool Read(std::string_view tag, const Text& rule) {
    return GetRuleTagSubstitution(tag, rule, from, to);
  }
  Text Apply(std::string_view text) const { return ReplaceLast(text, from, to); }
};

// The item's substitution on persons `first` to `last`.
void Change(std::string_view tag, const Text& rule, Persons& p, int first, int last) {
  Sub s;
  if (!s.Read(tag, rule)) return;
  for (int n = first; n <= last; ++n) p[n] = s.Apply(p[n]);
}

void AttachGroup(const Language& lang, Persons& p, int group) {
  for (int n = 1; n <= lang.persons; ++n) p[n] = lang.attach(p[n], GroupEnding(lang, group, n));
}

// A to-list item: person i becomes the stem with the list's i-th text.
void FromList(const Language& lang, std::string_view tag, const Text& rule, const Text& stem,
              Persons& p) {
  // Each form is rebuilt from the stem, so the list overrides what the ending group attached
  // before. In Proto-Norse model 51 the texts of persons 4 and 5 are empty, which leaves the dual
  // of "wes" without a form.
  Sub s;
  if (!s.Read(tag, rule)) return;
  for (int n = 1; n <= lang.persons; ++n) p[n] = ReplaceLast(stem, s.from, GetSlashItem(s.to, n));
}

Persons StartAs(const Language& lang, const Text& stem) {
  Persons p;
  for (int n = 1; n <= lang.persons; ++n) p[n] = stem;
  return p;
}

}  // namespace

Text RemoveParentheses(std::string_view text) {
  Text out(text);
  const size_t open = out.find('(');
  if (open != Text::npos) out.erase(open, 1);
  const size_t close = out.find(')');
  if (close != Text::npos) out.erase(close, 1);
  return out;
}

Text ExpandOptional(std::string_view text) {
  const size_t open = text.find('(');
  const size_t close = text.find(')');
  if (open == std::string_view::npos || close == std::string_view::npos) return Text(text);
  Text shortForm(text);
  // A ")" before the "(" leaves nothing to drop between them.
  if (close > open) shortForm.erase(open, close - open + 1);
  return RemoveParentheses(text) + ";" + shortForm;
}

Text ExpandOptionalInForms(std::string_view forms) {
  Text out;
  const int items = CountSlashItems(forms);
  for (int n = 1; n <= items; ++n) {
    const Text item = GetSlashItem(forms, n);
    size_t start = 0;
    // The loop ends at the piece with no ";" after it, so an empty item still passes once and gets
    // its "/", keeping later items in place.
    for (bool first = true;; first = false) {
      const size_t end = item.find(';', start);
      if (!first) out += ";";
      out += ExpandOptional(
          std::string_view(item).substr(start, end == Text::npos ? Text::npos : end - start));
      if (end == Text::npos) break;
      start = end + 1;
    }
    out += "/";
  }
  return out;
}

Text ModelRule(const Language& lang, int model) {
  return GetModelRule(lang.id, static_cast<int16_t>(model));
}

Text GroupEnding(const Language& lang, int group, int person) {
  if (group < 1) return {};
  // With eight persons, group 6 and person 2 give slot 8 * 5 + 2 = 42, "ðêR" in Proto-Norse.
  return GetEnding(lang.id, lang.persons * (group - 1) + person);
}

int LookUpVerb(const Language& lang, std::string_view word, Text& rule, bool& found) {
  return common::LookUpListedVerb(lang.id, word, "", rule, found);
}

Text Output(const Language& lang, const Persons& p, bool runes) {
  Text out;
  for (int n = 1; n <= lang.persons; ++n) {
    if (runes) out += "\\\\";
    // Expanding the joined form repeats the stem in both alternatives: "far" with "a(n)" gives
    // "faran;fara/".
    out += ExpandOptionalInForms(p[n] + "/");
  }
  return out;
}

Text Nominal(std::string_view form, bool runes) {
  return (runes ? Text("\\\\") : Text()) + Text(form) + "/";
}

Text WithSecondInfinitives(Text infinitive, const TVerbRecord& rec, const Text& modelRule) {
  Sub s;
  if (s.Read("0b", rec.Rule)) infinitive += ";" + s.to;
  if (s.Read("0b", modelRule)) infinitive += ";" + s.Apply(rec.Stem);
  return infinitive;
}

Text Present(const Language& lang, TVerbRecord rec) {
  const Text modelRule = ModelRule(lang, rec.Model);
  Sub s;
  if (s.Read("1a", modelRule)) rec.SetStem(s.Apply(rec.Stem));
  Persons p = StartAs(lang, rec.Stem);
  if (rec.Mood == 1) {
    if (lang.presentChangeInMood1) Change("1b", modelRule, p, 1, lang.persons);
    AttachGroup(lang, p, GetRuleTagNumber("1q", modelRule));
    FromList(lang, "1t", modelRule, rec.Stem, p);
  } else {
    // Endings wait for both changes: Proto-Norse model 2 drops the stem's "j" with "1b{j>}", which
    // would otherwise hit the "j" of the ending "jum".
    Change("1b", modelRule, p, lang.presentChangeFrom, lang.persons);
    Change("1c", modelRule, p, 1, lang.presentFirstChangeTo);
    AttachGroup(lang, p, GetRuleTagNumber("1p", modelRule));
    FromList(lang, "1s", modelRule, rec.Stem, p);
  }
  return Output(lang, p, rec.Compound == 1);
}

Text Past(const Language& lang, TVerbRecord rec) {
  const Text modelRule = ModelRule(lang, rec.Model);
  Sub s;
  if (s.Read("3a", modelRule)) rec.SetStem(s.Apply(rec.Stem));
  Persons p = StartAs(lang, rec.Stem);
  if (rec.Mood == 1) {
    Change("3b", modelRule, p, 1, lang.persons);
    AttachGroup(lang, p, GetRuleTagNumber("3q", modelRule));
  } else {
    // The singular takes "3c" and the persons after it, dual included, take "3b", which the
    // subjunctive uses throughout.
    Change("3c", modelRule, p, 1, 3);
    Change("3b", modelRule, p, 4, lang.persons);
    AttachGroup(lang, p, GetRuleTagNumber("3p", modelRule));
  }
  return Output(lang, p, rec.Compound == 1);
}

Text Participle(const Language& lang, TVerbRecord rec) {
  const Text modelRule = ModelRule(lang, rec.Model);
  Sub s;
  Text stem = rec.Stem;
  if (s.Read("4c", modelRule)) stem = s.Apply(stem);
  Text work = s.Read("4a", modelRule)
                  ? s.Apply(stem)
                  : stem + (rec.VerbClass == 2 ? lang.participleOn : lang.participleOther);
  if (s.Read("4b", modelRule)) work += ";" + s.Apply(stem);
  // The verb's own "4a" replaces the whole result, the model's "4b" form included, but still
  // starts from the stem after "4c". Its "4b" is added as a finished text.
  if (s.Read("4a", rec.Rule)) work = s.Apply(stem);
  if (s.Read("4b", rec.Rule)) work += ";" + s.to;
  work = ExpandOptionalInForms(work + "/");
  return rec.Compound == 1 ? "\\\\" + work : work;
}

Text Imperative(const Language& lang, TVerbRecord rec) {
  const TVerbRecord rec0 = rec;
  const Text modelRule = ModelRule(lang, rec.Model);
  Sub s;
  if (s.Read("6a", modelRule)) rec.SetStem(s.Apply(rec.Stem));
  Persons p = StartAs(lang, rec.Stem);
  if (s.Read("6b", modelRule)) p[2] = s.Apply(p[2]);
  const int group = GetRuleTagNumber("6p", modelRule);
  // A group of 1 or less leaves the bare stems. Proto-Norse has group 3, whose ending for person 2
  // is empty, so that form is the stem after "6b".
  if (group > 1)
    for (int n = 1; n <= lang.persons; ++n) {
      // "?": a person the inscriptions do not attest has no form.
      const Text ending = GroupEnding(lang, group, n);
      p[n] = ending == "?" ? Text() : p[n] + ending;
    }
  if (lang.imperativePluralFromPresent) {
    // The present starts from rec0, whose stem has not been through "6a". Compound is 0 because
    // Output adds the rune mark below, and the copied items would otherwise carry it twice.
    TVerbRecord indicative = rec0;
    indicative.Mood = 0;
    indicative.Compound = 0;
    const Text present = Present(lang, indicative);
    for (int n : {lang.persons - 2, lang.persons - 1}) p[n] = GetSlashItem(present, n);
  }
  p[1].clear();
  p[3].clear();
  if (lang.imperativeNoThirdPlural) p[lang.persons].clear();
  return Output(lang, p, rec.Compound == 1);
}

}  // namespace tamlor::runic

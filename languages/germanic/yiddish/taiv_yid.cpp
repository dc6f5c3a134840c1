/*
 * Builds the forms of a Yiddish verb from its infinitive, driven by the rule strings of the model
 * and of the verb itself. AnalyseVerb has to run first: it settles the class, model, auxiliary and
 * cut stem, and the form routines return an empty text while Model is 0. They take the record by
 * value, so a stem changed in one does not reach the caller. Past and FutureAndConditional put an
 * auxiliary before the result of Participle or Infinitive, and Imperative picks persons out of
 * Present. In each of these the inner result must be free of the script mark before the outer one
 * is added.
 */
#include "languages/germanic/yiddish/taiv_yid.h"

#include <algorithm>

#include "kernel/endings.h"
#include "kernel/module_toolkit.h"
#include "kernel/pronoun_column.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Taiv_yid {

namespace {

using common::JoinPersons;
using common::ListValue;
using common::Persons;
using common::Substitution;

constexpr int kLanguage = 96;
constexpr std::string_view kSein = "bin,bist,is,senen,sent,senen,";
constexpr std::string_view kWern = "wer,werst,wer,wern,wert,wern,";
constexpr std::string_view kHob = "hob,host,hot,hobn,hot,hobn,";
constexpr std::string_view kWel = "wel,west,wet,weln,wet,weln,";
constexpr std::string_view kWolt = "wolt,woltst,wolt,woltn,wolt,woltn,";

Text Mark(const TVerbRecord& rec) { return rec.Compound == 1 ? Text(kOwnScriptMark) : Text(); }

bool CutEnd(Text& text, std::string_view end) {
  if (!EndsWith(text, end)) return false;
  text.resize(text.size() - end.size());
  return true;
}

// The first form of a forms string without its markers.
Text PlainFirst(const Text& forms) {
  Text g = GetSlashItem(forms, 1);
  Text out;
  for (std::size_t i = 0; i < g.size(); ++i) {
    if (g.compare(i, kOwnScriptMark.size(), kOwnScriptMark) == 0) {
      // The loop's own step adds the last 1, so the index moves on by exactly the length of the
      // mark.
      i += kOwnScriptMark.size() - 1;
      continue;
    }
    out += g[i];
  }
  return StripFormMarkers(out);
}

// Person i: item i of `list`, a blank and g, marked for Hebrew letters when asked.
Text Periphrasis(const TVerbRecord& rec, std::string_view list, const Text& g) {
  Persons p;
  for (int i = 1; i <= 6; ++i) p[i] = Mark(rec) + ListValue(list, i) + " " + g;
  return JoinPersons(p);
}

Text Cut35(const Text& text) { return Cut(text, 35); }

}  // namespace

// The "+" normally replaces the form's last letter: "les" and "st" give "le+st", "bet" and "st"
// give "be+st". After z the letter stays and the ending's s is replaced instead: "tanz" gives
// "tanz+t". An empty form or ending is joined unchanged.
Text AppendEnding(const Text& form, const Text& ending) {
  Text f = form;
  if (!f.empty() && !ending.empty()) {
    if (f.back() == 's' && ending.front() == 's')
      f.back() = '+';
    else if (f.back() == 't' && ending.front() == 't')
      f.back() = '+';
    else if (f.back() == 't' && StartsWith(ending, "st"))
      f.back() = '+';
    // z is ts: ts + st is written tst (du tantst, not tantsst).
    else if (f.back() == 'z' && StartsWith(ending, "st"))
      return f + "+" + ending.substr(1);
  }
  return f + ending;
}

// The letters are cut by count and not compared, so the form must still begin with the prefix:
// "oismachst" and "ois" give "machst ois". An alternative no longer than the prefix leaves only
// the blank and the prefix.
Text SplitPrefix(const Text& form, const Text& prefix) {
  const Text p = Short30(prefix);
  Text out;
  for (int k = 1; k <= CountAlternatives(form); ++k) {
    if (k > 1) out += ";";
    const Text alt = GetAlternative(form, k);
    out += (alt.size() > p.size() ? alt.substr(p.size()) : Text()) + " " + p;
  }
  return out;
}

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  Text stem = Short30(word);
  rec.Reflexive = CutEnd(stem, " sich") ? 1 : 0;
  rec.VerbClass = 0;
  const bool sein = CutEnd(stem, " sein");
  // The blank in both endings keeps the bare verbs "sein" and "wern" out of this branch; they go
  // on to the list lookup.
  if (sein || CutEnd(stem, " wern")) {
    rec.VerbClass = sein ? 3 : 4;
    // These models have no rule; being nonzero, they let the form routines pass their Model test,
    // and VerbClass then picks the branch.
    rec.Model = sein ? 8 : 9;
    rec.Auxiliary = 1;
    rec.SetStem(stem);
    return;
  }
  common::ReadListedVerb(languageId, stem, rec);
  if (rec.Model == 0) {
    // The longest ending is tested first, since a word in "ten" also ends in "en" and "n":
    // "lernen" gets 2, "machn" gets 1. Any other unlisted word keeps Model 0.
    if (EndsWith(stem, "ten"))
      rec.Model = 3;
    else if (EndsWith(stem, "en"))
      rec.Model = 2;
    else if (EndsWith(stem, "n"))
      rec.Model = 1;
  }
  if (rec.Model == 0) {
    rec.SetStem(stem);
    return;
  }
  rec.VerbClass = 1;
  const Text model = C_yid::GetRule(rec.Model);
  Substitution s;
  // The verb's own correction comes before the model's cut, which works on the corrected stem.
  // Model 2's {en>} then turns "lernen" into "lern".
  if (s.Read("0x", rec.Rule)) stem = s.Apply(stem);
  if (s.Read("0a", model)) stem = s.Apply(stem);
  rec.SetStem(stem);
  // The model's items outrank the verb's own, and E outranks A. No row of the Yiddish table holds
  // either, so the verb's rule or the default 1 decides.
  if (common::HasItem("E", model))
    rec.Auxiliary = 2;
  else if (common::HasItem("A", model))
    rec.Auxiliary = 1;
  else if (common::HasItem("E", rec.Rule))
    rec.Auxiliary = 2;
  else if (common::HasItem("A", rec.Rule))
    rec.Auxiliary = 1;
  else if (common::HasItem("2", rec.Rule))
    rec.Auxiliary = 3;
  else
    rec.Auxiliary = 1;
}

Text Infinitive(TVerbRecord rec) {
  if (rec.Model == 0) return {};
  Text form;
  if (rec.VerbClass == 3) {
    form = Cut35(rec.Stem + " sein");
  } else if (rec.VerbClass == 4) {
    form = Cut35(rec.Stem + " wern");
  } else {
    Substitution s;
    // Runs the cut of AnalyseVerb backwards, y to x: {en>} puts "en" back on "lern". Without a
    // "0a" nothing was cut and the stem is already the infinitive.
    form = s.Read("0a", C_yid::GetRule(rec.Model)) ? ReplaceLast(rec.Stem, s.to, s.from) : rec.Stem;
  }
  return Mark(rec) + form + "/";
}

Text Present(TVerbRecord rec) {
  if (rec.Model == 0) return {};
  Persons p;
  if (rec.VerbClass == 3 || rec.VerbClass == 4) {
    for (int i = 1; i <= 6; ++i)
      p[i] = ListValue(rec.VerbClass == 3 ? kSein : kWern, i) + " " + rec.Stem;
  } else {
    const Text model = C_yid::GetRule(rec.Model);
    Substitution s;
    if (s.Read("1a", model)) rec.Stem = Short30(s.Apply(rec.Stem));
    p = common::AllPersons(rec.Stem);
    // Person 2 is changed before its ending is joined: model 3's {t>+} makes "arbet" into "arbe+",
    // and "st" then gives "arbe+st" without a second mark.
    if (s.Read("1b", model)) p[2] = s.Apply(p[2]);
    if (s.Read("1b", rec.Rule)) p[2] = s.Apply(p[2]);
    // The six items replace the endings altogether. In model 36 item 2 is "*st" for b, so "hob"
    // becomes "ho*st".
    if (s.Read("1s", model)) {
      for (int i = 1; i <= 6; ++i) p[i] = ReplaceLast(p[i], s.from, GetSlashItem(s.to, i));
    } else {
      // Rows are six slots long and counted from 1 in the rule: "1p3" gives row 2, slots 13 to 18.
      int row = GetRuleTagNumber("1p", model) - 1;
      if (row < 0) row = 0;
      for (int i = 1; i <= 6; ++i) p[i] = AppendEnding(p[i], GetEnding(kLanguage, 6 * row + i));
    }
    // Split only after the endings are on, so that the prefix lands behind the whole form.
    if (s.Read("0c", rec.Rule))
      for (int i = 1; i <= 6; ++i) p[i] = SplitPrefix(p[i], s.to);
    if (s.Read("0e", rec.Rule))
      for (int i = 1; i <= 6; ++i) p[i] = p[i] + ";" + SplitPrefix(p[i], s.to);
  }
  // The mark goes on last; in front of the form any earlier, it would be counted by SplitPrefix as
  // letters of the prefix.
  for (int i = 1; i <= 6; ++i) p[i] = Mark(rec) + p[i];
  return JoinPersons(p);
}

Text Participle(TVerbRecord rec) {
  if (rec.Model == 0) return {};
  Text g;
  if (rec.VerbClass == 3) {
    g = rec.Stem + " gewen";
  } else if (rec.VerbClass == 4) {
    g = rec.Stem + " geworn";
  } else {
    const Text model = C_yid::GetRule(rec.Model);
    Text stem = rec.Stem;
    Substitution sep, insep, both, s;
    const bool hasSep = sep.Read("0c", rec.Rule);
    const bool hasInsep = insep.Read("0d", rec.Rule);
    const bool hasBoth = both.Read("0e", rec.Rule);
    // The separable prefix is taken off so that "ge" can stand between it and the stem: "oismach"
    // becomes "mach", "gemach", "oisgemach".
    if (hasSep) stem = stem.size() > sep.to.size() ? stem.substr(sep.to.size()) : Text();
    if (!hasBoth) {
      if (hasInsep) {
        g = insep.to;
        stem = stem.size() > insep.to.size() ? stem.substr(insep.to.size()) : Text();
      } else {
        g = "ge";
      }
    }
    g += stem;
    if (hasSep) g = sep.to + g;
    // The vowel change must precede the ending, because the last match is replaced: {e>*u} turns
    // "genem" into "gen*um", but after "en" was added it would hit the ending's e.
    if (s.Read("4c", model)) g = s.Apply(g);
    if (s.Read("4a", model)) g = s.Apply(g);
    if (s.Read("4a", rec.Rule)) g = s.Apply(g);
    // With "0e" the form so far has no "ge"; the second alternative puts it behind the prefix:
    // "iberlernt;ibergelernt".
    if (hasBoth && !hasInsep) {
      const std::size_t n = std::min(both.to.size(), g.size());
      g += ";" + g.substr(0, n) + "ge" + g.substr(n);
    }
    // The verb's own "4b" supplies a whole second form, while the model's is a substitution
    // applied to the form just built.
    if (s.Read("4b", rec.Rule))
      g += ";" + s.to;
    else if (s.Read("4b", model))
      g += ";" + ReplaceLast(g, s.from, s.to);
  }
  return Mark(rec) + g + "/";
}

Text Past(TVerbRecord rec) {
  if (rec.Model == 0) return {};
  const Text g = PlainFirst(Participle(rec));
  // Auxiliary 2 and 3 both take the "bin" list here.
  return Periphrasis(rec, rec.Auxiliary == 1 ? kHob : kSein, g);
}

Text FutureAndConditional(TVerbRecord rec) {
  if (rec.Model == 0) return {};
  if (rec.TenseVariant == 1) return Periphrasis(rec, kWel, PlainFirst(Infinitive(rec)));
  return Periphrasis(rec, kWolt, PlainFirst(Participle(rec)));
}

Text Imperative(TVerbRecord rec) {
  if (rec.Model == 0) return {};
  const uint8_t compound = rec.Compound;
  // Present must come back unmarked, since the loop at the end adds the mark; the flag is restored
  // before that loop reads it.
  rec.Compound = 0;
  const Text present = Present(rec);
  const Text g = GetSlashItem(present, 1);
  rec.Compound = compound;
  Persons p;
  Substitution s;
  const Text model = C_yid::GetRule(rec.Model);
  if (rec.VerbClass == 3 ||
      rec.VerbClass == 4) {  // the periphrases: the auxiliary's own imperative
    p[2] = Text(rec.VerbClass == 3 ? "sei " : "wer ") + rec.Stem;
    p[5] = Text(rec.VerbClass == 3 ? "seit " : "wert ") + rec.Stem;
  } else {
    // The default is the first person, with its prefix already split off. Model 35 needs its own
    // item, as its first person is "*bin": {sei>*sei} works on the stem instead.
    p[2] = s.Read("5b", model) ? s.Apply(rec.Stem) : g;
    // The plural is the present's second person plural (macht, hot), or the
    // model's own form (seit).
    p[5] = s.Read("5c", model) ? s.Apply(rec.Stem) : GetSlashItem(present, 5);
  }
  // Only person 2 has a form, but in Hebrew letters every person carries the
  // mark, as in every other tense.
  for (int i = 1; i <= 6; ++i) p[i] = Mark(rec) + p[i];
  return JoinPersons(p);
}

}  // namespace tamlor::Taiv_yid

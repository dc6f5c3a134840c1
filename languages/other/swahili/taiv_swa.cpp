#include "languages/other/swahili/taiv_swa.h"

#include "kernel/endings.h"
#include "kernel/module_toolkit.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Taiv_swa {

namespace {

using common::JoinPersons;
using common::Persons;
using common::Substitution;

constexpr int kLanguage = 45;

// The subject prefix of a person: the second row of the ending list.
Text Prefix(int person) { return GetEnding(kLanguage, 12 + person); }

// The stem with the model's "1a", else the stem.
Text Base(const TVerbRecord& rec) {
  Substitution s;
  if (s.Read("1a", C_swa::GetRule(rec.Model))) return s.Apply(rec.Stem);
  return rec.Stem;
}

// A stem of one syllable (la, nywa, ja, fa): such verbs keep their "ku"
// after the tense markers that cannot carry the stress themselves.
bool OneSyllable(const Text& stem) {
  int vowels = 0;
  for (const char c : stem)
    if (Text("aeiou").find(c) != Text::npos) ++vowels;
  return vowels == 1;
}

// The markers na, li, ta and me keep the "ku" of a one-syllable stem
// (ninakula, nilikula, nitakula, nimekula); ki does not (nikila).
bool KeepsKu(std::string_view marker) {
  return marker == "na" || marker == "li" || marker == "ta" || marker == "me";
}

// The subjunctive stem: a final "a" becomes "e" (soma: usome); stems in other
// vowels stay as they are (jibu: ujibu).
Text SubjunctiveStem(const Text& stem) {
  if (!stem.empty() && stem.back() == 'a') return stem.substr(0, stem.size() - 1) + "e";
  return stem;
}

// prefix + marker + base, or with an auxiliary: prefix + aux + " " + prefix
// + marker + base.
Text Tense(const TVerbRecord& rec, std::string_view auxiliary, std::string_view marker) {
  Text base = Base(rec);
  if (KeepsKu(marker) && OneSyllable(rec.Stem)) base = "ku" + base;
  Persons p;
  for (int i = 1; i <= 6; ++i) {
    const Text pre = Prefix(i);
    p[i] = auxiliary.empty() ? pre + Text(marker) + base
                             : pre + Text(auxiliary) + " " + pre + Text(marker) + base;
  }
  return JoinPersons(p);
}

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  Text w = word;
  if (!w.empty() && w.front() == '-') w.erase(0, 1);
  rec.Stem = Short30(w);
  common::ReadListedVerb(languageId, w, rec);
  if (rec.Model == 0 && !rec.Stem.empty()) {
    const char last = rec.Stem.back();
    rec.Model = last == 'a' ? 1 : (Text("eiou").find(last) != Text::npos ? 2 : 0);
  }
  Substitution s;
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  rec.Reflexive = 0;
}

Text Infinitive(TVerbRecord rec) {
  Text w = rec.Stem;
  Substitution s;
  if (s.Read("0a", C_swa::GetRule(rec.Model)) || s.Read("0a", rec.Rule)) w = s.Apply(w);
  if (s.Read("0b", rec.Rule)) w += ";" + s.to;
  return "ku" + w + "/";
}

Text Present(TVerbRecord rec) {
  if (rec.Mood == 1) return JoinPersons(common::AllPersons(Base(rec)));
  return Tense(rec, "", rec.Compound == 1 ? "me" : "na");
}

Text Past(TVerbRecord rec) {
  if (rec.Mood == 0) return rec.Compound == 1 ? Tense(rec, "likuwa", "me") : Tense(rec, "", "li");
  return Tense(rec, "likuwa", rec.Compound == 1 ? "ki" : "na");
}

Text Future(TVerbRecord rec) {
  if (rec.Mood == 0) return rec.Compound == 1 ? Tense(rec, "takuwa", "me") : Tense(rec, "", "ta");
  return Tense(rec, "takuwa", rec.Compound == 1 ? "ki" : "na");
}

Text Imperative(TVerbRecord rec) {
  const Text rule = C_swa::GetRule(rec.Model);
  Substitution s;
  Text t = rec.Stem;
  if (s.Read("5a", rule))
    t = s.Apply(t);
  else if (OneSyllable(t))
    t = "ku" + t;  // kufa!, kufeni
  t = Short30(t);
  Persons p;
  p[5] = t;
  if (s.Read("5b", rule)) p[5] = s.Apply(p[5]);
  // The polite alternatives are subjunctives (usome, msome), which never
  // take "ku" or the irregular imperative stem.
  const Text sub = SubjunctiveStem(rec.Stem);
  // The plural prefix "m" is "mw" before a vowel (mwende).
  const bool vowelFirst = !sub.empty() && Text("aeiou").find(sub.front()) != Text::npos;
  p[5] += Text(vowelFirst ? "ni;mw" : "ni;m") + sub;
  p[2] = t + "!;u" + sub;
  return JoinPersons(p);
}

}  // namespace tamlor::Taiv_swa

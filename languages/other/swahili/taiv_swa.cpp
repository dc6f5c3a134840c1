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

// prefix + marker + base, or with an auxiliary: prefix + aux + " " + prefix
// + marker + base.
Text Tense(const TVerbRecord& rec, std::string_view auxiliary, std::string_view marker) {
  const Text base = Base(rec);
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
  if (s.Read("5a", rule)) t = s.Apply(t);
  t = Short30(t);
  Persons p;
  p[5] = t;
  if (s.Read("5b", rule)) p[5] = s.Apply(p[5]);
  p[5] += "ni;m" + t;
  p[2] = t + "!;u" + t;
  return JoinPersons(p);
}

}  // namespace tamlor::Taiv_swa

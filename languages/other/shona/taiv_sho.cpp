/*
 * Builds Shona verb forms by joining a person's subject prefix to a stem that carries a tense
 * marker. AnalyseVerb has to run first, since it fills the Stem, Model and Rule that the form
 * functions read. Present, Past and Future share one six-person loop and differ in prefix row and
 * marker.
 */
#include "languages/other/shona/taiv_sho.h"

#include "kernel/endings.h"
#include "kernel/module_toolkit.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Taiv_sho {

namespace {

using common::JoinPersons;
using common::Persons;
using common::Substitution;

constexpr int kLanguage = 48;

// The present and future prefix of a person (Ndi...), and the past one (Nda...).
Text PresentPrefix(int person) { return GetEnding(kLanguage, 6 + person); }
// Persons 1 to 6 read slots 13 to 18, so person 1 gets Nda; the present row is slots 7 to 12.
Text PastPrefix(int person) { return GetEnding(kLanguage, 12 + person); }

// marker + stem, or the stem with the model's item `tag` in its place.
Text Base(const TVerbRecord& rec, std::string_view tag, std::string_view marker) {
  Substitution s;
  if (s.Read(tag, C_sho::GetRule(rec.Model))) return s.Apply(rec.Stem);
  return Text(marker) + rec.Stem;
}

Text WithPrefixes(Text (*prefix)(int), const Text& x) {
  Persons p;
  for (int i = 1; i <= 6; ++i) p[i] = prefix(i) + x;
  return JoinPersons(p);
}

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.Stem = Short30(word);
  common::ReadListedVerb(languageId, word, rec);
  if (rec.Model == 0 && !rec.Stem.empty() && rec.Stem.back() == 'a') rec.Model = 1;
  Substitution s;
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
  rec.Reflexive = 0;
}

Text Infinitive(TVerbRecord rec) {
  Text w = Cut("ku" + rec.Stem, 32);
  Substitution s;
  if (s.Read("0a", C_sho::GetRule(rec.Model)) || s.Read("0a", rec.Rule)) w = s.Apply(w);
  if (s.Read("0b", rec.Rule)) w += ";" + s.to;
  return w + "/";
}

Text Present(TVerbRecord rec) {
  // The continuous bypasses Base, so a "1a" item in the model's rule does not affect it.
  if (rec.Mood == 1) return WithPrefixes(&PresentPrefix, "ri ku" + rec.Stem);
  return WithPrefixes(&PresentPrefix, Base(rec, "1a", "no"));
}

Text Past(TVerbRecord rec) {
  // For famba, Mood 0 gives Nda + ka + famba, Ndakafamba, and Mood 1 gives Ndafamba.
  return WithPrefixes(&PastPrefix, Base(rec, "3a", rec.Mood == 1 ? "" : "ka"));
}

Text Future(TVerbRecord rec) { return WithPrefixes(&PresentPrefix, Base(rec, "5a", "cha")); }

Text Imperative(TVerbRecord rec) {
  Persons p;
  p[2] = Cut(rec.Stem + "!", 31);
  return JoinPersons(p);
}

}  // namespace tamlor::Taiv_sho

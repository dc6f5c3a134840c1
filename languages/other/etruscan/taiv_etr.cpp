/*
 * Glues fixed suffixes to a stem and returns the forms as text, each item closed by "/" and
 * alternatives parted by ";". AnalyseVerb has to fill the record first; the form routines then ask
 * Base for their own variant of the stem.
 */
#include "languages/other/etruscan/taiv_etr.h"

#include "kernel/module_toolkit.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Taiv_etr {

namespace {

using common::Substitution;

// The stem with the model's item `tag`, or the stem when the model lacks it.
Text Base(const TVerbRecord& rec, std::string_view tag) {
  Substitution s;
  if (s.Read(tag, C_etr::GetRule(rec.Model))) return s.Apply(rec.Stem);
  return rec.Stem;
}

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.Stem = Short30(word);
  rec.Reflexive = 0;
  common::ReadListedVerb(languageId, word, rec);
  Substitution s;
  // The verb's own "0x" item changes the stem once, here, so the form routines start from the
  // changed one.
  if (s.Read("0x", rec.Rule)) rec.Stem = Short30(s.Apply(rec.Stem));
}

Text AddWithLinkVowel(const Text& t, std::string_view suffix) {
  // The suffix brings its own r: "tur" with "ri" gives "tu+ri".
  if (!t.empty() && t.back() == 'r') return LeftStr(t, Length(t) - 1) + "+" + Text(suffix);
  if (t.empty() || Text("aeiou").find(t.back()) == Text::npos) return t + "e+" + Text(suffix);
  return t + Text(suffix);
}

Text Active(TVerbRecord rec) {
  const Text x = Base(rec, "1a");
  return x + ";" + x + "a/" + x + "ce/" + x + "une/";
}

Text Passive(TVerbRecord rec) { return Base(rec, "2a") + "uche/"; }

Text Participles(TVerbRecord rec) {
  const Text x = Base(rec, "3a");
  return x + "an/" + AddWithLinkVowel(x, "ri") + "/" + x + "thas/" + x + "as/" + x + "u/";
}

Text RootAndImperative(TVerbRecord rec) {
  const Text s = Short30(Base(rec, "5a"));
  return s + "/" + s + "ti;" + s + "th/";
}

}  // namespace tamlor::Taiv_etr

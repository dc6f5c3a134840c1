#include "languages/germanic/scandinavian/scandinavian_verbs.h"

#include "kernel/endings.h"
#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/auxiliary_choice.h"
#include "languages/common/code_page.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::scandinavian {

namespace {

using common::AllPersons;
using common::HasItem;
using common::JoinPersons;
using common::Persons;
using common::Substitution;

constexpr StandardInfo kBokmal{25, " seg", "s"};
constexpr StandardInfo kNynorsk{77, " seg", "st"};
constexpr StandardInfo kDanish{26, " sig", "s"};

bool Nynorsk(Standard s) { return s == Standard::Nynorsk; }
bool Danish(Standard s) { return s == Standard::Danish; }

int LookUp(Standard standard, std::string_view word, Text& rule, bool& found) {
  const int model = common::LookUpListedVerb(Info(standard).languageId, word, "", rule, found);
  return model < 0 || model > 255 ? 0 : model;
}

// The ending of a person from the row a number item names (row n - 1; row 0
// when the item is absent).
Text RowEnding(Standard standard, std::string_view tag, const Text& modelRule, int person) {
  const int n = GetRuleTagNumber(tag, modelRule);
  const int row = n > 0 ? n - 1 : 0;
  return GetEnding(Info(standard).languageId, 6 * row + person);
}

// The value of a to-list for a person; a to-text without "/" serves every
// person.
Text PersonValue(const Text& to, int person) {
  return to.find('/') == Text::npos ? to : GetSlashItem(to, person);
}

// Every person gains the alternative built from the saved stem.
void AddAlternatives(const Substitution& s, const Text& saved, Persons& p) {
  for (int n = 1; n <= 6; ++n) p[n] += ";" + ReplaceLast(saved, s.from, PersonValue(s.to, n));
}

// The persons of a tense from its stem: the item list tag ("1s", "3s") person
// by person, or else the ending row of rowTag appended.
Persons PersonsFromStem(Standard standard, const Text& stem, const Text& modelRule,
                        std::string_view listTag, std::string_view rowTag) {
  Persons p = AllPersons(stem);
  Substitution s;
  if (s.Read(listTag, modelRule)) {
    for (int n = 1; n <= 6; ++n) p[n] = ReplaceLast(p[n], s.from, GetSlashItem(s.to, n));
  } else {
    for (int n = 1; n <= 6; ++n) p[n] += RowEnding(standard, rowTag, modelRule, n);
  }
  return p;
}

// True when the text holds one of the Norwegian and Danish vowels.
bool HasVowel(std::string_view text) {
  return text.find_first_of("aeiouyæøåé"_cp) != std::string_view::npos;
}

Text NynorskSParticiple(std::string_view form) {
  // "tt" gives way as a whole (sett: sest, gått: gåst).
  const int cut = EndsWith(form, "tt") ? 2 : EndsWith(form, "t") ? 1 : 0;
  return LeftStr(form, Length(form) - cut) + "st";
}

// Item 1 of a forms string without its markers.
Text PlainItem(const Text& forms) { return StripFormMarkers(GetSlashItem(forms, 1)); }

// A Nynorsk compound tense: the fixed words before the participle.
Text NynorskCompound(const TVerbRecord& rec, std::string_view words) {
  return JoinPersons(
      AllPersons(PrefixAlternatives(PlainItem(Participle(Standard::Nynorsk, rec)), words)));
}

}  // namespace

const StandardInfo& Info(Standard standard) {
  switch (standard) {
    case Standard::Nynorsk: return kNynorsk;
    case Standard::Danish: return kDanish;
    case Standard::Bokmal: break;
  }
  return kBokmal;
}

Text GetRule(Standard standard, int model) {
  return GetModelRule(Info(standard).languageId, static_cast<int16_t>(model));
}

// A Nynorsk form ending in a double consonant writes one before the
// s-ending "st" (finn: finst, fann: fanst, gjekk: gjekst).
Text NynorskBeforeSt(std::string_view form) {
  const size_t n = form.size();
  if (n >= 2 && form[n - 1] == form[n - 2] &&
      std::string_view("aeiouy\xE6\xF8\xE5").find(form[n - 1]) == std::string_view::npos)
    return Text(form.substr(0, n - 1)) + "st";
  return Text(form) + "st";
}

Text SVerbPresent(Standard standard, std::string_view form) {
  const std::string_view ending = Info(standard).sVerb;
  if (Nynorsk(standard) && !EndsWith(form, "r")) return NynorskBeforeSt(form);
  return ReplaceLast(form, "r", ending);
}

Text SVerbPast(Standard standard, std::string_view form) {
  if (Nynorsk(standard)) return NynorskBeforeSt(form);
  if (EndsWith(form, "et")) return ReplaceLast(form, "et", "edes");
  // A strong past in a consonant takes "es" (fandt: fandtes), one in a
  // vowel "s" (så: sås, købte: købtes).
  const size_t last = form.find_last_not_of("*+_\xBD");
  const std::string_view vowels = "aeiouy\xE6\xF8\xE5";
  if (last != std::string_view::npos && vowels.find(form[last]) == std::string_view::npos)
    return Text(form) + "es";
  return Text(form) + "s";
}

void AnalyseVerb(Standard standard, const Text& word, TVerbRecord& rec) {
  const StandardInfo& info = Info(standard);
  rec.VerbClass = 0;
  rec.SubClass = 0;
  rec.Model = 0;
  rec.Reflexive = 0;
  rec.Auxiliary = 1;
  Text stem = word;
  if (EndsWith(stem, info.reflexive)) {
    stem = LeftStr(stem, Length(stem) - static_cast<int>(info.reflexive.size()));
    rec.Reflexive = 1;
  }
  rec.SetStem(stem);

  Text rule;
  bool found = false;
  int model = LookUp(standard, rec.Stem, rule, found);
  if (model == 0 && Nynorsk(standard)) {
    if (EndsWith(rec.Stem, "e"))
      model = 1;
    else if (EndsWith(rec.Stem, "a"))
      model = 2;
  }
  if (EndsWith(rec.Stem, info.sVerb)) {
    rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - static_cast<int>(info.sVerb.size()));
    rec.SubClass = 1;
    if (model == 0) {
      model = LookUp(standard, rec.Stem, rule, found);
      if (model == 0 && Nynorsk(standard)) {
        if (EndsWith(rec.Stem, "e"))
          model = 1;
        else if (EndsWith(rec.Stem, "a"))
          model = 2;
      }
    }
  }
  rec.SetRule(rule);
  rec.FoundInDatabase = found ? 1 : 0;
  rec.Model = static_cast<uint8_t>(model);
  if (model == 0) return;

  rec.VerbClass = 1;
  const Text modelRule = GetRule(standard, model);
  Substitution s;
  // A Nynorsk s-verb in "-ast" (finnast) is built on its "-e" infinitive
  // (finne); VerbClass 2 gives its infinitive the "a" back.
  if (Nynorsk(standard) && rec.SubClass == 1 && EndsWith(rec.Stem, "a")) {
    const bool eInfinitive = s.Read("0a", modelRule) && EndsWith(s.from, "e");
    const Text bare = LeftStr(rec.Stem, Length(rec.Stem) - 1);
    if (eInfinitive) {
      rec.Stem = bare + "e";
      rec.VerbClass = 2;
    } else if (!s.Read("0a", modelRule) && !bare.empty() &&
               Text("aeiouy\xE6\xF8\xE5").find(bare.back()) != Text::npos) {
      // A verb whose infinitive is a long vowel (sjå, gå) takes "ast" after
      // it (sjåast, forgåast); VerbClass 3 puts the "a" back.
      rec.Stem = bare;
      rec.VerbClass = 3;
    }
  }
  if (s.Read("0x", rec.Rule)) rec.SetStem(s.Apply(rec.Stem));
  if (s.Read("0a", modelRule)) rec.SetStem(s.Apply(rec.Stem));

  if (const uint8_t chosen = common::AuxiliaryFromRules(modelRule, rec.Rule, "2"))
    rec.Auxiliary = chosen;
}

Text Infinitive(Standard standard, TVerbRecord rec) {
  const Text modelRule = GetRule(standard, rec.Model);
  Text work = rec.Stem;
  Substitution s;
  if (s.Read("0a", modelRule)) work = ReplaceLast(work, s.to, s.from);
  if (s.Read("0a", rec.Rule)) work = Danish(standard) ? s.Apply(work) : s.to;
  if (rec.SubClass == 1 && (Danish(standard) || rec.Compound == 0)) {
    if (Nynorsk(standard) && rec.VerbClass == 2) work = ReplaceLast(work, "e", "a");
    if (Nynorsk(standard) && rec.VerbClass == 3) work += "a";
    work += Info(standard).sVerb;
  }
  if (s.Read("0b", rec.Rule)) work += ";" + s.to;
  if (Danish(standard) && rec.Reflexive == 1)
    work = MapAlternatives(work, [](std::string_view a) { return Text(a) + " sig"; });
  return work + "/";
}

Text Present(Standard standard, TVerbRecord rec) {
  if (Nynorsk(standard) && rec.Compound == 1) return NynorskCompound(rec, "har ");
  const Text modelRule = GetRule(standard, rec.Model);
  // The stem as received, whole: long compounds keep every letter in their
  // alternatives.
  const Text saved = rec.Stem;
  Substitution s;
  if ((!Danish(standard) && s.Read("1a", rec.Rule)) || s.Read("1a", modelRule))
    rec.SetStem(s.Apply(rec.Stem));
  Persons p = PersonsFromStem(standard, rec.Stem, modelRule, "1s", "1p");
  if (standard == Standard::Bokmal) {
    if (s.Read("1f", rec.Rule)) AddAlternatives(s, saved, p);
  } else if (Nynorsk(standard)) {
    // The model's second present (skriv;skriver) has no s-form: trivst.
    if (rec.SubClass == 0 && s.Read("1f", modelRule)) AddAlternatives(s, saved, p);
    if (s.Read("1f", rec.Rule)) AddAlternatives(s, saved, p);
  }
  // An s-verb's present: the "r" of every alternative becomes the s-ending
  // (kaster: kastes; Nynorsk kastar: kastast, and a strong present without
  // "r" takes it at the end: finn: finnst).
  if (rec.SubClass == 1 && rec.Compound == 0)
    for (int n = 1; n <= 6; ++n)
      p[n] = MapAlternatives(p[n],
                             [standard](std::string_view a) { return SVerbPresent(standard, a); });
  if (!Danish(standard) && s.Read("1q", rec.Rule))
    for (int n = 1; n <= 6; ++n) p[n] = s.Apply(p[n]);
  return JoinPersons(p);
}

Text Past(Standard standard, TVerbRecord rec) {
  if (Nynorsk(standard) && rec.Compound == 1) return NynorskCompound(rec, "hadde ");
  const Text modelRule = GetRule(standard, rec.Model);
  const Text saved = rec.Stem;  // whole, as in the present
  Substitution s;
  if ((!Danish(standard) && s.Read("3a", rec.Rule)) || s.Read("3a", modelRule))
    rec.SetStem(s.Apply(rec.Stem));
  Persons p = PersonsFromStem(standard, rec.Stem, modelRule, "3s", "3p");
  const bool sVerb = rec.SubClass == 1 && rec.Compound == 0;
  if (sVerb)
    for (int n = 1; n <= 6; ++n) p[n] = SVerbPast(standard, p[n]);
  if (!Danish(standard) && s.Read("3q", rec.Rule))
    for (int n = 1; n <= 6; ++n) p[n] = s.Apply(saved);
  if (Danish(standard)) {
    if (s.Read("3f", rec.Rule)) AddAlternatives(s, saved, p);
    if (s.Read("3f", modelRule)) AddAlternatives(s, saved, p);
    if (s.Read("3g", rec.Rule)) AddAlternatives(s, saved, p);
  } else {
    if (s.Read("3f", rec.Rule)) AddAlternatives(s, saved, p);
    if (s.Read("3g", rec.Rule)) AddAlternatives(s, saved, p);
    if (s.Read("3f", modelRule)) {
      AddAlternatives(s, saved, p);
      // The alternative just added takes the s-verb ending too.
      if (!Danish(standard) && rec.SubClass == 1)
        for (int n = 1; n <= 6; ++n) p[n] = SVerbPast(standard, p[n]);
    }
  }
  return JoinPersons(p);
}

Text FutureAndConditional(Standard standard, TVerbRecord rec) {
  const std::string_view auxiliary = rec.TenseVariant == 1 ? "vil " : "ville ";
  if (Nynorsk(standard) && rec.Compound == 1)
    return NynorskCompound(rec, rec.TenseVariant == 1 ? "vil ha " : "ville ha ");
  return JoinPersons(
      AllPersons(PrefixAlternatives(GetSlashItem(Infinitive(standard, rec), 1), auxiliary)));
}

Text Participle(Standard standard, TVerbRecord rec) {
  const Text modelRule = GetRule(standard, rec.Model);
  Text g = rec.Stem;
  Substitution s;
  if (s.Read("4x", modelRule)) g = s.Apply(g);
  if (!Danish(standard) && rec.SubClass == 1 && s.Read("4r", modelRule))
    g = ReplaceLast(rec.Stem, s.from, s.to);
  const bool named = Pos("4a", rec.Rule) > 0 || Pos("4a", modelRule) > 0;
  if (Nynorsk(standard)) {
    if (s.Read("4a", modelRule)) g = s.Apply(g);
    if (s.Read("4c", modelRule)) g = s.Apply(g);
    if (s.Read("4a", rec.Rule)) g = s.to;
  } else if (Danish(standard)) {
    if (!named) g += "et";
    if (s.Read("4a", rec.Rule)) g = s.Apply(g);
    if (s.Read("4a", modelRule)) g = s.Apply(g);
  } else {
    if (!named) g += "et";
    if (s.Read("4a", modelRule)) g = s.Apply(g);
    if (rec.SubClass == 1)
      g = EndsWith(g, "et") ? ReplaceLast(g, "et", "es") : LeftStr(g, Length(g) - 1) + "es";
    if (s.Read("4a", rec.Rule)) g = s.to;
  }
  if (s.Read("4b", rec.Rule))
    g += ";" + s.to;
  else if (s.Read("4b", modelRule))
    g += ";" + s.Apply(g);
  // A Nynorsk s-verb's participle ends in "st" too (kasta: kastast, funne:
  // funnest; a final "t" gives way: bendt: bendst).
  if (Nynorsk(standard) && rec.SubClass == 1) g = MapAlternatives(g, NynorskSParticiple);
  return g + "/";
}

Text Imperative(Standard standard, TVerbRecord rec) {
  rec.Mood = 0;
  Text g;
  if (Nynorsk(standard)) {
    g = rec.Stem;
    // A stem in "mm" writes one m at the end of the word (avdøm, kom), one
    // in "kj" or "gj" drops its j (tenk, fylg).
    if (EndsWith(g, "mm")) g = ReplaceLast(g, "m", "+");
    if (EndsWith(g, "kj") || EndsWith(g, "gj")) g = LeftStr(g, Length(g) - 1);
  } else if (Danish(standard)) {
    g = rec.Stem;
    Substitution s;
    if (s.Read("5b", GetRule(standard, rec.Model))) g = s.Apply(g);
    const int n = Length(g);
    if (n >= 2 && g[n - 1] == g[n - 2]) g = ReplaceLast(g, Text(1, g[n - 1]), "+");
  } else {
    g = GetSlashItem(Infinitive(standard, rec), 1);
    // The final "e" goes where the stem lacks it and a vowel stays before it:
    // kaste: kast, but se, be, tre and their compounds (overse, bekle) keep it.
    if (EndsWith(g, "e") && !EndsWith(rec.Stem, "e") && HasVowel(LeftStr(g, Length(g) - 1)))
      g = LeftStr(g, Length(g) - 1);
    if (EndsWith(g, "mm")) g = ReplaceLast(g, "m", "+");
    // spørre: spør, as its present (the model drops one r).
    Substitution s;
    if (EndsWith(g, "rr") && s.Read("1a", GetRule(standard, rec.Model)) && s.from == "r")
      g = ReplaceLast(g, "r", "+");
  }
  return "/" + g + "/////";
}

}  // namespace tamlor::scandinavian

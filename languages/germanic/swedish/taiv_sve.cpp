#include "languages/germanic/swedish/taiv_sve.h"

#include <array>

#include "kernel/letters.h"
#include "kernel/module_toolkit.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/code_page.h"
#include "languages/common/listed_verb.h"
#include "languages/germanic/swedish/conj_sve.h"
#include "languages/germanic/swedish/options.h"

// The rule items the routines read ({a>b}: the last a of the stem or form
// becomes b; an empty a appends b; a list gives one value per person or per
// participle form). Of a model's rule (c_sve.cpp):
//   1a, 1b, 1c  present (1b: built on the whole infinitive)
//   2a, 2b, 2c  past (2b on the whole infinitive; 2c the stem before it)
//   2f, 2g      the old plural past and its vowel, which the old subjunctive follows
//   3a, 3b, 3c  supine (3b on the whole infinitive; 3c the stem before it)
//   3d          a second supine
//   5a, 5f      imperative; 5f the old persons 2, 4 and 5
//   7a, 7b      the three past participle forms and a second set
//   7x, 7y      the stem of the past participle
// Of the verb's own rule: 0x the word read before the lookup; 0a, 0b, 0z the
// infinitive; 1a, 1b, 2a present and past alternatives in front; 2f, 2x old
// plural past and the order of past alternatives; 4b a second supine; 5a, 5b
// imperative; 6a the longer stem of a short verb, which the present participle
// (+ "ande") and the old present subjunctive (+ "e") are built on.
namespace tamlor::Taiv_sve {

namespace {

using Persons = std::array<Text, 7>;  // persons 1..6

constexpr int kHa = 14;    // the perfect auxiliary
constexpr int kVara = 37;  // vara
constexpr int kOwnDeponent = 38;

struct Sub {
  Text from, to;
  bool Read(std::string_view tag, const Text& rule) {
    return GetRuleTagSubstitution(tag, rule, from, to);
  }
  Text Apply(std::string_view text) const { return ReplaceLast(text, from, to); }
};

bool Has(std::string_view tag, const Text& rule) { return GetRuleTagNumber(tag, rule) >= 0; }

int GamlaFormer() { return SwedishOptions().oldForms; }
bool Konjunktiv() { return SwedishOptions().subjunctive != 0; }

Text Join(const Persons& p) {
  Text joined;
  for (int n = 1; n <= 6; ++n) joined += p[n] + "/";
  return joined;
}

// Every ";"-alternative of a form changed by f.
template <class F>
Text EachAlternative(const Text& form, F f) {
  Text out;
  const int count = CountAlternatives(form);
  for (int k = 1; k <= count; ++k) {
    if (k > 1) out += ";";
    out += f(GetAlternative(form, k));
  }
  return out;
}

Text AppendToAlternatives(const Text& form, std::string_view tail) {
  return EachAlternative(form, [&](const Text& a) { return a + Text(tail); });
}

// The first two alternatives of a form in changed places.
Text SwapFirstTwo(const Text& form) {
  if (CountAlternatives(form) < 2) return form;
  Text out = GetAlternative(form, 2) + ";" + GetAlternative(form, 1);
  for (int k = 3; k <= CountAlternatives(form); ++k) out += ";" + GetAlternative(form, k);
  return out;
}

// The infinitive's first item (alternatives kept) and the same without markers.
Text InfinitiveItem(const TVerbRecord& rec) { return GetSlashItem(Infinitive(rec), 1); }
Text PlainInfinitive(const TVerbRecord& rec) { return StripFormMarkers(InfinitiveItem(rec)); }

Text WithoutHava(const Text& text) { return ReplaceAll(text, ";hava", ""); }

// The whole infinitive as the stem of a tense (models built on it), without
// the deponent "s".
Text InfinitiveStem(const TVerbRecord& rec, const Text& infinitive) {
  return rec.Reflexive ? LeftStr(infinitive, Length(infinitive) - 1) : infinitive;
}

}  // namespace

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.VerbClass = 0;
  rec.Model = 0;
  rec.Reflexive = 0;
  if (!rec.Stem.empty() && rec.Stem.back() == 's') {
    rec.Reflexive = 1;
    rec.Stem.pop_back();
  }
  if (common::AnalyseListedVerb(rec, &Conj_sve::LookUpVerb, rec.Stem) == 0)
    rec.Model = static_cast<uint8_t>(Conj_sve::GuessModel(rec.Stem));

  Sub s;
  if (s.Read("0x", rec.Rule)) {
    rec.Stem = Short30(s.Apply(rec.Stem));
    common::AnalyseListedVerb(rec, &Conj_sve::LookUpVerb, rec.Stem);
  }

  const char last = rec.Stem.empty() ? '\0' : rec.Stem.back();
  if (last == 'a') {
    rec.VerbClass = 1;
    rec.Stem.pop_back();
  } else if (last == 'e' || last == U'å'_cp || last == U'ö'_cp || last == U'ä'_cp || last == 'o' ||
             last == 'y') {
    rec.VerbClass = 3;
  }
  switch (rec.Model) {
    case 1: rec.VerbClass = 1; break;
    case 2:
    case 3:
    case 5:
    case 6:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 20:
    case 21:
    case 22:
    case 23:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 35:
    case 38:
    case 39:
    case 40:
    case 41:
    case 43:
    case 44:
    case 45:
    case 46:
    case 50:
    case 52: rec.VerbClass = 2; break;
    default: break;
  }
}

Text Infinitive(TVerbRecord rec) {
  Text work = rec.VerbClass == 3 ? rec.Stem : rec.Stem + "a";
  if (rec.Reflexive && !rec.Compound) work += "s";
  Sub s;
  if (s.Read("0b", rec.Rule)) work = s.Apply(work) + ";" + work;
  if (s.Read("0a", rec.Rule)) work = s.Apply(work);
  if (Has("0z", rec.Rule)) work = SwapFirstTwo(work);
  return work + "/";
}

// The modern form with the old one behind it as an archaic alternative, so
// that the page can hide it (skriver;½skriva); the modern form alone when
// both are the same.
Text WithOld(const Text& modern, const Text& old) {
  if (StripFormMarkers(modern) == StripFormMarkers(old)) return modern;
  return modern + ";\xBD" + old;
}

// A stem in a consonant and t takes the t of an ending into its own
// (lyft-te: lyfte, lyft-t: lyft, lyft-ta: lyfta).
Text AbsorbT(const Text& stem, const Text& form) {
  const size_t n = stem.size();
  if (n >= 2 && stem[n - 1] == 't' && !IsVowel(stem[n - 2]) && form.size() > n &&
      form.compare(0, n, stem) == 0 && form[n] == 't')
    return form.substr(0, n) + form.substr(n + 1);
  return form;
}

Text Present(TVerbRecord rec) {
  const Text modelRule = Conj_sve::GetRule(rec.Model);
  const Text unchangedStem = rec.Stem;
  const Text infinitive = InfinitiveItem(rec);
  const Text plain = StripFormMarkers(infinitive);
  const int old = GamlaFormer();
  Sub s;
  if (s.Read("1b", modelRule)) rec.Stem = InfinitiveStem(rec, infinitive);
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = rec.Stem;
  if (Has("1", modelRule)) {
    for (const char* tag : {"1c", "1a", "1b"})
      if (s.Read(tag, modelRule))
        for (int n = 1; n <= 6; ++n) p[n] = s.Apply(p[n]);
  }
  const bool deponent = rec.Reflexive && !rec.Compound;
  if (deponent) {
    const bool ser = EndsWith(p[1], "ser");
    for (int n = 1; n <= 6; ++n) {
      if (rec.Model == kOwnDeponent)
        p[n] += "s";
      else if (rec.VerbClass == 2)
        p[n] = ser ? ReplaceLast(p[n], "r", "+s") : ReplaceLast(p[n], "er", "s");
      else
        p[n] = ReplaceLast(p[n], "r", "s");
    }
    if (old != 0 && StripFormMarkers(p[1]) != GetAlternative(plain, 1))
      for (int n = 4; n <= 6; ++n) p[n] = WithOld(p[n], infinitive);
  }
  if (s.Read("1a", rec.Rule))
    for (int n = 1; n <= 6; ++n) p[n] = s.to + ";" + p[n];
  if (!rec.Reflexive && old != 0 && rec.Mood == 0) {
    Persons o = p;
    o[4] = infinitive;
    if (old == 2) {
      if (rec.Model == kVara)
        o[5] = "ären*"_cp;
      else if (rec.VerbClass == 1)
        o[5] = EachAlternative(p[5], [](const Text& a) { return ReplaceLast(a, "ar", "en"); });
      else
        o[5] = EachAlternative(p[5], [](const Text& a) { return ReplaceLast(a, "r", "n"); });
    } else {
      o[5] = infinitive;
    }
    o[6] = infinitive;
    if (rec.Model == kVara) o[4] = o[6] = "äro*"_cp;
    for (int n = 4; n <= 6; ++n) p[n] = WithOld(p[n], o[n]);
  }
  if (rec.Mood != 0) {
    if (Konjunktiv() && old != 0) {
      Text stem = rec.VerbClass == 1 || rec.VerbClass == 2 ? unchangedStem + "e" : unchangedStem;
      // A short verb's old subjunctive is built on its longer stem (have, tage, give).
      Sub longer;
      if (longer.Read("6a", rec.Rule)) stem = longer.Apply(unchangedStem) + "e";
      for (int n = 1; n <= 6; ++n) p[n] = stem;
      if (old == 2) p[5] += "n";
      if (s.Read("1b", rec.Rule))
        for (int n = 1; n <= 6; ++n) p[n] = s.to + ";" + p[n];
      if (deponent)
        for (int n = 1; n <= 6; ++n) p[n] = AppendToAlternatives(p[n], "s");
    } else {
      static const char* const kMa[] = {"", "må"_cp, "må"_cp, "må"_cp, "må"_cp, "mån"_cp, "må"_cp};
      for (int n = 1; n <= 6; ++n) {
        if (old == 0)
          p[n] = "må "_cp + WithoutHava(plain);
        else if (old == 1)
          p[n] = "må "_cp + plain;
        else
          p[n] = Text(kMa[n]) + " " + plain;
      }
    }
  }
  if (rec.Model == kHa && rec.Compound && rec.Mood == 0)
    for (int n = 1; n <= 6; ++n) p[n] = GetSlashItem(DropArchaicAlternatives(p[n] + "/"), 1);
  return Join(p);
}

Text Past(TVerbRecord rec) {
  const Text modelRule = Conj_sve::GetRule(rec.Model);
  const int old = GamlaFormer();
  Text infinitive = InfinitiveItem(rec);
  const Text plain = StripFormMarkers(infinitive);
  if (old == 0 && rec.Compound) infinitive = WithoutHava(StripFormMarkers(infinitive));
  Sub s;
  if (s.Read("2b", modelRule)) rec.Stem = InfinitiveStem(rec, infinitive);
  if (s.Read("2c", modelRule)) rec.Stem = s.Apply(rec.Stem);
  Persons p;
  for (int n = 1; n <= 6; ++n) p[n] = rec.Stem;
  if (s.Read("2a", rec.Rule))
    for (int n = 1; n <= 6; ++n) p[n] = s.to + ";" + p[n];
  if (Has("2", modelRule) || Has("2", rec.Rule)) {
    for (const char* tag : {"2a", "2b"})
      if (s.Read(tag, modelRule))
        for (int n = 1; n <= 6; ++n) p[n] = AbsorbT(rec.Stem, s.Apply(p[n]));
    if (Has("2x", rec.Rule))
      for (int n = 1; n <= 6; ++n) p[n] = SwapFirstTwo(p[n]);
    if (old != 0 && s.Read("2f", rec.Rule)) {
      for (int n = 4; n <= 6; ++n) p[n] += ";\xBD" + s.Apply(GetAlternative(p[n], 2));
      if (rec.Mood != 0) {
        const Text sixth = ReplaceLast(p[6], "o", "e");
        for (int n = 1; n <= 6; ++n) p[n] = sixth;
      }
    }
    Sub g;
    const bool oldPlural = s.Read("2f", modelRule);
    const bool vowel = g.Read("2g", modelRule);
    if (old != 0 && oldPlural) {
      if (rec.Mood != 0) {
        // The vowel changes before the ending is put on: svor, svur-, svure.
        for (int n = 1; n <= 6; ++n) {
          if (vowel) p[n] = g.Apply(p[n]);
          p[n] = s.Apply(p[n]);
          p[n] = ReplaceLast(p[n], "o", "e");
        }
        if (old == 2) p[5] += "n";
      } else {
        Persons o = p;
        if (vowel)
          for (int n = 4; n <= 6; ++n) o[n] = g.Apply(o[n]);
        for (int n = 4; n <= 6; ++n) o[n] = s.Apply(o[n]);
        if (old == 2) o[5] = ReplaceLast(o[5], "o", "en");
        for (int n = 4; n <= 6; ++n) p[n] = WithOld(p[n], o[n]);
      }
    }
    if (!oldPlural && old == 2 && rec.Mood == 0) p[5] = WithOld(p[5], p[5] + "n");
    if (!oldPlural && old == 2 && rec.Mood != 0) p[5] += "n";
    if (!Konjunktiv() && rec.Mood != 0) {
      static const char* const kSkulle[] = {"",       "skulle",  "skulle", "skulle",
                                            "skulle", "skullen", "skulle"};
      for (int n = 1; n <= 6; ++n) {
        if (old == 0)
          p[n] = rec.Stem == "var" ? Text("*vore") : "skulle " + infinitive;
        else if (old == 1)
          p[n] = "skulle " + plain;
        else
          p[n] = Text(kSkulle[n]) + " " + plain;
      }
    }
  }
  if (rec.Reflexive && !rec.Compound)
    for (int n = 1; n <= 6; ++n) p[n] = AppendToAlternatives(p[n], "s");
  return Join(p);
}

Text FutureAndConditional(TVerbRecord rec) {
  Text infinitive = Infinitive(rec);
  if (rec.Model == kHa && rec.Compound)
    infinitive = DropArchaicAlternatives(GetSlashItem(infinitive, 1) + "/");
  const Text verb = StripFormMarkers(GetAlternative(GetSlashItem(infinitive, 1), 1));
  const int old = GamlaFormer();
  static const char* const kSkall1[] = {"", "skall", "skall", "skall", "skola", "skola", "skola"};
  static const char* const kSkall2[] = {"", "skall", "skall", "skall", "skola", "skolen", "skola"};
  static const char* const kSkulle2[] = {"",       "skulle",  "skulle", "skulle",
                                         "skulle", "skullen", "skulle"};
  Persons p;
  for (int n = 1; n <= 6; ++n) {
    const char* aux = "skulle";
    if (rec.TenseVariant == 1)
      aux = old == 0 ? "skall" : old == 1 ? kSkall1[n] : kSkall2[n];
    else if (old == 2)
      aux = kSkulle2[n];
    const Text modern = Text(rec.TenseVariant == 1 ? "skall" : "skulle") + " " + verb;
    // A compound keeps the modern auxiliary: the old one would lose its mark.
    p[n] = rec.Compound ? modern : WithOld(modern, Text(aux) + " " + verb);
  }
  return Join(p);
}

Text Gerund(TVerbRecord rec) {
  // The verb's 6a gives the longer stem of a short verb (ha: havande, ge: givande).
  Sub own;
  if (own.Read("6a", rec.Rule)) return own.Apply(rec.Stem) + "ande/";
  return rec.Stem + (rec.VerbClass == 3 ? "+ende" : "ande") + "/";
}

Text Supine(TVerbRecord rec) {
  const Text modelRule = Conj_sve::GetRule(rec.Model);
  Sub s;
  if (s.Read("3b", modelRule)) rec.Stem = InfinitiveStem(rec, InfinitiveItem(rec));
  if (s.Read("3c", modelRule)) rec.Stem = s.Apply(rec.Stem);
  Text work = rec.Stem;
  if (Has("3", modelRule)) {
    for (const char* tag : {"3a", "3b"})
      if (s.Read(tag, modelRule)) work = AbsorbT(rec.Stem, s.Apply(work));
  }
  if (s.Read("4b", rec.Rule)) work += ";" + s.to;
  if (s.Read("3d", modelRule)) work += ";" + s.Apply(work);
  if (rec.Reflexive) work = AppendToAlternatives(work, "s");
  return work + "/";
}

Text PastParticiple(TVerbRecord rec) {
  const Text modelRule = Conj_sve::GetRule(rec.Model);
  Sub s;
  if (s.Read("7x", modelRule)) rec.Stem = s.Apply(rec.Stem);
  if (s.Read("7y", modelRule)) rec.Stem = s.Apply(rec.Stem);
  if (!s.Read("7a", modelRule)) return {};
  const Text base = ReplaceLast(rec.Stem, s.from, "");
  std::array<Text, 4> items;
  for (int i = 1; i <= 3; ++i)
    items[i] = AbsorbT(base, Conj_sve::JoinStemEnding(base, GetSlashItem(s.to, i)));
  if (s.Read("7b", modelRule)) {
    const Text second = ReplaceLast(rec.Stem, s.from, "");
    for (int i = 1; i <= 3; ++i)
      items[i] += ";" + Conj_sve::JoinStemEnding(second, GetSlashItem(s.to, i));
  }
  return items[1] + "/" + items[2] + "/" + items[3] + "/";
}

Text Imperative(TVerbRecord rec) {
  const Text modelRule = Conj_sve::GetRule(rec.Model);
  const Text plain = PlainInfinitive(rec);
  Text work = plain;
  if (rec.VerbClass != 1 && rec.VerbClass != 3) work = ReplaceLast(work, "a", "");
  Sub s;
  if (s.Read("5a", rec.Rule) || s.Read("5a", modelRule)) work = s.Apply(work);
  if (s.Read("5b", rec.Rule)) work += ";" + s.Apply(work);
  Persons p;
  p[2] = p[5] = work;
  if (GamlaFormer() == 2) {
    if (rec.VerbClass == 1) work = ReplaceLast(work, "a", "");
    p[4] = work + "om";
    p[5] = work + (rec.VerbClass == 3 ? "n" : "en");
    if (s.Read("5f", modelRule))
      for (int n : {2, 4, 5}) p[n] = ReplaceLast(rec.Stem, s.from, GetSlashItem(s.to, n));
  } else {
    p[4] = "Låt oss "_cp + plain;
  }
  return Join(p);
}

}  // namespace tamlor::Taiv_sve

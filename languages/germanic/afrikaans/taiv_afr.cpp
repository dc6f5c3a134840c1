#include "languages/germanic/afrikaans/taiv_afr.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"
#include "languages/germanic/west_germanic_forms.h"

// The rule items the routines read ({a>b}: the last a becomes b, an empty a
// appends b; a list gives one text per person). Of a model's rule (c_afr.cpp):
//   0d{E>}   the infinitive is the stem and E
//   1a, 1b   the present stem of the indicative and of the subjunctive; 1s the persons
//   3a, 3b   the same of the past; 3s the persons. In the principal parts 3a
//            makes the past and 3b adds "het" and the participle beside it
//   4f       the text in place of "ge" ("_": no participle); 4c, 4a the
//            participle; 4b an alternative; 4g the bare stem beside it
//   5a       the present participle; 5p, 5b the imperative
// Of the verb's own rule: 0a the infinitive, 0c a separable, 0d an
// inseparable prefix, 0e a prefix used both ways, 3b a further past of the
// principal parts, 4a, 4b, 5a as the model's.
namespace tamlor::Taiv_afr {

namespace {

using common::HasItem;
using common::JoinPersons;
using common::Persons;
using common::Substitution;

constexpr int kLanguage = 67;

bool IsVowelLetter(char c) {
  return c != '\0' && std::string_view("aeiouy\xEA\xEB\xF4\xFB\xEE\xEF\xE8\xE9").find(c) !=
                          std::string_view::npos;
}

// Whether a stem's last vowel "e" is unstressed (wonder, luister, twyfel):
// its root, the stem without a prefix that takes no stress, has more than one
// vowel group.
bool UnstressedE(std::string_view stem) {
  for (std::string_view prefix : {"ver", "ont", "her", "be", "ge", "er"})
    if (stem.size() > prefix.size() + 2 && stem.substr(0, prefix.size()) == prefix) {
      stem.remove_prefix(prefix.size());
      break;
    }
  int groups = 0;
  for (size_t i = 0; i < stem.size(); ++i)
    if (IsVowelLetter(stem[i]) && (i == 0 || !IsVowelLetter(stem[i - 1]))) ++groups;
  return groups > 1;
}

// The stem as it is written before the ending "-end": a final "e" goes
// (lewe: lewend), a long vowel written double stands single in the open
// syllable (slaap: slapend), a stressed short vowel doubles the consonant
// after it (sit: sittend, bid: biddend) and "f" after a long vowel, a
// diphthong, "l" or "r" becomes "w" (skryf: skrywend, sterf: sterwend).
Text BeforeEnd(std::string_view stem) {
  Text w(stem);
  const size_t n = w.size();
  if (n < 2) return w;
  const char last = w[n - 1];
  if (last == 'e') return IsVowelLetter(w[n - 2]) ? w : w.substr(0, n - 1);
  if (IsVowelLetter(last)) return w;
  const auto fToW = [&w] {
    if (!w.empty() && w.back() == 'f') w.back() = 'w';
  };
  if (!IsVowelLetter(w[n - 2])) {
    if (last == 'f' && (w[n - 2] == 'l' || w[n - 2] == 'r')) fToW();
    return w;
  }
  size_t first = n - 2;
  while (first > 0 && IsVowelLetter(w[first - 1])) --first;
  const std::string_view group = std::string_view(w).substr(first, n - 1 - first);
  if (group.size() == 2 && group[0] == group[1] &&
      std::string_view("aeou").find(group[0]) != std::string_view::npos) {
    w.erase(first, 1);
    fToW();
    return w;
  }
  if (group.size() == 1 && std::string_view("aeiou").find(group[0]) != std::string_view::npos) {
    if (std::string_view("wjhx").find(last) != std::string_view::npos) return w;
    if (group[0] == 'e' && UnstressedE(std::string_view(w).substr(0, n))) return w;
    return w + last;
  }
  fToW();
  return w;
}

Text ModelRule(const TVerbRecord& rec) { return GetModelRule(kLanguage, rec.Model); }

Text SplitPrefix(std::string_view form, std::string_view prefix) {
  return west_germanic::SplitPrefix(form, prefix);
}

// Present (tags 1a, 1b, 1s) and past (3a, 3b, 3s): the same steps.
Text SimpleTense(const TVerbRecord& rec, const char* indicative, const char* subjunctive,
                 const char* persons) {
  const Text modelRule = ModelRule(rec);
  Substitution s;
  Text stem = rec.Stem;
  if (s.Read(rec.Mood == 1 ? subjunctive : indicative, modelRule)) stem = s.Apply(stem);
  Persons p = common::AllPersons(Short30(stem));
  if (s.Read(persons, modelRule))
    for (int i = 1; i <= 6; ++i) p[i] = ReplaceLast(p[i], s.from, GetSlashItem(s.to, i));
  if (s.Read("0c", rec.Rule))
    for (int i = 1; i <= 6; ++i) p[i] = SplitPrefix(p[i], s.to);
  if (s.Read("0e", rec.Rule))
    for (int i = 1; i <= 6; ++i) p[i] += ";" + SplitPrefix(p[i], s.to);
  return JoinPersons(p);
}

}  // namespace

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  Text rule;
  bool found = false;
  const int model = common::LookUpListedVerb(kLanguage, rec.Stem, "", rule, found);
  rec.Model = static_cast<uint8_t>(std::min(std::abs(model), 255));
  rec.SetRule(rule);
  rec.FoundInDatabase = found ? 1 : 0;
  rec.VerbClass = rec.Model > 0 ? 1 : 0;
  rec.Reflexive = 0;
  // Every Afrikaans perfect is formed with "het", "wees" included.
  rec.Auxiliary = 1;
}

Text Infinitive(TVerbRecord rec) {
  Substitution s;
  Text work = rec.Stem;
  if (s.Read("0a", rec.Rule)) work = s.Apply(work);
  if (s.Read("0d", ModelRule(rec))) work = rec.Stem + s.from;
  return work + "/";
}

Text Present(TVerbRecord rec) { return SimpleTense(rec, "1a", "1b", "1s"); }

Text Past(TVerbRecord rec) { return SimpleTense(rec, "3a", "3b", "3s"); }

Text FutureAndConditional(TVerbRecord rec) {
  const Text g =
      StripFormMarkers(GetSlashItem(rec.Compound == 1 ? Participle(rec) : Infinitive(rec), 1));
  const Text head = rec.TenseVariant == 1 ? "sal " : "sou ";
  const Text tail = rec.Compound == 1 ? " het" : "";
  return JoinPersons(common::AllPersons(head + g + tail));
}

Text Participle(TVerbRecord rec) {
  const Text modelRule = ModelRule(rec);
  Substitution separable, inseparable, both, s;
  const bool hasSeparable = separable.Read("0c", rec.Rule);
  const bool hasInseparable = inseparable.Read("0d", rec.Rule);
  const bool hasBoth = both.Read("0e", rec.Rule);
  Substitution instead;
  const Text ge = instead.Read("4f", modelRule) ? instead.to : Text("ge");
  Text stem = rec.Stem;
  if (hasSeparable) stem = CopyFrom(stem, Length(separable.to) + 1);
  Text g;
  if (!hasBoth) {
    if (hasInseparable) {
      g = inseparable.to;
      stem = CopyFrom(stem, Length(inseparable.to) + 1);
    } else {
      g = ge;
    }
  }
  g += stem;
  if (hasSeparable) g = separable.to + g;
  if (s.Read("4c", modelRule)) g = s.Apply(g);
  if (s.Read("4a", rec.Rule)) g = s.Apply(g);
  if (s.Read("4a", modelRule)) g = s.Apply(g);
  if (hasBoth && !hasInseparable) g += ";" + west_germanic::InsertAfter(g, Length(both.to), ge);
  if (s.Read("4b", rec.Rule))
    g += ";" + s.to;
  else if (s.Read("4b", modelRule))
    g += ";" + s.Apply(g);
  return g + "/";
}

Text SecondParticiple(TVerbRecord rec) {
  Substitution s;
  Text work = rec.Stem;
  const bool own = s.Read("5a", rec.Rule);
  if (own) work = s.Apply(work);
  if (s.Read("5a", ModelRule(rec))) {
    // The ending "-end" or "-de" follows the spelling of an open syllable.
    if (!own && s.from.empty() && s.to == "end") work = BeforeEnd(work);
    work = s.Apply(work);
  }
  return work + "/";
}

Text Imperative(TVerbRecord rec) {
  rec.Mood = 0;
  const Text modelRule = ModelRule(rec);
  return west_germanic::ImperativeFromPresent(rec, Present(rec), modelRule);
}

Text PrincipalParticiple(const TVerbRecord& rec) {
  const Text modelRule = ModelRule(rec);
  Substitution s;
  Text g;
  if (HasItem("0d", rec.Rule)) {
    g = rec.Stem;
  } else if (s.Read("0c", rec.Rule)) {
    g = west_germanic::InsertAfter(rec.Stem, Length(s.to), "ge");
  } else if (s.Read("0e", rec.Rule)) {
    g = west_germanic::InsertAfter(rec.Stem, Length(s.to), "ge") + ";" + rec.Stem;
  } else {
    g = Cut("ge" + rec.Stem, 32);
  }
  // The verb's own participle change first, as in the participle itself.
  if (s.Read("4a", rec.Rule)) g = s.Apply(g);
  if (s.Read("4a", modelRule)) g = s.Apply(g);
  if (s.Read("4f", modelRule)) g += s.to;
  if (HasItem("4g", modelRule) && g != rec.Stem) g += ";" + rec.Stem;
  return g;
}

Text PrincipalParts(TVerbRecord rec) {
  const Text modelRule = ModelRule(rec);
  const Text participle = PrincipalParticiple(rec);
  Substitution s;
  Text present = rec.Stem;
  if (s.Read("1a", modelRule)) present = s.Apply(present);
  if (s.Read("0c", rec.Rule)) present = SplitPrefix(rec.Stem, s.to);
  if (s.Read("0e", rec.Rule)) present = SplitPrefix(rec.Stem, s.to) + ";" + rec.Stem;
  Text past = s.Read("3a", modelRule) ? s.Apply(rec.Stem) : "het " + participle;
  if (HasItem("3b", modelRule)) past += ";het " + StripFormMarkers(participle);
  if (s.Read("3b", rec.Rule)) past += ";" + s.to;
  const Text future = Cut("sal " + rec.Stem, 34);
  return rec.Stem + "/" + present + "/" + past + "/" + future + "/" + participle + "//";
}

Text PrincipalPartLabel(int row) {
  switch (row) {
    case 1: return "Infinitive";
    case 2: return "Present";
    case 3: return "Past";
    case 4: return "Future";
    case 5: return "Past participle";
    default: return {};
  }
}

}  // namespace tamlor::Taiv_afr

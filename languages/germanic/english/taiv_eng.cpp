#include "languages/germanic/english/taiv_eng.h"

#include <algorithm>
#include <array>

#include "kernel/module_toolkit.h"
#include "kernel/tense_codes.h"
#include "languages/common/rule_items.h"
#include "languages/germanic/english/conj_eng.h"

// The rule items the routines read; {x>y} replaces the last x of the stem or
// form by y (an empty x appends y), a list y1/y2/... gives one value per person
// or per alternative. Of a model's rule (the row of c_eng.cpp):
//   1v{x>y}  the present stem      1f  person 3 doubles its final consonant
//   1a{x>y}  person 3 before its "s"; 1b{x>y} the whole of person 3 (no "s")
//   1k{x>list}  each person of the present
//   2v{x>y}  the past stem         2f  the past stem doubles its final consonant
//   2k{x>list}  each person of the past; 2e{x>y} every person of the past
//   2g{x>a/b/}  two alternatives of the past
//   2h, 3h, 4h  the undoubled and the doubled form side by side
//   3f  the participle doubles; 3v{x>y} the participle stem; 3e{x>y} y appended;
//   3g{x>a/b/[c/]}  the participle's alternatives
//   4f  the form in -ing doubles;  4v{x>y} its stem
//   F   the verb's extra information (read by the kernel)
// Of the verb's own rule: 2e{x>y} every person of the past; 2x and 3x the
// first two alternatives of the past and of the participle change places;
// 3e{x>y} the participle; 4b{x>y} a further participle y.
namespace tamlor::Taiv_eng {

namespace {

using common::HasItem;
using common::JoinPersons;
using common::Persons;
using common::Substitution;
using Conj_eng::DoubleFinal;
using Conj_eng::NeedsDoubling;

constexpr int kBe = 7;  // the model of "be"

// Models that double the final consonant in -ing when the stem asks for it.
bool DoublesByShape(int model) { return model == 15 || model == 25 || model == 27; }

// True when an item of the rule begins with the group's digit.
bool HasGroup(char group, const Text& rule) { return HasItem(std::string_view(&group, 1), rule); }

// Item i of a person list whose entries end with "/" or ",".
Text ListItem(const Text& list, int i) {
  Text slashed(list);
  std::replace(slashed.begin(), slashed.end(), ',', '/');
  return GetSlashItem(slashed, i);
}

// The alternatives of a forms item with the first two in each other's place.
Text SwapFirstTwo(const Text& form) {
  const size_t first = form.find(';');
  if (first == Text::npos) return form;
  const size_t second = form.find(';', first + 1);
  const Text a = form.substr(0, first);
  const Text b = form.substr(first + 1, second == Text::npos ? Text::npos : second - first - 1);
  return b + ";" + a + (second == Text::npos ? Text() : form.substr(second));
}

// The last "e" of the text replaced (the archaic "wert" of "were").
Text ReplaceLastE(const Text& text, const Text& by) { return ReplaceLast(text, "e", by); }

}  // namespace

void AnalyseVerb(int /*languageId*/, const Text& word, TVerbRecord& rec) {
  if (word.empty() || word.back() < 'a' || word.back() > 'z') {
    rec.Model = 0;
    rec.VerbClass = 0;
    return;
  }
  rec.SetStem(word);
  Text rule;
  bool found = false;
  const int model = Conj_eng::LookUpVerb(rec.Stem, rule, found);
  rec.Model = static_cast<uint8_t>(std::min(std::abs(model), 255));
  rec.SetRule(rule);
  rec.FoundInDatabase = found ? 1 : 0;
  if (rec.Model == 0 && rec.Stem.size() > 1 && NeedsDoubling(rec.Stem)) rec.Model = 10;
  rec.VerbClass = rec.Model != 0 ? 1 : 0;
  rec.Reflexive = 0;
}

Text Infinitive(TVerbRecord rec) { return Conj_eng::ApplyNormOption("to " + rec.Stem + "/"); }

Text Present(TVerbRecord rec) {
  const Text rule = Conj_eng::GetRule(rec.Model);
  Substitution s;
  Text stem = rec.Stem;
  if (s.Read("1v", rule)) stem = s.Apply(stem);
  Persons p;
  for (int i = 1; i <= 6; ++i) p[i] = stem;
  if (HasGroup('1', rule)) {
    if (HasItem("1f", rule)) p[3] = DoubleFinal(p[3]);
    if (s.Read("1a", rule)) p[3] = s.Apply(p[3]);
    if (s.Read("1b", rule)) p[3] = s.Apply(p[3]);
    if (s.Read("1k", rule))
      for (int i = 1; i <= 6; ++i) p[i] = ReplaceLast(p[i], s.from, ListItem(s.to, i));
  }
  if (!HasItem("1b", rule)) p[3] += "s";
  if (rec.Mood == 1) {
    for (int i = 1; i <= 6; ++i) p[i] = rec.Stem;
    if (rec.Model == kBe) p[2] = p[2] + ";\xBD*" + p[2] + "est";
  }
  return Conj_eng::ApplyNormOption(JoinPersons(p));
}

Text Past(TVerbRecord rec) {
  const Text rule = Conj_eng::GetRule(rec.Model);
  Substitution s;
  Text stem = rec.Stem;
  if (s.Read("2v", rule)) stem = s.Apply(stem);
  if (HasItem("2f", rule)) stem = DoubleFinal(stem);
  Persons p;
  for (int i = 1; i <= 6; ++i) p[i] = stem;
  if (HasGroup('2', rule)) {
    if (s.Read("2k", rule))
      for (int i = 1; i <= 6; ++i) p[i] = ReplaceLast(p[i], s.from, ListItem(s.to, i));
    if (s.Read("2e", rule))
      for (int i = 1; i <= 6; ++i) p[i] = s.Apply(p[i]);
    if (s.Read("2g", rule))
      for (int i = 1; i <= 6; ++i)
        p[i] = ReplaceLast(p[i], s.from, ListItem(s.to, 1)) + ";" +
               ReplaceLast(p[i], s.from, ListItem(s.to, 2));
    if (HasItem("2h", rule))
      for (int i = 1; i <= 6; ++i) p[i] = p[i] + "ed;" + DoubleFinal(p[i]) + "ed";
  }
  if (HasGroup('2', rec.Rule)) {
    if (s.Read("2e", rec.Rule))
      for (int i = 1; i <= 6; ++i) p[i] = s.Apply(p[i]);
    if (HasItem("2x", rec.Rule))
      for (int i = 1; i <= 6; ++i) p[i] = SwapFirstTwo(p[i]);
  }
  if (rec.Mood == 1) {
    for (int i = 1; i <= 6; ++i) p[i] = p[2];
    if (rec.Model == kBe) p[2] = p[2] + ";" + ReplaceLastE(p[2], "\xBD*t");
  }
  return Conj_eng::ApplyNormOption(JoinPersons(p));
}

Text FutureAndConditional(TVerbRecord rec) {
  const Text auxiliary = rec.TenseVariant == 1 ? "will " : "would ";
  Persons p;
  for (int i = 1; i <= 6; ++i) p[i] = auxiliary + rec.Stem;
  return JoinPersons(p);
}

Text Gerund(TVerbRecord rec) {
  const Text rule = Conj_eng::GetRule(rec.Model);
  Text stem = rec.Stem;
  if (HasItem("4f", rule)) stem = DoubleFinal(stem);
  Text work = stem;
  Substitution s;
  if (s.Read("4v", rule)) work = s.Apply(work);
  if (work.size() >= 2 && work.ends_with("ie")) {
    work = work.substr(0, work.size() - 2) + "+y";
  } else if (!work.empty() && work.back() == 'e' && !work.ends_with("ye") &&
             !work.ends_with("ee")) {
    work.back() = '+';
  }
  if (HasItem("4h", rule)) work = work + "ing;" + DoubleFinal(work);
  // "be": b+ + "+e" would mark the one change twice.
  if (rec.Model == kBe) work += work.ends_with('+') ? "e" : "+e";
  if (DoublesByShape(rec.Model) && NeedsDoubling(rec.Stem)) work = DoubleFinal(work);
  return Conj_eng::ApplyNormOption(work + "ing/");
}

Text Participle(TVerbRecord rec) {
  const Text rule = Conj_eng::GetRule(rec.Model);
  Text stem = rec.Stem;
  if (HasItem("3f", rule)) stem = DoubleFinal(stem);
  Text work = stem;
  Substitution s;
  if (s.Read("3v", rule)) work = s.Apply(work);
  if (s.Read("3e", rule)) work += s.to;
  if (s.Read("3g", rule)) {
    work.clear();
    for (int i = 1; i <= CountSlashItems(s.to); ++i)
      work += (i > 1 ? ";" : "") + ReplaceLast(stem, s.from, ListItem(s.to, i));
  }
  if (s.Read("4b", rec.Rule)) work += ";" + s.to;
  if (HasItem("3h", rule)) work = work + "ed;" + DoubleFinal(work) + "ed";
  if (s.Read("3e", rec.Rule)) work = s.Apply(work);
  if (HasItem("3x", rec.Rule)) work = SwapFirstTwo(work);
  return Conj_eng::ApplyNormOption(work + "/");
}

Text Imperative(TVerbRecord rec) {
  Persons p;
  p[2] = p[5] = rec.Stem;
  p[4] = "Let's " + rec.Stem;
  return JoinPersons(p);
}

// The language's own codes of the continuous tenses; the auxiliary of the
// first three changes by person.
constexpr int kFirstContinuous = 41;
constexpr int kLastContinuous = 48;
constexpr int kAuxiliaryByPerson = 3;

Text ContinuousTense(TVerbRecord rec, int code) {
  // The auxiliaries of codes 41 to 48: three rows of six persons, then one text each.
  static constexpr std::array<const char*, 8> kAuxiliaries = {
      "am/are/is/are/are/are/",
      "have been/have been/has been/have been/have been/have been/",
      "was/were/was/were/were/were/",
      "had been",
      "will be",
      "will have been",
      "would be",
      "would have been"};
  if (code < kFirstContinuous || code > kLastContinuous) return Text();
  const Text marked = ApplyDefectiveMask(rec.Rule, tense::kParticiple, Gerund(rec));
  Text form = StripFormMarkers(marked);
  if (marked.find('_') != Text::npos) form = "_" + form;
  const Text auxiliary = kAuxiliaries[static_cast<size_t>(code - kFirstContinuous)];
  Persons p;
  for (int i = 1; i <= 6; ++i)
    p[i] = (code < kFirstContinuous + kAuxiliaryByPerson ? GetSlashItem(auxiliary, i) : auxiliary) +
           " " + form;
  // The form keeps its "/", which closes each person.
  Text joined;
  for (int i = 1; i <= 6; ++i) joined += p[i];
  return joined;
}

}  // namespace tamlor::Taiv_eng

/*
 * Builds verb forms by running a stem through substitution items, some from the model's row and
 * some from the verb's own rule. AnalyseVerb has to come first, since it leaves the harmony flag,
 * model, rule and stem in the record. The form routines take that record by value, so changing its
 * stem stays local, and they return empty text for model 0. Present and Past spread the stem over
 * six persons and share AddEndings, while NominalForms takes its first item from Infinitive. Later
 * steps work on or replace the result of earlier ones, so their order decides which rule wins.
 */
#include "languages/other/seto/taiv_set.h"

#include <string>

#include "kernel/endings.h"
#include "kernel/module_toolkit.h"
#include "languages/common/code_page.h"
#include "languages/common/rule_items.h"
#include "languages/common/verb_lookup.h"

namespace tamlor::Taiv_set {

namespace {

using common::AllPersons;
using common::JoinPersons;
using common::Persons;
using common::Substitution;

constexpr int kLanguage = 11;
// Rows count from 0 in blocks of six ending slots. Row 0 is slots 1 to 6 (none, t, none, mi, ti,
// none), row 3 is slots 19 to 24 (none, t, none, none, t, none).
constexpr int kPresentRow = 0;
constexpr int kPastRow = 3;

// The last occurrence of `capital` in `text` becomes `vowel`.
void ResolveLast(Text& text, char capital, char vowel) {
  // Just one occurrence changes, so an item text can use each capital once; an earlier duplicate
  // would stay a capital in the form.
  const auto at = text.rfind(capital);
  if (at != Text::npos) text[at] = vowel;
}

void ResolveCapitals(Text& text, int harmony) {
  ResolveLast(text, 'A', harmony ? U'ä'_cp : 'a');
  ResolveLast(text, 'U', harmony ? U'ü'_cp : 'u');
  ResolveLast(text, 'O', harmony ? U'ö'_cp : 'o');
}

// The first digit 1 to 4 of `text`, each once, as the word's letters from the end.
Text FillPositions(std::string_view text, const Text& word) {
  Text out(text);
  // A digit that occurs twice is filled only the first time. For a word ending in "pl", "12"
  // becomes "lp", which is how an item swaps two letters.
  for (char digit = '1'; digit <= '4'; ++digit) {
    const auto at = out.find(digit);
    if (at == Text::npos) continue;
    const std::size_t back = static_cast<std::size_t>(digit - '0');
    // A place before the start of the word gives empty text, which also keeps the index inside the
    // word.
    const Text letter = back <= word.size() ? Text(1, word[word.size() - back]) : Text();
    out.replace(at, 1, letter);
  }
  return out;
}

// A model item read with its capitals resolved.
struct ModelItem {
  Text from, to;
  bool Read(std::string_view tag, const Text& rule, int harmony) {
    return GetHarmonicSubstitution(tag, rule, from, harmony, to);
  }
  Text Apply(const Text& word) const { return ReplaceLast(word, from, to); }
  Text ApplyAt(const Text& word) const { return ReplaceWithPositions(word, from, to); }
};

Text HarmonicEnding(int harmony, const char* front, const char* back) {
  return harmony ? front : back;
}

// Person i of `p` gets, from a full-forms item, RL(person, from, item i);
// otherwise the ending of row `row`.
void AddEndings(Persons& p, const Text& rule, std::string_view fullTag, std::string_view rowTag,
                int defaultRow) {
  // A full-forms item carries one slash item per person with the ending included, hence the return
  // before any row ending is added.
  Substitution s;
  if (s.Read(fullTag, rule)) {
    for (int i = 1; i <= 6; ++i) p[i] = ReplaceLast(p[i], s.from, GetSlashItem(s.to, i));
    return;
  }
  // The row number in a rule counts from 1: 3 means row 2, slots 13 to 18. Zero or a negative
  // number selects the default row.
  int row = GetRuleTagNumber(rowTag, rule);
  row = row < 0 ? defaultRow : row - 1;
  if (row < 0) row = defaultRow;
  for (int i = 1; i <= 6; ++i) p[i] += GetEnding(kLanguage, 6 * row + i);
}

// Persons run singular 1 to 3, then plural 4 to 6, so 3 and 6 are the third persons, which models
// often change apart from the others.
constexpr int kFirst[] = {1, 2, 4, 5};
constexpr int kThird[] = {3, 6};

// One nominal form: the verb's item, else the model's, else the plain ending;
// then the verb's second change and the model's word before it.
Text NominalForm(const TVerbRecord& rec, const Text& model, int harmony, char tag,
                 const Text& ending) {
  const std::string t(1, tag);
  const std::string up(1, static_cast<char>(tag - 'a' + 'A'));
  Text form = rec.Stem;
  Substitution s;
  ModelItem m;
  // The verb's item shuts out the model's, and either one shuts out the plain ending, so an item
  // must bring its own ending, as "dA?" does in the table.
  if (s.Read("0" + t, rec.Rule))
    form = s.Apply(form);
  else if (m.Read("0" + t, model, harmony))
    form = m.ApplyAt(form);
  else
    form += ending;
  // The capital-letter tag (0D, 0E, 0F) runs on the form with its ending, so it can correct what
  // the step above produced.
  if (s.Read("0" + up, rec.Rule)) form = s.Apply(form);
  const char before = static_cast<char>(tag + 4);  // d->h, e->i, f->j
  // Only the right side is used, as text before the word. It comes last so that no substitution
  // can touch it.
  if (s.Read(std::string("0") + before, model)) form = s.to + form;
  return form;
}

}  // namespace

bool GetHarmonicSubstitution(std::string_view tag, const Text& rule, Text& from, int harmony,
                             Text& to) {
  if (!GetRuleTagSubstitution(tag, rule, from, to)) return false;
  ResolveCapitals(from, harmony);
  ResolveCapitals(to, harmony);
  return true;
}

// Both texts are filled from the unchanged word before anything is replaced, so the digits on the
// right still mean the old letters.
Text ReplaceWithPositions(const Text& word, std::string_view from, std::string_view to) {
  return ReplaceLast(word, FillPositions(from, word), FillPositions(to, word));
}

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SubClass = EndsWith(word, "mä"_cp) ? 1 : 0;
  common::ReadListedVerb(languageId, word, rec);
  rec.VerbClass = rec.Model != 0 ? 1 : 0;
  rec.Reflexive = 0;
  Text stem = Short30(word);
  if (rec.Model != 0) {
    Substitution s;
    // This change sees the whole infinitive, so its result must still end in the two letters cut
    // off next.
    if (s.Read("0x", rec.Rule)) stem = s.Apply(stem);
    // Two characters cover both "ma" and "mä" because the code page stores ä as one. Without a
    // model the stem stays the full word.
    stem = LeftStr(stem, static_cast<int>(stem.size() >= 2 ? stem.size() - 2 : 0));
  }
  rec.SetStem(stem);
}

Text Infinitive(TVerbRecord rec) {
  if (rec.Model == 0) return {};
  const Text model = C_set::GetRule(rec.Model);
  const int harmony = rec.SubClass;
  Text form = rec.Stem;
  Substitution s;
  if (s.Read("0a", rec.Rule)) form = Short30(s.Apply(form));
  // Read without harmony or position filling, so capitals and digits in a model's 0a would stay as
  // they are.
  if (s.Read("0a", model)) form = Short30(s.Apply(form));
  form += HarmonicEnding(harmony, "mä"_cp, "ma");
  ModelItem m;
  if (m.Read("0g", model, harmony)) form = m.to + form;
  // Unlike 0a, which changes the bare stem, 0A sees the ending and prefix too; its last match may
  // lie in "ma".
  if (s.Read("0A", rec.Rule)) form = s.Apply(form);
  // The variant joins with ";" rather than "/", so the infinitive remains a single slash item for
  // NominalForms.
  if (s.Read("0b", rec.Rule)) form = Short30(form + ";" + s.to);
  return form + "/";
}

Text Present(TVerbRecord rec) {
  if (rec.Model == 0) return {};
  const Text model = C_set::GetRule(rec.Model);
  const int harmony = rec.SubClass;
  ModelItem m;
  // With model 2, which has no present items, a stem "ela" gives ela, elat, ela, elami, elati,
  // ela.
  if (m.Read("1a", model, harmony)) rec.Stem = Short30(m.ApplyAt(rec.Stem));
  Persons p = AllPersons(rec.Stem);
  if (m.Read("1b", model, harmony))
    for (int i : kFirst) p[i] = m.ApplyAt(p[i]);
  if (m.Read("1c", model, harmony))
    for (int i : kThird) p[i] = m.ApplyAt(p[i]);
  Substitution s;
  // Both third persons are rebuilt from the stem, which discards the model's 1c; the first slash
  // item is singular, the second plural.
  if (s.Read("1h", rec.Rule)) {
    p[3] = ReplaceLast(rec.Stem, s.from, GetSlashItem(s.to, 1));
    p[6] = ReplaceLast(rec.Stem, s.from, GetSlashItem(s.to, 2));
  }
  // Overwrites all six persons, dropping 1b, 1c and 1h, but still starts from the stem as changed
  // by the model's 1a.
  if (s.Read("1a", rec.Rule)) p = AllPersons(s.Apply(rec.Stem));
  AddEndings(p, model, "1s", "1p", kPresentRow);
  if (m.Read("1i", model, harmony))
    for (int i = 1; i <= 6; ++i) p[i] = m.to + p[i];
  return JoinPersons(p);
}

Text Past(TVerbRecord rec) {
  if (rec.Model == 0) return {};
  const Text model = C_set::GetRule(rec.Model);
  const int harmony = rec.SubClass;
  ModelItem m;
  // In model 2, 3a{1>*i} turns "ela" into "el*i", and row 3 then adds "t" to persons 2 and 5 only.
  if (m.Read("3a", model, harmony)) rec.Stem = Short30(m.ApplyAt(rec.Stem));
  Persons p = AllPersons(rec.Stem);
  if (m.Read("3b", model, harmony))
    for (int i : kFirst) p[i] = m.ApplyAt(p[i]);
  if (m.Read("3c", model, harmony))
    for (int i : kThird) p[i] = m.ApplyAt(p[i]);
  Substitution s;
  // Works on top of the model's 3c, whereas the present's 1h starts again from the stem.
  if (s.Read("3c", rec.Rule))
    for (int i : kThird) p[i] = s.Apply(p[i]);
  if (s.Read("3a", rec.Rule)) p = AllPersons(s.Apply(rec.Stem));
  AddEndings(p, model, "3s", "3p", kPastRow);
  // The prefixes add up: a model with 3g and also 3h or 3i would put two before the same person.
  if (m.Read("3g", model, harmony))
    for (int i = 1; i <= 6; ++i) p[i] = m.to + p[i];
  if (m.Read("3h", model, harmony))
    for (int i : kThird) p[i] = m.to + p[i];
  if (m.Read("3i", model, harmony))
    for (int i : kFirst) p[i] = m.to + p[i];
  return JoinPersons(p);
}

Text NominalForms(TVerbRecord rec) {
  if (rec.Model == 0) return {};
  const Text model = C_set::GetRule(rec.Model);
  const int harmony = rec.SubClass;
  const Text first = GetSlashItem(Infinitive(rec), 1);
  // The item order is fixed by the descriptor, whose codes 27, 28 and 29 pick items 2, 3 and 4.
  return first + "/" +
         NominalForm(rec, model, harmony, 'd', HarmonicEnding(harmony, "ä?"_cp, "a?")) + "/" +
         NominalForm(rec, model, harmony, 'e', HarmonicEnding(harmony, "nü?"_cp, "nu?")) + "/" +
         NominalForm(rec, model, harmony, 'f', "t") + "/";
}

}  // namespace tamlor::Taiv_set

/*
 * Turns a citation form into a record of stem, model and class, from which the other routines
 * build strings of forms, each ended by a slash. AnalyseVerb has to run first, since the
 * inflections pick their slots of the ending list by the class it stores. The hyphen option is
 * read both there and while forms are built, so a record analysed under another setting keeps its
 * old stem.
 */
#include "languages/other/jiwarli/taiv_jiw.h"

#include <string_view>

#include "kernel/endings.h"
#include "kernel/module_toolkit.h"
#include "kernel/rule_tables.h"
#include "kernel/tamlor_strings.h"
#include "languages/common/module_tables.h"
#include "languages/common/verb_lookup.h"
#include "languages/other/jiwarli/options.h"

namespace tamlor::Taiv_jiw {
namespace {

// The citation endings in the order they are tried, with the model each one
// suggests for an unlisted verb.
constexpr struct {
  // Longer endings precede those they contain: if "rri" were tried first, a verb in -tharri would
  // get model 4, not 5.
  std::string_view ending;
  int model;
} kEndings[] = {{"tharri", 5}, {"lparri", 4}, {"arri", 4}, {"rri", 4},
                {"rni", 1},    {"ma", 1},     {"mi", 1}};

constexpr auto& ModelRule = common::RuleOf<kLanguage>;

// The separator of the Hyphen option.
Text Separator() { return JiwarliOptions().hyphen != 0 ? Text("-") : Text(); }

}  // namespace

void AnalyseVerb(int, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  if (!rec.Stem.empty() && rec.Stem.back() == '-') rec.Stem.pop_back();
  Text rule;
  bool found = false;
  rec.Model = static_cast<uint8_t>(common::LookUpListedVerb(kLanguage, rec.Stem, "", rule, found));
  rec.Rule = rule;
  rec.FoundInDatabase = found ? 1 : 0;
  // A guessed model leaves FoundInDatabase at 0 and Rule as the lookup set it.
  if (rec.Model == 0)
    for (const auto& e : kEndings)
      if (EndsWith(rec.Stem, e.ending)) {
        rec.Model = static_cast<uint8_t>(e.model);
        break;
      }
  // This waits until the lookup and the guess are done, as both need the stem without the inner
  // hyphen.
  if (JiwarliOptions().hyphen != 0)
    for (const auto& e : kEndings)
      if (EndsWith(rec.Stem, e.ending)) {
        rec.Stem = Cut(ReplaceLast(rec.Stem, e.ending, "-" + Text(e.ending)), kShortLen);
        break;
      }
  const int cls = rec.Model != 0 ? GetRuleTagNumber("1p", ModelRule(rec.Model)) : 0;
  rec.VerbClass = static_cast<uint8_t>(cls > 0 ? cls : 0);
  Text from, to;
  if (GetRuleTagSubstitution("0x", rec.Rule, from, to))
    rec.Stem = Cut(ReplaceLast(rec.Stem, from, to), kShortLen);
  rec.Reflexive = 0;
}

Text Infinitive(TVerbRecord rec) {
  Text f = rec.Stem;
  Text from, to;
  // The model's substitution wins; the verb's own rule is tried only when the model has none.
  if (GetRuleTagSubstitution("0a", ModelRule(rec.Model), from, to) ||
      GetRuleTagSubstitution("0a", rec.Rule, from, to))
    f = ReplaceLast(f, from, to);
  if (GetRuleTagSubstitution("0b", rec.Rule, from, to)) f += ";" + to;
  return f + Separator() + "/";
}

Text ClauseInflections(TVerbRecord rec) {
  Text base = rec.Stem;
  Text from, to;
  if (GetRuleTagSubstitution("1a", ModelRule(rec.Model), from, to))
    base = ReplaceLast(base, from, to);
  const Text s = Separator();
  static constexpr const char* kSuffixes[] = {"", "rni", "rru", "manta"};
  const int option = JiwarliOptions().suffix;
  const Text suffix = option >= 1 && option <= 3 ? s + kSuffixes[option] : Text();
  // Class 2, row 3 reads slot 6*3+0+2 = 20 (nha) for Mood 0 and slot 56 for any other Mood.
  const int rows = rec.Mood != 0 ? 8 : 6;
  const int first = rec.Mood != 0 ? 36 : 0;
  Text forms;
  for (int r = 1; r <= rows; ++r) {
    // Without a class (models 11-21) the inflection is the base alone.
    const Text ending =
        rec.VerbClass != 0 ? GetEnding(kLanguage, 6 * r + first + rec.VerbClass) : Text();
    forms += base + s + ending + suffix + "/";
  }
  return forms;
}

}  // namespace tamlor::Taiv_jiw

// Word lookup and classification: typed input to the current word.
#include <algorithm>
#include <cstring>

#include "kernel/tamlor_strings.h"
#include "xmlcore/tamlor_xmlverb.h"

namespace tamlor {

// The local static is one chooser for all objects, returned by reference so that it can be
// replaced. While it is empty it tests false and FindWord passes over it.
TXMLVerb::HomonymChooser& TXMLVerb::DefaultHomonymChooser() {
  static HomonymChooser chooser;
  return chooser;
}

// "2@bank" asks for the second homonym of "bank"; an "@" without a number before it stays part of
// the word. Returns the paradigm type, or 0 when the word class has no check rules, and then
// CurrentWord and Variables are as before. found tells whether the list has the word, which the
// rules do not depend on.
int32_t TXMLVerb::SetWord(const Text& input, int index, bool& found) {
  TVerb word;
  Text text = input;
  const size_t at = input.find('@');
  int32_t homonym = 0;
  if (at != Text::npos && ParseInt32(input.substr(0, at), homonym)) {
    word.Homonym = homonym;
    const Text rest = input.substr(at + 1);
    text = rest.substr(0, rest.find('@'));
  }
  word.Root = Preprocess(text);
  word.WordText = word.Root;
  found = FindWord(word, index);
  // The rules write straight into Variables, so the old ones are kept aside and put back on
  // failure or exception.
  std::vector<Text> kept = Variables;
  Variables.clear();
  bool classified = false;
  try {
    classified = ClassifyWord(word);
  } catch (...) {
    Variables = std::move(kept);
    throw;
  }
  if (!classified) {
    Variables = std::move(kept);
    return 0;
  }
  CurrentWord = word;
  // Comes after the rules, so the word's own assignments win over theirs.
  if (!word.SetVariable.empty()) SetVariables(word.SetVariable);
  return word.ParadigmType;
}

// At each position the first fitting table line wins, so a longer key must stand before its own
// beginning: with "s" ahead of "sh", "sh" is not reached. Replaced text is not searched again.
Text TXMLVerb::Preprocess(const Text& text) const {
  if (PreprocessTable.empty() || text.empty()) return text;
  Text out;
  size_t at = 0;
  while (at < text.size()) {
    bool replaced = false;
    for (const Text& line : PreprocessTable) {
      const Text key = FieldOf(0, "\t", line);
      if (!key.empty() && text.compare(at, key.size(), key) == 0) {
        out += FieldOf(1, "\t", line);
        at += key.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[at++];
  }
  return out;
}

bool TXMLVerb::FindWord(TVerb& word, int index) {
  if (WordList.empty()) ReadItems();
  if (index >= 0) {
    FillWord(word, index);
    return true;
  }
  // The list is sorted by its words under CompareListedWords; homonyms, also
  // those that differ in case only, stand together.
  const auto first = std::lower_bound(
      WordList.begin(), WordList.end(), word.Root, [](const Text& line, const Text& wanted) {
        return CompareListedWords(FieldOf(0, "\t", line), wanted) < 0;
      });
  const int p = static_cast<int>(first - WordList.begin());
  int run = 0;
  while (p + run < static_cast<int>(WordList.size()) &&
         CompareListedWords(FieldOf(0, "\t", WordList[static_cast<size_t>(p + run)]), word.Root) ==
             0)
    ++run;
  // One match gives n = 1 and none gives n = 0, which fails below. A homonym number overrides
  // this: 2 with a single match exceeds run and counts as not found.
  int n = run;
  if (run < 2 || word.Homonym != 0) {
    if (word.Homonym > 0) n = word.Homonym;
  } else if (ChooseHomonym || DefaultHomonymChooser()) {
    std::vector<Text> entries;
    for (int i = p; i < p + run; ++i)
      entries.push_back(FieldOf(0, "\t", WordList[static_cast<size_t>(i)]) + "\t" +
                        FieldOf(6, "\t", WordList[static_cast<size_t>(i)]));
    n = ChooseHomonym ? ChooseHomonym(entries) : DefaultHomonymChooser()(entries);
  } else {
    n = 1;
  }
  if (n < 1 || n > run) return false;
  FillWord(word, p + n - 1);
  return true;
}

void TXMLVerb::FillWord(TVerb& word, int index) const {
  // Type 0 means that the list gives none, also for an index outside it; ClassifyWord then accepts
  // a rule of any type.
  word.ParadigmType = 0;
  if (index < 0 || index >= static_cast<int>(WordList.size())) return;
  const Text& line = WordList[static_cast<size_t>(index)];
  word.Checks = FieldOf(2, "\t", line);
  word.ImeTransducer = FieldOf(3, "\t", line);
  word.SetVariable = FieldOf(4, "\t", line);
  word.ParadigmType = static_cast<int32_t>(StrToIntDef(FieldOf(1, "\t", line), 0));
  word.TenseMask = FieldOf(7, "\t", line);
}

// Each line holds pattern, result type, replace flag, variables, id and private flag, in the order
// that ClassifyWord, ApplyRule and FindRuleById read them. False means that the word class has no
// such rules.
bool TXMLVerb::ReadRuleSet(const Text& name, std::vector<Text>& rules) const {
  rules.clear();
  if (!LanguageNode) return false;
  const pugi::xml_node set = ChildNode(WordClassNode(), "rules").child(name.c_str());
  if (!HasChildElements(set)) return false;
  for (pugi::xml_node rule : ChildElements(set)) {
    Text pattern = NodeText(rule);
    std::replace(pattern.begin(), pattern.end(), '{', '(');
    std::replace(pattern.begin(), pattern.end(), '}', ')');
    rules.push_back(pattern + "\t" + std::to_string(ReadIntAttribute(rule, "resulttype")) + "\t" +
                    ReadAttribute(rule, "replace") + "\t" + ReadAttribute(rule, "setvariable") +
                    "\t" + std::to_string(ReadIntAttribute(rule, "id")) + "\t" +
                    std::to_string(ReadIntAttribute(rule, "private")));
  }
  return true;
}

// Without a "check=" entry the public rules are tried in order until one settles the type. A rule
// that replaces the root changes what the later ones are matched against. With the entry just the
// rule it names is tried, and that one may be private. The result is true even if no rule fits.
bool TXMLVerb::ClassifyWord(TVerb& word) {
  std::vector<Text> rules;
  if (!ReadRuleSet("check", rules)) return false;
  Text output;
  if (word.Checks.find("check=") == Text::npos) {
    for (const Text& rule : rules) {
      if (StrToIntDef(FieldOf(5, "\t", rule), 0) != 0) continue;
      output.clear();
      if (!Transducer.Apply(FieldOf(0, "\t", rule), word.Root, output)) continue;
      const int32_t resultType = static_cast<int32_t>(StrToIntDef(FieldOf(1, "\t", rule), 0));
      // With type 3 from the list a rule for type 5 is passed over; a rule of type 0 is still
      // applied, for its root or variables.
      if (word.ParadigmType != 0 && resultType != 0 && resultType != word.ParadigmType) continue;
      if (ApplyRule(word, rule, output)) break;
    }
  } else {
    const int r = FindRuleById(word, "check", rules);
    if (r >= 0 &&
        Transducer.Apply(FieldOf(0, "\t", rules[static_cast<size_t>(r)]), word.Root, output))
      ApplyRule(word, rules[static_cast<size_t>(r)], output);
  }
  return true;
}

// Returns whether the rule settled the type. A rule without one may still change the root and
// variables, and ClassifyWord then goes on to the next.
bool TXMLVerb::ApplyRule(TVerb& word, const Text& rule, const Text& output) {
  const int32_t resultType = static_cast<int32_t>(StrToIntDef(FieldOf(1, "\t", rule), 0));
  if (resultType > 0) word.ParadigmType = resultType;
  if (FieldOf(2, "\t", rule) == "1") word.Root = output;
  const Text assignments = FieldOf(3, "\t", rule);
  if (!assignments.empty()) SetVariables(assignments);
  return resultType > 0;
}

// For name "check", Checks of "check=7/" gives the index of the rule with id 7. Of several such
// items the last counts; -1 means no item or no rule with that id.
int TXMLVerb::FindRuleById(const TVerb& word, const Text& name,
                           const std::vector<Text>& rules) const {
  const Text tag = name + "=";
  if (word.Checks.find(tag) == Text::npos) return -1;
  Text wanted;
  for (int i = 1; i <= CountSlashItems(word.Checks); ++i) {
    const Text item = GetSlashItem(word.Checks, i);
    if (item.find(tag) != Text::npos) wanted = FieldOf(1, "=", item);
  }
  for (size_t i = 0; i < rules.size(); ++i)
    if (FieldOf(4, "\t", rules[i]) == wanted) return static_cast<int>(i);
  return -1;
}

void TXMLVerb::SetVariable(const Text& assignment) {
  const Text name = FieldOf(0, ">", assignment);
  for (auto line = Variables.rbegin(); line != Variables.rend(); ++line) {
    if (FieldOf(0, ">", *line) == name) {
      // The base of a reverse iterator lies one past its element, so the next one's base is the
      // element itself. Erasing invalidates the iterators, hence the break.
      Variables.erase(std::next(line).base());
      break;
    }
  }
  // Inserting at the upper bound keeps the list sorted without regard to ASCII case.
  const auto at =
      std::upper_bound(Variables.begin(), Variables.end(), assignment,
                       [](const Text& a, const Text& b) { return LowerAscii(a) < LowerAscii(b); });
  Variables.insert(at, assignment);
}

void TXMLVerb::SetVariables(const Text& assignments) {
  // The added "/" ends the last assignment; empty items that result are skipped below.
  const Text list = assignments + "/";
  const int count = CountSlashItems(list);
  for (int i = 1; i <= count; ++i) {
    const Text item = GetSlashItem(list, i);
    if (!item.empty()) SetVariable(item);
  }
}

// Homonyms are numbered so that SetWord can tell them apart: "bank", "bank", "bar" are listed as
// "1@bank", "2@bank" and "bar". Type 0 lists all words.
Text TXMLVerb::ListWords(int32_t type) const {
  Text out;
  bool first = true;
  int counter = 0;
  Text runWord;
  for (size_t i = 0; i < WordList.size(); ++i) {
    const Text word = FieldOf(0, "\t", WordList[i]);
    if (type != 0 && StrToIntDef(FieldOf(1, "\t", WordList[i]), 0) != type) continue;
    const bool nextSame =
        i + 1 < WordList.size() && CompareListedWords(word, FieldOf(0, "\t", WordList[i + 1])) == 0;
    // The last word of a run has no equal successor, so it is recognised by the word before it.
    const bool inRun = counter > 0 && CompareListedWords(word, runWord) == 0;
    if (!first) out += '\r';
    first = false;
    if (!nextSame && !inRun) {
      counter = 0;
      out += word;
      continue;
    }
    counter = inRun ? counter + 1 : 1;
    runWord = word;
    out += std::to_string(counter) + "@" + word;
  }
  return out;
}

// The word's mask is indexed by tense type from 1: "101" hides type 2 and any type above 3. Type 0
// is shown regardless. An empty mask stands for as many "1" as there are tenses.
Text TXMLVerb::ListTenses() const {
  const Text mask =
      CurrentWord.TenseMask.empty() ? Text(TenseLines.size(), '1') : CurrentWord.TenseMask;
  Text out;
  bool first = true;
  for (const Text& line : TenseLines) {
    const long long type = StrToIntDef(FieldOf(4, "\t", line), 0);
    if (type != 0 && (type < 0 || type > static_cast<long long>(mask.size()) ||
                      mask[static_cast<size_t>(type - 1)] != '1'))
      continue;
    if (!first) out += '\r';
    first = false;
    const long long indent = std::clamp<long long>(StrToIntDef(FieldOf(3, "\t", line), 0), 0, 40);
    out += Text(static_cast<size_t>(indent * 2), ' ');
    // A tense with 0 forms is listed without its number.
    if (FieldOf(2, "\t", line) != "0")
      out += FieldOf(0, "\t", line) + "(" + FieldOf(1, "\t", line) + ")";
    else
      out += FieldOf(0, "\t", line);
  }
  return out;
}

}  // namespace tamlor

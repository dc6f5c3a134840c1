// Tense conjugation: the compiled commands of the current word's paradigm
// type run over the forms of one tense.
#include <algorithm>

#include "kernel/tamlor_strings.h"
#include "xmlcore/expression.h"
#include "xmlcore/tamlor_xmlverb.h"

namespace tamlor {

namespace {

// Expansions that feed themselves (a variable holding its own reference, an
// item text holding its own macro) stop with an error after this many rounds.
constexpr int kMaxExpansions = 64;
// Forms a tense may have; the attribute is outside input.
constexpr int kMaxForms = 1000;
// The longest text an expansion may build. A form is a few words; a variable
// that doubles itself in every round would otherwise fill the memory long
// before the round limit.
constexpr size_t kMaxExpandedBytes = 16 * 1024;

// Where it can, the caller passes the length a text is going to have, so that an oversized one is
// refused before it is built.
void CheckExpandedLength(size_t length, const Text& source) {
  if (length > kMaxExpandedBytes)
    throw XmlDefinitionError("The expansion of \"" + source.substr(0, 80) + "\" grows beyond " +
                             std::to_string(kMaxExpandedBytes) + " characters");
}

}  // namespace

// Returns the forms of one tense, each ended by "/", or an empty text when the tense is unknown.
// With reset the word is looked up and classified anew, which also starts its variables afresh;
// without it the current word and variables are used as they stand.
Text TXMLVerb::ConjugateTense(int32_t tense, const Text& word, bool reset) {
  if (!SelectTense(tense)) return {};
  if (reset) {
    bool found = false;
    SetWord(word, -1, found);
  }
  return ApplyTenseCode();
}

// Of several lines with the same number the last one wins. When none fits, the earlier selection
// stays, so the result must be tested before conjugating.
bool TXMLVerb::SelectTense(int32_t tense) {
  bool selected = false;
  const Text id = std::to_string(tense);
  for (const Text& line : TenseLines) {
    if (FieldOf(1, "\t", line) != id) continue;
    CurrentTense = tense;
    CurrentFormCount = static_cast<int32_t>(StrToIntDef(FieldOf(2, "\t", line), 0));
    selected = true;
  }
  return selected;
}

// Starts from empty forms and runs the commands by running number, each over the forms its mask
// selects. An error in one form is kept in failed and stops work on that form alone; the others go
// on.
Text TXMLVerb::ApplyTenseCode() {
  ConjugationErrors.clear();
  const TVerb& word = CurrentWord;
  if (CurrentTense < 0 || word.Root.empty() || word.ParadigmType < 1) return {};
  const int n = CurrentFormCount;
  if (n < 0 || n > kMaxForms)
    throw XmlDefinitionError("The tense " + std::to_string(CurrentTense) + " has " +
                             std::to_string(n) + " forms; at most " + std::to_string(kMaxForms) +
                             " are possible");
  std::vector<Text> forms(static_cast<size_t>(n));
  std::vector<Text> failed(static_cast<size_t>(n));
  // A type beyond the table has no code and yields only empty forms, "///" for three of them.
  const Text code = static_cast<size_t>(word.ParadigmType) < Paradigms.size()
                        ? Paradigms[static_cast<size_t>(word.ParadigmType)]
                        : Text();
  const Text tense = std::to_string(CurrentTense);
  Text mask, before, after;
  for (int s = 1; s <= MaxCommands && !code.empty(); ++s) {
    for (char letter : {'A', 'R', 'C', 'T'}) {
      if (!FindEntry(tense + letter + EntryNumber(s), code, mask, before, after)) continue;
      // An empty mask selects all forms; "101" selects the first and third of three.
      const Text selection = mask.empty() ? Text(static_cast<size_t>(n), '1') : mask;
      Text plainOutput;
      bool plainMatched = false;
      // A pattern without "%root%" runs on the word text and gives the same output for each form,
      // so it is applied once, ahead of the loop.
      if (letter == 'T' && !StartsWith(before, "%root%"))
        plainMatched = Transducer.ApplyAny(before, word.WordText, plainOutput);
      for (int f = 1; f <= n; ++f) {
        Text& form = forms[static_cast<size_t>(f - 1)];
        if (CharAt(selection, f) != '1' || !failed[static_cast<size_t>(f - 1)].empty()) continue;
        try {
          switch (letter) {
            case 'A':
              CheckExpandedLength(form.size() + after.size(), after);
              form = ExpandMacros(form + after, f);
              break;
            case 'R':
              // With before "en" and after "t", "gehen" becomes "geht"; a form that lacks the text
              // sought is left as it is.
              if (!before.empty() && form.find(before) != Text::npos)
                form = ExpandMacros(ReplaceLast(form, before, after), f);
              break;
            case 'C': form = ExpandMacros(after, f); break;
            default:
              if (!StartsWith(before, "%root%")) {
                if (plainMatched) form += plainOutput;
                CheckExpandedLength(form.size(), before);
              } else {
                // Cuts off the 6 characters of "%root%". Variables are expanded before macros
                // because a value may itself hold a macro.
                Text pattern = ExpandAllVariables(before.substr(6));
                if (pattern.find('%') != Text::npos) pattern = ExpandMacros(pattern, f);
                Text output;
                if (Transducer.ApplyAny(pattern, word.Root, output)) form += output;
                CheckExpandedLength(form.size(), before);
              }
          }
        } catch (const std::exception& e) {
          failed[static_cast<size_t>(f - 1)] = e.what();
        }
      }
    }
  }
  Text result;
  for (int f = 1; f <= n; ++f) {
    Text form = forms[static_cast<size_t>(f - 1)];
    if (failed[static_cast<size_t>(f - 1)].empty()) {
      try {
        // Variables left in a form are expanded after the last command, so an R command still
        // finds a reference such as "#a" as it was written.
        form = ExpandAllVariables(form);
      } catch (const std::exception& e) {
        failed[static_cast<size_t>(f - 1)] = e.what();
      }
    }
    const Text& error = failed[static_cast<size_t>(f - 1)];
    if (!error.empty()) {
      ConjugationErrors.push_back("Form " + std::to_string(f) + " of tense " + tense + ": " +
                                  error);
      // The message stands in the form as one not-used alternative.
      Text shown = error;
      std::replace_if(
          shown.begin(), shown.end(),
          [](char c) { return c == '/' || c == ';' || c == '\t' || c == '#'; }, ' ');
      form = "_" + shown;
    }
    // An empty form gets its "/" too, so that the place of a form in the result stays its number.
    result += form + "/";
  }
  return result;
}

// Each round settles one name wherever it stands in the text; its value may bring in new
// references for the next round.
Text TXMLVerb::ExpandAllVariables(Text text) const {
  for (int round = 0; text.find('#') != Text::npos; ++round) {
    if (round >= kMaxExpansions)
      throw XmlDefinitionError("The variables in \"" + text.substr(0, 80) +
                               "\" refer to each other without end");
    text = ExpandVariable(text);
    CheckExpandedLength(text.size(), text);
  }
  return text;
}

// The root goes in first, then the tabs, then the word-class macros. The classes are gone through
// once in list order, so an item text can hold macros of its own class or of a later one.
Text TXMLVerb::ExpandMacros(const Text& text, int form) const {
  Text x = ReplaceAll(ExpandRoot(text, CurrentWord.Root), "%tab%", "\t");
  for (const std::string& line : SplitLines(Info.AllClasses)) {
    const Text name = FieldOf(0, "\t", line);
    const Text opening = "%" + name + "(";
    for (int round = 0; x.find(opening) != Text::npos; ++round) {
      if (round >= kMaxExpansions)
        throw XmlDefinitionError("The word-class macro \"" + opening +
                                 "\" keeps expanding into itself");
      x = ExpandWordClassMacro(x, name, form);
      CheckExpandedLength(x.size(), text);
    }
  }
  return x;
}

// Also takes single characters of the root, counted from 1. For root "katab", "%root[2]%" first
// loses its "[2]", and the "%root%" that remains is replaced by "a".
Text TXMLVerb::ExpandRoot(const Text& text, const Text& root) const {
  Text x = ReplaceAll(text, "%root%", root);
  CheckExpandedLength(x.size(), text);
  for (int round = 0; x.find("%root") != Text::npos; ++round) {
    if (round >= kMaxExpansions)
      throw XmlDefinitionError("The root macro of \"" + text.substr(0, 80) + "\" does not end");
    const size_t open = x.find('[');
    const size_t close = open == Text::npos ? Text::npos : x.find(']', open);
    if (close != Text::npos) {
      const Text number = x.substr(open + 1, close - open - 1);
      x.erase(open, close - open + 1);
      const int32_t n = StrToIntStrict(number);
      // Outside the root the character is empty.
      const Text character = n >= 1 && n <= static_cast<int32_t>(root.size())
                                 ? root.substr(static_cast<size_t>(n - 1), 1)
                                 : Text();
      x = ReplaceAll(x, "%root%", character);
      CheckExpandedLength(x.size(), text);
    } else {
      // Without a closed bracket the rest of the macro is dropped, which also lets the loop end.
      x.erase(x.find("%root"), 5);
    }
  }
  return x;
}

// Resolves the first macro of the shape "%name(id,type)%"; ExpandMacros repeats the call for the
// others. In form 3 the arguments "i,2" become "3,2" and fetch the item with id 3 and type 2.
Text TXMLVerb::ExpandWordClassMacro(const Text& text, const Text& className, int form) const {
  const Text opening = "%" + className + "(";
  const size_t p = text.find(opening);
  if (p == Text::npos) return text;
  const size_t close = text.find(')', p + opening.size());
  if (close == Text::npos)
    throw XmlDefinitionError("The word-class macro \"" + opening + "\" has no closing \")\"");
  Text arguments = text.substr(p + opening.size(), close - p - opening.size());
  // close + 2 passes the ")" and the "%" behind it; the minimum covers a text that ends with the
  // ")".
  Text x = text.substr(0, p) + text.substr(std::min(close + 2, text.size()));
  // The form number goes in before the variables, so an "i" inside a variable's value stays a
  // letter.
  arguments = ExpandAllVariables(ReplaceAll(arguments, "i", std::to_string(form)));
  const int64_t id = EvaluateInteger(FieldOf(0, ",", arguments));
  const int64_t type = EvaluateInteger(FieldOf(1, ",", arguments));
  x.insert(p, WordClassItem(className, id, type));
  return x;
}

// The last matching item wins; without a match the text is empty and the macro vanishes from the
// form.
Text TXMLVerb::WordClassItem(const Text& className, int64_t id, int64_t type) const {
  Text found;
  const pugi::xml_node items = LanguageNode.child("words").child(className.c_str()).child("items");
  for (pugi::xml_node item : ChildElements(items))
    if (RequiredIntAttribute(item, "id") == id && RequiredIntAttribute(item, "type") == type)
      found = NodeText(item);
  return found;
}

Text TXMLVerb::ExpandVariable(const Text& text) const {
  const size_t hash = text.find('#');
  if (hash == Text::npos) return text;
  // A name is "#" and the one character after it.
  const Text name = text.substr(hash, 2);
  for (const Text& line : Variables) {
    if (FieldOf(0, ">", line) != name) continue;
    const Text value = FieldOf(1, ">", line);
    // Checked before the text is built: one round may multiply its length.
    size_t uses = 0;
    for (size_t at = text.find(name); at != Text::npos; at = text.find(name, at + name.size()))
      ++uses;
    // A text of 100 characters with 10 uses of a 2000-character value counts as 20100 and is
    // refused, the limit being 16384.
    CheckExpandedLength(text.size() + uses * value.size(), text);
    return ReplaceAll(text, name, value);
  }
  // An unknown variable is removed; left in, it would come up again in each round of
  // ExpandAllVariables.
  return ReplaceAll(text, name, "");
}

}  // namespace tamlor

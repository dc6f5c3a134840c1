// The paradigm compiler: the current word class of the selected language
// turned into the engine's string tables.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "kernel/tamlor_strings.h"
#include "kernel/tamlor_unicode.h"
#include "xmlcore/tamlor_xmlverb.h"

namespace tamlor {

namespace {

// Paradigm types are line numbers of the compiled code; a larger number is
// taken for a typing error rather than a table of that many lines.
constexpr int32_t kMaxParadigmType = 65535;
// Every command of a tense is looked up by its running number each time the
// tense is conjugated; real paradigms have a handful per tense.
constexpr int kMaxCommandsPerTense = 64;
// Each level of inheritance copies the parent's commands; real files inherit
// a few levels deep.
constexpr int kMaxInheritanceDepth = 16;
// All commands of one paradigm type, its own and inherited ones.
constexpr size_t kMaxCommandsPerType = 1024;

// Each compiled entry ends in one "/", and neither its text nor its mask may hold another, so the
// slashes of a paradigm count its commands.
size_t CommandCount(const Text& code) {
  return static_cast<size_t>(std::count(code.begin(), code.end(), '/'));
}

// Braces delimit the text of a compiled entry, so a pattern is stored with parentheses for its
// groups instead.
Text BracesToParentheses(Text text) {
  std::replace(text.begin(), text.end(), '{', '(');
  std::replace(text.begin(), text.end(), '}', ')');
  return text;
}

// Tabs and line breaks would split a table line into wrong fields.
const Text& OneField(const Text& text) {
  // The argument comes back by reference: called on a temporary, the result lasts until the end of
  // the full expression, so keep it as a copy and not as a reference.
  if (text.find_first_of("\t\r\n") != Text::npos)
    throw XmlDefinitionError("The text \"" + text + "\" must not hold a tab or a line break");
  return text;
}

}  // namespace

pugi::xml_node TXMLVerb::WordClassNode() const {
  return ChildNode(ChildNode(LanguageNode, "words"), WordClass.c_str());
}

// One node of that name with "no", in any casing, is enough to refuse; a class without a node is
// allowed.
bool TXMLVerb::HeuristicAllowed(const Text& className) const {
  for (pugi::xml_node c : LanguageNode.child("words").children(className.c_str()))
    if (UpperAscii(ReadAttribute(c, "heuristic")) == "NO") return false;
  return true;
}

// Pads to three digits, 7 giving "!007", and grows wider beyond 999. CompileWordClass,
// MergeInherited and ApplyTenseCode build their keys with it, so the format has to change here and
// not at a caller.
Text TXMLVerb::EntryNumber(int n) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "!%.3d", n);
  return buffer;
}

Text TXMLVerb::HexToEscapes(const Text& text) {
  Text out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i % 4 == 0) out += "\\u";
    out += text[i];
  }
  return out;
}

// Splits one compiled entry into its parts: key "3R!002" on code holding "3R!002[101]{a>b}/" gives
// mask "101", before "a" and after "b". When no entry has the key, the three outputs keep their
// old values, so the result must be tested first.
bool TXMLVerb::FindEntry(const Text& key, const Text& code, Text& mask, Text& before, Text& after) {
  // The first entry that starts with key and "{", else the first with key and
  // "["; an entry starts at the beginning of the code or after a "/". The
  // code is searched in place: it is looked up several times per command.
  const auto findEntry = [&](char next) {
    for (size_t at = code.find(key); at != Text::npos; at = code.find(key, at + 1)) {
      // The "/" in front keeps key "3A!002" from matching inside "13A!002", and the test of the
      // next character keeps "!100" from matching "!1000".
      if ((at == 0 || code[at - 1] == '/') && at + key.size() < code.size() &&
          code[at + key.size()] == next)
        return at;
    }
    return Text::npos;
  };
  size_t at = findEntry('{');
  if (at == Text::npos) at = findEntry('[');
  if (at == Text::npos) return false;
  const size_t end = code.find('/', at);
  Text rest = code.substr(at, end == Text::npos ? Text::npos : end - at);
  mask.clear();
  // CompileWordClass and MergeInherited write a mask bracket into each entry, even an empty one,
  // so the first "[" is the mask's and brackets in the command text are left alone.
  const size_t open = rest.find('[');
  if (open != Text::npos) {
    const size_t close = rest.find(']', open);
    mask = rest.substr(open + 1, close == Text::npos ? Text::npos : close - open - 1);
    rest = close == Text::npos ? Text() : rest.substr(close + 1);
  }
  const size_t brace = rest.find('{');
  if (brace == Text::npos) return false;
  const size_t closeBrace = rest.find('}', brace);
  const Text text =
      rest.substr(brace + 1, closeBrace == Text::npos ? Text::npos : closeBrace - brace - 1);
  const size_t gt = text.find('>');
  // Without ">" the whole text goes to before. A and C commands are stored with a leading ">" and
  // so have an empty before.
  before = text.substr(0, gt);
  after.clear();
  if (gt != Text::npos) {
    const size_t second = text.find('>', gt + 1);
    after = text.substr(gt + 1, second == Text::npos ? Text::npos : second - gt - 1);
  }
  return true;
}

// Builds the code of an inheriting type tense by tense: the parent's commands first, then its own,
// renumbered in one row. Parent entries 1T!001 and 1A!002 with an own 1A!001 give 1T!001, 1A!002
// and 1A!003. Tenses that are not in TenseLines are left out, so that list must be filled
// beforehand.
Text TXMLVerb::MergeInherited(const Text& parent, const Text& own, char mode) {
  static constexpr char kLetters[] = {'T', 'C', 'A', 'R'};
  std::map<int, Text> merged;
  std::vector<int> done;
  for (const Text& line : TenseLines) {
    const int n = static_cast<int>(StrToIntDef(FieldOf(1, "\t", line), 0));
    // Tense lines may share a number; a second pass would append the same commands again.
    if (std::find(done.begin(), done.end(), n) != done.end()) continue;
    done.push_back(n);
    Text& r = merged[n];
    int j = 0;
    auto append = [&](char letter, const Text& mask, const Text& before, const Text& after) {
      ++j;
      r += std::to_string(n) + letter + EntryNumber(j) + "[" + mask + "]{" + before +
           (letter == 'T' ? Text() : ">" + after) + "}/";
    };
    Text mask, before, after;
    const int limit = MaxCommands + 1;
    for (int i = 1; i <= limit; ++i) {
      bool found = false;
      for (char letter : kLetters) {
        if (FindEntry(std::to_string(n) + letter + EntryNumber(i), parent, mask, before, after)) {
          found = true;
          append(letter, mask, before, after);
        }
      }
      if (!found) break;
    }
    for (int i = 1; i <= limit; ++i) {
      for (char letter : kLetters) {
        if (!FindEntry(std::to_string(n) + letter + EntryNumber(i), own, mask, before, after))
          continue;
        // In clear mode an own C command drops what the tense has gathered so far, and numbering
        // starts again with the C itself as 1. In add mode the C is just appended and takes effect
        // when the tense is conjugated.
        if (mode == 'C' && letter == 'C') {
          r.clear();
          j = 0;
        }
        append(letter, mask, before, after);
      }
    }
    // A merged tense may be longer than that of any single type, and ApplyTenseCode reads no
    // further than MaxCommands.
    MaxCommands = std::max(MaxCommands, j);
  }
  Text out;
  for (const auto& [tense, text] : merged) out += text;
  return out;
}

// Fills WordList with one tab-separated line per item: word, type, checks, transducer, variables,
// id, context, tense mask. FindWord, FillWord and ListWords read these by position, so a new field
// belongs at the end.
void TXMLVerb::ReadItems() {
  HtmlTemplate.clear();
  if (!LanguageNode) return;
  try {
    WordList.clear();
    const pugi::xml_node c = WordClassNode();
    const pugi::xml_node items = c.child("items");
    if (!HasChildElements(items)) return;
    HtmlTemplate = ReadAttribute(c, "htmltemplate");
    for (pugi::xml_node item : ChildElements(items)) {
      Text checks = ReadAttribute(item, "checks");
      if (LastChar(checks) != '/') checks += '/';
      WordList.push_back(OneField(NodeText(item)) + "\t" +
                         std::to_string(ReadIntAttribute(item, "type")) + "\t" + OneField(checks) +
                         "\t" +
                         OneField(BracesToParentheses(ReadAttribute(item, "imetransducer"))) +
                         "\t" + OneField(ReadAttribute(item, "setvariable")) + "\t" +
                         std::to_string(ReadIntAttribute(item, "id")) + "\t" +
                         OneField(ReadAttribute(item, "context")) + "\t" +
                         OneField(ReadAttribute(item, "tensemask")));
    }
    // FindWord searches by halves and needs this order.
    SortWordList(WordList);
  } catch (const std::exception&) {
    // The list keeps the words read so far, unsorted.
  }
}

std::vector<Text> TXMLVerb::ReadTableLines(pugi::xml_node table) const {
  std::vector<Text> lines;
  for (pugi::xml_node entry : ChildElements(table)) {
    Text value = ReadAttribute(entry, "value");
    value.erase(std::remove(value.begin(), value.end(), ' '), value.end());
    const int published = LowerAscii(ReadAttribute(entry, "published")) == "yes" ? 1 : 0;
    if (value.find("\\u") == Text::npos) value = HexToEscapes(value);
    lines.push_back(OneField(NodeText(entry)) + "\t" + OneField(value) + "\t" +
                    std::to_string(published));
  }
  return lines;
}

// The stages build on each other: tenses before inheritance, which walks them, and all commands
// before any type is merged. The first error ends the run and is reported in CompileError, not
// thrown; what was compiled before it stays in place.
void TXMLVerb::CompileWordClass() {
  Heuristic = true;
  CompileError.clear();
  TableErrors.clear();
  if (!LanguageNode) return;
  pugi::xml_node current;  // the element being read, for the message
  try {
    // Tenses.
    const pugi::xml_node c = WordClassNode();
    TenseLines.clear();
    for (pugi::xml_node tense : ChildElements(c.child("tenses"))) {
      current = tense;
      TenseLines.push_back(OneField(NodeText(tense)) + "\t" +
                           std::to_string(ReadIntAttribute(tense, "id")) + "\t" +
                           std::to_string(ReadIntAttribute(tense, "forms")) + "\t" +
                           std::to_string(ReadIntAttribute(tense, "indent")) + "\t" +
                           std::to_string(ReadIntAttribute(tense, "type")));
    }
    current = pugi::xml_node();
    Heuristic = HeuristicAllowed(WordClass);
    // ReadItems catches its own errors, so a faulty item does not stop the compilation.
    ReadItems();

    // Code. Running numbers count per type and tense, so that the commands of
    // one tense may stand in several places of the file.
    std::vector<Text> inherits;
    std::map<std::pair<int32_t, int32_t>, int> counters;
    Paradigms.clear();
    MaxCommands = 0;
    for (pugi::xml_node command : ChildElements(c.child("code"))) {
      current = command;
      const int32_t type = RequiredIntAttribute(command, "type");
      if (type < 0 || type > kMaxParadigmType)
        throw XmlDefinitionError("The paradigm type " + std::to_string(type) + " is outside 0 to " +
                                 std::to_string(kMaxParadigmType));
      // Both tables grow together so that a type indexes either one; numbers the file skips get
      // empty code and no parent.
      while (Paradigms.size() < static_cast<size_t>(type) + 1) {
        Paradigms.emplace_back();
        inherits.emplace_back();
      }
      const Text kind = ReadAttribute(command, "command");
      // "Tr" is turned into T below, with "%root%" before its pattern, by which ApplyTenseCode
      // knows to run it on the root. An unknown command gets "?", which neither MergeInherited nor
      // ApplyTenseCode looks up.
      Text letter = kind == "roottransducer" || kind == "rducer" ? "Tr"
                    : kind == "transducer" || kind == "tducer"   ? "T"
                    : kind == "clear"                            ? "C"
                    : kind == "add"                              ? "A"
                    : kind == "replace"                          ? "R"
                                                                 : "?";
      const int32_t parent = ReadIntAttribute(command, "inherits");
      // An element with a parent just records the inheritance: its text, tense and mask are not
      // read, and a later one for the same type replaces it. As 0 means no parent, type 0 cannot
      // be inherited from.
      if (parent != 0) {
        inherits[static_cast<size_t>(type)] = letter + "\t" + std::to_string(parent);
        continue;
      }
      Text text = NodeText(command);
      if (letter == "A" || letter == "C") text = ">" + text;
      if (letter.front() == 'T') {
        if (letter == "Tr") {
          letter = "T";
          text = "%root%" + text;
        }
        // Must come before the check for "}" below, which would otherwise refuse a pattern grouped
        // with braces.
        text = BracesToParentheses(text);
      }
      const int32_t tense = RequiredIntAttribute(command, "tense");
      const Text mask = RequiredAttribute(command, "mask");
      // "/" ends an entry and "}" its text; either would cut the command.
      if (text.find_first_of("/}") != Text::npos)
        throw XmlDefinitionError("The command text \"" + NodeText(command) +
                                 "\" must not contain \"/\" or \"}\"");
      if (mask.find_first_of("/[]{}") != Text::npos)
        throw XmlDefinitionError("The mask \"" + mask +
                                 "\" must not contain \"/\", brackets or braces");
      const int k = ++counters[{type, tense}];
      if (k > kMaxCommandsPerTense)
        throw XmlDefinitionError("Paradigm type " + std::to_string(type) + " has more than " +
                                 std::to_string(kMaxCommandsPerTense) + " commands for tense " +
                                 std::to_string(tense));
      MaxCommands = std::max(MaxCommands, k);
      Text& paradigm = Paradigms[static_cast<size_t>(type)];
      // As the first command of tense 2, adding "en" to the first two of three forms is stored as
      // 2A!001[110]{>en}/.
      paradigm += std::to_string(tense) + letter + EntryNumber(k) + "[" + mask + "]{" + text + "}/";
      if (CommandCount(paradigm) > kMaxCommandsPerType)
        throw XmlDefinitionError("Paradigm type " + std::to_string(type) + " has more than " +
                                 std::to_string(kMaxCommandsPerType) + " commands");
    }
    current = pugi::xml_node();

    // Inheritance, from the lower types to the higher.
    std::vector<int> depth(inherits.size(), 0);
    // A parent with a lower number has already been merged with its own ancestors, so its whole
    // chain is passed on. One with a higher number gives just its own commands and counts as depth
    // 0.
    for (size_t i = 0; i < inherits.size(); ++i) {
      const char mode = FirstChar(inherits[i]);
      if (mode != 'A' && mode != 'C') continue;
      const int32_t parent = StrToIntStrict(FieldOf(1, "\t", inherits[i]));
      if (parent < 0 || static_cast<size_t>(parent) >= Paradigms.size())
        throw XmlDefinitionError("Paradigm type " + std::to_string(i) + " inherits from type " +
                                 std::to_string(parent) + ", which has no code");
      depth[i] = depth[static_cast<size_t>(parent)] + 1;
      if (depth[i] > kMaxInheritanceDepth)
        throw XmlDefinitionError("Paradigm type " + std::to_string(i) +
                                 " inherits through more than " +
                                 std::to_string(kMaxInheritanceDepth) + " levels");
      Paradigms[i] = MergeInherited(Paradigms[static_cast<size_t>(parent)], Paradigms[i], mode);
      // The limits were checked command by command for each type alone; a merge joins two lists,
      // so they are checked again.
      if (MaxCommands > kMaxCommandsPerTense || CommandCount(Paradigms[i]) > kMaxCommandsPerType)
        throw XmlDefinitionError(
            "Paradigm type " + std::to_string(i) + " has, with what it inherits, more than " +
            std::to_string(kMaxCommandsPerTense) + " commands for one tense or " +
            std::to_string(kMaxCommandsPerType) + " in all");
    }

    // Character classes.
    std::vector<Text> classes;
    for (pugi::xml_node group : ChildElements(LanguageNode.child("words").child("groups"))) {
      current = group;
      classes.push_back(OneField(RequiredAttribute(group, "id")) + "\t" +
                        OneField(NodeText(group)));
    }
    current = pugi::xml_node();
    Transducer.SetClasses(classes);

    // Display tables.
    for (auto [name, table] :
         {std::pair<const char*, TTransliterator*>{"ime", &Ime}, {"imenative", &ImeNative}}) {
      const pugi::xml_node element = LanguageNode.child(name);
      current = element;
      const std::vector<Text> lines = ReadTableLines(element);
      // An absent or empty table is loaded as empty, so that the one of a language compiled
      // earlier does not stay in force.
      if (lines.empty())
        table->LoadTable("", "");
      else
        table->LoadTable(JoinCrLf(lines), ReadAttribute(element, "processor"));
      for (const Text& error : table->Errors()) TableErrors.push_back(Text(name) + ": " + error);
    }
    current = pugi::xml_node();

    // Preprocessing of typed input.
    PreprocessTable.clear();
    for (pugi::xml_node entry : ChildElements(LanguageNode.child("preprocess"))) {
      current = entry;
      Text key = NodeText(entry);
      // Preprocess passes over empty keys, so an entry without text is stored as a space.
      if (key.empty()) key = " ";
      PreprocessTable.push_back(OneField(key) + "\t" + OneField(RequiredAttribute(entry, "value")));
    }
  } catch (const std::exception& e) {
    Info.StatusPercentage = 0;
    CompileError = (current ? Document.Where(current) + ": "
                            : Document.FileName().filename().string() + ": ") +
                   e.what();
  }
}

namespace {

WideText WordKey(const Text& line) {
  return AnsiToUnicode(kAnsiCodePageIndex, FieldOf(0, "\t", line));
}

}  // namespace

// FindWord searches with this comparison in a list sorted by SortWordList, so both must order
// alike: by locale, on the converted word.
int CompareListedWords(const Text& a, const Text& b) {
  return CompareTextLocale(AnsiToUnicode(kAnsiCodePageIndex, a),
                           AnsiToUnicode(kAnsiCodePageIndex, b));
}

// Converts each word once instead of at every comparison. The sort is stable, so homonyms keep the
// order of the file, and "2@" before a word goes on meaning the second of them there.
void SortWordList(std::vector<Text>& lines) {
  std::vector<std::pair<WideText, Text>> keyed;
  keyed.reserve(lines.size());
  // The key is complete before the line is moved: std::move is a mere cast, and the pair is built
  // after both arguments are evaluated.
  for (Text& line : lines) keyed.emplace_back(WordKey(line), std::move(line));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return CompareTextLocale(a.first, b.first) < 0;
  });
  lines.clear();
  for (auto& [key, line] : keyed) lines.push_back(std::move(line));
}

}  // namespace tamlor

// The engine of the XML language-definition library: it opens a definition
// file, selects one of its languages, compiles one word class of it into
// string tables, looks words up and builds the forms of their tenses. It knows
// nothing of the automation layer; the library's conjugator and verb object
// drive it. Failures are raised as exceptions (XmlDefinitionError and the
// standard ones); the steps that the format lets fail quietly catch their own.
//
// Compiled paradigm code: one string per paradigm type, a row of entries
// "<tense><letter>!<nnn>[<mask>]{<text>}/" (letter A add, R replace, C clear,
// T transducer, ? unknown command; nnn the command's running number within
// its tense and type, at least three digits).
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/code_pages.h"
#include "kernel/text.h"
#include "kernel/transducer.h"
#include "xmlcore/tamlor_transliterator.h"
#include "xmlcore/xml_reading.h"

namespace tamlor {

// One looked-up word.
struct TVerb {
  Text WordText;             // as typed, after preprocessing
  Text Root;                 // the word, or what a classification rule made of it
  int32_t ParadigmType = 0;  // 0: not conjugated
  int32_t Homonym = 0;       // the number before "@" in the input, 0 for none
  Text Checks;
  Text ImeTransducer;
  Text SetVariable;
  Text TenseMask;
};

struct TVersionInfo {
  int32_t Major = 0;
  int32_t Minor = 0;
  int32_t Sub = 0;
  std::string Text;
};

// A picture as read from the file: its bytes, and for a Windows bitmap its size.
struct TPicture {
  std::string Bytes;
  int32_t Width = 0;
  int32_t Height = 0;
  bool IsBitmap = false;
  bool Empty() const { return Width < 1; }
};

// The lines, each ended by CR LF (the text of a string list).
Text JoinCrLf(const std::vector<Text>& lines);

// The bitmap of the bytes; raises "Bitmap image is not valid" for bytes that
// are not a Windows bitmap file whose pixels lie inside it.
TPicture LoadBitmap(const std::string& bytes);

struct TImageType {
  TPicture Picture;
  Text Format;
  Text Kind;
  Text Description;
  Text Data;  // the hexadecimal text
};

struct TFileInfo {
  Text Created, Modified, Description, FirstName, LastName, Email, Web;
};

struct TLanguageInfo {
  Text Name, Code, Family;
  Text WhereSpoken;
  int32_t Speakers = 0;
  int32_t TypedSpeakers = 0;
  int32_t CodeNumber = -1;
  TVersionInfo ParserVersion;
  double StatusPercentage = 0;
  Text PublishedClasses;
  Text AllClasses;
  Text Status;
  Text ExtraInfo;
  std::vector<Text> BookLines;
  // Presence flags of the language's sections.
  bool HasWhereSpoken = false, HasSpeakers = false, HasPicture = false, HasBooks = false,
       HasParser = false, HasExtraInfo = false, HasWords = false, HasGroups = false,
       HasPreprocess = false, HasIme = false, HasImeNative = false;
  double Created = 0;
  double Modified = 0;
  bool SeveralClasses = false;
  int32_t PictureCount = 0;
};

class TXMLVerb {
 public:
  TXMLVerb();

  // --- File and language loading ---
  // Parses the file and lists its languages; on failure the previous file,
  // its languages and file facts stay.
  void OpenFile(const std::filesystem::path& fileName);
  // The names of the file's languages joined by CR.
  Text LanguageNames() const;
  // Selects the language of that name (the last of that name), reads its
  // information and word classes and compiles className when it is not empty.
  // A failure raises and leaves the previous selection as it was.
  void SelectLanguage(const Text& name, const Text& className);
  void SelectWordClass(const Text& className);
  // Loads a picture by its type ("flag") or its number on the language page.
  void ReadPicture(const Text& selector);
  bool LanguageSelected() const { return static_cast<bool>(LanguageNode); }

  // --- Paradigm compiler ---
  void CompileWordClass();
  void ReadItems();
  bool HeuristicAllowed(const Text& className) const;
  // Also raises MaxCommands to the longest merged tense.
  Text MergeInherited(const Text& parent, const Text& own, char mode);
  static bool FindEntry(const Text& key, const Text& code, Text& mask, Text& before, Text& after);
  static Text EntryNumber(int n);
  static Text HexToEscapes(const Text& text);

  // --- Word lookup and classification ---
  // Looks the input up ("n@word" asks for the n-th homonym; index >= 0 takes
  // that line of the word list), classifies it and makes it the current word.
  // Returns its paradigm type, 0 when it cannot be conjugated; found tells
  // whether it is in the word list. A failure leaves the word as it was.
  int32_t SetWord(const Text& input, int index, bool& found);
  Text Preprocess(const Text& text) const;
  bool FindWord(TVerb& word, int index);
  void FillWord(TVerb& word, int index) const;
  bool ClassifyWord(TVerb& word);
  bool ReadRuleSet(const Text& name, std::vector<Text>& rules) const;
  int FindRuleById(const TVerb& word, const Text& name, const std::vector<Text>& rules) const;
  bool ApplyRule(TVerb& word, const Text& rule, const Text& output);
  void SetVariable(const Text& assignment);
  void SetVariables(const Text& assignments);
  // Words of a paradigm type (0: all) joined by CR, homonyms as "n@word".
  Text ListWords(int32_t type) const;
  // The tenses the current word shows, joined by CR: two blanks per indent
  // level, then "name(id)", or the name alone for a heading.
  Text ListTenses() const;

  // Chooses among homonyms: gets "word TAB context" per homonym and returns
  // the 1-based number of the chosen one (0 for none). Without a chooser the
  // first homonym is taken.
  // The engine's own chooser wins over the process-wide one that the
  // program sets (DefaultHomonymChooser).
  using HomonymChooser = std::function<int(const std::vector<Text>& entries)>;
  HomonymChooser ChooseHomonym;
  static HomonymChooser& DefaultHomonymChooser();

  // --- Tense conjugation ---
  // The forms of a tense of the current word, each followed by "/"; empty for
  // a tense id the word class does not have. A form that cannot be built (a
  // bad macro, variables that refer to each other) comes out as a not-used
  // form holding the message, which ConjugationErrors also lists.
  Text ConjugateTense(int32_t tense, const Text& word, bool reset);
  bool SelectTense(int32_t tense);
  Text ApplyTenseCode();
  Text ExpandMacros(const Text& text, int form) const;
  Text ExpandRoot(const Text& text, const Text& root) const;
  Text ExpandWordClassMacro(const Text& text, const Text& className, int form) const;
  Text WordClassItem(const Text& className, int64_t id, int64_t type) const;
  Text ExpandVariable(const Text& text) const;
  Text ExpandAllVariables(Text text) const;
  std::vector<Text> ConjugationErrors;

  // --- Form output ---
  // One column of a form as HTML spans (column 0 is the pronoun column).
  WideText FormatColumn(const Text& form, int column) const;
  // One alternative: its form class (0-4) and its display text.
  std::pair<int, WideText> FormatAlternative(const Text& text, bool native) const;
  std::pair<int, WideText> RomanAlternative(Text text) const;
  std::pair<int, WideText> NativeAlternative(Text text) const;

  // --- State ---
  TTransducer Transducer;
  TVerb CurrentWord;
  pugi::xml_node LanguageNode;
  std::vector<Text> FileLanguages;
  std::vector<Text> TenseLines;
  Text WordClass;
  std::vector<Text> Paradigms;
  std::vector<Text> WordList;
  std::vector<Text> Variables;
  std::vector<Text> PreprocessTable;
  int32_t CurrentTense = -1;
  int32_t CurrentFormCount = 0;
  int32_t MaxCommands = 0;
  TTransliterator Ime;
  TTransliterator ImeNative;
  TImageType Image;
  TVersionInfo EngineVersion{1, 0, 5, "1.0.5"};
  TFileInfo FileInfo;
  TLanguageInfo Info;
  XmlDefinitionDocument Document;
  bool Heuristic = true;
  Text HtmlTemplate;
  // Why the last compilation stopped ("file:line: <element>: message"), and
  // the transliteration entries it left out; empty when all went well.
  Text CompileError;
  std::vector<Text> TableErrors;

 private:
  void ScanSections();
  void ReadInfo(const Text& className);
  void ReadWordClasses(const Text& className);
  pugi::xml_node WordClassNode() const;
  std::vector<Text> ReadTableLines(pugi::xml_node table) const;
};

}  // namespace tamlor

namespace tamlor {

// The order of a word list: by the word (the first TAB field), compared
// without regard to case under the user's collation; homonyms keep the order
// of the file. Lookups compare words with CompareListedWords.
void SortWordList(std::vector<Text>& lines);
int CompareListedWords(const Text& a, const Text& b);

}  // namespace tamlor

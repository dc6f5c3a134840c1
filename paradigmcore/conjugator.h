// The engine of the paradigm-class library: the table of its fourteen
// languages, the selection (which loads the language's resources into the
// TStochasticConjugator) and the form lists of the current verb, which the
// shared tense classes read through the verb object.
//
// Languages are numbered 1..14 (the `id` clients see); the object model's
// list positions are 0..13.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "objectmodel/bitmap.h"
#include "objectmodel/enginefront.h"
#include "paradigmcore/stochastic.h"

namespace tamlor::sto {

struct LangRec {
  const char* Name;
  const char* Code;  // ISO 639-3, upper case; empty for Russian
  const char* Family;
  const char* Layout;  // empty for Hebrew, built per verb
  const char* Description;
  const char* ResCode;
  bool RightToLeft;
};

inline constexpr int kLanguageCount = 14;
inline constexpr int kHebrew = 11;
extern const LangRec langrec[kLanguageCount];

// The verb object: the form lists of the current verb (entry i is form
// number i) and the tense rows of the layout they are shown in.
class TParadigmVerb : public TBaseverb {
 public:
  explicit TParadigmVerb(std::string dataFolder) : TBaseverb(std::move(dataFolder)) {}

  // Takes the verb's form lists and layout ("Group(entry&entry)|...", an
  // entry a form number or caption:form number) and its type id.
  void Fill(std::vector<std::u16string> forms, const std::u16string& layout, int typeId,
            const std::u16string& word, bool known, bool rightToLeft);
  const std::vector<std::u16string>& Forms() const { return forms_; }

  // The 8-bit entry point of the verb object; the library uses Fill.
  void SetWord(int languageId, int partOfSpeech, const Text& word) override;
  int TenseRowCount(int formNumber) override;
  int TenseColumnCount(int) override { return 1; }
  WideText TenseCell(int formNumber, int row, int column) override;
  WideText TenseCellHtml(int formNumber, int row, int column) override;
  // A one-column table of the form list, right to left for such languages.
  WideText TenseHtml(int formNumber) override;
  bool PageExists(int) override { return false; }
  WideText GetPage() override { return {}; }
  // The tense rows as wide text: Hebrew group names are in Hebrew script.
  WideText GetTensesRaw() const override;

 private:
  std::u16string FormList(int formNumber) const;

  std::vector<std::u16string> wideRows_;

  std::vector<std::u16string> forms_;
  std::map<int, std::u16string> captions_;
  bool rightToLeft_ = false;
};

// Reverse lookup for the morphology objects: a form put is led back at once
// to the verbs of the current language it may belong to, one guess line
// "verb[100%]" each (UTF-8), then an empty line: there is no nearest verb.
class TParadigmMorpho : public TBaseMorpho {
 public:
  explicit TParadigmMorpho(TStochasticConjugator& engine) : engine_(engine) {}

  // Every language of the table is implemented.
  void SetLanguage(int id) override;
  void SetInflection(const WideText& form) override;
  // The form is not given back.
  WideText GetInflection() override { return {}; }
  Text GetGuessList() override { return guesses_; }
  WideText ToWide(const Text& field) override { return Utf8ToUtf16(field); }

 private:
  TStochasticConjugator& engine_;
  Text guesses_;
};

class TConjugator : public TEngineFront {
 public:
  // Resources come from the lookup (the library's own table in the library).
  TConjugator(std::string dataFolder, TStochasticConjugator::ResourceLookup lookup);

  int LanguageCount() override { return kLanguageCount; }
  // List position 0..13 selects language number position + 1, loading its
  // resources; a language the library has no resources for is selected
  // with no verbs. Throws std::out_of_range outside the list; throws
  // std::runtime_error when a resource is missing or damaged, and then the
  // previous language stays selected and loaded, whole.
  void SelectLanguage(int index) override;
  // An Item outside the list selects nothing: the language selected before
  // stays.
  void SelectItem(int index) override;
  // The language number 1..14; 0 before any selection.
  int GetLanguageId() override { return number_; }
  int IndexOfCode(const Text& code) override;

  Text GetLanguageName() override;
  Text GetSilCode() override;
  Text GetFamily() override;
  WideText GetSummary() override;
  // The Windows primary language id of the language, for the collation of
  // its list; 0 for a language without one.
  int GetNlsLangId() override;
  // The lists are in code-point order: the program sorts them by the
  // language's collation.
  bool IsSorted() override { return false; }
  bool IsRightToLeft() override;
  // The Russian row, without a code, is not listed.
  bool IsListedInXml() override;
  std::optional<double> GetLanguageDate() override { return 38353.0; }  // 1 January 2005
  Text GetReferences() override { return {}; }
  WideText GetLanguageHtml() override { return {}; }

  int PartOfSpeechCount() override { return 1; }
  Text GetPartOfSpeechName(int) override { return "verbs"; }
  // A verb may be typed (a word that is not listed is not conjugated).
  bool IsHeuristic(int) override { return true; }
  // Words are the verb list; positions are 1-based, texts UTF-8.
  int WordCount(int partOfSpeech) override;
  Text GetWordAt(int partOfSpeech, int position) override;
  // The 0-based class of the verb.
  int GetWordType(int partOfSpeech, int position) override;
  WideText WordToUnicode(const Text& word) override { return Utf8ToUtf16(word); }
  WideText GetWideWordAt(int partOfSpeech, int position) override;

  void SetHtmlFolder(const Text& folder) override { htmlFolder_ = folder; }
  const std::string& HtmlFolder() const { return htmlFolder_; }
  const std::string& GetDataFolder() const { return dataFolder_; }
  WideText GetConfiguration() override { return {}; }
  void SetConfiguration(const WideText&) override {}
  WideText GetCopyright() override;
  std::optional<int32_t> GetListColor() override { return 8421631; }  // $8080FF, a light red

  void SetPartOfSpeech(int) override {}
  void SetWord(const WideText& word) override;
  WideText GetWordName() override { return word_; }
  WideText GetWordNameW() override { return word_; }
  TBaseverb& WordVerb() override { return verb_; }

  bool VerbExists() const { return known_; }
  int GetTypeId() const { return class_ + 1; }
  // Groups of the current layout (the verb's for Hebrew); 0 / empty before
  // any selection.
  int TenseGroupCount() const;
  std::u16string GetTenseGroup(int i) const;
  const std::vector<std::u16string>& FormLists() const { return verb_.Forms(); }

  // Draws the current language's flag; leaves the bitmap empty before any
  // selection or when the library has no flag for it.
  void GetFlagBitmap(TBitmap& bitmap) const;
  // The flag as a new bitmap file in the HTML folder, else the data folder.
  bool HasFlagImages() override { return true; }
  Text WriteFlagImage() override;
  TBaseMorpho& Morpho() override { return morpho_; }

  TStochasticConjugator& Engine() { return engine_; }

 private:
  const LangRec* Current() const;
  std::u16string CurrentLayout() const;

  int number_ = 0;
  std::u16string word_;
  int class_ = -1;
  bool known_ = false;
  std::string dataFolder_;
  std::u16string verbLayout_;
  std::string htmlFolder_;
  TStochasticConjugator::ResourceLookup lookup_;
  TStochasticConjugator engine_;
  TParadigmMorpho morpho_{engine_};
  TParadigmVerb verb_;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace tamlor::sto

// The engine of the selvan8xml library behind the object model: one per root
// object. It opens the language-definition file a client names, lists and
// selects its languages, serves their word classes, word lists, summaries,
// books and description pages, and owns the XML engine that its verb object
// conjugates with.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kernel/baseconjugator.h"
#include "objectmodel/enginefront.h"
#include "xmlcore/tamlor_xmlverb.h"

namespace tamlor::xmllib {

class TConjugator;

// The morphology of a file language: it guesses nothing, but keeps the form
// put last in the file's spelling, read as the verb names are and shown back
// in the language's letters.
class TXmlMorpho : public TBaseMorpho {
 public:
  explicit TXmlMorpho(TConjugator& owner) : owner_(owner) {}
  void SetInflection(const WideText& form) override;
  WideText GetInflection() override;

 private:
  TConjugator& owner_;
};

class TConjugator : public TBaseConjugator, public TEngineFront {
 public:
  // dataFolder ends with "/".
  explicit TConjugator(std::string dataFolder);

  TXMLVerb& Engine() { return *xml_; }

  // Opens the language file at the path (UTF-16). A path where no file is
  // leaves the root without languages; a file that does not read raises and
  // the languages of the previous file stay.
  void SetStringData(const WideText& path) override;

  int LanguageCount() override { return TBaseConjugator::LanguageCount(); }
  // A position outside the list, or a language whose definition does not
  // read, raises and leaves the selection as it was.
  void SelectLanguage(int index) override;
  int GetLanguageId() override { return TBaseConjugator::GetLanguageId(); }
  int IndexOfCode(const Text& code) override;

  Text GetLanguageName() override;
  Text GetSilCode() override { return xml_->Info.Code; }
  Text GetFamily() override { return xml_->Info.Family; }
  WideText GetSummary() override;
  int GetNlsLangId() override { return 0; }
  bool IsSorted() override { return true; }
  Text GetReferences() override;
  // The latest of the language's modified and created dates and the file's
  // modified and created dates (texts that are no "d.m.yyyy" date skipped).
  std::optional<double> GetLanguageDate() override;
  // Writes the language's pictures into the HTML folder and returns the page.
  WideText GetLanguageHtml() override;

  int PartOfSpeechCount() override;
  Text GetPartOfSpeechName(int id) override;
  bool IsHeuristic(int id) override;
  int WordCount(int partOfSpeech) override;
  Text GetWordAt(int partOfSpeech, int position) override;
  int GetWordType(int partOfSpeech, int position) override;
  WideText WordToUnicode(const Text& word) override;
  bool IsListedWord(const Text& word);

  int CountryCount() override;
  WideText GetCountryName(int index) override;

  void SetHtmlFolder(const Text& folder) override { TBaseConjugator::SetHtmlFolder(folder); }
  WideText GetConfiguration() override { return {}; }
  void SetConfiguration(const WideText&) override {}
  WideText GetFilter() override { return u"Tamlor XML language extension|*.xml"; }
  WideText GetCopyright() override;
  std::optional<int32_t> GetListColor() override { return 6723840; }  // $669900, a green

  void SetPartOfSpeech(int id) override { TBaseConjugator::SetPartOfSpeech(id); }
  void SetWord(const WideText& word) override { TBaseConjugator::SetWord(word); }
  WideText GetWordName() override { return GetWord(); }
  WideText GetWordNameW() override { return WordToUnicode(GetInternalWord()); }
  TBaseverb& WordVerb() override { return Verb(); }
  TBaseMorpho& Morpho() override { return morpho_; }

  // Loads the word class of that published position and its word list
  // (nothing when it is loaded already).
  void SelectPartOfSpeech(int id);
  // The flag of the current language as a bitmap file in the HTML folder
  // (the data folder when that does not exist); empty when it has no flag.
  bool HasFlagImages() override { return true; }
  Text WriteFlagImage() override;

 protected:
  // The typed word in the file's spelling: the letters of its "ime" table
  // typed as the page shows them, the rest as Windows-1252.
  Text TypedWord(const WideText& word) override;

 private:
  friend class TXmlMorpho;
  std::unique_ptr<TXMLVerb> xml_;
  TXmlMorpho morpho_{*this};
  int loadedClass_ = -1;
  std::vector<Text> wordList_;  // line 0 empty, then the words of the loaded class
};

}  // namespace tamlor::xmllib

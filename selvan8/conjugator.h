// The engine of the selvan8 library: the 65 built-in languages (those whose
// unit code is not empty), their names, codes, families and summaries, their
// verb lists from "verb.db", their reference books from the library's
// resources, and the options file. One engine exists per root object.
//
// The state (language list, current language, word, folders, verb object)
// is that of TBaseConjugator; TEngineFront is what the object model asks.
// Where both bases name the same operation, TConjugator answers it once.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "kernel/baseconjugator.h"
#include "kernel/code_pages.h"
#include "kernel/text.h"
#include "objectmodel/bitmap.h"
#include "objectmodel/configuration.h"
#include "objectmodel/enginefront.h"
#include "selvan8/morpho.h"

namespace tamlor {

class TConjugator : public TBaseConjugator, public TEngineFront {
 public:
  // dataFolder ends with "/". Reads the options, opens "verb.db" of the
  // folder and, only when it opens, offers every language with a unit code,
  // in ascending order of id. A missing folder or database is no error: the
  // library then offers no language.
  explicit TConjugator(std::string dataFolder);

  int LanguageCount() override { return TBaseConjugator::LanguageCount(); }
  // Checks the range first, so that -1 fails also before any selection.
  void SelectLanguage(int index) override;
  int GetLanguageId() override { return TBaseConjugator::GetLanguageId(); }
  int IndexOfCode(const Text& code) override;

  Text GetLanguageName() override;
  Text GetSilCode() override;
  Text GetFamily() override;
  WideText GetSummary() override;
  int GetNlsLangId() override;
  bool IsSorted() override;
  bool IsRightToLeft() override;
  Text GetReferences() override;
  WideText GetLanguageHtml() override;

  int GetPopulation() override { return TBaseConjugator::GetPopulation(); }
  int GetNlsSubLangId() override { return TBaseConjugator::GetNlsSubLangId(); }
  int GetNlsSortId() override { return TBaseConjugator::GetNlsSortId(); }
  // The countries where the current language is spoken, from the library's
  // list of places (resource "PLACES").
  int CountryCount() override;
  WideText GetCountryName(int index) override;
  int PartOfSpeechCount() override { return TBaseConjugator::PartOfSpeechCount(); }
  Text GetPartOfSpeechName(int id) override { return TBaseConjugator::GetPartOfSpeechName(id); }
  int GetPartOfSpeechId(int id) override { return TBaseConjugator::GetPartOfSpeechId(id); }
  void SetStringData(const WideText& text) override { TBaseConjugator::SetStringData(text); }

  int WordCount(int partOfSpeech) override;
  Text GetWordAt(int partOfSpeech, int position) override;
  int GetWordType(int partOfSpeech, int position) override;
  WideText WordToUnicode(const Text& word) override;

  // The current word as shown back to the user: as typed when it is a known
  // verb of the language, else its accented spelling from "accent.db" when
  // that file knows it, else as typed.
  WideText GetWordName() override;
  // The display form of the current word in the language's transcription.
  WideText GetWordNameW() override;
  void SetPartOfSpeech(int id) override { TBaseConjugator::SetPartOfSpeech(id); }
  void SetWord(const WideText& word) override { TBaseConjugator::SetWord(word); }
  TBaseverb& WordVerb() override { return Verb(); }
  TBaseMorpho& Morpho() override { return morpho_; }

  void SetHtmlFolder(const Text& folder) override { TBaseConjugator::SetHtmlFolder(folder); }
  // The HTML folder (the default one beside the data folder when none was
  // set), ending with "/".
  Text HtmlFolder();
  // The flag of the current language from the library's flag list; the
  // bitmap stays empty for a language without a flag.
  void GetFlagBitmap(TBitmap& bitmap);
  // A new flag file (WriteFlagFile) in the HTML folder, or in the data folder
  // when the HTML folder does not exist; for a language without a flag, a
  // fresh name under which no file exists.
  bool HasFlagImages() override { return true; }
  Text WriteFlagImage() override;
  WideText GetConfiguration() override;
  void SetConfiguration(const WideText& text) override;
  WideText GetCopyright() override;

  // Reads the options file into the language modules' option flags.
  void LoadConfiguration();

  // Writes every picture an HTML text refers to (<IMG SRC="name">) from the
  // library's resources into the HTML folder set by the client.
  void ExtractHtmlImages(const Text& html);
  // Writes one picture resource (the file name with "." replaced by "_") as a
  // file into the HTML folder; nothing when the library has no such resource
  // or the name is not a plain file name (a folder part or ".." in it).
  void ExtractImageResource(const Text& fileName);

 private:
  ConfigurationLocation configuration_;
  // Flag file names are drawn from it; seeded when the engine is made.
  std::mt19937 random_{std::random_device{}()};
  TMorpho morpho_;
};

}  // namespace tamlor

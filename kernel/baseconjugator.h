// The engine state behind one root object of a core library: the offered
// languages, the current language, part of speech and word, the data and
// HTML folders, and the verb object that holds the results for the current
// word. Each core library derives its TConjugator from it, fills the language
// list and supplies its own verb object; the object model's classes call the
// operations below (the virtual ones are those a library answers its own way).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kernel/baseverb.h"
#include "kernel/code_pages.h"
#include "kernel/text.h"

namespace tamlor {

class TBaseConjugator {
 public:
  // Makes the library's verb object for a data folder.
  using VerbFactory = std::function<std::unique_ptr<TBaseverb>(const std::string& dataFolder)>;

  // dataFolder ends with "/". The verb object comes from makeVerb and is
  // linked back to this engine. No language is selected yet.
  TBaseConjugator(std::string dataFolder, const VerbFactory& makeVerb);
  virtual ~TBaseConjugator();
  TBaseConjugator(const TBaseConjugator&) = delete;
  TBaseConjugator& operator=(const TBaseConjugator&) = delete;

  const std::string& GetDataFolder() const { return dataFolder_; }
  // Extra data a client hands over; this library takes none.
  virtual void SetStringData(const WideText& text);

  // Makes list entry index the current language and sets the verb object's
  // type id to -1, so that nothing about the previous word shows until the
  // next SetWord (the word itself stays). Selecting the current index again
  // does nothing. Throws std::out_of_range for an index outside the list and
  // std::invalid_argument for an entry that is not a decimal number; the
  // selection is then unchanged.
  virtual void SelectLanguage(int index);
  int LanguageCount() const { return static_cast<int>(languages_.size()); }
  // Position of the current language in the list, -1 before any selection.
  int GetLanguageIndex() const { return currentIndex_; }
  // Id of the current language, 0 before any selection.
  int GetLanguageId() const { return currentId_; }
  const std::vector<Text>& Languages() const { return languages_; }

  virtual int GetPopulation() { return 0; }
  virtual int CountryCount() { return 0; }
  virtual WideText GetCountryName(int /*index*/) { return {}; }
  virtual int GetNlsSubLangId() { return 0; }
  virtual int GetNlsSortId() { return 0; }
  virtual int PartOfSpeechCount() { return 1; }
  virtual Text GetPartOfSpeechName(int /*id*/) { return "Verbs"; }
  virtual int GetPartOfSpeechId(int index) { return index; }

  // The part of speech the next SetWord passes on.
  void SetPartOfSpeech(int id) { partOfSpeech_ = id; }
  int GetPartOfSpeech() const { return partOfSpeech_; }
  // Turns the typed word into the language's notation (TypedWord), then
  // stores it and sets it on the verb object with the current language and
  // part of speech. A word the notation cannot hold is refused (TypingError)
  // and the last word stays.
  void SetWord(const WideText& word);
  const WideText& GetWord() const { return word_; }
  // The last word in the language's notation.
  const Text& GetInternalWord() const { return internalWord_; }

  // The folder for pictures and files written for the pages: the one a client
  // set, else the folder "html/" beside the data folder.
  Text GetHtmlFolder() const;
  void SetHtmlFolder(const Text& folder) { htmlFolder_ = folder; }

  TBaseverb& Verb() { return *verb_; }
  const TBaseverb& Verb() const { return *verb_; }

 protected:
  // The typed word in the notation of the current language (typing.h).
  virtual Text TypedWord(const WideText& word);

  std::vector<Text> languages_;  // offered language ids in decimal, in client order
  std::string dataFolder_;
  int currentIndex_ = -1;
  int currentId_ = 0;
  WideText word_;
  Text internalWord_;
  int partOfSpeech_ = 0;
  Text htmlFolder_;
  std::unique_ptr<TBaseverb> verb_;
};

}  // namespace tamlor

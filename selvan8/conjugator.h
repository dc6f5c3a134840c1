// The engine of the selvan8 library: the 65 built-in languages (those whose
// unit code is not empty), their names, codes, families and summaries, their
// verb lists from "verb.db", their reference books from the library's
// resources, and the options file. One engine exists per root object.
#pragma once

#include <string>
#include <vector>

#include "kernel/pstring.h"
#include "kernel/unidefs.h"
#include "objectmodel/configuration.h"
#include "objectmodel/enginefront.h"

namespace tamlor {

class TConjugator : public TEngineFront {
 public:
  // dataFolder ends with "/". Reads the options, opens "verb.db" of the
  // folder and, only when it opens, offers every language with a unit code,
  // in ascending order of id. A missing folder or database is no error: the
  // library then offers no language.
  explicit TConjugator(std::string dataFolder);

  int LanguageCount() override { return static_cast<int>(languages_.size()); }
  void SelectLanguage(int index) override;
  int GetLanguageId() override { return currentId_; }
  int IndexOfCode(const Text& code) override;

  Text GetLanguageName() override;
  Text GetSilCode() override;
  Text GetFamily() override;
  WideText GetSummary() override;
  int GetNlsLangId() override;
  bool IsSorted() override;
  Text GetReferences() override;
  WideText GetLanguageHtml() override;

  int WordCount(int partOfSpeech) override;
  Text GetWordAt(int partOfSpeech, int position) override;
  int GetWordType(int partOfSpeech, int position) override;
  WideText WordToUnicode(const Text& word) override;

  void SetHtmlFolder(const Text& folder) override { htmlFolder_ = folder; }
  WideText GetConfiguration() override;
  void SetConfiguration(const WideText& text) override;
  WideText GetCopyright() override;

  // Reads the options file into the language modules' option flags.
  void LoadConfiguration();
  const std::string& GetDataFolder() const { return dataFolder_; }
  // The folder set through SetHtmlFolder, else "html/" beside the data folder.
  Text GetHtmlFolder() const;
  int GetLanguageIndex() const { return currentIndex_; }

  // Writes every picture an HTML text refers to (<IMG SRC="name">) from the
  // library's resources into the HTML folder set by the client.
  void ExtractHtmlImages(const Text& html);
  // Writes one picture resource (the file name with "." replaced by "_") as a
  // file; nothing when the library has no such resource.
  void ExtractImageResource(const Text& fileName);

 private:
  std::vector<Text> languages_;  // offered language ids in decimal, in list order
  std::string dataFolder_;
  int currentIndex_ = -1;
  int currentId_ = 0;
  Text htmlFolder_;
  ConfigurationLocation configuration_;
};

}  // namespace tamlor

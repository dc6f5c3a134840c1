// The verb object of the selvan8xml library: the current word of an
// XML-defined language, its tense rows, each tense as cells or an HTML table,
// and the verb page when the word class has a template.
#pragma once

#include <vector>

#include "kernel/baseverb.h"
#include "xmlcore/tamlor_xmlverb.h"

namespace tamlor::xmllib {

class TMyVerb : public TBaseverb {
 public:
  explicit TMyVerb(std::string dataFolder) : TBaseverb(std::move(dataFolder)) {}
  void SetEngine(TXMLVerb* engine) { engine_ = engine; }

  void SetWord(int languageId, int partOfSpeech, const Text& word) override;
  int TenseRowCount(int tense) override;
  int TenseColumnCount(int tense) override;
  WideText TenseCell(int tense, int row, int column) override;
  WideText TenseCellHtml(int tense, int row, int column) override;
  WideText TenseHtml(int tense) override;
  bool PageExists(int partOfSpeech) override;
  WideText GetPage() override;

  // The forms of a tense of the current word, cached for the last tense.
  const Text& GetTenseText(int tense);

 private:
  std::vector<Text> Rows(int tense);

  TXMLVerb* engine_ = nullptr;
  Text storedWord_;
  int cachedTense_ = -1;
  Text cachedText_;
  // The engine's word as this object set it: listing word types sets other
  // words in the engine, so it is put back before a tense is built.
  TVerb engineWord_;
  std::vector<Text> engineVariables_;
};

}  // namespace tamlor::xmllib

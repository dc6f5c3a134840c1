// The state of the word-form analyser (reverse lookup) behind a core
// library's morphology object: the form to analyse, its language and part of
// speech, and whether analysis is offered for the language. Each library
// derives its TMorpho from it and adds the analysis.
#pragma once

#include "kernel/pstring.h"

namespace tamlor {

class TBaseMorpho {
 public:
  TBaseMorpho() = default;
  virtual ~TBaseMorpho() = default;

  void SetLanguage(int id) { languageId_ = id; }
  int GetLanguage() const { return languageId_; }
  bool Implemented() const { return implemented_; }
  void SetPartOfSpeech(int id) { partOfSpeech_ = id; }
  int GetPartOfSpeech() const { return partOfSpeech_; }
  void SetWordForm(const Text& form) { wordForm_ = form; }
  const Text& GetWordForm() const { return wordForm_; }

 protected:
  bool implemented_ = false;  // word-form analysis is offered for the language
  int partOfSpeech_ = 0;
  int languageId_ = 0;
  Text wordForm_;
};

}  // namespace tamlor

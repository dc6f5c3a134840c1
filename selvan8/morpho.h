// The analyser of this library's engine: the guess list of the form put last
// comes from the deconjugation over the built-in rule table.
//
// The list depends only on the language id, the form, the verb database and
// the rules, so the last list is kept by (language id, form): reading the
// count, the nearest verb and each guess runs the deconjugation once.
#pragma once

#include "kernel/text.h"
#include "objectmodel/basemorpho.h"
#include "selvan8/deconjugation_table.h"

namespace tamlor {

class TMorpho : public TBaseMorpho {
 public:
  TMorpho();
  // rules must outlive the analyser (tests pass fixture tables).
  explicit TMorpho(const TEvalResource& rules);

  // Implemented for the languages that have deconjugation rules.
  void SetLanguage(int id) override;
  Text GetGuessList() override;
  // The verbs in the language's letters, as its verb list shows them.
  WideText NameToWide(const Text& name) override;

  // Drops the kept list (the verb database changed).
  void ForgetGuesses() { cached_ = false; }

 private:
  const TEvalResource& rules_;
  bool cached_ = false;
  int cachedId_ = 0;
  Text cachedForm_;
  Text cachedList_;
};

// True for the language ids whose analysers have deconjugation rules.
bool HasDeconjugationRules(int id);

}  // namespace tamlor

/*
 * Turns the guess lines of the current word into one text with a line break after each, and keeps
 * the last result. SetLanguage decides from the language's descriptor whether the analyser counts
 * as implemented.
 */
#include "selvan8/morpho.h"

#include <vector>

#include "kernel/language_registry.h"
#include "kernel/tamlor_unicode.h"
#include "languages/registry.h"
#include "selvan8/deconjugator.h"

namespace tamlor {

bool HasDeconjugationRules(int id) {
  // Registration comes first so that the lookup can find the built-in languages.
  RegisterBuiltInLanguages();
  const LanguageDescriptor* d = FindLanguageDescriptor(id);
  return d && d->reverseLookup;
}

TMorpho::TMorpho() : TMorpho(TEvalResource::BuiltIn()) {}

TMorpho::TMorpho(const TEvalResource& rules) : rules_(rules) { Implemented = 1; }

void TMorpho::SetLanguage(int id) {
  LanguageId = id;
  Implemented = HasDeconjugationRules(id) ? 1 : 0;
}

WideText TMorpho::NameToWide(const Text& name) { return TranscriptionToUnicode(LanguageId, name); }

Text TMorpho::GetGuessList() {
  // A changed Word or LanguageId misses here by itself; a changed database needs ForgetGuesses.
  if (cached_ && cachedId_ == LanguageId && cachedForm_ == Word) return cachedList_;
  std::vector<Text> lines;
  GuessLemmas(rules_, LanguageId, Word, lines, true, false);
  Text list;
  for (const Text& line : lines) list.append(line).append("\r\n");
  cached_ = true;
  cachedId_ = LanguageId;
  cachedForm_ = Word;
  cachedList_ = std::move(list);
  return cachedList_;
}

}  // namespace tamlor

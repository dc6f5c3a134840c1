// The Swahili verb (language id 45): an invariable stem after a subject
// prefix and a tense marker; the compound tenses put a form of kuwa before
// the main verb.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::C_swa {
Text GetRule(int Model);
}  // namespace tamlor::C_swa

namespace tamlor::Taiv_swa {

// Fills Stem (a leading hyphen dropped), Model, Rule and FoundInDatabase; a
// verb the list lacks gets model 1 when it ends in "a", 2 after another
// vowel, else 0 (no forms).
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// "ku" + stem (one item).
Text Infinitive(TVerbRecord rec);
// Mood 0: present (Compound 0), perfect (1); Mood 1: the bare stem.
Text Present(TVerbRecord rec);
// Past, pluperfect and the past continuous.
Text Past(TVerbRecord rec);
// Future, future perfect and the future continuous.
Text Future(TVerbRecord rec);
// Persons 2 and 5 only.
Text Imperative(TVerbRecord rec);

const LanguageDescriptor& Descriptor();
void Register();

}  // namespace tamlor::Taiv_swa

// A made-up language, Fakish (id 119), added the way a new language module
// is: everything it has lives in this folder, and a test registers it with
// one line (ScopedLanguage fakish(FakishDescriptor());).
#pragma once

#include "kernel/language_descriptor.h"

namespace tamlor::Taiv_fak {

inline constexpr int kLanguage = 119;

// Every word ending in "ar" is a verb of model 1; its stem is the word without "ar".
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);
Text Present(TVerbRecord rec);
Text Past(TVerbRecord rec);
Text Infinitive(TVerbRecord rec);
Text Participle(TVerbRecord rec);

const LanguageDescriptor& FakishDescriptor();

}  // namespace tamlor::Taiv_fak

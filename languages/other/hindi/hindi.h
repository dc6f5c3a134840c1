// What Urdu and Tamil share with Hindi: the numbered tenses and the pronoun
// column laid out the same way.
#pragma once

#include <utility>

#include "kernel/language_descriptor.h"
#include "kernel/pronoun_column.h"

namespace tamlor::languages {

// The language's own routines the shared hooks call: its tenses by number
// and its converter of a pronoun to its own script.
using NumberedTenseRoutine = Text (*)(TVerbRecord rec, int n);

// Codes 41 to 244: the tenses by number, 100 and above compound.
Text HindiNumberedTense(TVerbRecord rec, int code, NumberedTenseRoutine numbered);
// The pronoun column; codes 100 to 200 show the pronouns in the own script.
void HindiPronouns(PronounColumn& column, TextRoutine toScript);

// The descriptor hooks of a language with these routines.
template <NumberedTenseRoutine Numbered>
Text HindiNumberedTenseBy(TVerbRecord rec, int code) {
  return HindiNumberedTense(std::move(rec), code, Numbered);
}
template <TextRoutine ToScript>
void HindiPronounsWith(PronounColumn& column) {
  HindiPronouns(column, ToScript);
}

}  // namespace tamlor::languages

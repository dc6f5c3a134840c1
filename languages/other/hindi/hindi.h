// What Urdu and Tamil share with Hindi: the numbered tenses and the pronoun
// column laid out the same way.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/pronoun_column.h"

namespace tamlor::languages {

Text HindiNumberedTense(TVerbRecord rec, int code);
void HindiPronouns(PronounColumn& column);

}  // namespace tamlor::languages

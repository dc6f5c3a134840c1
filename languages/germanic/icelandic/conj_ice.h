// The Icelandic view of the kernel services (language 28): the rule table, the
// ending list and the verb list with the language fixed, and the joining of
// the middle-voice ending "st" to a form.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_ice {

inline constexpr int kLanguage = 28;

// The rule string of a model (the Icelandic rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Icelandic ending list.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;
// The listed (or guessed) model of the word, its own rule cut to a rule's
// length. The word is looked up as typed, with nothing appended: a listed
// "word + s" is another verb.
int LookUpVerb(std::string_view word, Text& rule, bool& found);

// form + ending, where a final "ur", "rð", "st" or "tt" (else a final "r",
// "ð", "s", "t" or "d") gives way to the ending and is marked "+":
// kallar + st = kalla+st, skaut + st = skau+st, kalla + st = kallast.
Text AttachEnding(std::string_view form, std::string_view ending);

// AttachEnding with "st" on every ";"-alternative of the form.
Text AddMiddleVoice(std::string_view form);

}  // namespace tamlor::Conj_ice

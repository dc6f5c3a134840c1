// Galician orthography and the Galician view of the kernel services: the
// joining of stem and ending with its spelling changes, the reflexive
// pronoun after a form, the ending class of an infinitive, and accessors that
// fix language 6.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_gal {

inline constexpr int kLanguage = 6;

// The rule string of a model (the Galician rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Galician ending list.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;
// A Galician pronoun; with reflexive 1 the reflexive row ("me", "te", ...).
Text GetPronoun(int reflexive, int person);
// The reflexive pronoun of the person when the flag is set, else empty.
Text ReflexivePronoun(int reflexive, int person);
// The form with the reflexive pronoun after it (lavo -> lavome); person 4
// loses its last letter first (lavamos -> lavamonos). Each alternative of the
// form gets the pronoun. Without the flag the form comes back unchanged.
Text AppendReflexive(std::string_view form, int reflexive, int person);

// Stem + ending with the Galician spelling changes: in class 1 before e or
// i, z -> c, g -> gu, c -> qu, gu -> gü; in classes 2, 3 and 6 before any
// other letter (or none), c -> z, g -> j, gu -> g, qu -> c, qü -> qu,
// gü -> gu, where an own item P{>ü} keeps gu and qu. A changed stem gets
// "+" in front. Class 6 (stressed i) writes an ending's first i as "+í".
Text JoinStem(std::string_view stem, std::string_view ending, int verbClass,
              std::string_view ownRule);

// Verb-database lookup with the reflexive particle "-se": the model number;
// rule and found receive the entry's own rule (at most 240 characters) and
// whether the verb is listed.
int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found);

// Ending class of an infinitive: 1 -ar, 2 -er, -or, -ór, 3 -ir, 6 -ír; 0
// other.
int VerbClass(std::string_view infinitive);
// The infinitive ending of a class ("ar", "er", "ir"); empty for any other.
Text ClassEnding(int verbClass);

}  // namespace tamlor::Conj_gal

// Portuguese orthography and the Portuguese view of the kernel services: the
// joining of stem and ending with its spelling changes, the enclitic
// reflexive pronoun, the class of an infinitive ending, the person rewriting
// of model 92, and accessors that fix language 2.
#pragma once

#include <string_view>

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_por {

inline constexpr int kLanguage = 2;

// The rule string of a model (the Portuguese rule table's row).
inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
// Field `slot` of the Portuguese ending list (150 slots).
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;
// A Portuguese pronoun; with reflexive 1 the enclitic row ("-me" ... "-se").
Text GetPronoun(int reflexive, int person);
// The enclitic pronoun of a person for a reflexive verb, else empty.
Text ReflexivePronoun(int reflexive, int person);
// The form with the enclitic pronoun of a reflexive verb; person 4 loses its
// final s first (lavamos -> lavamo-nos). A verb that is not reflexive keeps
// the form as it is.
Text AttachPronoun(std::string_view form, int reflexive, int person);

// Stem + ending with the Portuguese spelling changes: in class 1 before e or
// i, c -> qu, g -> gu, c-cedilla -> c, gu -> gu-diaeresis; in classes 2 and 3
// before any other vowel, c -> c-cedilla, g -> j, gu -> g and qu -> c (unless
// the own rule's P item keeps the u); a changed stem gets "+" in front. A stem
// in -o before the ending "o" (abenco-o) gives the European and the Brazilian
// spelling by the option PortugueseOptions().orthography.
Text JoinStem(std::string_view stem, std::string_view ending, int verbClass,
              std::string_view ownRule);

// Verb-database lookup with the reflexive particle "-se": the model number;
// rule and found receive the entry's own rule (at most 240 characters) and
// whether the verb is listed.
int LookUpVerb(int languageId, std::string_view word, Text& rule, bool& found);

// Class code of an infinitive's ending: 1 -ar, 2 -er, -or and -o-circumflex-r,
// 3 -ir; 0 other.
int EndingClass(std::string_view word);
// The plain infinitive ending of a class ("ar", "er", "ir"); empty for 0.
Text ClassEnding(int verbClass);
// True for the models whose stem ends in a vowel that takes a written accent
// before some endings (moer, construir, sair ...).
bool AccentedModel(int model);

// Model 92: from person `first` on, every person's last "nsi" becomes that
// person's form of the pronoun (mmim, nti, nsi, nnos, nvos, nsi), marked
// irregular; the persons before `first` are empty.
Text RewriteNsi(std::string_view forms, int first);

}  // namespace tamlor::Conj_por

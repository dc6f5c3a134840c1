// The Proto-Indo-European verb (language id 97): a root in the zero grade,
// shown in ten categories as the root, with its full grade where the model
// asks for it, joined to the person endings by a morpheme boundary ":".
// Laryngeals are written h1, h2, h3; "D" is the aspirated d of the endings.
#pragma once

#include "kernel/language_descriptor.h"
#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::C_pie {
Text GetRule(int Model);
}  // namespace tamlor::C_pie

namespace tamlor::Taiv_pie {

// Fills Stem, Model, Rule and FoundInDatabase; a root the list lacks gets
// model 0 and no forms.
void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec);

// The root form (code 20): one item.
Text Infinitive(TVerbRecord rec);

// Category `index` (the code less 100): 1-4 subjective imperfective,
// perfective, transitive middle and optative, 11-14 the same objective
// categories, 21 stative intransitive middle, 22 stative perfect. Six persons;
// empty for an index outside these.
Text NumberedTense(TVerbRecord rec, int index);

const LanguageDescriptor& Descriptor();
void Register();

}  // namespace tamlor::Taiv_pie

// The first steps of the analysis of the Germanic languages that conjugate
// only the verbs of their lists.
#pragma once

#include <cstdint>
#include <string_view>

#include "kernel/pstring.h"
#include "kernel/verb_record.h"

namespace tamlor::germanic {

// A language's lookup in its verb list: the model (0 for a verb the list
// lacks), the verb's own rule and whether the list has it.
using ListLookUp = int (*)(std::string_view word, Text& rule, bool& found);

// The stem as typed, no reflexive, and Model, Rule and FoundInDatabase from
// the list: model 0 (and VerbClass 0) for an empty word, an unlisted verb or a
// model out of range. True when the verb is conjugated.
inline bool ReadListedRecord(const Text& word, TVerbRecord& rec, ListLookUp lookUp) {
  rec.SetStem(word);
  rec.Reflexive = 0;
  Text rule;
  bool found = false;
  int model = rec.Stem.empty() ? 0 : lookUp(rec.Stem, rule, found);
  if (model < 0 || model > 255) model = 0;
  rec.SetRule(rule);
  rec.FoundInDatabase = found ? 1 : 0;
  rec.Model = static_cast<uint8_t>(model);
  if (rec.Model == 0) rec.VerbClass = 0;
  return rec.Model != 0;
}

}  // namespace tamlor::germanic

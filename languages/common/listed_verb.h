// The verb-list step of the analysis every language module makes: look the
// word up in the language's list and write what the list says into the
// record.
#pragma once

#include <cstdint>
#include <string_view>

#include "kernel/text.h"
#include "kernel/verb_record.h"

namespace tamlor::common {

// A language's lookup in its verb list: the model (0 for a verb the list
// lacks), the verb's own rule and whether the list has it.
using ListLookUp = int (*)(std::string_view word, Text& rule, bool& found);
// The same for a lookup that serves several languages by id.
using LanguageLookUp = int (*)(int languageId, std::string_view word, Text& rule, bool& found);

// The record's share of a lookup's answer: Model (0 for a model outside
// 0..255), Rule (cut to a rule's length) and FoundInDatabase. Gives Model.
inline int RecordListedVerb(int model, const Text& rule, bool found, TVerbRecord& rec) {
  rec.Model = static_cast<uint8_t>(model < 0 || model > 255 ? 0 : model);
  rec.SetRule(rule);
  rec.FoundInDatabase = found ? 1 : 0;
  return rec.Model;
}

// The word looked up with the language's lookup and the answer recorded
// (RecordListedVerb); the record's stem is left as it is, so `word` may be
// a view of it. Gives Model.
inline int AnalyseListedVerb(TVerbRecord& rec, ListLookUp lookUp, std::string_view word) {
  Text rule;
  bool found = false;
  const int model = lookUp(word, rule, found);
  return RecordListedVerb(model, rule, found, rec);
}
inline int AnalyseListedVerb(TVerbRecord& rec, LanguageLookUp lookUp, int languageId,
                             std::string_view word) {
  Text rule;
  bool found = false;
  const int model = lookUp(languageId, word, rule, found);
  return RecordListedVerb(model, rule, found, rec);
}

// The stem as typed, no reflexive, and the verb-list step (model 0, and
// VerbClass 0, for an empty word). True when the verb is conjugated.
inline bool ReadListedRecord(const Text& word, TVerbRecord& rec, ListLookUp lookUp) {
  rec.SetStem(word);
  rec.Reflexive = 0;
  if (rec.Stem.empty())
    RecordListedVerb(0, Text(), false, rec);
  else
    AnalyseListedVerb(rec, lookUp, rec.Stem);
  if (rec.Model == 0) rec.VerbClass = 0;
  return rec.Model != 0;
}

}  // namespace tamlor::common

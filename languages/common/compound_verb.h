// Unlisted compounds of listed verbs: a word the verb list lacks that is one
// of a language's prefixes followed by a listed verb with a model or rule of
// its own (contraponer, descrer, percórrer) conjugates as that verb.
#pragma once

#include <span>
#include <string_view>

#include "kernel/prefix.h"
#include "kernel/tamlor_strings.h"
#include "kernel/text.h"
#include "languages/common/listed_verb.h"

namespace tamlor::common {

// What a compound takes from its listed verb.
struct CompoundOfListedVerb {
  int model = 0;  // 0: the word is no such compound
  Text rule;      // the listed verb's own rule, its whole participles behind the prefix
  size_t prefixLength = 0;
};

// The listed verb's own rule as its compound reads it: items that give a
// whole participle (4a{>muerto}, 4b{>frito}) get the prefix in front.
inline Text CompoundRule(std::string_view rule, std::string_view prefix) {
  Text out;
  size_t start = 0;
  while (start < rule.size()) {
    size_t end = rule.find('/', start);
    if (end == std::string_view::npos) end = rule.size();
    Text item(rule.substr(start, end - start));
    if ((StartsWith(item, "4a{>") || StartsWith(item, "4b{>")) && item.size() > 4)
      item.insert(4, prefix);
    out += item;
    if (end < rule.size()) out += "/";
    start = end + 1;
  }
  return out;
}

// The first prefix (in the order given) the word begins with whose rest,
// at least minBase letters long, is a listed verb that is not on the model
// its ending gives or that has an own rule; none for a word shorter than
// that. `skipBases` are listed verbs that end words which are no compounds
// of theirs.
inline CompoundOfListedVerb FindCompoundOfListedVerb(
    int languageId, std::string_view word, std::span<const std::string_view> prefixes,
    LanguageLookUp lookUp, size_t minBase = 3, std::span<const std::string_view> skipBases = {}) {
  for (std::string_view prefix : prefixes) {
    if (!StartsWith(word, prefix) || word.size() < prefix.size() + minBase) continue;
    const std::string_view base = word.substr(prefix.size());
    bool skipped = false;
    for (std::string_view no : skipBases) skipped = skipped || base == no;
    if (skipped) continue;
    Text rule;
    bool found = false;
    const int model = lookUp(languageId, base, rule, found);
    if (!found || model <= 0) continue;
    if (rule.empty() && model == GuessModel(static_cast<uint32_t>(languageId), Text(base)))
      continue;
    return {model, CompoundRule(rule, prefix), prefix.size()};
  }
  return {};
}

// For a record whose word the list lacks: the model and rule of the listed
// verb it compounds (FindCompoundOfListedVerb), when there is one. True when
// the record took them.
inline bool TakeCompoundOfListedVerb(int languageId, std::string_view word, TVerbRecord& rec,
                                     std::span<const std::string_view> prefixes,
                                     LanguageLookUp lookUp, size_t minBase = 3) {
  if (rec.FoundInDatabase != 0) return false;
  const CompoundOfListedVerb compound =
      FindCompoundOfListedVerb(languageId, word, prefixes, lookUp, minBase);
  if (compound.model == 0) return false;
  RecordListedVerb(compound.model, compound.rule, false, rec);
  return true;
}

}  // namespace tamlor::common

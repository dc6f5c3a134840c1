// Work a language module keeps for the length of one request: the stems or
// forms one of its routines builds that another routine (or the same one for
// the other mood) would build again for the same verb. What is kept is
// dropped whenever the entry points' memory of the verb is (a new verb
// analysed, an option flag set between two calls, verb.db opened again, a
// module registered) and when the last RequestScope ends; outside a scope
// nothing is kept.
//
// A kept value may depend only on the record's fields other than Mood and
// TenseVariant, on the module's own tables and on the language's endings:
// never on an option flag (a code may put one for the length of its call) nor
// on any other state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "kernel/verb_record.h"

namespace tamlor {

// The key of the current request's memory; 0 when nothing may be kept.
uint64_t RequestMemoKey();

// A few values built from records, kept while the request lasts. Several
// slots: a compound tense alternates between the verb and its auxiliary.
template <class Value, size_t Slots = 4>
class RequestMemo {
 public:
  // The value kept for rec, else null.
  const Value* Find(const TVerbRecord& rec) {
    const uint64_t key = RequestMemoKey();
    if (key == 0) return nullptr;
    if (key != key_) {
      Drop(key);
      return nullptr;
    }
    for (Entry& e : entries_)
      if (e.value && SameInputs(e.rec, rec)) return &*e.value;
    return nullptr;
  }

  // Keeps value for rec (when anything may be kept) and returns it.
  const Value& Keep(const TVerbRecord& rec, Value value) {
    const uint64_t key = RequestMemoKey();
    if (key == 0) {
      scratch_ = std::move(value);
      return scratch_;
    }
    if (key != key_) Drop(key);
    Entry& e = entries_[next_];
    next_ = (next_ + 1) % Slots;
    e.rec = rec;
    e.value = std::move(value);
    return *e.value;
  }

 private:
  struct Entry {
    TVerbRecord rec;
    std::optional<Value> value;
  };
  static bool SameInputs(const TVerbRecord& a, const TVerbRecord& b) {
    return a.Model == b.Model && a.VerbClass == b.VerbClass && a.SubClass == b.SubClass &&
           a.Reflexive == b.Reflexive && a.Compound == b.Compound && a.LanguageId == b.LanguageId &&
           a.Auxiliary == b.Auxiliary && a.ExtraInfoNumber == b.ExtraInfoNumber &&
           a.FoundInDatabase == b.FoundInDatabase && a.Stem == b.Stem && a.Rule == b.Rule;
  }
  void Drop(uint64_t key) {
    for (Entry& e : entries_) e.value.reset();
    key_ = key;
    next_ = 0;
  }
  std::array<Entry, Slots> entries_{};
  uint64_t key_ = 0;
  size_t next_ = 0;
  Value scratch_{};
};

}  // namespace tamlor

// A module's view of its own rule table and ending list: the engine keeps
// both by language id, and each module binds the two readers to its id once,
//
//   inline constexpr auto& GetRule = common::RuleOf<kLanguage>;
//   inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;
//
// so that GetRule(model) and GetEnding(slot) read as plain functions (and can
// be passed as `Text (*)(int)`).
#pragma once

#include <cstdint>

#include "kernel/endings.h"
#include "kernel/rule_tables.h"
#include "kernel/text.h"

namespace tamlor::common {

// The rule string of a model: the row of the language's rule table.
template <int Language>
Text RuleOf(int model) {
  return GetModelRule(Language, static_cast<int16_t>(model));
}

// Field `slot` of the language's ending list.
template <int Language>
Text EndingOf(int slot) {
  return ::tamlor::GetEnding(Language, slot);
}

// The same for the lists read with a slot that may fall below 1: empty there.
template <int Language>
Text EndingFromOne(int slot) {
  return slot < 1 ? Text() : ::tamlor::GetEnding(Language, slot);
}

}  // namespace tamlor::common

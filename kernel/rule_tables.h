// Model rule tables: for each language with a rule table, the rule string of
// every model number. Each table is its own unit (C_esp, C_sar, ...) with one
// operation, GetRule, over constant rows; the rest of the engine reaches the
// tables only through GetModelRule, which picks the table by language id.
//
// Adding a table: write its unit (languages/<family>/<language>/c_<unit>.cpp
// defining tamlor::C_<unit>::GetRule) and point the ruleTable field of the
// language's descriptor at it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernel/routine_types.h"
#include "kernel/text.h"

namespace tamlor {

// The rule string of a model number in a language's rule table; empty when the
// language has no table or the table has no rule for the model.
Text GetModelRule(int Language, int16_t Model);
// The same without a copy; the text stays until a module or descriptor is
// registered.
const Text& ModelRule(int Language, int16_t Model);

// One row of a rule table.
struct RuleRow {
  int Model;
  const char* Rule;  // Windows-1252 bytes
};

// A table's operation (RuleTable, routine_types.h): the row of a model
// number, or the empty text for any number the table does not list (0 and
// negative numbers included).

// The rule of Model in rows; empty when Model has no row.
template <std::size_t N>
Text FindRuleRow(const RuleRow (&rows)[N], int Model) {
  for (const RuleRow& row : rows)
    if (row.Model == Model) return Text(row.Rule);
  return Text();
}

// The table registered for a language id, or nullptr.
RuleTable FindRuleTable(int Language);

}  // namespace tamlor

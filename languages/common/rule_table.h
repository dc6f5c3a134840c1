// A rule table laid out by model number at compile time, for the tables whose
// models are dense enough that a lookup is one index.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kernel/rule_tables.h"
#include "kernel/text.h"

namespace tamlor::common {

// The longest row the kernel's item lookups can hold.
inline constexpr std::size_t kMaxRuleLength = 255;

// A table's rows laid out by model number, so that a lookup is one index.
template <int Last>
struct RuleTable {
  std::array<const char*, Last + 1> rows{};

  // The row of a model read as a 16-bit unsigned number; empty for 0, for a
  // model above Last and for a model without a row.
  Text Get(int Model) const {
    const unsigned model = static_cast<uint16_t>(Model);
    if (model == 0 || model > static_cast<unsigned>(Last)) return Text();
    const char* row = rows[model];
    return row ? Text(row) : Text();
  }
};

// The rows of a table laid out at compile time. A row outside 1..Last, two
// rows for one model or a row longer than kMaxRuleLength stops the build.
template <int Last, std::size_t N>
consteval RuleTable<Last> LayOutRules(const RuleRow (&rows)[N]) {
  static_assert(Last >= 1 && Last <= 65535);
  RuleTable<Last> table{};
  for (const RuleRow& row : rows) {
    if (row.Model < 1 || row.Model > Last) throw "rule row outside the table's models";
    if (table.rows[static_cast<std::size_t>(row.Model)] != nullptr)
      throw "two rule rows for one model";
    if (std::string_view(row.Rule).size() > kMaxRuleLength)
      throw "rule row longer than 255 characters";
    table.rows[static_cast<std::size_t>(row.Model)] = row.Rule;
  }
  return table;
}

}  // namespace tamlor::common

// Model rule tables: for each language with a rule table, the rule string of
// every model number. Each table is its own unit (C_esp, C_sar, ...) with one
// operation, GetRule, over constant rows; the rest of the engine reaches the
// tables only through GetModelRule, which picks the table by language id.
//
// Adding a table: write its unit (languages/<family>/c_<unit>.cpp defining
// tamlor::C_<unit>::GetRule, declared below) and add its line to kRuleTables
// in kernel/rule_tables.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernel/pstring.h"

namespace tamlor {

// The rule string of a model number in a language's rule table; empty when the
// language has no table or the table has no rule for the model.
Text GetModelRule(int Language, int16_t Model);

// One row of a rule table.
struct RuleRow {
  int Model;
  const char* Rule;  // Windows-1252 bytes
};

// A table's operation: the row of a model number, or the empty text for any
// number the table does not list (0 and negative numbers included).
using RuleTable = Text (*)(int Model);

// The rule of Model in rows; empty when Model has no row.
template <std::size_t N>
Text FindRuleRow(const RuleRow (&rows)[N], int Model) {
  for (const RuleRow& row : rows)
    if (row.Model == Model) return Text(row.Rule);
  return Text();
}

// The table registered for a language id, or nullptr.
RuleTable FindRuleTable(int Language);

// The table units. Each is defined in its own file; a unit that is not yet
// written is simply not registered (its language answers with empty rules).
namespace C_esp { Text GetRule(int Model); }
namespace C_por { Text GetRule(int Model); }
namespace C_fra { Text GetRule(int Model); }
namespace C_ita { Text GetRule(int Model); }
namespace C_rom { Text GetRule(int Model); }
namespace C_gal { Text GetRule(int Model); }
namespace C_cat { Text GetRule(int Model); }
namespace C_occ { Text GetRule(int Model); }
namespace C_lat { Text GetRule(int Model); }
// Other Romance languages and the creoles.
namespace C_sar { Text GetRule(int Model); }
namespace C_ast { Text GetRule(int Model); }
namespace C_cab { Text GetRule(int Model); }
namespace C_hai { Text GetRule(int Model); }
namespace C_stl { Text GetRule(int Model); }
namespace C_mrt { Text GetRule(int Model); }
namespace C_pap { Text GetRule(int Model); }
namespace C_pcb { Text GetRule(int Model); }
namespace C_pcp { Text GetRule(int Model); }
namespace C_pcc { Text GetRule(int Model); }
namespace C_fcj { Text GetRule(int Model); }
namespace C_dcs { Text GetRule(int Model); }
namespace C_vla { Text GetRule(int Model); }
namespace C_ooc { Text GetRule(int Model); }
namespace C_rha { Text GetRule(int Model); }
namespace C_jam { Text GetRule(int Model); }
// Germanic and Celtic languages.
namespace C_got { Text GetRule(int Model); }
namespace C_ono { Text GetRule(int Model); }
namespace C_osw { Text GetRule(int Model); }
namespace C_eng { Text GetRule(int Model); }
namespace C_sve { Text GetRule(int Model); }
namespace C_ger { Text GetRule(int Model); }
namespace C_oen { Text GetRule(int Model); }
namespace C_ned { Text GetRule(int Model); }
namespace C_nor { Text GetRule(int Model); }
namespace C_dan { Text GetRule(int Model); }
namespace C_mge { Text GetRule(int Model); }
namespace C_ice { Text GetRule(int Model); }
namespace C_wel { Text GetRule(int Model); }
namespace C_ire { Text GetRule(int Model); }
namespace C_afr { Text GetRule(int Model); }
namespace C_far { Text GetRule(int Model); }
namespace C_nyn { Text GetRule(int Model); }
namespace C_osc { Text GetRule(int Model); }
namespace C_rsw { Text GetRule(int Model); }
namespace C_yid { Text GetRule(int Model); }
// Finnic, Russian-area and other languages.
namespace C_suo { Text GetRule(int Model); }
namespace C_set { Text GetRule(int Model); }
namespace C_tur { Text GetRule(int Model); }
namespace C_swa { Text GetRule(int Model); }
namespace C_jiw { Text GetRule(int Model); }
namespace C_hin { Text GetRule(int Model); }
namespace C_sho { Text GetRule(int Model); }
namespace C_urd { Text GetRule(int Model); }
namespace C_tam { Text GetRule(int Model); }
namespace C_rmy { Text GetRule(int Model); }
namespace C_wol { Text GetRule(int Model); }
namespace C_tag { Text GetRule(int Model); }
namespace C_etr { Text GetRule(int Model); }
namespace C_pie { Text GetRule(int Model); }
namespace C_hau { Text GetRule(int Model); }
namespace C_alb { Text GetRule(int Model); }
namespace C_lin { Text GetRule(int Model); }
namespace C_hit { Text GetRule(int Model); }
namespace C_mon { Text GetRule(int Model); }

}  // namespace tamlor

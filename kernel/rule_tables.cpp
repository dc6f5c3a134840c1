#include "kernel/rule_tables.h"

namespace tamlor {
namespace {

struct RuleTableEntry {
  int Language;
  RuleTable Table;
};

// One line per language with a rule table. Every id not listed has no table.
constexpr RuleTableEntry kRuleTables[] = {
    {1, C_esp::GetRule},
    {12, C_sar::GetRule},
    {16, C_ast::GetRule},
    {32, C_cab::GetRule},
    {33, C_hai::GetRule},
    {34, C_stl::GetRule},
    {35, C_mrt::GetRule},
    {36, C_pap::GetRule},
    {37, C_pcb::GetRule},
    {38, C_pcp::GetRule},
    {39, C_pcc::GetRule},
    {40, C_fcj::GetRule},
    {41, C_dcs::GetRule},
    {44, C_vla::GetRule},
    {55, C_ooc::GetRule},
    {56, C_rha::GetRule},
    {86, C_jam::GetRule},
};

constexpr bool EachLanguageOnce() {
  for (const RuleTableEntry& a : kRuleTables) {
    if (a.Language < 1 || a.Language > 120) return false;
    int seen = 0;
    for (const RuleTableEntry& b : kRuleTables) seen += (a.Language == b.Language);
    if (seen != 1) return false;
  }
  return true;
}
static_assert(EachLanguageOnce(), "a language id outside 1..120 or with two rule tables");

}  // namespace

RuleTable FindRuleTable(int Language) {
  for (const RuleTableEntry& entry : kRuleTables)
    if (entry.Language == Language) return entry.Table;
  return nullptr;
}

Text GetModelRule(int Language, int16_t Model) {
  RuleTable table = FindRuleTable(Language);
  return table ? table(Model) : Text();
}

}  // namespace tamlor

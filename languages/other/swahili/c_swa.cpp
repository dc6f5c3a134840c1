// Rule table of Swahili (language id 45): the rule string of each model
// number. "5a" {x>y} makes the imperative stem, "5b" {x>y} the stem of the
// plural imperative.
#include "kernel/rule_tables.h"

namespace tamlor::C_swa {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "5b{a>e}"},            // soma: someni
    {2, ""},                   // jibu: jibuni
    {3, "5a{leta>*lete}"},     // leta: lete!
    {4, "5a{ja>*njoo}"},       // ja (kuja): njoo!
    {5, "5a{e>*ne}/5b{a>e}"},  // enda (kwenda): nenda!, nendeni
    {6, "5a{la>*kula}/5b{a>e}"},  // la: kula!, kuleni
    {7, "5a{nywa>*kunywa}/5b{a>e}"},  // nywa: kunywa!, kunyweni
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_swa

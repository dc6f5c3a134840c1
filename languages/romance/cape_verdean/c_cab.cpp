// Rule table of Cape Verdian (language id 32): the rule string of each model
// number. Models not listed here have no rule. Reached only through GetModelRule.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_cab {
namespace {

constexpr RuleRow kRows[] = {
    {1, "0c1"},
    {2, "0c2"},
    {3, "0c3"},
    {4, "0c4"},
    {5, "0c5"},
    {6, "0c6/1c{>+ndu}/3c{>+nda}/3f{e>*inha}"},
    {10, "0c7/0a{>r}/1b{s>*}/3b{sé>*éra}/3f{>*rba}"_cp},
    {11, "0c2/3f{en>*ivi}/3g{en>*inha}"},
    {12, "0c2/3f{r>is*}/3g{>ia*}"},
    {13, "0c1/3f{>*evi}"},
    {14, "0c6/1c{>+ndu}/3c{>+nda}/3f{e>*inha}"},
    {15, "0c2/3f{b>via*}"},
    {16, "0c2/3f{od>*udia}"},
    {17, "0c2/3f{>*ia}"},
};

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_cab

// Rule table of Afrikaans (language id 67): the rule string of each model
// number, 1 to 17; models 3 to 9 have no rule. Texts are Windows-1252.
#include "languages/common/code_page.h"
#include "languages/germanic/germanic_rules.h"

namespace tamlor::C_afr {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {1, "5a{>end}"},
    {2, "4g{>}/5a{>end}"},
    {10, "1a{ê>*et}/3a{ê>*ad}/3b{>}/4a{ê>*ad}/5a{ê>*ebbend(e)}"_cp},  // hê
    {11, "1a{wees>*is}/3a{ees>*as}/3b{ees>*are}/4a{ê>*ad}/5a{wees>*synde}/E"_cp},  // wees
    {12, "3a{a>*o}/4f{>_}"},
    {13, "3a{a>*\xBDo}/4f{>_}"},
    {14, "3a{t>*s}/4f{>_}"},
    {15, "3a{al>*ou}/4f{>_}"},  // sal
    {16, "3a{il>*ou}/4f{>_}"},  // wil
    {17, "5a{>de}"},            // gaan, staan, slaan, sien, doen: gaande
};
// clang-format on

constexpr auto kTable = common::LayOutRules<17>(kRows);

}  // namespace

Text GetRule(int Model) { return kTable.Get(Model); }

}  // namespace tamlor::C_afr

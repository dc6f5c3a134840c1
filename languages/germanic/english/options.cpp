/*
 * Holds the one shared set of English option values and the table that ties the "Norm" setting to
 * it; the choices, counted from 0, match the values of norm.
 */
#include "languages/germanic/english/options.h"

namespace tamlor {
namespace {

EnglishOptionValues g_values;

constexpr OptionDefinition kOptions[] = {
    {.key = "Norm",
     .kind = OptionKind::Integer,
     .defaultValue = 1,
     .value = &g_values.norm,
     .caption = "British and American forms",
     .choices =
         "British only/British first, then American/American first, then British/American only"},
};

}  // namespace

EnglishOptionValues& EnglishOptions() { return g_values; }

// External linkage comes from the header's extern declaration; without that include, constexpr
// would make it local.
constexpr OptionSection kEnglishOptionSection{
    .name = "english", .category = "English", .order = 50, .options = kOptions};

}  // namespace tamlor

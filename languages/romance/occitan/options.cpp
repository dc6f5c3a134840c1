/*
 * Holds the single set of Occitan option values and the section that describes it; kOptions points
 * into g_values, which callers read or change through OccitanOptions().
 */
#include "languages/romance/occitan/options.h"

namespace tamlor {
namespace {

OccitanOptionValues g_values;

constexpr OptionDefinition kOptions[] = {
    {.key = "Dialects",
     .kind = OptionKind::Boolean,
     .defaultValue = 0,
     .value = &g_values.dialects},
};

}  // namespace

OccitanOptionValues& OccitanOptions() { return g_values; }

constexpr OptionSection kOccitanOptionSection{
    .name = "occitan", .category = "Occitan", .order = 70, .options = kOptions};

}  // namespace tamlor

/*
 * Keeps the two Jiwarli settings in one file-local struct: the option table points at its fields,
 * and the accessor hands out the same struct, so the conjugation routines see the current value at
 * each call.
 */
#include "languages/other/jiwarli/options.h"

namespace tamlor {
namespace {

JiwarliOptionValues g_values;

constexpr OptionDefinition kOptions[] = {
    {.key = "Suffix",
     .kind = OptionKind::Integer,
     .defaultValue = 0,
     .value = &g_values.suffix,
     .caption = "Suffix added to every inflection",
     .choices = "None/-rni/-rru/-manta"},
    {.key = "Hyphen",
     .kind = OptionKind::Boolean,
     .defaultValue = 0,
     .value = &g_values.hyphen,
     .caption = "Separate stem, ending and suffix with a hyphen",
     .choices = "No/Yes"},
};

}  // namespace

JiwarliOptionValues& JiwarliOptions() { return g_values; }

constexpr OptionSection kJiwarliOptionSection{
    .name = "jiwarli", .category = "Jiwarli", .order = 90, .options = kOptions};

}  // namespace tamlor

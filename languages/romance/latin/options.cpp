#include "languages/romance/latin/options.h"

namespace tamlor {
namespace {

LatinOptionValues g_values;

constexpr OptionDefinition kOptions[] = {
    {.key = "show_pronoun",
     .kind = OptionKind::Boolean,
     .defaultValue = 0,
     .value = &g_values.showPronoun,
     .caption = "Show pronouns",
     .choices = "No/Yes"},
};

}  // namespace

LatinOptionValues& LatinOptions() { return g_values; }

constexpr OptionSection kLatinOptionSection{
    .name = "latin", .category = "Latin", .order = 30, .options = kOptions};

}  // namespace tamlor

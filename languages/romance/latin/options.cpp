/*
 * Keeps the Latin option values in one shared record: the option table points into it, and
 * language code reaches it through LatinOptions().
 */
#include "languages/romance/latin/options.h"
#include "languages/common/shared_options.h"

namespace tamlor {
namespace {

LatinOptionValues g_values;

constexpr OptionDefinition kOptions[] = {
    common::ShowPronounOption(&g_values.showPronoun, 0),
};

}  // namespace

LatinOptionValues& LatinOptions() { return g_values; }

constexpr OptionSection kLatinOptionSection{
    .name = "latin", .category = "Latin", .order = 30, .options = kOptions};

}  // namespace tamlor

/*
 * Ties each configuration key to one byte of a single shared value set, which the tense routines
 * read back through the accessor.
 */
#include "languages/romance/portuguese/options.h"
#include "languages/common/code_page.h"
#include "languages/common/shared_options.h"

namespace tamlor {
namespace {

PortugueseOptionValues g_values;

// Constant initialization works because the bytes pointed to have static storage; they start at 0,
// not at the defaultValue of 1 given here.
constexpr OptionDefinition kOptions[] = {
    {.key = "brazil",
     .kind = OptionKind::Integer,
     .defaultValue = 1,
     .value = &g_values.orthography,
     .caption = "Orthography",
     .choices = "European only/European, Brazilian added/Brazilian, European added/Brazilian only"},
    {.key = "arcaico",
     .kind = OptionKind::Boolean,
     .defaultValue = 1,
     .value = &g_values.archaicVos,
     .caption = "Mark the vós forms as archaic"_cp,
     .choices = "No/Yes"},
    {.key = "auxiliar.ter",
     .kind = OptionKind::Boolean,
     .defaultValue = 1,
     .value = &g_values.auxiliaryTer,
     .caption = "Auxiliary of the compound tenses",
     .choices = "haver/ter"},
    common::ShowPronounOption(&g_values.showPronoun, 1),
};

}  // namespace

// Must stay a reference to the one static object, since the descriptor keeps the address of
// archaicVos.
PortugueseOptionValues& PortugueseOptions() { return g_values; }

// The header's extern declaration gives this constexpr object external linkage.
constexpr OptionSection kPortugueseOptionSection{
    .name = "portugues", .category = "Portuguese", .order = 20, .options = kOptions};

}  // namespace tamlor

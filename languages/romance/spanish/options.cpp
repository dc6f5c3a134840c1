/*
 * Ties the Spanish settings to fields of one shared object, which the conjugation routines read
 * through an accessor.
 */
#include "languages/romance/spanish/options.h"
#include "languages/common/shared_options.h"

namespace tamlor {
namespace {

// Starts as zeros, not the table's defaults; static storage lets the constexpr table hold its
// fields' addresses.
SpanishOptionValues g_values;

// Choices follow the stored value from 0: 2 is the third, -se then -ra, as
// JoinImperfectSubjunctive reads it.
constexpr OptionDefinition kOptions[] = {
    {.key = "subj.imperfecto",
     .kind = OptionKind::Integer,
     .defaultValue = 1,
     .value = &g_values.imperfectSubjunctive,
     .caption = "Imperfect subjunctive",
     .choices =
         "-ra forms only/-ra forms, then -se forms/-se forms, then -ra forms/-se forms only"},
    {.key = "voseo",
     .kind = OptionKind::Integer,
     .defaultValue = 0,
     .value = &g_values.voseo,
     .caption = "Voseo",
     .choices = "Off/Vos forms in the second person singular/Vos forms, and the vosotros forms for "
                "ustedes too"},
    {.key = "subj.futuro",
     .kind = OptionKind::Boolean,
     .defaultValue = 1,
     .value = &g_values.archaicFutureSubjunctive,
     .caption = "Mark the future subjunctive as archaic",
     .choices = "No/Yes"},
    common::ShowPronounOption(&g_values.showPronoun, 1),
};

}  // namespace

SpanishOptionValues& SpanishOptions() { return g_values; }

// Has external linkage only because the header declares it extern first.
constexpr OptionSection kSpanishOptionSection{
    .name = "spanish", .category = "Spanish", .order = 10, .options = kOptions};

}  // namespace tamlor

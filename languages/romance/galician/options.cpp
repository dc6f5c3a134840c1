/*
 * Ties the keys of the Galician option section to bytes in one shared struct: the table holds each
 * field's address, the exported section carries the table, and the preterite routine reads the
 * same struct through the accessor.
 */
#include "languages/romance/galician/options.h"

namespace tamlor {
namespace {

// Needs static storage, since the constexpr table below stores addresses of its fields.
GalicianOptionValues g_values;

constexpr OptionDefinition kOptions[] = {
    {.key = "2.Sg1",
     .kind = OptionKind::Boolean,
     .defaultValue = 0,
     .value = &g_values.secondSingular1},
    {.key = "2.Sg2",
     .kind = OptionKind::Boolean,
     .defaultValue = 0,
     .value = &g_values.secondSingular2},
    {.key = "2.Sg3",
     .kind = OptionKind::Boolean,
     .defaultValue = 0,
     .value = &g_values.secondSingular3},
    {.key = "2.Sg4",
     .kind = OptionKind::Boolean,
     .defaultValue = 0,
     .value = &g_values.archaicPreteriteSecondSingular,
     .caption = "Archaic second person singular of the preterite in -e (class 2)",
     .choices = "No/Yes"},
    {.key = "3.Sg1",
     .kind = OptionKind::Boolean,
     .defaultValue = 0,
     .value = &g_values.archaicPreteriteThirdSingular,
     .caption = "Archaic third person singular of the preterite in -e (class 3)",
     .choices = "No/Yes"},
    {.key = "2.Pl1",
     .kind = OptionKind::Boolean,
     .defaultValue = 0,
     .value = &g_values.secondPlural1},
    {.key = "2.Pl2",
     .kind = OptionKind::Boolean,
     .defaultValue = 0,
     .value = &g_values.secondPlural2},
};

}  // namespace

// Hands out the live struct, not a copy, so a changed value shows in the next preterite built.
GalicianOptionValues& GalicianOptions() { return g_values; }

// Has external linkage only because the included header declares it extern first; a constexpr
// object is otherwise local to its source file.
constexpr OptionSection kGalicianOptionSection{
    .name = "Galego", .category = "Galician", .order = 80, .options = kOptions};

}  // namespace tamlor

/*
 * Binds the two Swedish settings to one shared record: the option table points into its fields,
 * and the verb routines read them through the accessor.
 */
#include "languages/germanic/swedish/options.h"

namespace tamlor {
namespace {

// Needs static storage, since the constexpr table below holds its fields' addresses.
SwedishOptionValues g_values;

// Choices stand in value order, from 0: oldForms == 2 is the third, with second person plural
// forms.
constexpr OptionDefinition kOptions[] = {
    {.key = "Gamla former",
     .kind = OptionKind::Integer,
     .defaultValue = 1,
     .value = &g_values.oldForms,
     .caption = "Old forms",
     .choices = "Modern forms only/Old plural and subjunctive forms/Old plural, subjunctive and "
                "second person "
                "plural forms"},
    {.key = "Konjunktiv",
     .kind = OptionKind::Boolean,
     .defaultValue = 1,
     .value = &g_values.subjunctive,
     .caption = "Synthetic subjunctive",
     .choices = "No/Yes"},
};

}  // namespace

// The reference is mutable because language 19 sets oldForms to 0 through it during a call.
SwedishOptionValues& SwedishOptions() { return g_values; }

constexpr OptionSection kSwedishOptionSection{
    .name = "swedish", .category = "Swedish", .order = 60, .options = kOptions};

}  // namespace tamlor

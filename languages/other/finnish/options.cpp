/*
 * Ties the configuration keys of the Finnish section to one global record of values. Three keys
 * pass through a store function that turns the number read into a case number; the conjugation
 * code reads the record through FinnishOptions.
 */
#include "languages/other/finnish/options.h"
#include "languages/common/shared_options.h"

namespace tamlor {
namespace {

FinnishOptionValues g_values;

// Infinitives adds 24 to the result to find the ending slot: 7 leads to slot 31, "n", and 2 to
// slot 26, "ssa".
int SecondInfinitiveCase(int read) { return read != 0 ? 7 : 2; }
// The mask drops the higher bits before 2 is added, so 256 counts as 0 and gives 2.
int ThirdInfinitiveCase(int read) { return (read & 0xFF) + 2; }  // kept modulo 256
int FourthInfinitiveCase(int read) { return read != 0 ? 8 : 1; }

constexpr OptionDefinition kOptions[] = {
    {.key = "Infinitiv.II",
     .kind = OptionKind::Integer,
     .defaultValue = 1,
     .value = &g_values.secondInfinitive,
     .store = &SecondInfinitiveCase,
     .caption = "Second infinitive",
     .choices = "inessive (-essa)/instructive (-en)"},
    {.key = "Infinitiv.III",
     .kind = OptionKind::Integer,
     .defaultValue = 2,
     .value = &g_values.thirdInfinitive,
     .store = &ThirdInfinitiveCase,
     .caption = "Third infinitive",
     .choices =
         "inessive (-massa)/elative (-masta)/illative (-maan)/adessive (-malla)/abessive (-matta)/"
         "instructive (-man)"},
    {.key = "Infinitiv.IV",
     .kind = OptionKind::Integer,
     .defaultValue = 1,
     .value = &g_values.fourthInfinitive,
     .store = &FourthInfinitiveCase,
     .caption = "Fourth infinitive",
     .choices = "nominative (-minen)/partitive (-mista)"},
    {.key = "Imperativ.4",
     .kind = OptionKind::Integer,
     .defaultValue = 2,
     .value = &g_values.imperativeFirstPlural,
     .caption = "First person plural of the imperative",
     .choices = "-kaamme form only/-kaamme form, then the passive form/passive form, then the "
                "-kaamme form as "
                "archaic/passive form only"},
    {.key = "Imperativ.5",
     .kind = OptionKind::Boolean,
     .defaultValue = 0,
     .value = &g_values.archaicImperativeSecondPlural,
     .caption = "Archaic second person plural of the imperative",
     .choices = "No/Yes"},
    common::ShowPronounOption(&g_values.showPronoun, 1),
};

}  // namespace

// A reference, because InfinitiveSeries in the descriptor takes the addresses of single fields to
// change them.
FinnishOptionValues& FinnishOptions() { return g_values; }

// The extern declaration in options.h must be seen first: constexpr alone would give the name
// internal linkage and hide it from the descriptor.
constexpr OptionSection kFinnishOptionSection{
    .name = "finnish", .category = "Finnish", .order = 40, .options = kOptions};

}  // namespace tamlor

// Options that several languages declare alike in their sections.
#pragma once

#include <cstdint>

#include "kernel/language_options.h"

namespace tamlor::common {

// "show_pronoun": whether the pronoun column is filled, shown in the
// language's options as "Show pronouns" (No/Yes).
constexpr OptionDefinition ShowPronounOption(uint8_t* value, int defaultValue) {
  return {.key = "show_pronoun",
          .kind = OptionKind::Boolean,
          .defaultValue = defaultValue,
          .value = value,
          .caption = "Show pronouns",
          .choices = "No/Yes"};
}

}  // namespace tamlor::common

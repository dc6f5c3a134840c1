// Occitan: the options of section "occitan" of configuration.ini.
#pragma once

#include <cstdint>

#include "kernel/language_options.h"

namespace tamlor {

struct OccitanOptionValues {
  // Dialects: read, but no routine uses it yet; the dialog does not show it.
  uint8_t dialects = 0;
};
OccitanOptionValues& OccitanOptions();

extern const OptionSection kOccitanOptionSection;

}  // namespace tamlor

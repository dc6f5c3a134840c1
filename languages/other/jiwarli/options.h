// Jiwarli: the options of section "jiwarli" of configuration.ini.
#pragma once

#include <cstdint>

#include "kernel/language_options.h"

namespace tamlor {

struct JiwarliOptionValues {
  // Suffix: the suffix added to every inflection: 0 none, 1 -rni, 2 -rru,
  // 3 -manta.
  uint8_t suffix = 0;
  // Hyphen: stem, ending and suffix separated by a hyphen.
  uint8_t hyphen = 0;
};
JiwarliOptionValues& JiwarliOptions();

extern const OptionSection kJiwarliOptionSection;

}  // namespace tamlor

// Latin: the options of section "latin" of configuration.ini.
#pragma once

#include <cstdint>

#include "kernel/language_options.h"

namespace tamlor {

struct LatinOptionValues {
  // show_pronoun: the pronoun column filled.
  uint8_t showPronoun = 0;
};
LatinOptionValues& LatinOptions();

extern const OptionSection kLatinOptionSection;

}  // namespace tamlor

// Swedish: the options of section "swedish" of configuration.ini.
#pragma once

#include <cstdint>

#include "kernel/language_options.h"

namespace tamlor {

struct SwedishOptionValues {
  // Gamla former: 0 modern forms only, 1 the old plural and subjunctive
  // forms, 2 also the old second person plural.
  uint8_t oldForms = 0;
  // Konjunktiv: the synthetic subjunctive.
  uint8_t subjunctive = 0;
};
SwedishOptionValues& SwedishOptions();

extern const OptionSection kSwedishOptionSection;

}  // namespace tamlor

// English: the options of section "english" of configuration.ini.
#pragma once

#include <cstdint>

#include "kernel/language_options.h"

namespace tamlor {

struct EnglishOptionValues {
  // Norm: the British and American forms: 0 British only, 1 British first,
  // then American, 2 American first, then British, 3 American only.
  uint8_t norm = 0;
};
EnglishOptionValues& EnglishOptions();

extern const OptionSection kEnglishOptionSection;

}  // namespace tamlor

// Galician: the options of section "Galego" of configuration.ini.
#pragma once

#include <cstdint>

#include "kernel/language_options.h"

namespace tamlor {

struct GalicianOptionValues {
  // 2.Sg4: the archaic second person singular of the preterite in -e
  // (class 2); 3.Sg1: the archaic third person singular of the preterite in
  // -e (class 3).
  uint8_t archaicPreteriteSecondSingular = 0;
  uint8_t archaicPreteriteThirdSingular = 0;
  // 2.Sg1, 2.Sg2, 2.Sg3, 2.Pl1, 2.Pl2: read, but no routine uses them yet;
  // the dialog does not show them.
  uint8_t secondSingular1 = 0;
  uint8_t secondSingular2 = 0;
  uint8_t secondSingular3 = 0;
  uint8_t secondPlural1 = 0;
  uint8_t secondPlural2 = 0;
};
GalicianOptionValues& GalicianOptions();

extern const OptionSection kGalicianOptionSection;

}  // namespace tamlor

// Portuguese: the options of section "portugues" of configuration.ini.
#pragma once

#include <cstdint>

#include "kernel/language_options.h"

namespace tamlor {

struct PortugueseOptionValues {
  // brazil: the orthography: 0 European only, 1 European with the Brazilian
  // spelling added, 2 Brazilian with the European added, 3 Brazilian only.
  uint8_t orthography = 0;
  // arcaico: the vós forms (person 5) marked archaic.
  uint8_t archaicVos = 0;
  // auxiliar.ter: the compound tenses with "ter" (else "haver").
  uint8_t auxiliaryTer = 0;
  // show_pronoun: the pronoun column filled.
  uint8_t showPronoun = 0;
};
PortugueseOptionValues& PortugueseOptions();

extern const OptionSection kPortugueseOptionSection;

}  // namespace tamlor

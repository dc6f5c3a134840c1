// Finnish: the options of section "finnish" of configuration.ini.
#pragma once

#include <cstdint>

#include "kernel/language_options.h"

namespace tamlor {

struct FinnishOptionValues {
  // Infinitiv.II, Infinitiv.III, Infinitiv.IV: the case of the second, third
  // and fourth infinitive, kept as the case the ending list takes (its slot
  // less 24): the second 2 inessive or 7 instructive (the value read 0 or
  // not), the third the value read plus 2 (2 inessive to 7 instructive), the
  // fourth 1 nominative or 8 partitive (the value read 0 or not).
  uint8_t secondInfinitive = 0;
  uint8_t thirdInfinitive = 0;
  uint8_t fourthInfinitive = 0;
  // Imperativ.4: the first person plural of the imperative: 0 the -kaamme
  // form, 1 then the passive form, 2 the passive form, then the -kaamme form
  // as archaic, 3 the passive form only.
  uint8_t imperativeFirstPlural = 0;
  // Imperativ.5: the archaic second person plural of the imperative added.
  uint8_t archaicImperativeSecondPlural = 0;
  // show_pronoun: the pronoun column filled.
  uint8_t showPronoun = 0;
};
FinnishOptionValues& FinnishOptions();

extern const OptionSection kFinnishOptionSection;

}  // namespace tamlor

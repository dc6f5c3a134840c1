// Spanish: the options of section "spanish" of configuration.ini.
#pragma once

#include <cstdint>

#include "kernel/language_options.h"

namespace tamlor {

struct SpanishOptionValues {
  // subj.imperfecto: the imperfect subjunctive's series: 0 -ra only, 1 -ra
  // then -se, 2 -se then -ra, 3 -se only.
  uint8_t imperfectSubjunctive = 0;
  // voseo: 0 off, 1 the vos forms in the second person singular, 2 also the
  // vosotros forms for ustedes.
  uint8_t voseo = 0;
  // subj.futuro: the future subjunctive marked archaic.
  uint8_t archaicFutureSubjunctive = 0;
  // show_pronoun: the pronoun column filled.
  uint8_t showPronoun = 0;
};
SpanishOptionValues& SpanishOptions();

extern const OptionSection kSpanishOptionSection;

}  // namespace tamlor

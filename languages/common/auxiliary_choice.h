// The perfect auxiliary a verb's rules choose: the model's rule first, then
// the verb's own rule, each by its items "E" ('be', 2) and "A" ('have', 1);
// the verb's own rule may also name both (3) by the language's tag for that.
#pragma once

#include <cstdint>

#include "kernel/text.h"
#include "languages/common/rule_items.h"

namespace tamlor::common {

// 1, 2 or 3 as above; 0 when neither rule chooses.
inline uint8_t AuxiliaryFromRules(const Text& modelRule, const Text& verbRule,
                                  const char* bothTag) {
  if (HasItem("E", modelRule)) return 2;
  if (HasItem("A", modelRule)) return 1;
  if (HasItem("E", verbRule)) return 2;
  if (HasItem("A", verbRule)) return 1;
  if (HasItem(bothTag, verbRule)) return 3;
  return 0;
}

}  // namespace tamlor::common

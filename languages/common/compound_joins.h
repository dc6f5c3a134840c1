// Compound joins in which the participle agrees with the subject of the
// second auxiliary in the plural persons (Italian "siamo andati", Occitan
// "sèm anats"): each alternative of the auxiliary gets the participle, and a
// second forms string (the extra text) joins as an alternative.
#pragma once

#include <string_view>

#include "kernel/language_descriptor.h"
#include "kernel/letters.h"
#include "kernel/tamlor_strings.h"

namespace tamlor {

template <typename Plural>
Text JoinWithPluralAgreement(const CompoundParts& parts, Plural plural) {
  Text result;
  const int n = static_cast<int>(parts.auxiliary.size());
  for (int i = 1; i <= n; ++i) {
    const Text form =
        parts.auxiliaryChoice == 2 && i > 3 ? plural(Text(parts.bare)) : Text(parts.bare);
    result.append(MapAlternatives(parts.auxiliary[static_cast<size_t>(i - 1)],
                                  [&form](std::string_view a) { return Text(a) + " " + form; }));
    if (!parts.extra.empty()) {
      result.append(";");
      result.append(i > 3 ? plural(GetSlashItem(parts.extra, i)) : GetSlashItem(parts.extra, i));
    }
    result.append("/");
  }
  return result;
}

}  // namespace tamlor

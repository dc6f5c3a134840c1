// The separable and inseparable prefix detectors of the Germanic languages,
// each defined in its language's folder and reached by the engine through
// the descriptor's prefixRule (GetPrefixRule); declared here for the folders
// and their tests.
#pragma once

#include "kernel/text.h"

namespace tamlor {

Text GetGermanPrefixRule(int level, const Text& word);
Text GetDutchPrefixRule(const Text& word);
Text GetMiddleHighGermanPrefixRule(const Text& word);
Text GetAfrikaansPrefixRule(int level, const Text& word);
Text GetYiddishPrefixRule(int level, const Text& word);

}  // namespace tamlor

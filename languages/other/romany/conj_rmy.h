// The Romany module's access to the kernel, fixed to language id 65.
#pragma once

#include "kernel/pstring.h"

namespace tamlor::Conj_rmy {

// The rule string of a model number.
Text GetModelRule(int model);
// The field of the language's ending list at a slot.
Text GetEnding(int slot);

}  // namespace tamlor::Conj_rmy

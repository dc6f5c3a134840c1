// The Romany module's access to the kernel, fixed to language id 65.
#pragma once

#include "kernel/text.h"
#include "languages/common/module_tables.h"

namespace tamlor::Conj_rmy {

// The rule string of a model number.
Text GetModelRule(int model);
inline constexpr int kLanguage = 65;

// The field of the language's ending list at a slot.
inline constexpr auto& GetEnding = common::EndingOf<kLanguage>;

}  // namespace tamlor::Conj_rmy

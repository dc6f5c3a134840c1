// The dispatch table: for every language with a module and every tense slot,
// the module routine the slot calls and the marks that steer the call by the
// record's Compound and Mood flags. Each language keeps its row in its own
// descriptor (language_descriptor.h); the slot dispatchers in engine.cpp
// call the routines bound to the row when the module was registered, so a
// language whose module is not registered yields the empty text.
#pragma once

#include <cstdint>
#include <string_view>

#include "kernel/dispatch_cell.h"

namespace tamlor {

// The cell of a language and slot, from the language's descriptor; nullptr
// when the language has no row.
const DispatchCell* FindDispatchCell(int languageId, Slot slot);

// The unit of the module that analyses a language's verbs ("Taiv_esp"), or an
// empty view for a language without a module. Ids 19 and 21 share "Taiv_sve".
std::string_view ModuleUnitName(int languageId);

}  // namespace tamlor

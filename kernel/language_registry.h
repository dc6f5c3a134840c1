// The registry of language descriptors: a language folder's descriptor is
// registered once (languages/registry.def) and found by language id.
// Registering a descriptor that has a module (an analysis routine) while one
// of its cells names a routine without a pointer is an error
// (std::logic_error), so a missing routine never turns silently into an
// empty tense.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/dispatch_cell.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_module.h"

namespace tamlor {

// Registers a descriptor for each of its ids and, when it has a module, the
// module built from its routines. Throws std::logic_error when the descriptor
// has a module but a cell names a routine without a pointer.
void RegisterLanguage(const LanguageDescriptor& descriptor);
// Takes a descriptor out again (tests with fake languages).
void UnregisterLanguage(const LanguageDescriptor& descriptor);
// The descriptor of a language id, or nullptr. Registers the built-in
// languages on first use.
const LanguageDescriptor* FindLanguageDescriptor(int languageId);
// Every registered descriptor once, in registration order.
std::vector<const LanguageDescriptor*> RegisteredDescriptors();

// Problems of a descriptor against a module: a cell naming a routine the
// module does not provide, a module routine no cell or hook of the
// descriptor names. Empty when they agree.
std::vector<std::string> DescriptorProblems(const LanguageDescriptor& descriptor,
                                            const LanguageModule& module);
// The module a descriptor's own routines make.
LanguageModule ModuleOf(const LanguageDescriptor& descriptor);

// The tense routine bound to a cell of a language's registered module (the
// Mood 1 routine when the cell has one and mood is set), or nullptr.
TenseRoutine CellRoutine(int languageId, Slot slot, bool mood);

}  // namespace tamlor

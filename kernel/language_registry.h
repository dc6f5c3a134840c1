// The registry of language descriptors: a language folder's descriptor is
// registered once (languages/registry.def) and found by language id.
// Registering a descriptor that has a module (an analysis routine) while one
// of its cells names a routine without a pointer is an error
// (std::logic_error), so a missing routine never turns silently into an
// empty tense.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/dispatch_cell.h"
#include "kernel/language_descriptor.h"

namespace tamlor {

// Registers a descriptor for each of its ids; its cells' routine pointers are
// the routines the engine calls. Throws std::logic_error when the descriptor
// has a module but a cell names a routine without a pointer.
void RegisterLanguage(const LanguageDescriptor& descriptor);
// Takes a descriptor out again (tests with fake languages).
void UnregisterLanguage(const LanguageDescriptor& descriptor);
// The descriptor of a language id, or nullptr. Registers the built-in
// languages on first use.
const LanguageDescriptor* FindLanguageDescriptor(int languageId);
// Every registered descriptor once, in registration order.
std::vector<const LanguageDescriptor*> RegisteredDescriptors();

// A number that changes whenever a descriptor is registered or removed: the
// engine's caches keyed by it forget what the old languages said.
uint64_t RegistryGeneration();
// Whether a descriptor has a module: an analysis routine or its own answer to
// whole tense requests. A language without one yields the empty forms string.
bool HasModule(const LanguageDescriptor& descriptor);
// The descriptor of a language id when it has a module, or nullptr.
const LanguageDescriptor* FindLanguageModule(int languageId);
// The tense routine of a cell of a language with a module (the Mood 1
// routine when the cell has one and mood is set), or nullptr.
TenseRoutine CellRoutine(int languageId, Slot slot, bool mood);

}  // namespace tamlor

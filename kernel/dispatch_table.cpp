/*
 * Both lookups read the language's descriptor and answer a missing one with a null pointer or an
 * empty view, so callers must test the result.
 */
#include "kernel/dispatch_table.h"

#include "kernel/language_registry.h"

namespace tamlor {

const DispatchCell* FindDispatchCell(int languageId, Slot slot) {
  const LanguageDescriptor* d = FindLanguageDescriptor(languageId);
  return (d && d->hasRow) ? &d->cells[static_cast<int>(slot)] : nullptr;
}

std::string_view ModuleUnitName(int languageId) {
  const LanguageDescriptor* d = FindLanguageDescriptor(languageId);
  return d ? std::string_view(d->unit) : std::string_view();
}

}  // namespace tamlor

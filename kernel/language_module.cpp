#include "kernel/language_module.h"
#include "kernel/language_tables.h"

#include <array>
#include <optional>

namespace tamlor {
namespace {



// The registry of modules, indexed by language id. Process-wide, like the rest
// of the engine's state.
std::array<std::optional<LanguageModule>, kMaxLanguageId + 1>& Registry() {
  static std::array<std::optional<LanguageModule>, kMaxLanguageId + 1> registry;
  return registry;
}

// The engine runs on its caller's thread and is not reentrant; the flag is set
// before the built-ins register so that their own registration calls pass.
void EnsureBuiltIns() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterBuiltInLanguageModules();
}

bool ValidId(int id) { return id >= 1 && id <= kMaxLanguageId; }

}  // namespace

void RegisterLanguageModule(int languageId, LanguageModule module) {
  EnsureBuiltIns();
  if (ValidId(languageId)) Registry()[static_cast<size_t>(languageId)] = std::move(module);
}

void UnregisterLanguageModule(int languageId) {
  EnsureBuiltIns();
  if (ValidId(languageId)) Registry()[static_cast<size_t>(languageId)].reset();
}

const LanguageModule* FindLanguageModule(int languageId) {
  EnsureBuiltIns();
  if (!ValidId(languageId)) return nullptr;
  const auto& slot = Registry()[static_cast<size_t>(languageId)];
  return slot ? &*slot : nullptr;
}

namespace {

template <typename Routine>
Routine FindNamed(const std::vector<std::pair<std::string, Routine>>& list, std::string_view name) {
  for (const auto& [n, r] : list)
    if (n == name) return r;
  return nullptr;
}

}  // namespace

TenseRoutine FindTenseRoutine(int languageId, std::string_view name) {
  const LanguageModule* m = FindLanguageModule(languageId);
  return m ? FindNamed(m->routines, name) : nullptr;
}

TenseFormsRoutine FindTenseFormsRoutine(int languageId) {
  const LanguageModule* m = FindLanguageModule(languageId);
  return m ? m->tenseForms : nullptr;
}

TextRoutine FindTextRoutine(int languageId, std::string_view name) {
  const LanguageModule* m = FindLanguageModule(languageId);
  return m ? FindNamed(m->textRoutines, name) : nullptr;
}

LabelRoutine FindLabelRoutine(int languageId, std::string_view name) {
  const LanguageModule* m = FindLanguageModule(languageId);
  return m ? FindNamed(m->labelRoutines, name) : nullptr;
}

GroupedTenseRoutine FindGroupedTenseRoutine(int languageId, std::string_view name) {
  const LanguageModule* m = FindLanguageModule(languageId);
  return m ? FindNamed(m->groupedRoutines, name) : nullptr;
}

}  // namespace tamlor

/*
 * Keeps two process-wide tables indexed by language id, one of modules with their tense routines
 * and one of descriptors, and joins them. Registering either side runs a binding step that
 * resolves the routine names in the descriptor's dispatch row to function pointers, so a later
 * lookup by slot and mood compares no strings. A descriptor with routines of its own is also
 * turned into a module on registration. Changes to either table raise a shared generation number,
 * by which caches notice that their contents are stale.
 */
#include "kernel/language_module.h"

#include <array>
#include <optional>
#include <set>

#include "kernel/endings.h"
#include "kernel/language_registry.h"
#include "kernel/language_tables.h"
#include "kernel/letters.h"
#include "kernel/pronoun_column.h"
#include "kernel/transcribers.h"

namespace tamlor {
namespace {

// A registered module with the routines of its language's dispatch row bound
// to it: per slot the routine for Mood 0 and the one for Mood 1.
struct RegisteredModule {
  LanguageModule module;
  std::array<std::pair<TenseRoutine, TenseRoutine>, kSlotCount> bound{};
};

// The registries, indexed by language id. Process-wide, like the rest of the
// engine's state.
std::array<std::optional<RegisteredModule>, kMaxLanguageId + 1>& Modules() {
  // A function-local static is built on first use, so a registration that runs during static
  // initialisation finds the table ready. Index 0 stays unused because ids start at 1.
  static std::array<std::optional<RegisteredModule>, kMaxLanguageId + 1> registry;
  return registry;
}
std::array<const LanguageDescriptor*, kMaxLanguageId + 1>& Descriptors() {
  static std::array<const LanguageDescriptor*, kMaxLanguageId + 1> registry{};
  return registry;
}

bool ValidId(int id) { return id >= 1 && id <= kMaxLanguageId; }

// Only a difference matters, not the step: registering one descriptor with a module raises it once
// for itself and once more per id.
uint64_t g_registryGeneration = 0;

template <typename Routine>
Routine FindNamed(const std::vector<std::pair<std::string, Routine>>& list, std::string_view name) {
  for (const auto& [n, r] : list)
    if (n == name) return r;
  return nullptr;
}

// Binds the dispatch row of the id's descriptor to the id's module by name.
void Bind(int id) {
  // Must run again whenever the id's module or descriptor changes, since the bound pointers depend
  // on both.
  auto& slot = Modules()[static_cast<size_t>(id)];
  if (!slot) return;
  const LanguageDescriptor* d = Descriptors()[static_cast<size_t>(id)];
  for (int s = 0; s < kSlotCount; ++s) {
    auto& [mood0, mood1] = slot->bound[static_cast<size_t>(s)];
    // Cleared first, so that nothing bound from an earlier descriptor survives when the new one is
    // null or has no row.
    mood0 = mood1 = nullptr;
    if (!d || !d->hasRow) continue;
    const DispatchCell& cell = d->cells[s];
    if (cell.routine.name) mood0 = FindNamed(slot->module.routines, cell.routine.name);
    // The Mood 0 routine stands in only when the cell names no mood routine. A name the module
    // lacks gives nullptr instead, even if mood0 was found.
    mood1 = cell.moodRoutine.name ? FindNamed(slot->module.routines, cell.moodRoutine.name) : mood0;
  }
}

bool HasModule(const LanguageDescriptor& d) { return d.analyse || d.tenseForms; }

}  // namespace

uint64_t RegistryGeneration() { return g_registryGeneration; }

void RegisterLanguageModule(int languageId, LanguageModule module) {
  if (!ValidId(languageId)) return;
  ++g_registryGeneration;
  Modules()[static_cast<size_t>(languageId)] = RegisteredModule{std::move(module), {}};
  Bind(languageId);
}

// The descriptor stays, so a module registered later for the same id is bound to the same row
// again.
void UnregisterLanguageModule(int languageId) {
  if (!ValidId(languageId)) return;
  ++g_registryGeneration;
  Modules()[static_cast<size_t>(languageId)].reset();
}

// The pointer leads into the registry: registering the id again changes what it points to, and
// unregistering ends it.
const LanguageModule* FindLanguageModule(int languageId) {
  if (!ValidId(languageId)) return nullptr;
  const auto& slot = Modules()[static_cast<size_t>(languageId)];
  return slot ? &slot->module : nullptr;
}

TenseRoutine FindTenseRoutine(int languageId, std::string_view name) {
  const LanguageModule* m = FindLanguageModule(languageId);
  return m ? FindNamed(m->routines, name) : nullptr;
}

TenseFormsRoutine FindTenseFormsRoutine(int languageId) {
  const LanguageModule* m = FindLanguageModule(languageId);
  return m ? m->tenseForms : nullptr;
}

// ---------------------------------------------------------------------------
// Descriptors.

LanguageModule ModuleOf(const LanguageDescriptor& d) {
  LanguageModule m;
  m.unit = d.unit;
  m.analyse = d.analyse;
  m.tenseForms = d.tenseForms;
  auto add = [&m](const RoutineRef& r) {
    // A routine used by several cells is listed once, under the first cell that names it.
    if (r.name && r.routine && !FindNamed(m.routines, r.name))
      m.routines.emplace_back(r.name, r.routine);
  };
  if (d.hasRow)
    for (const DispatchCell& cell : d.cells) {
      add(cell.routine);
      add(cell.moodRoutine);
    }
  return m;
}

// Checks both directions: names in the row that the module cannot resolve, and module routines
// that no cell names. Without a row, every routine of the module is reported as unused.
std::vector<std::string> DescriptorProblems(const LanguageDescriptor& d,
                                            const LanguageModule& module) {
  std::vector<std::string> problems;
  std::set<std::string> named;
  auto need = [&](const RoutineRef& r, const std::string& where) {
    if (!r.name) return;
    named.insert(r.name);
    if (!FindNamed(module.routines, r.name))
      problems.push_back(std::string(d.unit) + ": " + where + " names " + r.name +
                         ", which the module does not have");
  };
  if (d.hasRow)
    for (int s = 0; s < kSlotCount; ++s) {
      need(d.cells[s].routine, "cell " + std::to_string(s));
      need(d.cells[s].moodRoutine, "cell " + std::to_string(s) + " (Mood 1)");
    }
  for (const auto& [name, routine] : module.routines)
    if (!named.count(name))
      problems.push_back(std::string(d.unit) + ": routine " + name + " is never used");
  return problems;
}

// Stores the address of d, not a copy, so the descriptor must outlive its registration.
void RegisterLanguage(const LanguageDescriptor& d) {
  // A descriptor without routines of its own may name some without pointers, because a module
  // registered separately can supply them by name.
  if (HasModule(d)) {
    // Every cell must point at its routine: a missing one is an error now,
    // not an empty tense later.
    auto missing = [&d](const RoutineRef& r) {
      if (r.name && !r.routine)
        throw std::logic_error(std::string(d.unit) + ": the dispatch row names " + r.name +
                               " without the routine");
    };
    if (d.hasRow)
      for (const DispatchCell& cell : d.cells) {
        missing(cell.routine);
        missing(cell.moodRoutine);
      }
  }
  ++g_registryGeneration;
  for (int id : d.ids) {
    if (!ValidId(id)) throw std::logic_error(std::string(d.unit) + ": language id out of range");
    // Set before the module is registered, because binding reads the row from this table.
    Descriptors()[static_cast<size_t>(id)] = &d;
    SetTranscribers(id, d.transcribe, d.transcribeScript);
    if (HasModule(d))
      RegisterLanguageModule(id, ModuleOf(d));
    else
      Bind(id);
  }
}

void UnregisterLanguage(const LanguageDescriptor& d) {
  ++g_registryGeneration;
  for (int id : d.ids) {
    // An id that another descriptor has since taken over is left alone.
    if (!ValidId(id) || Descriptors()[static_cast<size_t>(id)] != &d) continue;
    Descriptors()[static_cast<size_t>(id)] = nullptr;
    SetTranscribers(id, nullptr, nullptr);
    // A module that was registered separately stays; the Bind below then clears its pointers, as
    // the row is gone.
    if (HasModule(d)) Modules()[static_cast<size_t>(id)].reset();
    Bind(id);
  }
}

const LanguageDescriptor* FindLanguageDescriptor(int languageId) {
  return ValidId(languageId) ? Descriptors()[static_cast<size_t>(languageId)] : nullptr;
}

std::vector<const LanguageDescriptor*> RegisteredDescriptors() {
  std::vector<const LanguageDescriptor*> out;
  for (const LanguageDescriptor* d : Descriptors())
    if (d && (out.empty() || out.back() != d)) {
      // Ids sharing a descriptor need not be neighbours: with 19 and 21 on one and 20 on another,
      // the last entry at 21 is that of 20, and only this scan finds the repeat.
      bool seen = false;
      for (const LanguageDescriptor* o : out) seen = seen || o == d;
      if (!seen) out.push_back(d);
    }
  return out;
}

// Gives nullptr alike for an id out of range, no module, no row or an unresolved name. The slot is
// not checked and must be below kSlotCount.
TenseRoutine CellRoutine(int languageId, Slot slot, bool mood) {
  if (!ValidId(languageId)) return nullptr;
  const auto& m = Modules()[static_cast<size_t>(languageId)];
  if (!m) return nullptr;
  const auto& [mood0, mood1] = m->bound[static_cast<size_t>(slot)];
  return mood ? mood1 : mood0;
}

// ---------------------------------------------------------------------------
// The pronoun column's helpers.

Text PronounColumn::Pronoun(bool set, int i) const { return GetPronoun(rec.LanguageId, set, i); }

// Looks at the first character only, whatever it is, and an empty string counts as not starting
// with a vowel.
bool StartsWithPronounVowel(std::string_view forms) {
  // The vowels (plain and accented) that make French "je" elide and choose the
  // pronoun set of the creoles that tell vowel-initial verbs apart.
  return !forms.empty() && IsVowel(forms.front());
}

}  // namespace tamlor

#include "kernel/language_registry.h"

#include <array>

#include "kernel/endings.h"
#include "kernel/language_tables.h"
#include "kernel/letters.h"
#include "kernel/pronoun_column.h"
#include "kernel/transcribers.h"

namespace tamlor {
namespace {

// The registered descriptors, indexed by language id. Process-wide, like the
// rest of the engine's state.
std::array<const LanguageDescriptor*, kMaxLanguageId + 1>& Descriptors() {
  static std::array<const LanguageDescriptor*, kMaxLanguageId + 1> registry{};
  return registry;
}

bool ValidId(int id) { return id >= 1 && id <= kMaxLanguageId; }

uint64_t g_registryGeneration = 0;

}  // namespace

uint64_t RegistryGeneration() { return g_registryGeneration; }

bool HasModule(const LanguageDescriptor& d) { return d.analyse || d.tenseForms; }

void RegisterLanguage(const LanguageDescriptor& d) {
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
  for (int id : d.ids)
    if (!ValidId(id)) throw std::logic_error(std::string(d.unit) + ": language id out of range");
  ++g_registryGeneration;
  for (int id : d.ids) {
    Descriptors()[static_cast<size_t>(id)] = &d;
    SetTranscribers(id, d.transcribe, d.transcribeScript);
  }
}

void UnregisterLanguage(const LanguageDescriptor& d) {
  ++g_registryGeneration;
  for (int id : d.ids) {
    if (!ValidId(id) || Descriptors()[static_cast<size_t>(id)] != &d) continue;
    Descriptors()[static_cast<size_t>(id)] = nullptr;
    SetTranscribers(id, nullptr, nullptr);
  }
}

const LanguageDescriptor* FindLanguageDescriptor(int languageId) {
  return ValidId(languageId) ? Descriptors()[static_cast<size_t>(languageId)] : nullptr;
}

std::vector<const LanguageDescriptor*> RegisteredDescriptors() {
  std::vector<const LanguageDescriptor*> out;
  for (const LanguageDescriptor* d : Descriptors())
    if (d && (out.empty() || out.back() != d)) {
      bool seen = false;
      for (const LanguageDescriptor* o : out) seen = seen || o == d;
      if (!seen) out.push_back(d);
    }
  return out;
}

const LanguageDescriptor* FindLanguageModule(int languageId) {
  const LanguageDescriptor* d = FindLanguageDescriptor(languageId);
  return d && HasModule(*d) ? d : nullptr;
}

TenseRoutine CellRoutine(int languageId, Slot slot, bool mood) {
  const LanguageDescriptor* d = FindLanguageModule(languageId);
  if (!d || !d->hasRow) return nullptr;
  const DispatchCell& cell = d->cells[static_cast<size_t>(slot)];
  if (mood && cell.moodRoutine.name) return cell.moodRoutine.routine;
  return cell.routine.name ? cell.routine.routine : nullptr;
}

// ---------------------------------------------------------------------------
// The pronoun column's helpers.

Text PronounColumn::Pronoun(bool set, int i) const { return GetPronoun(rec.LanguageId, set, i); }

bool StartsWithPronounVowel(std::string_view forms) {
  // The vowels (plain and accented) that make French "je" elide and choose the
  // pronoun set of the creoles that tell vowel-initial verbs apart.
  return !forms.empty() && IsVowel(forms.front());
}

}  // namespace tamlor

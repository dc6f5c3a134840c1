/*
 * Keeps one sorted list of option sections, the engine's own plus those of the registered
 * descriptors, and works on the bytes their definitions point at. Loading, clearing and taking a
 * snapshot walk that list through ForEachOption; comparing and restoring use only the addresses a
 * snapshot has saved. The list is rebuilt when the registry generation has moved on, so languages
 * must be registered before their options are loaded.
 */
#include "kernel/language_options.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/text.h"

namespace tamlor {
namespace {

AllLanguagesOptionValues g_allLanguages;

constexpr OptionDefinition kAllLanguagesOptions[] = {
    {.key = "alltenses.showarcaic",
     .kind = OptionKind::Boolean,
     .defaultValue = 1,
     .value = &g_allLanguages.showArchaic,
     .caption = "Show archaic forms",
     .choices = "No/Yes"},
};

constexpr OptionSection kAllLanguagesSection{.name = "all languages",
                                             .category = "All languages",
                                             .order = 0,
                                             .options = kAllLanguagesOptions};

// The sections of the registered descriptors as last gathered, and the
// registry generation they belong to.
struct SectionView {
  bool built = false;
  uint64_t generation = 0;
  std::vector<const OptionSection*> sections;
};

SectionView& View() {
  static SectionView view;
  return view;
}

template <typename F>
void ForEachOption(F f) {
  for (const OptionSection* s : OptionSections())
    for (const OptionDefinition& o : s->options) f(*s, o);
}

}  // namespace

AllLanguagesOptionValues& AllLanguagesOptions() { return g_allLanguages; }

// The returned vector is the cached one, and its contents are replaced when the registry changes.
// Don't register or remove a language while iterating over it.
const std::vector<const OptionSection*>& OptionSections() {
  SectionView& view = View();
  // The built flag is needed because both generations start at 0: without it, a call before any
  // registration would return an empty list, lacking even the engine's own section.
  if (view.built && view.generation == RegistryGeneration()) return view.sections;
  std::vector<const OptionSection*> sections{&kAllLanguagesSection};
  // Descriptors may share a section; it is listed once, recognised by its address and not by its
  // name.
  for (const LanguageDescriptor* d : RegisteredDescriptors())
    if (d->options && std::find(sections.begin(), sections.end(), d->options) == sections.end())
      sections.push_back(d->options);
  std::stable_sort(sections.begin(), sections.end(),
                   [](const OptionSection* a, const OptionSection* b) {
                     if (a->order != b->order) return a->order < b->order;
                     return std::strcmp(a->name, b->name) < 0;
                   });
  view.sections = std::move(sections);
  view.generation = RegistryGeneration();
  view.built = true;
  return view.sections;
}

const OptionDefinition* FindOption(std::string_view section, std::string_view key) {
  for (const OptionSection* s : OptionSections())
    if (section == s->name)
      for (const OptionDefinition& o : s->options)
        if (key == o.key) return &o;
  return nullptr;
}

void LoadOptions(const OptionLookup& lookup) {
  // The order of the steps matters. An Integer without a store that reads "300" keeps 44 (300 -
  // 256), and "-1" keeps 255.
  ForEachOption([&lookup](const OptionSection& section, const OptionDefinition& o) {
    int read = o.defaultValue;
    if (lookup) {
      if (std::optional<std::string> raw = lookup(section.name, o.key)) {
        const long long v = StrToIntDef(Trim(*raw), o.defaultValue);
        // A number outside the int range leaves the default in place instead of being cut.
        if (v >= INT_MIN && v <= INT_MAX) read = static_cast<int>(v);
      }
    }
    // This comes before the cut to 8 bits, so a Boolean given as "256" becomes 1 and not 0.
    if (o.kind == OptionKind::Boolean) read = read != 0 ? 1 : 0;
    if (o.store) read = o.store(read);
    // Every value holds 8 bits: integers are kept modulo 256.
    *o.value = static_cast<uint8_t>(static_cast<unsigned>(read) & 0xFFu);
  });
}

// The null lookup skips the reading but not the later steps, so defaults pass through the Boolean
// rule and store too.
void ResetOptionsToDefaults() { LoadOptions(nullptr); }

// Writes 0 directly, past the default and store: showArchaic becomes 0 here but 1 after a reset.
void ClearOptions() {
  ForEachOption([](const OptionSection&, const OptionDefinition& o) { *o.value = 0; });
}

OptionValues OptionValues::Current() {
  OptionValues values;
  ForEachOption([&values](const OptionSection&, const OptionDefinition& o) {
    values.values_.emplace_back(o.value, *o.value);
  });
  return values;
}

// An empty snapshot counts as current, and options registered after it was taken are not compared.
bool OptionValues::AreCurrent() const {
  for (const auto& [value, saved] : values_)
    if (*value != saved) return false;
  return true;
}

void OptionValues::Restore() const {
  for (const auto& [value, saved] : values_) *value = saved;
}

}  // namespace tamlor

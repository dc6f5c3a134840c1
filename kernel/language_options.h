// The options of "configuration.ini". Each language folder declares its own
// section beside its descriptor (options.h and options.cpp): the keys, how a
// value is read, its default and the item the language-options dialog shows.
// The folder keeps the values in a struct of its own, which its modules read
// through the folder's accessor (SpanishOptions().voseo), and its descriptor
// names the section (LanguageDescriptor::options).
//
// The engine knows no option of a language: what it reads, resets, saves and
// compares is the view of every registered descriptor's section, besides its
// own section "all languages". The shipped options file is generated from the
// same view (tools/lookupbuild). Register the languages before reading the
// options: a section registered later keeps its values (0 until read).
//
// Every value holds 8 bits. Nothing here is thread-safe.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tamlor {

// How the value text of a key is read: an integer kept modulo 256, or a
// Boolean (1 for a non-zero number, 0 for zero).
enum class OptionKind : uint8_t { Integer, Boolean };

// One key of a section.
struct OptionDefinition {
  const char* key = "";
  OptionKind kind = OptionKind::Integer;
  // The value read when the key is missing or its text is no number; the
  // shipped file writes it for every option the dialog shows.
  int defaultValue = 0;
  // Where the value is kept: a field of the folder's options struct.
  uint8_t* value = nullptr;
  // What is kept of the value read (after the Boolean rule); null: the value.
  int (*store)(int read) = nullptr;
  // The dialog's item: the caption and the choices, "/"-separated, whose
  // index is the value. An option without a caption is read, but the dialog
  // does not show it and the shipped file does not write it.
  const char* caption = nullptr;
  const char* choices = "";
};

// A section of "configuration.ini" with its keys.
struct OptionSection {
  const char* name = "";      // "spanish"
  const char* category = "";  // the dialog's category of its items: "Spanish"
  // The place of the section in the shipped file and of its items in the
  // dialog: smaller first, sections of one place by name.
  int order = 0;
  std::span<const OptionDefinition> options{};
};

// The engine's own section, "all languages".
struct AllLanguagesOptionValues {
  uint8_t showArchaic = 0;  // archaic alternatives kept in the forms
};
AllLanguagesOptionValues& AllLanguagesOptions();

// Every section: "all languages" and each registered descriptor's section
// once, by order.
const std::vector<const OptionSection*>& OptionSections();
// The option of a section and key, or nullptr.
const OptionDefinition* FindOption(std::string_view section, std::string_view key);

// Looks a key up in the configuration: the raw value text, or nothing when
// the section or key is missing.
using OptionLookup =
    std::function<std::optional<std::string>(std::string_view section, std::string_view key)>;

// Reads every option through the lookup: the value text (blanks around it
// cut) when it is a number that fits an int, else the default; then the
// Boolean rule, the option's store and the 8 bits.
void LoadOptions(const OptionLookup& lookup);
// The options as an empty configuration gives them (every key at its default).
void ResetOptionsToDefaults();
// Every option back to 0, the state before the configuration is first read.
void ClearOptions();

// The values of every option at one moment, to compare or put back.
class OptionValues {
 public:
  constexpr OptionValues() = default;
  // The values as they are now.
  static OptionValues Current();
  // Whether every value saved is as it was saved.
  bool AreCurrent() const;
  // Puts every saved value back.
  void Restore() const;

 private:
  std::vector<std::pair<uint8_t*, uint8_t>> values_;
};

// Puts an option to a value for the length of one scope.
class ScopedOption {
 public:
  ScopedOption(uint8_t& flag, uint8_t value) : flag_(flag), saved_(flag) { flag_ = value; }
  ~ScopedOption() { flag_ = saved_; }
  ScopedOption(const ScopedOption&) = delete;
  ScopedOption& operator=(const ScopedOption&) = delete;

 private:
  uint8_t& flag_;
  uint8_t saved_;
};

}  // namespace tamlor

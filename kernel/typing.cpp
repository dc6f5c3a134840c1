/*
 * Turns a typed Unicode word into a language's 8-bit text by working on its canonical
 * decomposition, so that letters and their marks can be matched separately. TypedToInternal first
 * tries the word as it stands, then ConvertTyped with the language's input table, then a search of
 * the verb list by displayed spelling. ConvertWith does the actual rewriting, from left to right,
 * and raises TypingError through Refuse at the first letter it cannot place. Two caches, each
 * behind its own mutex, last between calls: the prepared rows per table and the displayed
 * spellings per language.
 */
#include "kernel/typing.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "kernel/code_pages.h"
#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_tables.h"
#include "kernel/tamlor_unicode.h"
#include "kernel/verb_db.h"

namespace tamlor {

namespace {

std::u16string Normalized(std::u16string_view text, bool compose) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* n =
      compose ? icu::Normalizer2::getNFCInstance(status) : icu::Normalizer2::getNFDInstance(status);
  // When ICU reports a failure, here or after normalize, the text comes back unchanged instead of
  // raising an error.
  if (U_FAILURE(status)) return std::u16string(text);
  // This constructor aliases the caller's units without copying them, and false says that no
  // terminating zero is promised.
  const icu::UnicodeString source(false, text.data(), static_cast<int32_t>(text.size()));
  icu::UnicodeString out = n->normalize(source, status);
  if (U_FAILURE(status)) return std::u16string(text);
  return std::u16string(out.getBuffer(), static_cast<size_t>(out.length()));
}

// The rows of a table with their typed spellings decomposed, longest first.
using Rows = std::vector<std::pair<std::u16string, std::string_view>>;

Rows MakeRows(const TypingTable& table) {
  Rows rows;
  for (const TypedSpelling& s : table.spellings)
    rows.emplace_back(Decomposed(Utf8ToUtf16(s.typed)), s.internal);
  // ConvertWith takes the first row that fits, so this order is what makes the longest spelling
  // win; being stable, the sort leaves rows of equal length in table order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  return rows;
}

// The key is the table's address, so a table passed here must stay alive and unchanged for the
// rest of the run. Map nodes do not move, so the returned reference stays good after the lock is
// released.
const Rows& RowsOf(const TypingTable* table) {
  static std::mutex lock;
  static std::map<const TypingTable*, Rows> cache;
  std::lock_guard<std::mutex> guard(lock);
  auto [it, added] = cache.try_emplace(table);
  if (added) it->second = MakeRows(*table);
  return it->second;
}

bool IsMark(char32_t c) {
  const int8_t type = u_charType(static_cast<UChar32>(c));
  return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
}

// The code point at i and the number of units it takes.
char32_t CodePointAt(std::u16string_view s, size_t i, size_t& units) {
  const char16_t c = s[i];
  if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
    units = 2;
    // For example, D83D DE00 gives 10000 + (3D << 10) + 200 = 1F600, all in hex. An unpaired
    // surrogate skips this branch and counts as one unit with its own value.
    return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00);
  }
  units = 1;
  return c;
}

// The language's name as a user knows it: "Russian (latin)" is Russian.
std::string PlainName(int languageId) {
  std::string name = Win1252ToUtf8(LanguageName(languageId));
  if (const size_t paren = name.find(" ("); paren != std::string::npos) name.resize(paren);
  return name.empty() ? "This language" : name;
}

// The listed verbs of a language by the spellings the page shows them in.
class ListedSpellings {
 public:
  // The listed verb shown as `shown` (decomposed), or null.
  const Text* Find(int languageId, const std::u16string& shown) {
    std::lock_guard<std::mutex> guard(lock_);
    // Folds both counters into one number, so that a reloaded verb list or a changed set of
    // languages empties the map below. Displayed spellings depend on both.
    const uint64_t generation = VerbDbGeneration() * 1000003u + RegistryGeneration();
    if (generation != generation_) {
      byLanguage_.clear();
      generation_ = generation;
    }
    auto [it, added] = byLanguage_.try_emplace(languageId);
    // A language is filled on its first search only, which converts its whole verb list once;
    // later searches are plain map lookups.
    if (added) Fill(languageId, it->second);
    const auto found = it->second.find(shown);
    // The pointer leads into the map and lasts only until a changed generation clears it, so the
    // caller copies the text at once.
    return found == it->second.end() ? nullptr : &found->second;
  }

 private:
  static void Fill(int languageId, std::map<std::u16string, Text>& shown) {
    const LanguageDescriptor* d = FindLanguageDescriptor(languageId);
    // A language without converters keeps an empty map, and each search in it answers null.
    if (!d || (!d->transcribe && !d->transcribeScript)) return;
    const int count = VerbCount(languageId);
    for (int i = 1; i <= count; ++i) {
      const Text verb = GetVerbName(languageId, i);
      if (verb.empty()) continue;
      // The first listed spelling wins; the spelling the input table makes
      // is tried before this map.
      if (d->transcribe)
        shown.try_emplace(Decomposed(TranscriptionToUnicode(languageId, verb)), verb);
      if (d->transcribeScript)
        shown.try_emplace(Decomposed(TranscriptionToUnicodeAlt(languageId, verb)), verb);
    }
  }

  std::mutex lock_;
  uint64_t generation_ = ~uint64_t{0};
  std::map<int, std::map<std::u16string, Text>> byLanguage_;
};

ListedSpellings& Listed() {
  static ListedSpellings listed;
  return listed;
}

// Must not return: ConvertWith goes on to append its byte right after this call. The letter is
// recomposed so that the message shows it as one character where possible.
[[noreturn]] void Refuse(const std::u16string& letter, std::string_view language,
                         const TypingTable* table) {
  std::string how = table && !table->howTyped.empty() ? std::string(table->howTyped)
                                                      : std::string("Latin letters");
  throw TypingError("\"" + Utf16ToUtf8(Normalized(letter, true)) + "\" is not a letter of " +
                    std::string(language) + ": " + std::string(language) + " is typed in " + how);
}

}  // namespace

std::u16string Decomposed(std::u16string_view text) { return Normalized(text, false); }

static Text ConvertWith(const Rows& rows, const TypingTable* table, std::u16string_view word,
                        std::string_view language);

Text ConvertTyped(const TypingTable* table, std::u16string_view word, std::string_view language) {
  static const Rows kNoRows;
  return ConvertWith(table ? RowsOf(table) : kNoRows, table, word, language);
}

// The rows are built afresh for each call because a run-time table's address may later belong to
// another table, which would then get the wrong rows from RowsOf.
Text ConvertTypedOnce(const TypingTable& table, std::u16string_view word,
                      std::string_view language) {
  return ConvertWith(MakeRows(table), &table, word, language);
}

static Text ConvertWith(const Rows& rows, const TypingTable* table, std::u16string_view word,
                        std::string_view language) {
  const std::u16string d = Decomposed(word);
  Text out;
  out.reserve(d.size());
  size_t i = 0;
  while (i < d.size()) {
    size_t units = 1;
    CodePointAt(d, i, units);
    if (table && table->script) {
      // The script routine appends to out itself; an answer of 0 hands the same position on to the
      // rows.
      if (const size_t took = table->script(std::u16string_view(d).substr(i), out)) {
        i += took;
        continue;
      }
    }
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
      // An empty spelling would match everywhere and move i by nothing, so the loop would never
      // end.
      return !r.first.empty() && std::u16string_view(d).substr(i).starts_with(r.first);
    });
    if (row != rows.end()) {
      out += row->second;
      i += row->first.size();
      continue;
    }
    // The letter with its marks, as one character of the code page when
    // there is one.
    size_t end = i + units;
    while (end < d.size()) {
      size_t markUnits = 1;
      if (!IsMark(CodePointAt(d, end, markUnits))) break;
      // A mark with a row of its own (the tilde of a nasal vowel) is written
      // by that row.
      const std::u16string_view rest = std::u16string_view(d).substr(end);
      // With a row for U+0303, a decomposed "ã" stops here after "a"; the next round of the outer
      // loop then finds the tilde's row.
      if (std::any_of(rows.begin(), rows.end(),
                      [&](const auto& r) { return !r.first.empty() && rest.starts_with(r.first); }))
        break;
      end += markUnits;
    }
    const std::u16string letter = Normalized(std::u16string_view(d).substr(i, end - i), true);
    unsigned char byte = 0;
    // "e" with U+0301 composes to the single unit U+00E9 and is kept; a letter that still takes
    // several units, such as a surrogate pair, is refused.
    if (letter.size() != 1 || !CharToWin1252(letter[0], byte)) Refuse(letter, language, table);
    out.push_back(static_cast<char>(byte));
    i = end;
  }
  if (table && table->finish) table->finish(out);
  return out;
}

Text TypedToInternal(int languageId, std::u16string_view word) {
  const LanguageDescriptor* d = FindLanguageDescriptor(languageId);
  const TypingTable* table = d ? d->typing : nullptr;
  // The notation as typed: a listed verb stays itself.
  bool plain = true;
  Text asTyped;
  for (char16_t c : word) {
    unsigned char byte = 0;
    if (!CharToWin1252(c, byte)) {
      plain = false;
      break;
    }
    asTyped.push_back(static_cast<char>(byte));
  }
  // Without a table, a word that fits the code page is accepted whether listed or not; with one,
  // it must be listed, or else it goes through the table.
  if (plain && (!table || VerbExists(languageId, asTyped))) return asTyped;
  // Reached when some unit had no byte of its own; composing may still save the word, as with a
  // separately typed accent.
  if (!table) return ConvertTyped(nullptr, word, PlainName(languageId));
  // The table's word when it is listed; else the listed verb the page shows
  // so (a script that leaves letters out may show several verbs alike); else
  // the table's word.
  Text converted;
  std::optional<TypingError> refused;
  try {
    converted = ConvertTyped(table, word, PlainName(languageId));
    if (VerbExists(languageId, converted)) return converted;
  } catch (const TypingError& e) {
    // The refusal is held back because the verb list may still know the word by its displayed
    // spelling; it is raised only once that search fails too.
    refused = e;
  }
  if (const Text* listed = Listed().Find(languageId, Decomposed(word))) return *listed;
  if (refused) throw *refused;
  return converted;
}

Text TypedToInternalUtf8(int languageId, std::string_view utf8) {
  std::u16string wide;
  try {
    wide = Utf8ToUtf16(utf8);
  } catch (const EncodingError& e) {
    // Rewrapped so that callers need to catch only one error type for bad input.
    throw TypingError(e.what());
  }
  return TypedToInternal(languageId, wide);
}

}  // namespace tamlor

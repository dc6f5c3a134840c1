/*
 * Converts 8-bit person forms to Unicode for display and offers wide-text search, replacement and
 * comparison. FormsToHtmlSpans and DisplayForms share one path: drop the script mark, split into
 * alternatives, separate the markers from the letters, then pass the letters to the converter
 * registered for the language. The converters sit in one process-wide table filled by
 * SetTranscribers, so a language must be registered before its texts are converted, or they go
 * through the code page fallback. CompareTextLocale keeps its own cache of collators per thread.
 */
#include "kernel/tamlor_unicode.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <array>
#include <map>
#include <memory>
#include <stdexcept>

#include "kernel/tamlor_strings.h"
#include "kernel/transcribers.h"

namespace tamlor {
namespace {

// The form marker of an archaic form.
constexpr unsigned char kHalf = 0xBD;

bool StartsWithScriptMark(std::string_view form) { return form.starts_with("\\\\"); }

// Simple (length-preserving) upper-casing, code point by code point.
WideText UpperWide(std::u16string_view s) {
  WideText out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    char16_t c = out[i];
    if (U16_IS_LEAD(c) && i + 1 < out.size() && U16_IS_TRAIL(out[i + 1])) {
      UChar32 up = u_toupper(U16_GET_SUPPLEMENTARY(c, out[i + 1]));
      if (up > 0xFFFF) {
        out[i] = U16_LEAD(up);
        out[i + 1] = U16_TRAIL(up);
      }
      ++i;
    } else if (!U16_IS_SURROGATE(c)) {
      UChar32 up = u_toupper(c);
      if (up <= 0xFFFF) out[i] = static_cast<char16_t>(up);
    }
  }
  return out;
}

}  // namespace

const char* FormClassName(int formClass) {
  switch (formClass) {
    case fcOrto: return "orto";
    case fcIrregular: return "irregular";
    case fcArchaic: return "archaic";
    case fcNotUsed: return "notused";
    default: return "normal";
  }
}

WideText CodePointToUtf16(uint32_t codePoint) {
  if (codePoint > 0x10FFFF) return WideText(1, u'\uFFFD');
  if (codePoint < 0x10000) return WideText(1, static_cast<char16_t>(codePoint));
  uint32_t c = codePoint - 0x10000;
  // The 20 bits left after the subtraction are split in halves: U+1F600 leaves 0xF600, whose upper
  // part 0x3D gives D83D and whose lower part 0x200 gives DE00.
  return {static_cast<char16_t>((c >> 10) + 0xD800), static_cast<char16_t>((c & 0x3FF) + 0xDC00)};
}

namespace {

// The converters of the registered languages, by id.
struct Transcribers {
  Transcriber letters = nullptr;
  Transcriber script = nullptr;
};
// The table is built on the first call, so registration works even from static initializers of
// other source files, whatever order they run in. Entries are read and written without a lock, so
// registration has to be finished before other threads convert text.
std::array<Transcribers, 256>& Registered() {
  static std::array<Transcribers, 256> table{};
  return table;
}

// An id outside 0 to 255 gives a pair of null converters, which sends the callers to their
// fallback.
Transcribers Find(int languageId) {
  return languageId >= 0 && languageId < 256 ? Registered()[static_cast<size_t>(languageId)]
                                             : Transcribers{};
}

}  // namespace

// Both converters are replaced together, so a later call for the same id overwrites the earlier
// pair. A null converter selects the code page fallback, and an id outside the table is ignored.
void SetTranscribers(int languageId, Transcriber letters, Transcriber script) {
  if (languageId >= 0 && languageId < 256)
    Registered()[static_cast<size_t>(languageId)] = {letters, script};
}

WideText TranscriptionToUnicode(int languageId, std::string_view text) {
  if (text.empty()) return {};
  const Transcriber letters = Find(languageId).letters;
  return letters ? letters(text) : AnsiToUnicode(kAnsiCodePageIndex, text);
}

WideText TranscriptionToUnicodeAlt(int languageId, std::string_view text) {
  if (text.empty()) return {};
  // A language with a letters converter but no script converter falls back to the code page here,
  // not to its letters converter.
  const Transcriber script = Find(languageId).script;
  return script ? script(text) : AnsiToUnicode(kAnsiCodePageIndex, text);
}

int ClassifyFormMarkers(Text& alternative) {
  // The length is tested before anything is changed, so the caller's text is intact when the
  // exception is thrown.
  if (Length(alternative) > kMaxAlternativeLen)
    throw std::out_of_range("form alternative longer than " + std::to_string(kMaxAlternativeLen) +
                            " characters");
  bool notUsed = false, archaic = false, irregular = false, orto = false;
  Text out;
  out.reserve(alternative.size());
  for (char c : alternative) {
    // Plain char may be signed, in which case the byte 0xBD would be negative and never equal
    // kHalf without the cast.
    switch (static_cast<unsigned char>(c)) {
      case '_': notUsed = true; break;
      case kHalf: archaic = true; break;
      case '*': irregular = true; break;
      case '+': orto = true; break;
      case ';': out += "; "; break;
      default: out.push_back(c);
    }
  }
  alternative = std::move(out);
  // The flags make the result independent of the order of the markers: "+*x" and "*+x" both become
  // "x" with fcIrregular.
  return notUsed     ? fcNotUsed
         : archaic   ? fcArchaic
         : irregular ? fcIrregular
         : orto      ? fcOrto
                     : fcNormal;
}

WideText HtmlEscapeWide(std::u16string_view text) {
  WideText out;
  out.reserve(text.size());
  for (char16_t c : text) {
    switch (c) {
      case u'&': out += u"&amp;"; break;
      case u'<': out += u"&lt;"; break;
      case u'>': out += u"&gt;"; break;
      case u'"': out += u"&quot;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

// Characters without a strong direction, such as digits, spaces and punctuation, are passed over,
// so "12 " before a Hebrew word still gives true. A text with no strong character at all gives
// false.
bool IsRightToLeftText(std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    UChar32 c = text[i];
    if (U16_IS_LEAD(text[i]) && i + 1 < text.size() && U16_IS_TRAIL(text[i + 1])) {
      c = U16_GET_SUPPLEMENTARY(text[i], text[i + 1]);
      ++i;
    }
    switch (u_charDirection(c)) {
      case U_LEFT_TO_RIGHT: return false;
      case U_RIGHT_TO_LEFT:
      case U_RIGHT_TO_LEFT_ARABIC: return true;
      default: break;
    }
  }
  return false;
}

WideText FormsToHtmlSpans(int languageId, std::string_view form) {
  bool ownScript = StartsWithScriptMark(form);
  if (ownScript) form.remove_prefix(2);
  // The count is at least 1, so an empty form still yields one empty span of class normal.
  const int count = CountAlternatives(form);
  WideText result;
  for (int i = 1; i <= count; ++i) {
    Text alternative = GetAlternative(form, i);
    // Markers are taken out of the 8-bit text before conversion, and escaping comes after it;
    // otherwise a converter would read markers or the letters of "&amp;" as transcription. An
    // alternative that is too long ends the whole call with the exception.
    int formClass = ClassifyFormMarkers(alternative);
    result += u"<span class=";
    // The attribute value is written without quotes, which works because each name from
    // FormClassName consists of letters only.
    for (const char* p = FormClassName(formClass); *p; ++p)
      result.push_back(static_cast<char16_t>(*p));
    result += u">";
    // A form holds the verb's own letters, which may be anything the caller typed.
    result += HtmlEscapeWide(ownScript ? TranscriptionToUnicodeAlt(languageId, alternative)
                                       : TranscriptionToUnicode(languageId, alternative));
    result += u"</span>";
    if (i < count) result += u"; ";
  }
  return result;
}

std::string DisplayForms(int languageId, const Text& forms) {
  std::string out;
  size_t start = 0;
  // Using <= lets an empty last person form through after a closing "/"; it adds nothing to the
  // output, and the loop then ends at the break.
  while (start <= forms.size()) {
    size_t end = forms.find('/', start);
    if (end == Text::npos) end = forms.size();
    std::string_view person = std::string_view(forms).substr(start, end - start);
    bool ownScript = StartsWithScriptMark(person);
    if (ownScript) person.remove_prefix(2);
    const int count = CountAlternatives(person);
    for (int i = 1; i <= count; ++i) {
      Text markers, letters;
      // The markers are gathered here without ClassifyFormMarkers, so its length limit does not
      // apply. The alternative "a*b" gives markers "*" and letters "ab" and is shown as "*ab" when
      // the letters convert to themselves.
      for (char c : GetAlternative(person, i)) {
        auto b = static_cast<unsigned char>(c);
        (b == '*' || b == '+' || b == '_' || b == kHalf ? markers : letters).push_back(c);
      }
      if (i > 1) out += ';';
      out += Win1252ToUtf8(markers);
      out += Utf16ToUtf8(ownScript ? TranscriptionToUnicodeAlt(languageId, letters)
                                   : TranscriptionToUnicode(languageId, letters));
    }
    if (end == forms.size()) break;
    out += '/';
    start = end + 1;
  }
  return out;
}

// Only single UTF-16 units are judged: a surrogate is no separator, so a character above U+FFFF
// counts as part of a word. The symbol categories are listed because u_ispunct covers punctuation
// only and would miss "+" or "$".
bool IsWordSeparator(char16_t c) {
  if (c == 0) return true;
  if (u_isspace(c) || u_ispunct(c)) return true;
  switch (u_charType(c)) {
    case U_MATH_SYMBOL:
    case U_CURRENCY_SYMBOL:
    case U_MODIFIER_SYMBOL:
    case U_OTHER_SYMBOL: return true;
    default: return false;
  }
}

WideText WideStringReplace(std::u16string_view source, std::u16string_view oldPattern,
                           std::u16string_view newPattern, int flags, bool wholeWord) {
  if (oldPattern.empty()) return WideText(source);
  const bool ignoreCase = (flags & rfIgnoreCase) != 0;
  const bool replaceAll = (flags & rfReplaceAll) != 0;
  // search is the text being matched and remainder the same stretch in its original case. Both are
  // cut by the same amount after each hit, which keeps the index p valid for both.
  WideText search = ignoreCase ? UpperWide(source) : WideText(source);
  const WideText pattern = ignoreCase ? UpperWide(oldPattern) : WideText(oldPattern);
  WideText remainder(source);
  WideText result;
  while (!search.empty()) {
    size_t p = search.find(pattern);
    if (p == WideText::npos) break;
    size_t behind = p + pattern.size();
    if (wholeWord) {
      // At p = 0 the neighbour has already moved to result, so its last character is tested.
      // Replacing whole-word "a" in "aa a", the second "a" is rejected this way, and only the last
      // one is replaced.
      char16_t before = p == 0 ? (result.empty() ? char16_t{0} : result.back()) : remainder[p - 1];
      char16_t after = behind < remainder.size() ? remainder[behind] : char16_t{0};
      if (!IsWordSeparator(before) || !IsWordSeparator(after)) {
        // A rejected occurrence is copied unchanged and does not use up the single replacement
        // made without rfReplaceAll.
        result.append(remainder, 0, behind);
        remainder.erase(0, behind);
        search.erase(0, behind);
        continue;
      }
    }
    result.append(remainder, 0, p);
    // The new text goes to result and is never searched, so a newPattern that contains oldPattern
    // cannot loop.
    result += newPattern;
    remainder.erase(0, behind);
    if (!replaceAll) break;
    search.erase(0, behind);
  }
  result += remainder;
  return result;
}

int CompareTextLocale(std::u16string_view a, std::u16string_view b, uint32_t localeId) {
  // Opening a collator is costly; each thread keeps the ones it has used.
  thread_local std::map<uint32_t, std::unique_ptr<icu::Collator>> collators;
  // The entry for id 0 keeps the default locale found at its first use in this thread; a later
  // change of the default has no effect on it.
  auto& collator = collators[localeId];
  if (!collator) {
    icu::Locale locale = icu::Locale::getDefault();
    // Under the C locale ICU reports en_US_POSIX, whose collation orders by
    // code unit (every capital before every small letter): take the root.
    if (std::string_view(locale.getName()) == "en_US_POSIX") locale = icu::Locale::getRoot();
    if (localeId != 0) {
      char name[ULOC_FULLNAME_CAPACITY];
      UErrorCode err = U_ZERO_ERROR;
      uloc_getLocaleForLCID(localeId, name, sizeof name, &err);
      if (U_SUCCESS(err)) locale = icu::Locale(name);
    }
    UErrorCode err = U_ZERO_ERROR;
    collator.reset(icu::Collator::createInstance(locale, err));
    if (U_FAILURE(err) || !collator) {
      // ICU calls return at once when handed a failing error code, so it must be reset before the
      // second attempt.
      err = U_ZERO_ERROR;
      collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), err));
    }
    // Secondary strength ignores case but keeps accents apart: "a" equals "A" and differs from
    // "á".
    if (collator) collator->setStrength(icu::Collator::SECONDARY);
  }
  // These strings alias the caller's characters without copying them; false says that no
  // terminating zero is promised.
  icu::UnicodeString ua(false, reinterpret_cast<const UChar*>(a.data()),
                        static_cast<int32_t>(a.size()));
  icu::UnicodeString ub(false, reinterpret_cast<const UChar*>(b.data()),
                        static_cast<int32_t>(b.size()));
  if (!collator) {
    int8_t r = ua.caseCompare(ub, U_FOLD_CASE_DEFAULT);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
  }
  UErrorCode err = U_ZERO_ERROR;
  UCollationResult r = collator->compare(ua, ub, err);
  return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

}  // namespace tamlor

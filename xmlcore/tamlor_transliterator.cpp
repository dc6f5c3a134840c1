/*
 * Turns 8-bit text into UTF-16 by means of a table of keys and values, then optionally composes
 * Hangul syllables or places pinyin tone marks. LoadTable fills entries_ and notes rejected lines
 * in errors_ instead of raising; Convert runs Transliterate and after it the pass the processor
 * names. A key may end in a context in braces, which is put back in front of the remaining text
 * after a match so that later keys can match on it.
 */
#include "xmlcore/tamlor_transliterator.h"

#include <algorithm>

#include "kernel/tamlor_strings.h"
#include "xmlcore/tamlor_xmlhelpers.h"

namespace tamlor {

namespace {

// The longest key of a table entry, context included. Real keys are a few
// letters; every step puts the context back in front of the rest of the text
// and compares it with every key.
constexpr size_t kMaxTableKeyBytes = 256;

}  // namespace

void SplitTableKey(std::string_view key, Text& proper, Text& context) {
  const size_t first = key.find('{');
  const size_t last = key.rfind('{');
  // The last brace starts the context, unless the only brace opens the key. "a{e}" splits into "a"
  // and "{e}", "{b}c{e}" into "{b}c" and "{e}", while "{b}c" stays whole.
  if (first != std::string_view::npos && (first > 0 || first != last)) {
    proper = Text(key.substr(0, last));
    context = Text(key.substr(last));
  } else {
    proper = Text(key);
    context.clear();
  }
}

bool DecodeTableValue(std::string_view value, WideText& out, Text& error) {
  out.clear();
  // The groups: digits before the first "\u", then one per escape.
  std::vector<std::string_view> groups;
  size_t at = value.find("\\u");
  if (at == std::string_view::npos) at = value.size();
  if (at > 0) groups.push_back(value.substr(0, at));
  while (at < value.size()) {
    const size_t next = value.find("\\u", at + 2);
    const size_t end = next == std::string_view::npos ? value.size() : next;
    groups.push_back(value.substr(at + 2, end - at - 2));
    at = end;
  }
  for (std::string_view group : groups) {
    if (group.size() != 4 || !std::all_of(group.begin(), group.end(), IsHexDigit)) {
      error = "\"" + Text(group) + "\" is not four hexadecimal digits";
      return false;
    }
    out.push_back(static_cast<char16_t>(HexToIntAnyLength(group)));
  }
  // A high surrogate followed by a low one is stepped over as a pair; any other surrogate rejects
  // the value.
  for (size_t i = 0; i < out.size(); ++i) {
    const char16_t c = out[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < out.size() && out[i + 1] >= 0xDC00 &&
        out[i + 1] <= 0xDFFF) {
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      error = "a lone surrogate";
      return false;
    }
  }
  return true;
}

void TTransliterator::LoadTable(std::string_view table, std::string_view processor) {
  table_ = Text(table);
  processor_ = Text(processor);
  entries_.clear();
  errors_.clear();
  for (const std::string& line : SplitLines(table)) {
    if (line.find('\t') == std::string::npos) continue;
    Entry entry;
    const Text key = FieldOf(0, "\t", line);
    const Text value = FieldOf(1, "\t", line);
    if (key.size() > kMaxTableKeyBytes) {
      errors_.push_back("Entry \"" + key.substr(0, 40) + "...\" is longer than " +
                        std::to_string(kMaxTableKeyBytes) + " characters with its context");
      continue;
    }
    entry.published = static_cast<int>(StrToIntDef(FieldOf(2, "\t", line), 0));
    Text error;
    if (!DecodeTableValue(value, entry.value, error)) {
      errors_.push_back("Entry \"" + key + "\" has the value \"" + value + "\": " + error);
      continue;
    }
    SplitTableKey(key, entry.key, entry.context);
    entries_.push_back(std::move(entry));
  }
}

// Tells whether some entry could go on matching once the key is removed and the context stands in
// front of the rest. For key "a", text "ab" and context "{x}", some key must begin "{x}b". "{E}"
// holds when the key is the whole remaining text.
bool TTransliterator::ContextHolds(std::string_view key, std::string_view text,
                                   std::string_view context) const {
  if (context == "{E}" && text == key) return true;
  const Text rest = Text(context) + Text(text.substr(std::min(key.size(), text.size())));
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return !e.key.empty() && StartsWith(rest, e.key); });
}

WideText TTransliterator::Transliterate(std::string_view input) const {
  WideText result;
  Text text(input);
  // Context groups put back in front of the input could keep it from
  // shrinking; a real table needs a few steps per character.
  const size_t maxSteps = 64 * (input.size() + 4);
  struct Candidate {
    Text sortKey;
    const Entry* entry;
    Text context;
  };
  for (size_t step = 0; !text.empty(); ++step) {
    if (step > maxSteps)
      throw TransliterationError("The transliteration table does not come to an end with \"" +
                                 Text(input) + "\"");
    // An escape in the input bypasses the table: its four digits become one UTF-16 unit. The min
    // covers text that ends before six characters.
    if (StartsWith(text, "\\u")) {
      result.push_back(static_cast<char16_t>(HexToIntAnyLength(text.substr(2, 4))));
      text.erase(0, std::min<size_t>(text.size(), 6));
      continue;
    }
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      auto add = [&](const Text& context) {
        // The tab sorts before letters, so "s" comes before "sh" and the longest key ends up last,
        // where the pick below starts. The index separates entries with equal key and context.
        candidates.push_back(
            {LowerAscii(e.key + "\t" + context + "\t" + std::to_string(i)), &e, context});
      };
      // "{e}" entries are special: at the very end of the text they match as "{E}", elsewhere only
      // if another entry can continue from the context.
      if (e.context != "{e}") {
        if (!e.key.empty() && StartsWith(text, e.key)) add(e.context);
      } else if (e.key == text) {
        add("{E}");
      } else if (!e.key.empty() && StartsWith(text, e.key) && ContextHolds(e.key, text, "{e}")) {
        add("{e}");
      }
    }
    if (candidates.empty()) {
      // No entry fits, so text through the next closing brace is dropped, which clears a context
      // that an earlier step put in front. One further character is then used up, so the text
      // keeps shrinking.
      const size_t close = text.find('}');
      if (close != Text::npos) text.erase(0, close + 1);
      if (!text.empty()) {
        result.push_back(PassThrough ? static_cast<char16_t>(static_cast<unsigned char>(text[0]))
                                     : u'?');
        text.erase(0, 1);
      }
      continue;
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.sortKey < b.sortKey; });
    size_t pick = candidates.size() - 1;
    // Steps back one candidate, and only once, when the context of the last one leads nowhere; a
    // sole candidate is taken regardless.
    if (!candidates[pick].context.empty() &&
        !ContextHolds(candidates[pick].entry->key, text, candidates[pick].context) && pick > 0)
      --pick;
    const Candidate& chosen = candidates[pick];
    result += chosen.entry->value;
    text.erase(0, chosen.entry->key.size());
    // "{E}" marks the end of the text; putting it back would leave something to process after the
    // last key.
    if (chosen.context != "{E}") text.insert(0, chosen.context);
  }
  return result;
}

WideText HangulCompose(std::u16string_view text) {
  WideText jamo;
  // Only conjoining jamo are kept; other characters do not reach the result.
  for (char16_t c : text)
    if (c >= 0x1100 && c <= 0x11F9) jamo.push_back(c);
  WideText out;
  for (char16_t c : jamo) {
    if (!out.empty()) {
      const char16_t prev = out.back();
      if (prev >= 0x1100 && prev <= 0x1112 && c >= 0x1161 && c <= 0x1175) {
        // Each leading consonant spans 21 vowels of 28 forms. U+1112 with U+1161 gives 0xAC00 + 18
        // * 21 * 28 = U+D558.
        out.back() = static_cast<char16_t>(0xAC00 + ((prev - 0x1100) * 21 + (c - 0x1161)) * 28);
        continue;
      }
      // A remainder of 0 means the syllable has no final consonant yet, so at most one is added:
      // U+D558 with U+11AB adds 4 and gives U+D55C.
      if (prev >= 0xAC00 && prev <= 0xD7A3 && (prev - 0xAC00) % 28 == 0 && c >= 0x11A8 &&
          c <= 0x11C2) {
        out.back() = static_cast<char16_t>(prev + (c - 0x11A7));
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

namespace {

bool IsPinyinVowel(char c) {
  static constexpr std::string_view kVowels = "aeio\xF6u\xFC";
  return kVowels.find(c) != std::string_view::npos;
}

WideText Latin1(std::string_view text) {
  WideText out;
  for (char c : text) out.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  return out;
}

WideText PinyinPass(std::u16string_view text) {
  WideText out;
  Text syllable;
  for (char16_t c : text) {
    // Characters in this range collect into a syllable until a digit ends it and sets its tone;
    // the digit itself is not output. Any other character ends the syllable unmarked.
    if (c >= 0x60 && c <= 0xFF) {
      syllable.push_back(static_cast<char>(c));
    } else if (c >= u'0' && c <= u'9') {
      out += PinyinToneMark(syllable, c - u'0');
      syllable.clear();
    } else {
      out += Latin1(syllable);
      syllable.clear();
      out.push_back(c);
    }
  }
  return out + Latin1(syllable);
}

}  // namespace

WideText PinyinToneMark(std::string_view syllable, int tone) {
  int mark = -1;
  for (int i = static_cast<int>(syllable.size()) - 1; i >= 0; --i) {
    if (IsPinyinVowel(syllable[static_cast<size_t>(i)])) {
      // The mark goes on the last vowel, or on the one before it when two stand together: "hao"
      // with tone 3 marks the a.
      mark = (i > 0 && IsPinyinVowel(syllable[static_cast<size_t>(i - 1)])) ? i - 1 : i;
      break;
    }
  }
  static constexpr char16_t kMarks[] = {0, 0x0304, 0x0301, 0x030C, 0x0300};
  WideText out;
  for (int i = 0; i < static_cast<int>(syllable.size()); ++i) {
    out.push_back(
        static_cast<char16_t>(static_cast<unsigned char>(syllable[static_cast<size_t>(i)])));
    // Combining marks follow their letter. Tones outside 1 to 4 add none, which also keeps the
    // index inside kMarks.
    if (i == mark && tone >= 1 && tone <= 4) out.push_back(kMarks[tone]);
  }
  return out;
}

WideText TTransliterator::Convert(std::string_view text) const {
  WideText converted = Transliterate(text);
  if (processor_ == "hangul") return HangulCompose(converted);
  if (processor_ == "pinyin") return PinyinPass(converted);
  return converted;
}

}  // namespace tamlor

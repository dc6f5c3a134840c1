/*
 * Finds translations and meanings of a word through a sorted key file whose records point to
 * entries in a text file. A key is two language bytes followed by the word, so a binary search
 * reaches the first record of a word or of a whole language, and a forward walk covers the rest.
 * Entries are lists of items that end in "/", which the list methods split up. The files are
 * opened anew for each lookup, but ListWords leaves its words in words_, and GetWordRecord and
 * IndexOfWord depend on that list.
 */
#include "selvan8/tamlor_translationreader.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "kernel/language_tables.h"
#include "selvan8/record_file.h"

namespace tamlor {

namespace {

// A length byte of 255 is cut to this, so at most 254 bytes of an entry are read.
constexpr int kMaxEntryText = 254;

std::string InFolder(const std::string& folder, const char* name) {
  return (std::filesystem::path(folder) / name).string();
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

void OpenOrThrow(RecordFile& f, const std::string& path) {
  if (!f.Open(path)) throw std::runtime_error("cannot open \"" + path + "\"");
}

// The high byte goes first, so that comparing keys byte by byte orders them by language id: 22
// gives the bytes 0 and 22.
Text IdBytes(int id) {
  Text s;
  s += static_cast<char>((id >> 8) & 0xFF);
  s += static_cast<char>(id & 0xFF);
  return s;
}

}  // namespace

// The key file: W from its first two bytes, records of W + 8 bytes, data
// records 1..count-1. A file too short or with W below 1 has no data records.
struct TTranslationReader::KeyFile {
  RecordFile file;
  int64_t width = 0;
  int64_t recordLength = 0;
  int64_t count = 0;

  explicit KeyFile(const std::string& path) {
    OpenOrThrow(file, path);
    int16_t w = 0;
    // Leaving here keeps count at 0, which makes the searches and walks below find nothing instead
    // of failing.
    if (!file.ReadInt16(0, w) || w < 1) return;
    width = w;
    // With a width of 30 a record has 38 bytes: the length byte and key text fill 0 to 31, the
    // target id is at 32 and the text offset at 34.
    recordLength = width + 8;
    count = file.Size() / recordLength;
  }
  // The key of record i (length-prefixed, cut to its field).
  Text Key(int64_t i) {
    std::string rec = file.Read(i * recordLength, width + 2);
    if (rec.empty()) return {};
    size_t n = static_cast<unsigned char>(rec[0]);
    return rec.substr(1, n);  // substr cuts a length byte that overstates the field
  }
  int Target(int64_t i) {
    int16_t v = 0;
    return file.ReadInt16(i * recordLength + width + 2, v) ? v : -1;
  }
  // An unreadable offset becomes -1, for which RecordFile::Read gives nothing, so the entry comes
  // out empty.
  int32_t Offset(int64_t i) {
    int32_t v = -1;
    return file.ReadInt32(i * recordLength + width + 4, v) ? v : -1;
  }
  // First data record whose key is not below key (count when none).
  int64_t LowerBound(const Text& key) {
    // Record 0 is left out because it holds the width. With a count of 0 the result is 1, so
    // callers test for i >= count, not for equality.
    int64_t lo = 1, hi = count;
    while (lo < hi) {
      int64_t mid = lo + (hi - lo) / 2;
      if (Key(mid).compare(key) < 0)
        lo = mid + 1;
      else
        hi = mid;
    }
    return lo;
  }
};

TTranslationReader::TTranslationReader(const std::string& dataFolder)
    : languageCode(&LanguageCode), folder_(dataFolder) {
  // Tested once, at construction. ListTranslations and ListMeaningItems then give empty lists when
  // a file is missing, while FindEntry, ReadEntry and ListWords throw.
  usable_ =
      FileExists(InFolder(folder_, "trans.key")) && FileExists(InFolder(folder_, "trans.txt"));
}

Text TTranslationReader::ReadEntryIn(RecordFile& text, int32_t offset) {
  std::string len = text.Read(offset, 1);
  if (len.size() != 1) return {};
  int n = static_cast<unsigned char>(len[0]);
  if (n > kMaxEntryText) n = kMaxEntryText;
  std::string entry = text.Read(static_cast<int64_t>(offset) + 1, n);
  if (static_cast<int>(entry.size()) != n) return {};  // truncated file
  // Text after the last "/" is dropped: "a/b/c" gives "a/b/", and an entry without a slash gives
  // nothing.
  size_t last = entry.rfind('/');
  return last == std::string::npos ? Text() : entry.substr(0, last + 1);
}

Text TTranslationReader::ReadEntry(int32_t offset) {
  RecordFile text;
  OpenOrThrow(text, InFolder(folder_, "trans.txt"));
  return ReadEntryIn(text, offset);
}

Text TTranslationReader::FindEntryIn(KeyFile& keys, RecordFile& text, int sourceId, int targetId,
                                     bool concatenate, const Text& word) {
  const Text key = IdBytes(sourceId) + word;
  int64_t i = keys.LowerBound(key);
  // Records with the same key stand together, one or more per target language, so a plain walk
  // finds the first with the wanted target.
  for (; i < keys.count && keys.Key(i) == key; ++i)
    if (keys.Target(i) == targetId) break;
  if (i >= keys.count || keys.Key(i) != key) return {};
  Text result = ReadEntryIn(text, keys.Offset(i));
  if (!concatenate) return result;
  // Each non-empty entry ends in "/", so appending the next one cannot merge two items.
  for (++i; i < keys.count && keys.Key(i) == key; ++i)
    if (keys.Target(i) == targetId) result += ReadEntryIn(text, keys.Offset(i));
  return result;
}

Text TTranslationReader::FindEntry(int sourceId, int targetId, bool concatenate, const Text& word) {
  KeyFile keys(InFolder(folder_, "trans.key"));
  RecordFile text;
  OpenOrThrow(text, InFolder(folder_, "trans.txt"));
  return FindEntryIn(keys, text, sourceId, targetId, concatenate, word);
}

void TTranslationReader::ListTranslations(int languageId, const Text& word,
                                          std::vector<Text>& list) {
  list.clear();
  if (!usable_) return;
  KeyFile keys(InFolder(folder_, "trans.key"));
  RecordFile text;
  OpenOrThrow(text, InFolder(folder_, "trans.txt"));
  // One search for the word's key: the first record of each target language
  // among the records of that key, as FindEntryIn would pick it.
  const Text key = IdBytes(languageId) + word;
  std::vector<int32_t> offsets(static_cast<size_t>(kMaxLanguageId) + 1, -1);
  // Kept apart from offsets because -1 there may also mean an unreadable offset; the first record
  // of a target counts even then.
  std::vector<char> seen(offsets.size(), 0);
  for (int64_t i = keys.LowerBound(key); i < keys.count && keys.Key(i) == key; ++i) {
    const int target = keys.Target(i);
    if (target < 1 || target > kMaxLanguageId || seen[static_cast<size_t>(target)]) continue;
    seen[static_cast<size_t>(target)] = 1;
    offsets[static_cast<size_t>(target)] = keys.Offset(i);
  }
  // The result is ordered by target id, not by record order. The word's own language is skipped,
  // since those records hold the meanings read by ListMeaningItems.
  for (int target = 1; target <= kMaxLanguageId; ++target) {
    if (target == languageId || !seen[static_cast<size_t>(target)]) continue;
    Text entry = ReadEntryIn(text, offsets[static_cast<size_t>(target)]);
    size_t start = 0;
    for (size_t slash = entry.find('/'); slash != Text::npos;
         start = slash + 1, slash = entry.find('/', start)) {
      if (slash == start) continue;  // an empty item is no translation
      // The first byte of a line is the target id, which GetTranslationRecord takes off again. For
      // target 5, "a//b/" gives two lines, a byte 5 followed by "a" and by "b".
      list.push_back(Text(1, static_cast<char>(target)) + entry.substr(start, slash - start));
    }
  }
}

void TTranslationReader::ListMeaningItems(int languageId, const Text& word, bool plusItems,
                                          std::vector<Text>& list) {
  list.clear();
  if (!usable_) return;
  Text entry = FindEntry(languageId, languageId, true, word);
  if (entry.empty() || entry.find('\\') == Text::npos) return;
  const char sign = plusItems ? '+' : '-';
  int meaning = 0;
  // One pass over the entry: pos is the start of the item, backslash the
  // first "\\" not before it.
  size_t pos = 0;
  size_t backslash = entry.find('\\');
  std::vector<Text> lines;
  // With plusItems, "move\+go/-stay/+walk/" gives the title "1. move", then "go" and "walk": the
  // backslash at 4 lies before the slash at 8, so the title is cut off and pos moves to the "+" at
  // 5.
  for (size_t slash = entry.find('/'); slash != Text::npos; slash = entry.find('/', pos)) {
    if (backslash != Text::npos && backslash < pos) backslash = entry.find('\\', pos);
    if (backslash != Text::npos && backslash < slash) {
      ++meaning;
      lines.push_back("<b>" + IntToStr(meaning) + ". " + entry.substr(pos, backslash - pos) +
                      "</b>");
      pos = backslash + 1;
    }
    if (entry[pos] == sign && slash > pos) lines.push_back(entry.substr(pos + 1, slash - pos - 1));
    pos = slash + 1;
  }
  // A title directly followed by another title had no items; the last line is
  // not looked at, so a last title without items stays.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i + 1 < lines.size() && StartsWith(lines[i], "<b>") && StartsWith(lines[i + 1], "<b>"))
      continue;
    list.push_back(std::move(lines[i]));
  }
  // A single remaining line, such as a title without items, is treated as no result.
  if (list.size() == 1) list.clear();
}

int TTranslationReader::ListWords(int languageId) {
  words_.clear();
  KeyFile keys(InFolder(folder_, "trans.key"));
  const Text prefix = IdBytes(languageId);
  // The two id bytes alone sort before any longer key that starts with them, so this is the
  // language's first record.
  int64_t i = keys.LowerBound(prefix);
  startRecord_ = static_cast<int>(i);
  Text previous;
  bool first = true;
  for (; i < keys.count; ++i) {
    Text key = keys.Key(i);
    if (!StartsWith(key, prefix)) break;
    // A word has a record per target language and these are neighbours, so comparing with the
    // previous key is enough to list it once.
    if (first || key != previous) words_.push_back(key.substr(prefix.size()));
    previous = key;
    first = false;
  }
  return static_cast<int>(words_.size());
}

Text TTranslationReader::GetTranslationRecord(int languageId, const Text& word) {
  // The word's own line is written first, so a word without translations still gives that one
  // line.
  Text out = word + "\r\n";
  std::vector<Text> lines;
  ListTranslations(languageId, word, lines);
  for (const Text& line : lines) {
    int target = static_cast<unsigned char>(line[0]);
    Text code = languageCode ? languageCode(target) : IntToStr(target);
    out += code + ":" + line.substr(1) + "\r\n";
  }
  return out;
}

Text TTranslationReader::GetWordRecord(int languageId, int index) {
  // The index counts words in the last ListWords result, not records of the key file.
  if (index < 0 || index >= static_cast<int>(words_.size())) return {};
  return GetTranslationRecord(languageId, words_[static_cast<size_t>(index)]);
}

int TTranslationReader::IndexOfWord(const Text& word) const {
  for (size_t i = 0; i < words_.size(); ++i)
    if (words_[i] == word) return static_cast<int>(i);
  return -1;
}

}  // namespace tamlor

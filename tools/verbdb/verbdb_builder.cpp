/*
 * Turns tab-separated verb lists and alias lines into one byte string made of equally long
 * records. ReadSourceFile parses one list line by line, converting its text to Windows-1252 and
 * collecting problems instead of stopping at the first. BuildDatabase then takes the parsed lists
 * together, resolves aliases, sorts the verbs and writes header, index, end record, verb records
 * and rule pieces in that order. Records refer to each other by position, so all positions are
 * worked out before the first record is written. Both functions need the same textWidth, because
 * the length of an infinitive is checked only while reading.
 */
#include "tools/verbdb/verbdb_builder.h"

#include "kernel/code_pages.h"
#include "kernel/language_tables.h"
#include "kernel/verb_db_layout.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace tamlor::verbdb {
namespace {

namespace layout = verbdb_layout;
using layout::kMaxVerbsPerLanguage;
constexpr int kMaxRuleLen = layout::kMaxStoredRuleLength;
// Divides the pointer values of verb records: below this base a nonzero pointer leads to the
// record of a rule text, from the base upward it holds the number of an "F" rule itself.
constexpr int32_t kNumberPointerBase = layout::kRulePointerNumberBase;
const std::string kIdRange = "from 1 to " + std::to_string(kMaxLanguageId);

std::string Hex(char32_t cp) {
  std::ostringstream s;
  // "U+" goes out before the width is set, because a stream width applies to the next output only.
  // 0x41 gives "U+0041"; values above 0xFFFF simply take more digits.
  s << "U+" << std::uppercase << std::hex;
  s.width(4);
  s.fill('0');
  s << static_cast<uint32_t>(cp);
  return s.str();
}

std::string Location(const std::string& path, int line) {
  return path + ":" + std::to_string(line) + ": ";
}

// Whole-text signed integer in [lo, hi].
bool ParseInt(const std::string& s, long lo, long hi, long& value) {
  if (s.empty() || s.size() > 12) return false;
  // A lone "-" is refused, and so are "+" and blanks, while leading zeros pass: "007" gives 7. On
  // failure value keeps what it held.
  size_t i = (s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  if (s[0] == '-') v = -v;
  if (v < lo || v > hi) return false;
  value = v;
  return true;
}

// Gives one field more than there are tabs and keeps empty ones, so a missing field is told from
// an empty one: "a<TAB>" gives "a" and "".
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    fields.push_back(
        line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return fields;
}

std::vector<std::string> SplitBlanks(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The cast matters where char is signed: a letter such as 0xE9 would be negative there and count
// as below 0x20.
bool HasControlCharacter(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
  });
}

// A rule that is "F" and a number in canonical decimal form is stored in the
// verb's own pointer.
bool NumberPointerRule(const std::string& rule, int32_t& pointer) {
  if (rule.size() < 2 || rule[0] != 'F') return false;
  const std::string digits = rule.substr(1);
  // Only the number is stored, so a spelling that could not be rebuilt from it stays text: "F7"
  // becomes a pointer, "F07" does not.
  if (digits.size() > 1 && digits[0] == '0') return false;
  long n = 0;
  // The minus sign needs its own test because "-0" parses as 0 and would pass the range. The upper
  // bound keeps base plus number within int32_t; "F12" is stored as the base plus 12.
  if (digits[0] == '-' || !ParseInt(digits, 0, INT32_MAX - kNumberPointerBase, n)) return false;
  pointer = static_cast<int32_t>(kNumberPointerBase + n);
  return true;
}

// Appends one record; bytes of the text field beyond the text stay zero. The copy is not bounded
// here, so text must already fit into width: callers cut it, or rely on the length check made
// while reading.
void PutRecord(std::string& bytes, int width, const std::string& text, int16_t a, int16_t d,
               int32_t p) {
  std::string rec(static_cast<size_t>(layout::RecordLength(width)), '\0');
  auto* raw = reinterpret_cast<unsigned char*>(rec.data());
  raw[layout::kTextLengthOffset] = static_cast<unsigned char>(text.size());
  std::copy(text.begin(), text.end(), rec.begin() + layout::kTextOffset);
  layout::PutInt16(raw + layout::ModelOffset(width), a);
  layout::PutInt16(raw + layout::CountOffset(width), d);
  layout::PutInt32(raw + layout::PointerOffset(width), p);
  bytes += rec;
}

}  // namespace

// Works on UTF-16 units and stops at the first character without a byte, so after a failure out
// holds only the part converted before it.
bool Utf8ToCp1252(const std::string& utf8, std::string& out, std::string& what) {
  out.clear();
  WideText wide;
  try {
    wide = Utf8ToUtf16(utf8);
  } catch (const EncodingError& e) {
    what = std::string("invalid UTF-8: ") + e.what();
    return false;
  }
  for (size_t i = 0; i < wide.size(); ++i) {
    unsigned char byte = 0;
    if (CharToWin1252(wide[i], byte)) {
      out += static_cast<char>(byte);
      continue;
    }
    char32_t cp = wide[i];
    size_t units = 1;
    // A character beyond U+FFFF takes two units and is joined for the message: D83D DE00 gives
    // 0x10000 + 0xF400 + 0x200 = U+1F600. The second unit is taken for a low surrogate unchecked,
    // which relies on Utf8ToUtf16 to deliver whole pairs.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < wide.size()) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
      units = 2;
    }
    what = "character " + Hex(cp) + " \"" + Utf16ToUtf8(wide.substr(i, units)) +
           "\" has no Windows-1252 byte";
    return false;
  }
  return true;
}

// Each bad line yields one message and is skipped, so a single run reports them all. The returned
// lists then lack those lines, and the caller has to look at errors before using them.
SourceFile ReadSourceFile(const std::string& path, const BuildOptions& options,
                          std::vector<std::string>& errors) {
  SourceFile file;
  file.path = path;
  file.name = std::filesystem::path(path).stem().string();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back(path + ": cannot open");
    return file;
  }
  enum class Kind { Unknown, Language, Alias } kind = Kind::Unknown;
  // The shared alias list may hold no alias at all.
  if (file.name == "aliases") {
    kind = Kind::Alias;
    file.isAliasFile = true;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // The stream is binary, so lines ending in CR LF still carry the CR, which would otherwise end
    // up in the last field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A byte order mark would hide the "@" or "#" that must stand in the first column.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    const std::string where = Location(path, number);
    // The blank test comes first, so line[0] is not read from an empty line. "#" counts only in
    // the first column.
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;

    if (line[0] == '@') {
      // The line starts with "@", so there is at least one word and words[0] exists.
      std::vector<std::string> words = SplitBlanks(line);
      long id = 0;
      long target = 0;
      if (words[0] == "@language") {
        if (kind == Kind::Alias) {
          errors.push_back(where + "@language does not belong in the alias list");
        } else if (kind != Kind::Unknown) {
          errors.push_back(where +
                           "@language must be the first line of a verb list, and only once");
        } else if (words.size() != 2 || !ParseInt(words[1], 1, kMaxLanguageId, id)) {
          errors.push_back(where + "expected \"@language <id>\" with an id " + kIdRange);
        } else {
          // Only a well-formed directive settles the kind. After a faulty "@language" line the
          // kind stays Unknown, and the verb lines below it are reported as well.
          kind = Kind::Language;
          file.language = static_cast<int>(id);
        }
      } else if (words[0] == "@alias") {
        if (kind == Kind::Language) {
          errors.push_back(where + "@alias belongs in the alias list, not in a verb list");
        } else if (words.size() != 3 || !ParseInt(words[1], 1, kMaxLanguageId, id) ||
                   !ParseInt(words[2], 1, kMaxLanguageId, target)) {
          errors.push_back(where + "expected \"@alias <id> <target id>\" with ids " + kIdRange);
        } else {
          kind = Kind::Alias;
          file.isAliasFile = true;
          file.aliases.push_back({static_cast<int>(id), static_cast<int>(target), number});
        }
      } else {
        errors.push_back(where + "unknown directive \"" + words[0] + "\"");
      }
      continue;
    }

    if (kind != Kind::Language) {
      errors.push_back(where + (kind == Kind::Alias
                                    ? "only @alias lines belong in the alias list"
                                    : "verb line before the \"@language <id>\" line"));
      continue;
    }
    std::vector<std::string> fields = SplitTabs(line);
    if (fields.size() < 2 || fields.size() > 3) {
      errors.push_back(where + "expected infinitive<TAB>model[<TAB>rule], found " +
                       std::to_string(fields.size()) + " field(s)");
      continue;
    }
    SourceVerb verb;
    verb.line = number;
    std::string what;
    // Conversion comes before the checks so that lengths count Windows-1252 bytes: "é" is two
    // bytes in UTF-8 but takes one in the record.
    if (!Utf8ToCp1252(fields[0], verb.name, what)) {
      errors.push_back(where + "infinitive: " + what);
      continue;
    }
    if (fields.size() == 3 && !Utf8ToCp1252(fields[2], verb.rule, what)) {
      errors.push_back(where + "rule: " + what);
      continue;
    }
    long model = 0;
    // Emptiness is tested first because front() and back() need at least one character.
    if (verb.name.empty()) {
      errors.push_back(where + "empty infinitive");
    } else if (verb.name.front() == ' ' || verb.name.back() == ' ') {
      errors.push_back(where + "infinitive \"" + fields[0] + "\" begins or ends with a blank");
    } else if (HasControlCharacter(verb.name) || HasControlCharacter(verb.rule)) {
      errors.push_back(where + "control character in the line");
    } else if (verb.name.find_first_of("<>&\"") != std::string::npos) {
      // A verb is shown in pages: markup characters make no infinitive.
      errors.push_back(where + "infinitive \"" + fields[0] + "\" holds one of < > & \"");
    } else if (static_cast<int>(verb.name.size()) > options.textWidth) {
      errors.push_back(where + "infinitive \"" + fields[0] + "\" is longer than " +
                       std::to_string(options.textWidth) + " characters");
    } else if (!ParseInt(fields[1], INT16_MIN, INT16_MAX, model)) {
      errors.push_back(where + "model \"" + fields[1] +
                       "\" is not a whole number from -32768 to 32767");
    } else if (static_cast<int>(verb.rule.size()) > kMaxRuleLen) {
      errors.push_back(where + "rule is longer than " + std::to_string(kMaxRuleLen) +
                       " characters");
    } else {
      verb.model = static_cast<int>(model);
      verb.shownName = fields[0];
      file.verbs.push_back(std::move(verb));
    }
  }
  if (kind == Kind::Unknown) errors.push_back(path + ": no \"@language <id>\" or \"@alias\" line");
  return file;
}

// The sources come by value because the lists are sorted in place through pointers into this
// vector; it must not grow while those pointers are in use. The bytes count only when the result
// is true.
bool BuildDatabase(std::vector<SourceFile> sources, const BuildOptions& options, std::string& bytes,
                   std::vector<std::string>& errors) {
  const int width = options.textWidth;
  // Messages the caller had already collected do not fail the build; only new ones do.
  const size_t errorsBefore = errors.size();
  if (width < layout::kMinBuildTextWidth || width > layout::kMaxTextWidth) {
    errors.push_back("text width " + std::to_string(width) + " is outside " +
                     std::to_string(layout::kMinBuildTextWidth) + ".." +
                     std::to_string(layout::kMaxTextWidth));
    return false;
  }

  // Languages with their own list, by id.
  std::map<int, SourceFile*> lists;
  std::map<int, SourceFile::Alias> aliases;
  std::map<int, std::string> aliasFile;
  for (SourceFile& file : sources) {
    if (file.isAliasFile) {
      for (const SourceFile::Alias& alias : file.aliases) {
        // emplace keeps the first entry for a language, so a second alias is reported and has no
        // effect on the later checks.
        auto [it, fresh] = aliases.emplace(alias.language, alias);
        if (!fresh)
          errors.push_back(Location(file.path, alias.line) + "second alias for language " +
                           std::to_string(alias.language));
        else
          aliasFile[alias.language] = file.path;
      }
      continue;
    }
    // Language 0 marks a list whose "@language" line was not accepted; reading has reported it
    // already.
    if (file.language == 0) continue;
    auto [it, fresh] = lists.emplace(file.language, &file);
    if (!fresh)
      errors.push_back(file.path + ": language " + std::to_string(file.language) +
                       " already has a verb list in " + it->second->path);
  }

  // Aliases end at a language with a list; chains are written as their end.
  std::map<int, int> aliasTarget;
  for (const auto& [id, alias] : aliases) {
    const std::string where = Location(aliasFile[id], alias.line);
    if (lists.count(id)) {
      errors.push_back(where + "language " + std::to_string(id) + " has a verb list of its own");
      continue;
    }
    int target = alias.target;
    std::set<int> seen{id};
    // Follows the chain until it meets a language with a list, a language without an alias, or one
    // seen before. With 5 to 7, 7 to 9 and a list for 9, language 5 gets target 9. As seen starts
    // with the id itself, an alias to itself counts as a cycle.
    while (!lists.count(target) && aliases.count(target) && !seen.count(target)) {
      seen.insert(target);
      target = aliases.at(target).target;
    }
    if (!lists.count(target)) {
      errors.push_back(where + "alias of language " + std::to_string(id) +
                       (seen.count(target) ? " runs in a cycle"
                                           : " names language " + std::to_string(target) +
                                                 ", which has no verb list"));
      continue;
    }
    aliasTarget[id] = target;
  }

  // Sort each list by unsigned bytes and reject duplicates.
  for (auto& [id, file] : lists) {
    // std::string compares chars as unsigned, so 0xE9 sorts after "z". The stable sort keeps equal
    // names in file order, so the message below names the later line and points back to the
    // earlier one.
    std::stable_sort(file->verbs.begin(), file->verbs.end(),
                     [](const SourceVerb& a, const SourceVerb& b) { return a.name < b.name; });
    for (size_t i = 1; i < file->verbs.size(); ++i) {
      if (file->verbs[i].name == file->verbs[i - 1].name) {
        errors.push_back(Location(file->path, file->verbs[i].line) + "duplicate verb \"" +
                         file->verbs[i].shownName + "\" (also on line " +
                         std::to_string(file->verbs[i - 1].line) + ")");
      }
    }
    // The count is cast to int16_t for the index, so this limit has to stay within that range.
    if (file->verbs.size() > static_cast<size_t>(kMaxVerbsPerLanguage))
      errors.push_back(file->path + ": more than " + std::to_string(kMaxVerbsPerLanguage) +
                       " verbs");
  }
  if (errors.size() != errorsBefore) return false;

  // Layout: header, index, end of index, verb records, continuation records.
  std::map<int, int> ids;  // every indexed id -> 0
  for (const auto& [id, file] : lists) ids[id] = 0;
  for (const auto& [id, target] : aliasTarget) ids[id] = 0;
  // The header is record 0. With two lists and one alias the index takes records 1 to 3, the end
  // record is 4 and verbs start at 5.
  const int64_t firstVerbRecord = 1 + static_cast<int64_t>(ids.size()) + 1;
  std::map<int, int64_t> firstRecord;
  int64_t next = firstVerbRecord;
  for (const auto& [id, file] : lists) {
    firstRecord[id] = next;
    next += static_cast<int64_t>(file->verbs.size());
  }
  int64_t nextContinuation = next;

  std::string header(layout::kHeaderMagic);
  header += static_cast<char>(width + layout::kWidthBias);
  header += " tamlor verb list";
  header.resize(std::min<size_t>(header.size(), static_cast<size_t>(width)));
  bytes.clear();
  PutRecord(bytes, width, header, 0, 0, 0);
  for (const auto& [id, unused] : ids) {
    // The id takes the first byte of the text, so width - 1 characters remain for the name. The
    // map yields the ids in ascending order.
    std::string text(1, static_cast<char>(id));
    int16_t count = 0;
    int32_t pointer = 0;
    if (aliasTarget.count(id)) {
      int target = aliasTarget[id];
      text += layout::kAliasName;
      // An alias entry repeats the count of its target, while its pointer encodes the target
      // language instead of a record position.
      count = static_cast<int16_t>(lists[target]->verbs.size());
      pointer = layout::AliasPointer(target);
    } else {
      text += lists[id]->name;
      count = static_cast<int16_t>(lists[id]->verbs.size());
      pointer = static_cast<int32_t>(firstRecord[id]);
    }
    text.resize(std::min<size_t>(text.size(), static_cast<size_t>(width)));
    PutRecord(bytes, width, text, 0, count, pointer);
  }
  // An index entry has at least its id byte, so a record with text length 0 can mark the end of
  // the index.
  PutRecord(bytes, width, "", 0, 0, 0);

  std::string continuation;
  // This walk must go in the same order as the one that filled firstRecord, with one record per
  // verb, or the index would point to the wrong verbs.
  for (const auto& [id, file] : lists) {
    for (const SourceVerb& verb : file->verbs) {
      int32_t pointer = 0;
      if (verb.rule.empty()) {
        pointer = 0;
      } else if (!NumberPointerRule(verb.rule, pointer)) {
        if (nextContinuation + 1 >= kNumberPointerBase) {
          errors.push_back(file->path + ": too many records for rule pointers (limit " +
                           std::to_string(kNumberPointerBase - 1) + ")");
          return false;
        }
        // The pointer is the zero-based position of the first piece plus one; 0 is left to mean
        // that there is no rule.
        pointer = static_cast<int32_t>(nextContinuation + 1);
        // With width 30 a rule of 70 characters gives pieces of 30, 30 and 10. One of 60 gives
        // two, the second marked as last, so no empty piece follows.
        for (size_t at = 0; at < verb.rule.size(); at += static_cast<size_t>(width)) {
          const bool last = at + static_cast<size_t>(width) >= verb.rule.size();
          PutRecord(continuation, width, verb.rule.substr(at, static_cast<size_t>(width)), 0,
                    last ? layout::kLastPiece : layout::kMorePieces, 0);
          ++nextContinuation;
        }
      }
      PutRecord(bytes, width, verb.name, static_cast<int16_t>(verb.model), 0, pointer);
    }
  }
  // The pieces were gathered apart because their positions start after the last verb record.
  bytes += continuation;
  return true;
}

}  // namespace tamlor::verbdb

// lookupbuild: builds the core library's lookup files from their text sources.
//
//   lookupbuild DATA_DIR OUT_DIR
//
// writes the shipped options file from the option sections of the built-in
// languages (kernel/language_options.h), and reads (UTF-8 text, "#" starts a
// comment line):
//   DATA_DIR/accents/*.txt       language id TAB word as typed TAB accented lemma
//   DATA_DIR/translations/*.txt  "@source N" and "@target N" lines, then
//                                word TAB translations TAB meanings, where the
//                                translations are "/"-terminated and the
//                                meanings are "title\" followed by "/"-terminated
//                                items, "+" synonyms and "-" antonyms
//   DATA_DIR/extra/*.txt         "@N" starts the extra information of number N;
//                                the HTML lines that follow are its text
// and writes into OUT_DIR, in Windows-1252: configuration.ini, accent.db,
// trans.key, trans.txt, extra.key, extra.txt. Errors name the file and line.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/code_pages.h"
#include "kernel/language_options.h"
#include "kernel/language_tables.h"
#include "languages/registry.h"
#include "tools/cli/options.h"

namespace fs = std::filesystem;
using tamlor::kMaxLanguageId;
using tamlor::Text;

namespace {

struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Line {
  std::string file;
  int number;
  Text text;  // Windows-1252
  [[noreturn]] void Fail(const std::string& message) const {
    throw SourceError(file + ":" + std::to_string(number) + ": " + message);
  }
};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw SourceError(p.string() + ": cannot read");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw SourceError(p.string() + ": cannot write");
}

// The lines of a UTF-8 source, converted; without comment ("#") and blank
// lines.
std::vector<Line> ReadSource(const fs::path& p) {
  std::vector<Line> lines;
  std::string text = ReadAll(p);
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(start, end - start);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    ++number;
    Line line{p.string(), number, {}};
    try {
      line.text = tamlor::Utf8ToWin1252(raw);
    } catch (const tamlor::EncodingError& e) {
      line.Fail(e.what());
    }
    const bool skip = line.text.empty() || line.text[0] == '#';
    if (!skip && !(end == text.size() && raw.empty())) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::vector<fs::path> SourcesIn(const fs::path& dir) {
  std::vector<fs::path> files;
  if (!fs::is_directory(dir)) return files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".txt") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<Text> Fields(const Text& s) {
  std::vector<Text> out;
  size_t start = 0;
  for (;;) {
    size_t tab = s.find('\t', start);
    out.push_back(s.substr(start, tab == Text::npos ? Text::npos : tab - start));
    if (tab == Text::npos) return out;
    start = tab + 1;
  }
}

// The number after a directive ("@source 1").
Text DirectiveValue(const Text& s, size_t nameLength) {
  size_t at = s.find_first_not_of(" \t", nameLength);
  return at == Text::npos ? Text() : s.substr(at);
}

int ParseId(const Line& line, const Text& s, int low, int high) {
  size_t used = 0;
  int v = 0;
  try {
    v = std::stoi(s, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != s.size() || s.empty() || v < low || v > high)
    line.Fail("\"" + s + "\" is not a number from " + std::to_string(low) + " to " +
              std::to_string(high));
  return v;
}

std::string Le16(int v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
std::string Le32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// ---------------------------------------------------------------------------
// configuration.ini: CR LF line ends. "[items]" describes every option the
// language-options dialog shows, one a line: caption TAB category TAB choices
// ("/"-separated; the value kept is the index of the choice) TAB section/key;
// it ends at the first empty line. Then each section with the default value
// of each of those options, the sections apart by an empty line.

void BuildConfiguration(const fs::path& out) {
  tamlor::RegisterBuiltInLanguages();
  const std::vector<const tamlor::OptionSection*>& sections = tamlor::OptionSections();
  Text text = "[items]\r\n";
  for (const tamlor::OptionSection* section : sections)
    for (const tamlor::OptionDefinition& option : section->options)
      if (option.caption)
        text += Text(option.caption) + "\t" + section->category + "\t" + option.choices + "\t" +
                section->name + "/" + option.key + "\r\n";
  for (const tamlor::OptionSection* section : sections) {
    Text values;
    for (const tamlor::OptionDefinition& option : section->options)
      if (option.caption)
        values += Text(option.key) + "=" + std::to_string(option.defaultValue) + "\r\n";
    if (!values.empty()) text += "\r\n[" + Text(section->name) + "]\r\n" + values;
  }
  WriteAll(out / "configuration.ini", text);
}

// ---------------------------------------------------------------------------
// accent.db: records "%.4X" + word + ">" + lemma, padded with 0x01 to one
// length, sorted by the text up to the ">".

void BuildAccents(const fs::path& data, const fs::path& out) {
  std::map<Text, Text> records;  // key -> whole text
  for (const fs::path& file : SourcesIn(data / "accents")) {
    for (const Line& l : ReadSource(file)) {
      std::vector<Text> f = Fields(l.text);
      if (f.size() != 3) l.Fail("expected: language id, word, accented lemma (TAB-separated)");
      int id = ParseId(l, f[0], 1, kMaxLanguageId);
      for (const Text& s : {f[1], f[2]})
        if (s.empty() || s.find_first_of(">\x01") != Text::npos)
          l.Fail("empty word or a \">\" in it");
      char hex[8];
      std::snprintf(hex, sizeof hex, "%.4X", id);
      Text key = Text(hex) + f[1] + ">";
      if (!records.emplace(key, key + f[2]).second) l.Fail("\"" + f[1] + "\" is listed twice");
    }
  }
  size_t length = 1;
  for (const auto& [key, text] : records) length = std::max(length, text.size() + 1);
  if (length > 255) throw SourceError("accent.db: a record is longer than 254 characters");
  std::string bytes;
  for (const auto& [key, text] : records) bytes += text + std::string(length - text.size(), '\x01');
  WriteAll(out / "accent.db", bytes);
}

// ---------------------------------------------------------------------------
// trans.key / trans.txt.

struct TransRecord {
  Text key;  // two id bytes and the word
  int target;
  Text entry;
};

constexpr size_t kMaxEntry = 254;

// An entry split into pieces of at most kMaxEntry characters at "/" boundaries.
std::vector<Text> SplitEntry(const Line& l, const Text& entry) {
  if (entry.empty()) return {};
  if (entry.back() != '/') l.Fail("an entry must end with \"/\"");
  std::vector<Text> pieces;
  Text piece;
  size_t start = 0;
  for (size_t slash = entry.find('/'); slash != Text::npos;
       start = slash + 1, slash = entry.find('/', start)) {
    Text item = entry.substr(start, slash - start + 1);
    if (item.size() > kMaxEntry) l.Fail("an item is longer than 254 characters");
    if (piece.size() + item.size() > kMaxEntry) {
      pieces.push_back(piece);
      piece.clear();
    }
    piece += item;
  }
  pieces.push_back(piece);
  return pieces;
}

void BuildTranslations(const fs::path& data, const fs::path& out) {
  std::vector<TransRecord> records;
  std::map<std::pair<Text, int>, Line> seen;
  for (const fs::path& file : SourcesIn(data / "translations")) {
    int source = 0, target = 0;
    for (const Line& l : ReadSource(file)) {
      if (l.text.rfind("@source", 0) == 0) {
        source = ParseId(l, DirectiveValue(l.text, 7), 1, kMaxLanguageId);
        continue;
      }
      if (l.text.rfind("@target", 0) == 0) {
        target = ParseId(l, DirectiveValue(l.text, 7), 1, kMaxLanguageId);
        continue;
      }
      if (source == 0 || target == 0) l.Fail("\"@source\" and \"@target\" must come first");
      std::vector<Text> f = Fields(l.text);
      if (f.size() < 2 || f.size() > 3 || f[0].empty())
        l.Fail("expected: word, translations, optionally meanings (TAB-separated)");
      Text key = Text(1, static_cast<char>(source >> 8)) + static_cast<char>(source & 0xFF) + f[0];
      if (!seen.emplace(std::make_pair(key, target), l).second)
        l.Fail("\"" + f[0] + "\" is listed twice");
      std::vector<Text> translations = SplitEntry(l, f[1]);
      if (translations.size() > 1) l.Fail("the translations are longer than 254 characters");
      for (const Text& t : translations) records.push_back({key, target, t});
      if (f.size() == 3) {
        if (f[2].find('\\') == Text::npos) l.Fail("meanings start with a title and \"\\\"");
        for (const Text& m : SplitEntry(l, f[2])) records.push_back({key, source, m});
      }
    }
  }
  // Sorted by key; the records of one key by target, pieces in their order.
  std::stable_sort(records.begin(), records.end(), [](const TransRecord& a, const TransRecord& b) {
    return a.key != b.key ? a.key < b.key : a.target < b.target;
  });
  size_t width = 2;
  for (const TransRecord& r : records) width = std::max(width, r.key.size() - 1);
  if (width > 250) throw SourceError("trans.key: a word is longer than 248 characters");
  const size_t recordLength = width + 8;
  std::string key = Le16(static_cast<int>(width)) + std::string(recordLength - 2, '\0');
  std::string text(1, '\0');  // no entry starts at offset 0
  for (const TransRecord& r : records) {
    std::string field = static_cast<char>(r.key.size()) + r.key;
    field.resize(width + 2, '\0');
    key += field + Le16(r.target) + Le32(static_cast<uint32_t>(text.size()));
    text += static_cast<char>(r.entry.size()) + r.entry;
  }
  WriteAll(out / "trans.key", key);
  WriteAll(out / "trans.txt", text);
}

// ---------------------------------------------------------------------------
// extra.key / extra.txt.

void BuildExtra(const fs::path& data, const fs::path& out) {
  std::map<int, Text> infos;
  for (const fs::path& file : SourcesIn(data / "extra")) {
    int current = 0;
    for (const Line& l : ReadSource(file)) {
      if (l.text[0] == '@') {
        current = ParseId(l, l.text.substr(1), 1, 32767);
        if (infos.count(current)) l.Fail("number " + std::to_string(current) + " is listed twice");
        infos[current];
        continue;
      }
      if (current == 0) l.Fail("text before the first \"@number\" line");
      Text& info = infos[current];
      if (!info.empty()) info += "\r\n";
      info += l.text;
    }
  }
  std::string key, text(1, '\0');
  for (const auto& [number, info] : infos) {
    if (info.empty()) continue;
    for (size_t at = 0; at < info.size(); at += 255) {
      Text piece = info.substr(at, 255);
      key +=
          Le32(static_cast<uint32_t>(number)) + Le16(0) + Le32(static_cast<uint32_t>(text.size()));
      text += static_cast<char>(piece.size()) + piece;
    }
  }
  WriteAll(out / "extra.key", key);
  WriteAll(out / "extra.txt", text);
}

}  // namespace

int main(int argc, char** argv) {
  const tamlor::ToolOptions options("lookupbuild", "usage: lookupbuild DATA_DIR OUT_DIR\n");
  std::vector<std::string> args;
  if (const auto status = options.Parse(argc, argv, args)) return *status;
  if (args.size() != 2) return options.UsageError("give the data folder and the output folder");
  try {
    const fs::path data = args[0], out = args[1];
    fs::create_directories(out);
    BuildConfiguration(out);
    BuildAccents(data, out);
    BuildTranslations(data, out);
    BuildExtra(data, out);
  } catch (const std::exception& e) {
    std::cerr << "lookupbuild: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

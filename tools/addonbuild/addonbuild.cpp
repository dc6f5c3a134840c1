// addonbuild: builds the add-on data of the extra-information tab from its
// text sources.
//
//   addonbuild SRC_DIR OUT_DIR
//
// reads SRC_DIR/wordinfo.txt (the catalogue, copied as it is) and every other
// SRC_DIR/*.txt: UTF-8 lines "word TAB text line TAB text line ...", "#" starts
// a comment line. For each source NAME.txt it writes OUT_DIR/NAME.index
// (records of the key, padded with blanks to the key length, then the text's
// offset and length as 32-bit little-endian numbers, sorted by key bytes) and
// OUT_DIR/NAME.data (the texts, UTF-8). The key length is the one the
// catalogue gives for NAME. Errors name the file and line.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/cli/options.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error(p.string() + ": cannot read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Key lengths by base name, from the catalogue's "base;keylength;flags" fields.
std::map<std::string, size_t> KeyLengths(const std::string& catalogue, const fs::path& name) {
  std::map<std::string, size_t> result;
  std::istringstream in(catalogue);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t t1 = line.find('\t');
    const size_t t2 = line.find('\t', t1 == std::string::npos ? t1 : t1 + 1);
    if (t1 == std::string::npos)
      throw std::runtime_error(name.string() + ":" + std::to_string(n) + ": no fields");
    const std::string field = line.substr(t1 + 1, t2 == std::string::npos ? t2 : t2 - t1 - 1);
    const size_t s1 = field.find(';');
    if (s1 == std::string::npos)
      throw std::runtime_error(name.string() + ":" + std::to_string(n) + ": no key length");
    result[field.substr(0, s1)] = std::stoul(field.substr(s1 + 1));
  }
  return result;
}

void Write(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error(p.string() + ": cannot write");
}

void BuildPair(const fs::path& source, size_t keyLength, const fs::path& outDir) {
  std::map<std::string, std::string> entries;  // sorted by key bytes
  std::istringstream in(ReadFile(source));
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::string where = source.string() + ":" + std::to_string(n) + ": ";
    const size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size())
      throw std::runtime_error(where + "expected word TAB text");
    const std::string key = line.substr(0, tab);
    if (key.size() > keyLength) throw std::runtime_error(where + "word longer than the key length");
    if (!entries.emplace(key, line.substr(tab + 1)).second)
      throw std::runtime_error(where + "word listed twice");
  }
  std::string index, data;
  for (const auto& [key, text] : entries) {
    std::string rec = key;
    rec.resize(keyLength, ' ');
    for (uint32_t v : {static_cast<uint32_t>(data.size()), static_cast<uint32_t>(text.size())})
      for (int b = 0; b < 4; ++b) rec.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
    index += rec;
    data += text;
  }
  const std::string stem = source.stem().string();
  Write(outDir / (stem + ".index"), index);
  Write(outDir / (stem + ".data"), data);
}

}  // namespace

int main(int argc, char** argv) {
  const tamlor::ToolOptions options("addonbuild", "usage: addonbuild SRC_DIR OUT_DIR\n");
  std::vector<std::string> args;
  if (const auto status = options.Parse(argc, argv, args)) return *status;
  if (args.size() != 2) return options.UsageError("give the source folder and the output folder");
  try {
    const fs::path src = args[0], out = args[1];
    fs::create_directories(out);
    const fs::path catalogueFile = src / "wordinfo.txt";
    const std::string catalogue = ReadFile(catalogueFile);
    const auto keyLengths = KeyLengths(catalogue, catalogueFile);
    for (const auto& [base, keyLength] : keyLengths) {
      const fs::path source = src / (base + ".txt");
      if (keyLength == 0)
        throw std::runtime_error(catalogueFile.string() + ": key length 0 for " + base);
      BuildPair(source, keyLength, out);
    }
    Write(out / "wordinfo.txt", catalogue);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "addonbuild: %s\n", e.what());
    return 1;
  }
  return 0;
}

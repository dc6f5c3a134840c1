// pagebuild: turns the description pages' UTF-8 sources into the form the
// library carries them in.
//
//   pagebuild OUT_DIR SOURCE...
//
// Each SOURCE (data/pages/html_<id>.html) is written to OUT_DIR under its own
// file name as Windows-1252 text with CR LF line ends; a character that
// Windows-1252 cannot hold becomes a numeric character reference ("&#7723;"
// for the Hittite h with breve below). A file that is not UTF-8 is an error
// (named with its line) and nothing is written for it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/code_pages.h"
#include "tools/cli/options.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error(p.string() + ": cannot read");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One line of UTF-8 text as Windows-1252 with character references.
std::string ConvertLine(const std::string& line) {
  std::u16string wide = tamlor::Utf8ToUtf16(line);
  std::string out;
  for (size_t i = 0; i < wide.size(); ++i) {
    char16_t c = wide[i];
    unsigned char byte = 0;
    if (tamlor::CharToWin1252(c, byte)) {
      out += static_cast<char>(byte);
      continue;
    }
    uint32_t code = c;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size()) {
      code = 0x10000 + ((c - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
      ++i;
    }
    out += "&#" + std::to_string(code) + ";";
  }
  return out;
}

std::string ConvertPage(const fs::path& source) {
  std::string text = ReadAll(source);
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::string out;
  size_t start = 0;
  int number = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++number;
    try {
      out += ConvertLine(line);
    } catch (const std::exception& e) {
      throw std::runtime_error(source.string() + ":" + std::to_string(number) + ": " + e.what());
    }
    out += "\r\n";
    start = end + 1;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const tamlor::ToolOptions options("pagebuild", "usage: pagebuild OUT_DIR SOURCE...\n");
  std::vector<std::string> args;
  if (const auto status = options.Parse(argc, argv, args)) return *status;
  if (args.empty()) return options.UsageError("give the output folder");
  try {
    fs::path outDir = args[0];
    fs::create_directories(outDir);
    for (size_t i = 1; i < args.size(); ++i) {
      fs::path source = args[i];
      std::string page = ConvertPage(source);
      fs::path target = outDir / source.filename();
      fs::path temp = target;
      temp += ".tmp";
      {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(page.data(), static_cast<std::streamsize>(page.size()));
        if (!out.flush()) throw std::runtime_error(temp.string() + ": cannot write");
      }
      fs::rename(temp, target);
    }
  } catch (const std::exception& e) {
    std::cerr << "pagebuild: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

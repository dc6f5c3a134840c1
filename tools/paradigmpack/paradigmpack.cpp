// tamlor-paradigmpack CODE SOURCE_DIR OUT_DIR
//
// Reads SOURCE_DIR/classes.txt and SOURCE_DIR/verbs.txt (UTF-8) and writes
// OUT_DIR/verb_CODE.z and OUT_DIR/code_CODE.z, the compressed resources of
// the paradigm-class library.
//
// classes.txt: one class row per line, TAB-separated fields of person
// patterns. Lines beginning with "#" are comments, blank lines are skipped.
// "#fields N" fixes the number of fields of every row ("#fields binyanim":
// 1 + 6 per binyan, the number of binyanim in field 0). A line "## NAME"
// names the next row after its exemplar verb, so that verbs can refer to it.
//
// verbs.txt: "verb TAB class" per line, the class given by its name or its
// 0-based number; "#" comments and blank lines as above.
//
// Every fault (unknown class, wrong field count, repeated verb) is reported
// as FILE:LINE and makes the tool exit with 1 without writing anything.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "paradigmcore/paradigm_resource.h"
#include "tools/cli/options.h"

namespace {

namespace fs = std::filesystem;

struct Fault {
  std::string text;
};

std::vector<std::string> ReadLines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Fault{file.string() + ": cannot be read"};
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  if (!lines.empty() && lines[0].rfind("\xEF\xBB\xBF", 0) == 0) lines[0].erase(0, 3);
  return lines;
}

int CountFields(const std::string& row) {
  int n = 1;
  for (char c : row) n += c == '\t';
  return n;
}

bool AllDigits(const std::string& text) {
  return !text.empty() && text.size() < 10 &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

std::string Where(const fs::path& file, size_t line) {
  return file.string() + ":" + std::to_string(line + 1) + ": ";
}

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw Fault{file.string() + ": cannot be written"};
}

void Pack(const std::string& code, const fs::path& source, const fs::path& outDir) {
  const fs::path classFile = source / "classes.txt";
  const fs::path verbFile = source / "verbs.txt";
  std::vector<std::string> rows;
  std::map<std::string, int> classByName;
  int fields = -1;
  bool binyanim = false;
  std::string pendingName;
  const std::vector<std::string> classLines = ReadLines(classFile);
  for (size_t i = 0; i < classLines.size(); ++i) {
    const std::string& line = classLines[i];
    if (line.rfind("#fields ", 0) == 0) {
      const std::string value = line.substr(8);
      binyanim = value == "binyanim";
      if (!binyanim && !AllDigits(value)) throw Fault{Where(classFile, i) + "bad #fields"};
      fields = binyanim ? 0 : std::stoi(value);
      continue;
    }
    if (line.rfind("## ", 0) == 0) {
      pendingName = line.substr(3);
      while (!pendingName.empty() && pendingName.back() == ' ') pendingName.pop_back();
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    if (fields < 0) throw Fault{Where(classFile, i) + "a row before #fields"};
    const int count = CountFields(line);
    const int wanted = binyanim ? 1 + 6 * (AllDigits(line.substr(0, line.find('\t')))
                                               ? std::stoi(line.substr(0, line.find('\t')))
                                               : 0)
                                : fields;
    if (count != wanted) {
      throw Fault{Where(classFile, i) + std::to_string(count) + " fields, " +
                  std::to_string(wanted) + " wanted"};
    }
    if (!pendingName.empty()) {
      if (!classByName.emplace(pendingName, static_cast<int>(rows.size())).second) {
        throw Fault{Where(classFile, i) + "class " + pendingName + " named twice"};
      }
      pendingName.clear();
    }
    rows.push_back(line);
  }

  std::vector<std::string> verbs;
  std::set<std::string> seen;
  const std::vector<std::string> verbLines = ReadLines(verbFile);
  for (size_t i = 0; i < verbLines.size(); ++i) {
    const std::string& line = verbLines[i];
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0)
      throw Fault{Where(verbFile, i) + "expected VERB TAB CLASS"};
    const std::string verb = line.substr(0, tab);
    const std::string cls = line.substr(tab + 1);
    int number = -1;
    if (auto it = classByName.find(cls); it != classByName.end()) {
      number = it->second;
    } else if (AllDigits(cls)) {
      number = std::stoi(cls);
    }
    if (number < 0 || number >= static_cast<int>(rows.size())) {
      throw Fault{Where(verbFile, i) + "unknown class '" + cls + "'"};
    }
    if (!seen.insert(verb).second)
      throw Fault{Where(verbFile, i) + "verb '" + verb + "' listed twice"};
    verbs.push_back(verb + "\t" + std::to_string(number));
  }
  if (verbs.empty()) throw Fault{verbFile.string() + ": no verbs"};

  fs::create_directories(outDir);
  Write(outDir / ("verb_" + code + ".z"), tamlor::EncodeParadigmText(verbs));
  Write(outDir / ("code_" + code + ".z"), tamlor::EncodeParadigmText(rows));
}

}  // namespace

int main(int argc, char** argv) {
  const tamlor::ToolOptions options("tamlor-paradigmpack",
                                    "usage: tamlor-paradigmpack CODE SOURCE_DIR OUT_DIR\n");
  std::vector<std::string> args;
  if (const auto status = options.Parse(argc, argv, args)) return *status;
  if (args.size() != 3)
    return options.UsageError("give the language code, the source folder and the output folder");
  try {
    Pack(args[0], args[1], args[2]);
  } catch (const Fault& fault) {
    std::cerr << "tamlor-paradigmpack: " << fault.text << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "tamlor-paradigmpack: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

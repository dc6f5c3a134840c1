// tamlor-verbdb: builds the verb database from the verb lists.
//
//   tamlor-verbdb --output <verb.db> [--width <L>] <list.txt>...
//
// A language folder's list is languages/<family>/<language>/verbs.txt; the
// index names each list after its language's unit code ("esp"), or after its
// file name when the language is not a built-in one.
// Every error names its file and line; any error leaves the output untouched
// and exits with status 1 (2 for a usage error).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "kernel/language_tables.h"
#include "kernel/verb_db_layout.h"
#include "languages/registry.h"
#include "tools/cli/options.h"
#include "tools/verbdb/verbdb_builder.h"

int main(int argc, char** argv) {
  using namespace tamlor::verbdb;
  std::string output, widthText;
  tamlor::ToolOptions cli("tamlor-verbdb",
                          "usage: tamlor-verbdb --output <verb.db> [--width <L>] <list.txt>...\n");
  cli.Value("output", &output, "a file name", 'o').Value("width", &widthText, "a number");
  std::vector<std::string> inputs;
  if (const auto status = cli.Parse(argc, argv, inputs)) return *status;
  BuildOptions options;
  if (!widthText.empty()) {
    char* end = nullptr;
    long width = std::strtol(widthText.c_str(), &end, 10);
    if (*end != '\0' || width < tamlor::verbdb_layout::kMinBuildTextWidth ||
        width > tamlor::verbdb_layout::kMaxTextWidth)
      return cli.UsageError("--width takes a number from " +
                            std::to_string(tamlor::verbdb_layout::kMinBuildTextWidth) + " to " +
                            std::to_string(tamlor::verbdb_layout::kMaxTextWidth));
    options.textWidth = static_cast<int>(width);
  }
  if (output.empty()) return cli.UsageError("no --output file given");

  std::vector<std::string> errors;
  std::vector<SourceFile> sources;
  tamlor::RegisterBuiltInLanguages();
  for (const std::string& input : inputs) {
    SourceFile source = ReadSourceFile(input, options, errors);
    const tamlor::Text unit = tamlor::LanguageUnitCode(source.language);
    if (!source.isAliasFile && !unit.empty()) source.name = unit;
    sources.push_back(std::move(source));
  }
  std::string bytes;
  if (errors.empty()) BuildDatabase(std::move(sources), options, bytes, errors);
  if (!errors.empty()) {
    for (const std::string& e : errors) std::cerr << e << "\n";
    std::cerr << "tamlor-verbdb: " << errors.size() << " error(s); " << output << " not written\n";
    return 1;
  }

  // Write beside the target and rename, so a failed run leaves no half file.
  std::error_code ec;
  const std::filesystem::path target(output);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  const std::string temp = output + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      std::cerr << "tamlor-verbdb: cannot write " << temp << "\n";
      std::remove(temp.c_str());
      return 1;
    }
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::cerr << "tamlor-verbdb: cannot replace " << output << ": " << ec.message() << "\n";
    std::remove(temp.c_str());
    return 1;
  }
  return 0;
}

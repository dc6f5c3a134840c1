// tamlor-pagegen --db VERB.DB --master PAGE --labels FILE --languages DIR --handmade DIR --output
// DIR
//
// Writes the verb-page template webpage_<id>.html into DIR for every language
// of the library's template list (HasVerbPageTemplate) that has a tense layout
// and answers at least one of its codes, from the
// master page and the language's labels (the labels.txt of its folder under
// the --languages DIR, labels-<id>.txt in a folder of several languages, over
// the default labels FILE).
// A language with a hand-made template in the --handmade folder keeps it and
// gets none here. Each template written is checked first (region present,
// only answered codes); files of languages that no longer get one are
// removed, and unchanged files are left untouched.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/language_options.h"
#include "kernel/language_registry.h"
#include "kernel/language_tables.h"
#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "languages/registry.h"
#include "objectmodel/tamlor_tensenames.h"
#include "tools/cli/options.h"
#include "tools/pagegen/verbpage_templates.h"

namespace fs = std::filesystem;

namespace tamlor {
namespace {

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot read");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

PageLabels LabelsFile(const fs::path& path) {
  try {
    return ReadPageLabels(ReadAll(path));
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
}

// The languages whose verb page comes from a template; every other language
// has its page built tense by tense from its layout.
const std::set<int> kTemplateLanguages = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 19, 20, 21,
                                          22, 23, 24, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                                          37, 38, 39, 40, 41, 45, 46, 47, 48, 49, 50, 55, 56,
                                          60, 67, 69, 75, 83, 86, 87, 91, 97, 99, 103};

// Writes the file when its content differs, through a temporary file.
void WriteIfChanged(const fs::path& path, const std::string& text) {
  std::error_code ec;
  if (fs::exists(path, ec) && ReadAll(path) == text) return;
  const fs::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error(temp.string() + ": cannot write");
  }
  fs::rename(temp, path);
}

// The labels file of a language in its folder: labels.txt, or labels-<id>.txt
// when the folder holds several languages. Empty for a language without a
// folder.
fs::path OwnLabelsFile(const fs::path& languagesDir, int id) {
  const LanguageDescriptor* descriptor = FindLanguageDescriptor(id);
  if (descriptor == nullptr || *descriptor->folder == '\0') return {};
  const std::string_view folder = descriptor->folder;
  std::set<int> folderIds;
  for (const LanguageDescriptor* d : RegisteredDescriptors())
    if (folder == d->folder) folderIds.insert(d->ids.begin(), d->ids.end());
  const std::string name =
      folderIds.size() > 1 ? "labels-" + std::to_string(id) + ".txt" : "labels.txt";
  return languagesDir / folder / name;
}

int Run(int argc, char** argv) {
  std::string db, master, labelsFile, languagesDir, handmade, output;
  ToolOptions options("tamlor-pagegen",
                      "usage: tamlor-pagegen --db VERB.DB --master PAGE --labels FILE --languages "
                      "DIR --handmade DIR "
                      "--output DIR\n");
  options.Value("db", &db, "a file name")
      .Value("master", &master, "a file name")
      .Value("labels", &labelsFile, "a file name")
      .Value("languages", &languagesDir, "a folder")
      .Value("handmade", &handmade, "a folder")
      .Value("output", &output, "a folder");
  std::vector<std::string> args;
  if (const auto status = options.Parse(argc, argv, args)) return *status;
  if (!args.empty()) return options.UsageError("unexpected argument " + args[0]);
  if (db.empty() || master.empty() || labelsFile.empty() || languagesDir.empty() ||
      handmade.empty() || output.empty())
    return options.UsageError("every option is needed");
  if (OpenVerbDatabase(db) != 0) {
    std::cerr << "tamlor-pagegen: " << db << ": " << VerbDbOpenError() << "\n";
    return 1;
  }
  // The forms as the engine gives them without an options file.
  ResetOptionsToDefaults();
  const std::string page = ReadAll(master);
  const PageLabels defaults = LabelsFile(labelsFile);
  fs::create_directories(output);

  std::set<std::string> written;
  bool failed = false;
  for (int id = 1; id <= kMaxLanguageId; ++id) {
    const Text layout = TTenseNames().GetLayout(id);
    const std::string name = "webpage_" + std::to_string(id) + ".html";
    if (!HasVerbPageTemplate(id)) continue;
    if (layout.empty() || fs::exists(fs::path(handmade) / name)) continue;
    AnsweredTenseCodes answered(id);
    if (!answered.HasExemplars()) continue;
    const fs::path own = OwnLabelsFile(languagesDir, id);
    const PageLabels labels =
        !own.empty() && fs::exists(own) ? MergePageLabels(defaults, LabelsFile(own)) : defaults;
    const TenseCodeAnswered ask = std::ref(answered);
    const std::string text = BuildVerbPageTemplate(page, layout, id, ask, labels);
    if (PageTenseCodes(text).empty()) continue;
    const std::vector<std::string> problems = CheckVerbPageTemplate(text, ask);
    for (const std::string& problem : problems)
      std::cerr << "tamlor-pagegen: " << name << ": " << problem << "\n";
    if (!problems.empty()) {
      failed = true;
      continue;
    }
    WriteIfChanged(fs::path(output) / name, text);
    written.insert(name);
  }
  // Templates of languages that no longer get one.
  const std::regex generated("webpage_[0-9]+\\.html");
  for (const fs::directory_entry& entry : fs::directory_iterator(output)) {
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, generated) && !written.count(name)) fs::remove(entry.path());
  }
  std::cerr << "tamlor-pagegen: " << written.size() << " verb-page templates\n";
  return failed ? 1 : 0;
}

}  // namespace
}  // namespace tamlor

int main(int argc, char** argv) {
  tamlor::RegisterBuiltInLanguages();
  try {
    return tamlor::Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "tamlor-pagegen: " << e.what() << "\n";
    return 1;
  }
}

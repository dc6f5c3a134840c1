// The engine in kernel/ knows no language: no file of it includes anything
// from languages/. A language reaches the engine only through its descriptor.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The lines of the files under root that include a header of languages/, as
// "file:line: text".
std::vector<std::string> IncludesOfLanguages(const fs::path& root) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*[<"](\.\./)*languages/)");
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
      if (std::regex_search(line, kInclude))
        found.push_back(entry.path().lexically_relative(root).string() + ":" + std::to_string(n) +
                        ": " + line);
  }
  return found;
}

TEST(KernelLayering, NoKernelFileIncludesALanguageFolder) {
  const fs::path kernel = fs::path(TAMLOR_LANGUAGES_DIR).parent_path() / "kernel";
  ASSERT_TRUE(fs::is_directory(kernel)) << kernel;
  for (const std::string& hit : IncludesOfLanguages(kernel)) ADD_FAILURE() << "kernel/" << hit;
}

TEST(KernelLayering, TheCheckSeesAnInclude) {
  const fs::path dir = fs::path(testing::TempDir()) / "layering_probe";
  fs::remove_all(dir);
  fs::create_directories(dir / "sub");
  std::ofstream(dir / "sub" / "engine.cpp")
      << "#include \"kernel/text.h\"\n"
         "  #  include \"languages/romance/spanish/taiv_esp.h\"\n"
         "// #include in a comment: \"languages/x.h\"\n";
  const auto hits = IncludesOfLanguages(dir);
  fs::remove_all(dir);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NE(hits[0].find("engine.cpp:2:"), std::string::npos);
}

}  // namespace

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "fd_output.h"
#include "forms_cli.h"
#include "library_forms.h"

namespace {

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--library")
    return tamlor::RunLibraryForms(args, std::cout, std::cerr);
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv[0], ec);
  const char* env = std::getenv("TAMLOR_VERB_DB");
  return tamlor::RunFormsTool(args, exe.parent_path().string(), env ? env : "", std::cin, std::cout,
                              std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing here writes through C stdio: the streams buffer on their own,
  // and reading the next verb does not flush the lines of the last one
  // (standard error, tied to standard output, still comes in order).
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  // Standard output in writes of 64 KiB: a list's output is megabytes. The
  // buffer is drained and handed back before main returns.
  tamlor::FdOutputBuffer out(1);
  std::streambuf* const standard = std::cout.rdbuf(&out);
  int status = Run(argc, argv);
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "tamlor-forms: the output could not be written\n";
    if (status == 0) status = 1;
  }
  std::cout.rdbuf(standard);
  return status;
}

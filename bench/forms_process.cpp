// tamlor-forms as a whole process over the whole Spanish list in batch mode,
// the simple tenses, the imperative and the nominal forms
// (tamlor-forms spa - 0 1 2 3 4 5 7 8 20 21 22): start-up, database opening,
// analysis, conjugation, conversion and output together. The process is
// started directly (no shell), its standard input the list file and its
// standard output a pipe read here. The time measured is the process's CPU
// time (user and system, from its own resource usage: steady on a loaded
// machine); us_per_form is that time per form (one "/"-terminated item of the
// output), wall_us_per_form the elapsed time.
// TAMLOR_FORMS_BINARY names another tamlor-forms to measure (an older build,
// say); the list always comes from this build's database.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kernel/code_pages.h"
#include "kernel/verb_db.h"

namespace tamlor {
namespace {

const std::string kOut = TAMLOR_OUT_DIR;

// One run of the binary: the forms it printed (the "/" count of its output)
// and its CPU time in seconds; false when it cannot be started or fails.
bool RunOnce(const std::string& binary, const std::string& list, size_t& forms, double& cpu) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, list.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  std::vector<std::string> args = {binary, "spa", "-", "0", "1",  "2",  "3",
                                   "4",    "5",   "7", "8", "20", "21", "22"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return false;
  }
  char buf[1 << 16];
  forms = 0;
  ssize_t got = 0;
  while ((got = read(out[0], buf, sizeof buf)) > 0)
    forms += static_cast<size_t>(std::count(buf, buf + got, '/'));
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return false;
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  return true;
}

// The Spanish list of the built database as a UTF-8 file, one verb a line.
std::string SpanishListFile(int& verbs) {
  verbs = 0;
  if (OpenVerbDatabase(kOut + "/selvan8/verb.db") != 0) return {};
  const std::string path =
      (std::filesystem::temp_directory_path() / "tamlor-bench-spanish.txt").string();
  std::ofstream out(path, std::ios::binary);
  for (int i = 1; i <= VerbCount(1); ++i, ++verbs) out << Win1252ToUtf8(GetVerbName(1, i)) << '\n';
  ClearVerbDbIndex();
  return path;
}

void BM_FormsProcessSpanishSimpleTenses(benchmark::State& state) {
  int verbs = 0;
  const std::string list = SpanishListFile(verbs);
  if (list.empty() || verbs == 0) {
    state.SkipWithError("verb.db with the Spanish list is missing; build the project first");
    return;
  }
  const char* other = std::getenv("TAMLOR_FORMS_BINARY");
  const std::string binary = other ? other : kOut + "/tamlor-forms";
  size_t forms = 0;
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    const auto wallBefore = std::chrono::steady_clock::now();
    if (!RunOnce(binary, list, forms, cpu)) {
      state.SkipWithError("tamlor-forms cannot be started or failed");
      return;
    }
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    state.SetIterationTime(cpu);
  }
  if (forms == 0) return;
  state.counters["forms"] = static_cast<double>(forms);
  state.counters["us_per_form"] = cpu * 1e6 / static_cast<double>(forms);
  state.counters["us_per_verb"] = cpu * 1e6 / verbs;
  state.counters["wall_us_per_form"] = wall * 1e6 / static_cast<double>(forms);
}
BENCHMARK(BM_FormsProcessSpanishSimpleTenses)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) {
      return *std::min_element(v.begin(), v.end());
    });

}  // namespace
}  // namespace tamlor

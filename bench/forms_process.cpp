// tamlor-forms as a whole process over the whole Spanish list in batch mode,
// the simple tenses, the imperative and the nominal forms
// (tamlor-forms spa - 0 1 2 3 4 5 7 8 20 21 22): start-up, database opening,
// analysis, conjugation, conversion and output together. The time measured is
// the process's CPU time (user and system, from the children's resource
// usage: steady on a loaded machine); us_per_form is that time per form (one
// "/"-terminated item of the output), wall_us_per_form the elapsed time.
// TAMLOR_FORMS_BINARY names another tamlor-forms to measure (an older build,
// say); the list always comes from this build's database.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kernel/unidefs.h"
#include "kernel/verb_tamlor4.h"

namespace tamlor {
namespace {

const std::string kOut = TAMLOR_OUT_DIR;

// User plus system time of the finished child processes so far, in seconds.
double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The Spanish list of the built database as a UTF-8 file, one verb a line.
std::string SpanishListFile(int& verbs) {
  verbs = 0;
  if (OpenVerbDatabase(kOut + "/selvan8/verb.db") != 0) return {};
  const std::string path = (std::filesystem::temp_directory_path() / "tamlor-bench-spanish.txt").string();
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
  const std::string command =
      "'" + binary + "' spa - 0 1 2 3 4 5 7 8 20 21 22 < '" + list + "'";
  size_t forms = 0;
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    const double cpuBefore = ChildrenCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
      state.SkipWithError("tamlor-forms cannot be started");
      return;
    }
    char buf[1 << 16];
    size_t got = 0;
    forms = 0;
    while ((got = fread(buf, 1, sizeof buf, pipe)) > 0) forms += static_cast<size_t>(std::count(buf, buf + got, '/'));
    if (pclose(pipe) != 0) {
      state.SkipWithError("tamlor-forms failed");
      return;
    }
    cpu = ChildrenCpuSeconds() - cpuBefore;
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
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

}  // namespace
}  // namespace tamlor

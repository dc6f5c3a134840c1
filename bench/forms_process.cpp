// tamlor-forms as a whole process over the whole Spanish list in batch mode,
// the simple tenses, the imperative and the nominal forms
// (tamlor-forms spa - 0 1 2 3 4 5 7 8 20 21 22): start-up, database opening,
// analysis, conjugation, conversion and output together. Reports the time
// per form (one "/"-terminated item of the output) and per verb.
// TAMLOR_FORMS_BINARY names another tamlor-forms to measure (an older build,
// say); the list always comes from this build's database.
#include <benchmark/benchmark.h>

#include <algorithm>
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
  for (auto _ : state) {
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
  }
  state.counters["forms"] = static_cast<double>(forms);
  state.counters["us_per_form"] = benchmark::Counter(
      static_cast<double>(forms) / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["us_per_verb"] = benchmark::Counter(
      static_cast<double>(verbs) / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FormsProcessSpanishSimpleTenses)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

}  // namespace
}  // namespace tamlor

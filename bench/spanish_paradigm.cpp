// The full Spanish paradigm (every tense code of the Spanish page, each one a
// GetTenseForms call as the object model makes it) of the first 1,000 verbs
// of the Spanish verb list. Reports verbs per second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "kernel/engine.h"
#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "languages/registry.h"

namespace {

using tamlor::Text;

// The codes of the Spanish tense layout plus the negative imperative and the
// one-series imperfect subjunctives that the verb page asks for.
constexpr int kCodes[] = {20, 30, 21, 31, 22, 32, 0, 10, 2, 12, 4,  14, 5,  15,
                          1,  11, 3,  13, 6,  16, 7, 17, 8, 18, 25, 26, 27, 28};

// verb.db as the library finds it: in "selvan8/" beside the program, unless
// TAMLOR_VERB_DB names a file.
Text VerbDbPath() {
  if (const char* env = std::getenv("TAMLOR_VERB_DB")) return env;
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (exe.parent_path() / "selvan8" / "verb.db").string();
}

std::vector<Text> FirstVerbs(int count) {
  std::vector<Text> verbs;
  const int n = std::min<int>(count, tamlor::VerbCount(1));
  for (int i = 1; i <= n; ++i) verbs.push_back(tamlor::GetVerbName(1, i));
  return verbs;
}

// Every code of every verb, each verb one request (a RequestScope) when
// oneRequestPerVerb is set, as the page and tamlor-forms ask; else each code
// a call of its own.
void Paradigm(benchmark::State& state, bool oneRequestPerVerb) {
  tamlor::RegisterBuiltInLanguages();
  if (tamlor::OpenVerbDatabase(VerbDbPath()) != 0) {
    state.SkipWithError("verb.db not found: build the tree first");
    return;
  }
  tamlor::ResetOptionsToDefaults();
  const std::vector<Text> verbs = FirstVerbs(1000);
  for (auto _ : state) {
    for (const Text& verb : verbs) {
      std::optional<tamlor::RequestScope> request;
      if (oneRequestPerVerb) request.emplace();
      for (int code : kCodes) {
        uint8_t found = 0;
        const Text forms = tamlor::GetTenseForms(1, code, verb, false, found);
        benchmark::DoNotOptimize(forms.data());
      }
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(verbs.size()));
  state.counters["verbs_per_second"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(verbs.size()),
      benchmark::Counter::kIsRate);
  state.counters["verbs"] = static_cast<double>(verbs.size());
}

void BM_SpanishParadigm(benchmark::State& state) { Paradigm(state, false); }
BENCHMARK(BM_SpanishParadigm)->Unit(benchmark::kMillisecond);

void BM_SpanishParadigmOneRequestPerVerb(benchmark::State& state) { Paradigm(state, true); }
BENCHMARK(BM_SpanishParadigmOneRequestPerVerb)->Unit(benchmark::kMillisecond);

}  // namespace
